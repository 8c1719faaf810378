/*
 * Shows the menus around a run, from the main menu to the graphs, and restores the data folder and
 * graph size from a settings file. M_MENU_INICIAL_ZORVAL calls readFolderSettings on its first
 * pass, with IDEF as the guard, and afterwards shows what the caller's variables hold. The other
 * menus write a title, pass their lines through showMainMenu and return the code of the clicked
 * line; M_REPRESENTACAO_GRAFICA also sets flags for the caller. State lives in the arguments
 * passed by reference and in the current folder of the program, which reading the settings can
 * change.
 */
#include "menus/menus_main.h"

#include <initializer_list>
#include <utility>

#include "common/click_menus.h"
#include "common/graph_window.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "menus/run_source.h"

namespace zorval {

namespace {

inline constexpr Rgb kMagenta{255, 0, 255};

// Runs the menu engine on a list of lines.
int32_t showMainMenu(Runtime& rt, std::initializer_list<MenuLine> lines, int32_t R, int32_t C, int32_t lastCol,
                 int32_t finalRow, int32_t finalCol) {
  return showMenuLines(rt, lines, {R, C}, lastCol, {finalRow, finalCol});
}

// Writes in the colour currently set, so the caller must choose it first. Row and column are
// narrowed to 16 bits and must fit.
void writeAt(Runtime& rt, int row, int col, const std::string& text) {
  rt.frame.setTextPosition(static_cast<int16_t>(row), static_cast<int16_t>(col));
  rt.frame.outText(text);
}

}  // namespace

// DIRET0 may carry trailing blanks from its fixed width; they are removed before the name is
// joined. Both "/dados" and "/dados/" give "/dados/" plus the file name, with a single slash, and
// an all-blank folder gives a name directly under "/".
std::string folderSettingsFileName(const std::string& DIRET0) {
  std::string folder(trimRight(DIRET0));
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder + kFolderFileName;
}

// Sets both folders to the current one first, so every early return leaves them usable. NXPIXEL
// and NYPIXEL keep the caller's values when there is no file, it cannot be opened, it names no
// folder or its size cannot be read, so they must be set before the call. On success the program's
// current folder is the stored one, while DIRET0 still names the starting folder.
void readFolderSettings(Runtime& rt, std::string& DIRET, std::string& DIRET0, int32_t& NXPIXEL, int32_t& NYPIXEL) {
  DIRET0 = fitField(rt.frame.currentDir(), kFolderLength);
  DIRET = DIRET0;
  const std::string name = folderSettingsFileName(DIRET0);
  if (!rt.units.fileExists(name)) return;
  if (rt.units.open(kFolderFileUnit, name, FileStatus::Old) != IoStatus::Ok) return;

  std::string folder;
  // A failed read and a blank record count alike as no folder, and the size is then not read at
  // all. The size is expected after the folder record.
  const bool haveFolder = rt.units.readRecord(kFolderFileUnit, folder) == IoStatus::Ok &&
                          !trimBlanks(folder).empty();
  int32_t width = 0, height = 0;
  // Starts as a failure value so that, if the read is skipped, the zeros in width and height are
  // not taken for a size.
  IoStatus sizeRead = IoStatus::End;
  if (haveFolder) sizeRead = rt.units.readFree(kFolderFileUnit, width, height);
  // Closed before any of the decisions below, so that no return leaves the unit open.
  rt.units.close(kFolderFileUnit);
  // A file whose first record names no folder is taken as no file at all.
  if (!haveFolder) return;

  // The size is settled before the folder is tried, so it is kept even if the folder turns out to
  // be unusable.
  if (sizeRead == IoStatus::Ok) {
    // A window of 100 pixels or less cannot hold a graph, and a side past
    // the largest a graph window is given would show in the main menu as
    // asterisks: such values are not a size the dialogue takes, so the
    // default stands.
    if (acceptedGraphSide(width) && acceptedGraphSide(height)) {
      NXPIXEL = width;
      NYPIXEL = height;
    } else {
      // One refused side replaces both: with 800 and 100 read, the 800 is dropped too, so the two
      // sides always come from the same source.
      NXPIXEL = kDefaultGraphWidth;
      NYPIXEL = kDefaultGraphHeight;
    }
  }

  // The record is cut to kFolderLength and its trailing blanks removed, as blanks would otherwise
  // be part of the name given to changeDir.
  const std::string wanted(trimRight(fitField(folder, kFolderLength)));
  // Kept as an absolute path, so that entering it again at every menu pass
  // works whatever the current folder is by then.
  if (rt.frame.changeDir(wanted)) {
    // Asked from the system after the change, so a relative entry such as "dados" comes back as a
    // full path.
    const std::string absolute = rt.frame.currentDir();
    // A longer path would be cut by fitField and name another folder, so it is refused although
    // the change itself worked.
    if (absolute.size() <= kFolderLength) {
      DIRET = fitField(absolute, kFolderLength);
      return;
    }
  }
  // Reached when the change failed or the path was too long. In the second case the program is
  // already in the new folder, so it must go back for the current folder to agree with DIRET.
  rt.frame.changeDir(std::string(trimRight(DIRET0)));
  DIRET = DIRET0;
}

// The caller passes IDEF as 0 for the first call and keeps the variable between calls. It becomes
// 1 here, so later passes show a folder or size changed meanwhile instead of reading the stored
// ones again.
void M_MENU_INICIAL_ZORVAL(Runtime& rt, int32_t& MENUG, std::string& DIRET, std::string& DIRET0, int32_t& IDEF,
                           int32_t& NXPIXEL, int32_t& NYPIXEL) {
  SALTA(rt);
  if (IDEF == 0) readFolderSettings(rt, DIRET, DIRET0, NXPIXEL, NYPIXEL);
  IDEF = 1;

  // On this system a folder has no drive: the drive field stays blank and the
  // whole path is the folder.
  const Rgb previous = rt.frame.setTextColor(kMagenta);
  // The two labels below are 16 characters from column 2, so they end in column 17 and their
  // values start in column 18.
  writeAt(rt, 2, 2, "Por omissão o programa irá procurar os ficheiros de dados:");
  writeAt(rt, 3, 2, "no disco ------>");
  writeAt(rt, 4, 2, "na diretoria -->");
  rt.frame.setTextColor(kBlue);
  writeAt(rt, 3, 18, "  ");
  writeAt(rt, 4, 18, std::string(trimRight(DIRET)));
  writeAt(rt, 5, 1, std::string(90, '_'));
  // Puts back the colour found on entry; without it the menu and later text would stay blue.
  rt.frame.setTextColor(previous);

  // The clear argument is 0 because the folder lines are already on rows 2 to 5 and must stay
  // above the title.
  MENUT(rt, 7, 9, "A) MENU INICIAL", 15, 0);

  // Built at each pass so the line shows the present size. I4 pads to four places, so 800 and 600
  // keep the line the same length as 1200 and 1000.
  std::string sizeLine;
  rt.units.formatTo(sizeLine, "(\"Opção 6: Alterar o tamanho dos gráficos (atual:\", I4, \" x \", I4, \" pixeis)\")",
                    NXPIXEL, NYPIXEL);
  // Blanks row 25, the first row below the menu, whose fifteen lines fill rows 10 to 24.
  MENUT(rt, 25, 8, std::string(80, ' '), 80, 0);
  // The last two lines are empty but are not spacers: they carry kMainScenarios, so a click on row
  // 23 or 24 returns that code with nothing printed there. Giving them -1 would remove that
  // choice.
  MENUG = showMainMenu(rt,
                   {{"Opção 1: Trabalho com ficheiros de dados", kMainFileWork},
                    {"", -1},
                    {"Opção 2: Consulta dos dados de base do balanço hídrico", kMainBaseData},
                    {"", -1},
                    {"Opção 3: Simulação da rega", kMainSimulation},
                    {"", -1},
                    {"Opção 4: Calculo da evapotranspiração de referência", kMainEt0},
                    {"", -1},
                    {"Opção 5: Muda a pasta para leitura dos ficheiros de de dados", kMainFolderChange},
                    {"", -1},
                    {sizeLine, kMainGraphSize},
                    {"", -1},
                    {"Opção 7: FIM DO PROGRAMA", kMainEnd},
                    {"", kMainScenarios},
                    {"", kMainScenarios}},
                   9, 9, 70, 1, 1);
}

void M_TIPO_FICHEIRO(Runtime& rt, int32_t& MENUD) {
  MENUT(rt, 2, 9, "B)INDICAÇÃO DO TIPO DE FICHEIRO:", 32, 1);
  // A heading and the description under it share one code, so a click on either gives the same
  // answer. Keep the codes equal when adding a line to a group.
  MENUD = showMainMenu(rt,
                   {{"Opção 1A Ficheiros de dados agronómicos:", kFileTypeCropSoil},
                    {"         Criar ou ler: a) solos; b) culturas", kFileTypeCropSoil},
                    {"", -1},
                    {"Opção 2: Ficheiro de dados meteorológicos sobre:", kFileTypeClimate},
                    {"         a)precipitação; b)evapotranspiração (inclui cálculo)", kFileTypeClimate},
                    {"", -1},
                    {"Opção 3: Ficheiros característicos da rega sobre:", kFileTypeIrrigation},
                    {"         a)esquema de rega; b)restrições de água; c)ascensão capilar", kFileTypeIrrigation},
                    {"", -1},
                    {"Opção 4: Volta ao menu inicial", kFileTypeBack}},
                   5, 9, 76, 1, 1);
}

void M_DADOS_DE_BASE_DO_BALANCO(Runtime& rt, int32_t& MENU2) {
  MENUT(rt, 2, 9, "T) DADOS DE BASE PARA O BALANÇO HIDRICO", 39, 1);
  // Nine lines on rows 6 to 14; the text position is left on row 16, clear of the menu.
  MENU2 = showMainMenu(rt,
                   {{"Opção 1: Parâmetros hidrológicos do solo e da cultura", kBaseDataParameters},
                    {"", -1},
                    {"Opção 2: Valores de Kc interpolados para os intervalos de tempo Pt", kBaseDataKc},
                    {"", -1},
                    {"Opção 3: Valores de G interpolados para os intervalos de tempo Pt", kBaseDataCapillaryRise},
                    {"", -1},
                    {"Opção 4: P-ETc durante o período de rega (deficit e/ou superavit)", kBaseDataRainDeficit},
                    {"", -1},
                    {"Opção 5: Volta ao menu anterior", kBaseDataBack}},
                   5, 9, 76, 16, 1);
}

// A plain yes or no: 0 is the answer Não, not a way back. The question itself is made of two lines
// with code -1.
void M_HUMIDADE_INICAL_SIM_NAO(Runtime& rt, int32_t& ISEBAL) {
  MENUT(rt, 8, 1, "ANÁLISE FREQUENCIAL DAS NECESSIDADES DE REGA", 44, 1);
  ISEBAL = showMainMenu(rt,
                    {{"Pretende considerar a humidade inicial da 1ª cultura num dado ano", -1},
                     {"igual à que se verifica no final da última cultura do ano anterior ?", -1},
                     {"", -1},
                     {"Opção 1: Sim", 1},
                     {"", -1},
                     {"Opção 2: Não", 0}},
                    9, 9, 64, 1, 1);
}

void M_ALTERA_1ELEMENTO_NOVOBAL(Runtime& rt, int32_t& IPABAL) {
  MENUT(rt, 2, 9, "Z) NOVO BALANÇO HIDRICO ALTERANDO APENAS UM DOS SEGUINTES ELEMENTOS:", 68, 1);
  // The closing lines use -1 because they are notices, not options. With them the list is 22 lines
  // long and runs from row 4 to row 25.
  IPABAL = showMainMenu(rt,
                    {{"Opção 1: Dados característicos da rega", kNewBalanceIrrigation},
                     {"", -1},
                     {"Opção 2: Ano", kNewBalanceYear},
                     {"", -1},
                     {"Opção 3: Cultura", kNewBalanceCrop},
                     {"", -1},
                     {"Opção 4: Nome do solo", kNewBalanceSoil},
                     {"", -1},
                     {"Opção 5: Estação meteorológica", kNewBalanceEt0Station},
                     {"", -1},
                     {"Opção 6: Posto pluviométrico", kNewBalanceRainStation},
                     {"", -1},
                     {"Opção 7: Nome do ficheiro de saída", kNewBalanceOutputName},
                     {"", -1},
                     {"Opção 8: Cria um ficheiro de comando", kNewBalanceCommandFile},
                     {"", -1},
                     {"Opção 9: Volta ao início do programa", kNewRun},
                     {"", -1},
                     {std::string(57, '-'), -1},
                     {"", -1},
                     {"Terminou o balanço Hídrico", -1},
                     {"VER RESULTADOS NO ITEM \"Ver resultados\" NA BARRA DE MENUS", -1}},
                    3, 9, 47, 0, 0);
}

void M_TECLADO_FICHEIROBATCH(Runtime& rt, int32_t& IBAT) {
  MENUT(rt, 3, 9, "S) IDENTIFICAÇÃO DOS CODIGOS DOS FICHEIROS DE DADOS", 51, 1);
  // Five lines on rows 8 to 12; the text position is left two rows below, in the menu's own
  // column.
  IBAT = showMainMenu(rt,
                  {{"Opção 1: Códigos dos ficheiros introduzidos pelo teclado", 1},
                   {"", -1},
                   {"Opção 2: Códigos armazenados num ficheiro de comando", 2},
                   {"", -1},
                   {"Opção 3: Volta ao menu inicial", 0}},
                  7, 9, 64, 14, 9);
}

// The same MGRAF value depends on the years: 2 is help for a single year but the mean graph for a
// series. A caller must compare IIANO and IFANO before acting on it.
void M_REPRESENTACAO_GRAFICA(Runtime& rt, int32_t& MGRAF, int32_t IIANO, int32_t IFANO, int32_t& IFLGRAF,
                             int32_t& IBATCH) {
  MENUT(rt, 3, 2, "D1) GRÁFICO COM AS NECESSIDADES DECENDIAIS", 42, 1);
  const std::string rule(47, '-');
  const std::string note1 = "ESCOLHA UMA OPÇÃO E DEPOIS PARA VER OS GRÁFICOS";
  const std::string note2 = "CLIK NO MENU \"ver resultados\" DA JANELA ZORVAL";
  if (IFANO == IIANO) {
    // The extra empty lines bring this list to eleven, like the one for a series, so the rule and
    // the notes stay on rows 14 to 16 in both.
    MGRAF = showMainMenu(rt,
                     {{"Opção 1: Representação gráfica das necessidades hídricas do ano", 1},
                      {"", -1},
                      {"Opção 2: Volta ao menu inicial", 0},
                      {"", -1},
                      {"Opção 3: Ajuda", 2},
                      {"", -1},
                      {"", -1},
                      {"", -1},
                      {rule, -1},
                      {note1, -1},
                      {note2, -1}},
                     5, 2, 52, 16, 1);
    // A single year is passed on as IFLGRAF 2, the value a series gives for its mean. For the way
    // back or help IFLGRAF is left as it came.
    if (MGRAF == 1) IFLGRAF = 2;
  } else {
    // The empty line of a run from typed codes shows nothing; a click on it
    // leaves the menu as "Opção 3: Volta ao menu inicial" does.
    const bool commandFile = IBATCH == kCommandFileCodes;
    MGRAF = showMainMenu(rt,
                     {{"Opção 1: Representação gráfica das necessidades hidricas num ano", 1},
                      {"", -1},
                      {"Opção 2:       \"          \"    da média da série", 2},
                      {"", -1},
                      {"Opção 3: Volta ao menu inicial", 0},
                      {"", -1},
                      {commandFile ? "Opção 4: Novo ficheiro de comando" : "", commandFile ? 3 : 0},
                      {"", -1},
                      {rule, -1},
                      {note1, -1},
                      {note2, -1}},
                     5, 2, 52, 16, 1);
    // Copied whatever was chosen, so IFLGRAF becomes 0 on the way back and 3 for a new command
    // file.
    IFLGRAF = MGRAF;
  }
  // Code 3 exists only in the series menu of a run from a command file, so IBATCH is left alone in
  // every other case.
  if (MGRAF == 3) IBATCH = kNewCommandFileRun;
}

}  // namespace zorval

#include "et0/column_station_screens.h"

#include <limits>
#include <optional>

#include "common/click_menus.h"
#include "common/error_catalogue.h"
#include "common/file_chooser.h"
#include "common/file_names.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "common/typed_reply.h"
#include "common/units.h"
#include "et0/et0_methods.h"

namespace zorval {

namespace {

const std::string kCodeTitle1 = "CRIAÇÃO D0 FICHEIRO DA ESTACAO METEOROLÓGICA COM OS DADOS EM COLUNA:";
const std::string kCodeTitle2 = "ESTE FICHEIR0 CARACTERIZA A ESTAÇÃO METEOROLÓGICA  TEM IDENTIFICADOR (*_EVC):";
const std::string kFormTitle = "CRIAÇÃO DE UM FICHEIRO DA ESTACAO METEOROLÓGICA [-99 para corrigir dado anterior]";
const std::string kShowTitle = "DADOS INCLUÍDOS NO FICHEIRO DA ESTAÇÃO METEOROLÓGICA:";
const std::string kCreatedQuestion = "Clik <SIM> para passar ao cálculo da ET0 <NÃO> para gravar e voltar";
const std::string kShownQuestion = "Clik <SIM> para passar ao cálculo da ET0 <NÃO> para volar";
const std::string kWriteFailed = "ERRO ! Não foi possível gravar o ficheiro da estação:";

// The menu of radiation codes on lines 20 to 22, each indented by nine blanks;
// the line of codes 9 to 11 is the prompt of the code, its answer at column 76.
const std::string kRadiationMenu20 = "         3-Rs (MJ/m2/dia); 4-Rns (MJ/m2/dia); 5-Rn (MJ/m2/dia)";
const std::string kRadiationMenu21 = "         6-Rs (kJ/m2/dia); 7-Rns (kJ/m2/dia); 8-Rn (kJ/m2/dia)";
const std::string kRadiationPrompt = "         9-Rs (W/m2); 10-Rns (W/m2); 11-Rn (W/m2) =======================> ";

constexpr int32_t kTextPromptItem = 1;  // the data file path
constexpr int32_t kLastItem = 19;       // the output code
constexpr int32_t kQuestionRowCreated = kPauseRow;
constexpr int32_t kQuestionRowShown = 27;
constexpr float kLatitudeOnForm = 70.0f;
constexpr float kHighestPossibleKrs = 1.0f;

// Item of the form: the line its echo goes to, the lines shown above its
// prompt, the prompt, and the layout of its value on the echo line.
struct Item {
  int32_t line;
  int32_t shown;
  const char* prompt;
  const char* echo;
};

// Items 4 and 5 differ between daily data and the others.
Item itemOf(int32_t item, bool daily) {
  switch (item) {
    case 1: return {3, 2, "===> ", "('===>', A84)"};
    case 2:
      return {4, 3, "Tipo de dados meteorológicos: 1-diários; 2-mensais; 3-decediais==========> ",
              "('Tipo de dados meteorológicos: 1-diários; 2-mensais; 3-decendiais=========> ', I2)"};
    case 3: return {5, 4, "Número de linhas do cabeçalho ===========================================> ", "(A, I2)"};
    case 4:
      if (daily) return {7, 6, "   a data ===============================================================> ", "(A, I2)"};
      return {9, 8, "   o ano ================================================================> ", "(A, I2)"};
    case 5:
      if (daily) return {8, 7, "   Formato das datas:1-dd/mm/aaaa; 2-aaaa/mm/dd;3-dd/mm/aa; 4-aa/mm/dd ==> ", "(A, I2)"};
      return {10, 9, "   o mês ================================================================> ", "(A, I2)"};
    case 6: return {11, 10, "   a temperatura máxima =================================================> ", "(A, I2)"};
    case 7: return {12, 11, "   a temperatura mínima =================================================> ", "(A, I2)"};
    case 8: return {13, 12, "   a humidade relatima máxima ou média ==================================> ", "(A, I2)"};
    case 9: return {14, 13, "   a humidade relatima mínima (0 se só hover HRmédia) ===================> ", "(A, I2)"};
    case 10: return {15, 14, "   a radiação ===========================================================> ", "(A, I2)"};
    case 11: return {16, 15, "   a velocidade do vento ================================================> ", "(A, I2)"};
    case 12: return {17, 16, "   a precipitação (0 se não houver) =====================================> ", "(A, I2)"};
    case 13: return {18, 17, "Unidades vento(1-m/s; 2-km/h)============================================> ", "(A, I2)"};
    case 14: return {22, 21, kRadiationPrompt.c_str(), "(A, I2)"};
    case 15: return {23, 22, "Latitude ================================================================> ", "(A, F7.2)"};
    case 16: return {24, 23, "Altitude ================================================================> ", "(A, F7.2)"};
    case 17: return {25, 24, "Altura do anemómetro ====================================================> ", "(A, F7.2)"};
    case 18: return {26, 25, "Coeficiente kRs na fórmula de de Hargreaves (0.16 - 0.19)================> ", "(A, F7.2)"};
    default: return {27, 27, "===> ", "('===>', A84)"};
  }
}

// The lines that stay as they are until the next station.
void setFixedLines(ColumnForm& form, const std::string& code) {
  for (int32_t i = 1; i <= static_cast<int32_t>(ColumnForm::size()); ++i) form(i) = std::string(kColumnFormLineLength, ' ');
  auto set = [&form](int32_t i, std::string_view text) { form(i) = fitField(text, kColumnFormLineLength); };
  set(1, "Estação met. (ETo) ==> " + std::string(trimRight(code)));
  // A path of this system's own kind as the example.
  set(2, "Indique a identificação do ficheiro com os dados em coluna (EX: /home/utilizador/dados/dados.txt)");
  set(6, "INDICAÇÃO DA COLUNA DO FICHEIRO DE DADOS ONDE SE ENCONTRAM:");
  set(19, "Unidades de radiação: 0-h de sol/mes; 1-h de sol/dia; 2-n/N");
  set(20, kRadiationMenu20);
  set(21, kRadiationMenu21);
  set(27, "Codigo dos ficheiros de saida c/ dados diários da ETo e da Precipitação");
}

bool lineShown(int32_t line, int32_t ITIPDAD, int32_t ICOLVENTO, int32_t ICOLRADIAC) {
  const bool daily = ITIPDAD == kDailyData;
  if (line == 7 || line == 8) return daily;
  if (line == 9 || line == 10) return !daily;
  if (line == 18 || line == 25) return ICOLVENTO > 0;
  if (line >= 19 && line <= 22) return ICOLRADIAC > 0;
  if (line == 26) return ICOLRADIAC == 0;
  return true;
}

std::string readReply(Runtime& rt) {
  std::string reply;
  if (rt.units.readRecord(kScreenUnit, reply) != IoStatus::Ok) reply.clear();
  return reply;
}

// An integer reply read free-form; nothing when it holds no integer.
std::optional<int32_t> integerReply(Runtime& /*rt*/, const std::string& reply) {
  constexpr int32_t kNone = std::numeric_limits<int32_t>::min();
  int32_t v = kNone;
  if (readTyped(reply, v) != IoStatus::Ok || v == kNone) return std::nullopt;
  return v;
}

// A real reply of up to 15 characters, decimal comma or point; nothing when
// it is blank or not a number.
std::optional<float> realReply(const std::string& reply) {
  std::string text = fitField(reply, 15);
  if (trimBlanks(text).empty()) return std::nullopt;
  float v = 0.0f;
  if (!MUDAPONTOS(text, v)) return std::nullopt;
  return v;
}

bool isWord(const std::string& reply, std::string_view word) { return trimBlanks(reply) == word; }

// The station gathered on the form, with the repeated-column check vector.
struct FormState {
  COLUMN_STATION station;
  ColumnCheck check;
  ColumnForm form;
  // An output code refused for leaving the data folder: its message is shown
  // under the redrawn form, before the prompt is asked again.
  std::string refusedCode;
  // The line that says why a value was refused, shown in the same place.
  std::string refusedReason;
};

// Where the reply of an item sends the form.
enum class Next { again, back, accepted };

// A column reply: place `place` of the check vector; `lowest` the smallest
// column taken (1 for columns that must be given, 0 for those that may not).
// Negative goes back; a column that does not fit the file's two-digit field,
// or that repeats an earlier one, is asked again.
Next columnReply(Runtime& rt, FormState& f, const std::string& reply, int32_t place, int32_t lowest, int32_t& column) {
  const std::optional<int32_t> v = integerReply(rt, reply);
  if (!v) return Next::again;
  if (*v < 0) return Next::back;
  if (*v < lowest || *v > kLastColumn) return Next::again;
  f.check(place) = *v;
  const int32_t firstTested = f.station.ITIPDAD == kDailyData ? 3 : 2;
  if (place >= firstTested) {
    int32_t IERRCOL = 0;
    TESTA_COL(rt, f.check, place, f.station.ITIPDAD, IERRCOL);
    if (IERRCOL != 0) return Next::again;
  }
  column = *v;
  return Next::accepted;
}

// A text reply of the path or the output code: "-99" or "0" go back; a blank
// reply, or one longer than its field, is asked again.
Next textReply(const std::string& reply, std::string& value) {
  if (isWord(reply, "-99") || isWord(reply, "0")) return Next::back;
  if (trimBlanks(reply).empty() || trimRight(reply).size() > kStationTextLength) return Next::again;
  value = fitField(reply, kStationTextLength);
  return Next::accepted;
}

// Whether an item is asked for this station; one that is not takes its
// value without asking.
bool asked(int32_t item, COLUMN_STATION& s) {
  switch (item) {
    case 13:
      if (s.ICOLVENTO > 0) return true;
      s.IUNVEN = 0;
      return false;
    case 14:
      if (s.ICOLRADIAC > 0) return true;
      s.IUNRAD = 0;
      return false;
    case 17:
      if (s.ICOLVENTO > 0) return true;
      s.ALTANEM = kReferenceWindHeight;  // the height the computations take without a wind column
      return false;
    case 18:
      if (s.ICOLRADIAC == 0) return true;
      s.RKH = kDefaultKrs;
      return false;
    default: return true;
  }
}

// One reply of an item: what it does to the station and where it sends the form.
// `back` is the item the form goes back to.
Next answerItem(Runtime& rt, FormState& f, int32_t item, const std::string& reply, int32_t& back) {
  COLUMN_STATION& s = f.station;
  const bool daily = s.ITIPDAD == kDailyData;
  back = item - 1;
  switch (item) {
    case 1: return textReply(reply, s.NOMFIC);
    case 2: {
      const std::optional<int32_t> v = integerReply(rt, reply);
      if (!v) return Next::again;
      if (*v <= 0) return Next::back;
      if (*v > kTenDayData) return Next::again;
      s.ITIPDAD = *v;
      return Next::accepted;
    }
    case 3: {
      const std::optional<int32_t> v = integerReply(rt, reply);
      if (!v) return Next::again;
      if (*v < 0) return Next::back;
      if (*v > 99) return Next::again;  // record 6 holds two digits
      s.NUMLINHCAB = *v;
      return Next::accepted;
    }
    case 4: return columnReply(rt, f, reply, 1, 1, daily ? s.ICOLDATA : s.ICOLANO);
    case 5: {
      if (!daily) return columnReply(rt, f, reply, 2, 1, s.ICOLMES);
      const std::optional<int32_t> v = integerReply(rt, reply);
      if (!v) return Next::again;
      if (*v < 0) return Next::back;
      if (*v < 1 || *v > 4) return Next::again;
      s.IFORMDATA = *v;
      return Next::accepted;
    }
    case 6:
      back = 4;
      return columnReply(rt, f, reply, 3, 1, s.ICOLTMAX);
    case 7: return columnReply(rt, f, reply, 4, 1, s.ICOLTMIN);
    case 8: return columnReply(rt, f, reply, 5, 0, s.ICOLHRMAX);
    case 9: return columnReply(rt, f, reply, 6, 0, s.ICOLHRMIN);
    case 10: return columnReply(rt, f, reply, 7, 0, s.ICOLRADIAC);
    case 11: return columnReply(rt, f, reply, 8, 0, s.ICOLVENTO);
    case 12: return columnReply(rt, f, reply, 9, 0, s.ICOLPRE);
    case 13: {
      const std::optional<int32_t> v = integerReply(rt, reply);
      if (!v) return Next::again;
      if (*v <= 0) return Next::back;
      if (*v > kWindKilometresPerHour) return Next::again;
      s.IUNVEN = *v;
      return Next::accepted;
    }
    case 14: {
      const std::optional<int32_t> v = integerReply(rt, reply);
      if (!v) return Next::again;
      if (*v < 0) return Next::back;
      if (*v > 11) return Next::again;
      s.IUNRAD = *v;
      return Next::accepted;
    }
    case 15: {
      back = 13;
      const std::optional<float> v = realReply(reply);
      if (!v) return Next::again;
      if (*v == -99.0f) return Next::back;
      // South of the pole no station stands.
      if (!(*v >= -kHighestLatitude && *v <= kLatitudeOnForm)) return Next::again;
      s.RLATITUDE = *v;
      return Next::accepted;
    }
    case 16: {
      const std::optional<float> v = realReply(reply);
      if (!v) return Next::again;
      if (*v == -99.0f) return Next::back;
      if (!(*v >= kLowestAltitude && *v <= kHighestAltitude)) return Next::again;
      s.ALTITUDE = *v;
      return Next::accepted;
    }
    case 17: {
      const std::optional<float> v = realReply(reply);
      if (!v) return Next::again;
      if (*v == 0.0f) return Next::back;
      // The one range of every station's anemometer, refused with its reason.
      if (!withinLimit(limits::kAnemometerHeight, *v)) {
        f.refusedReason = limitReason(limits::kAnemometerHeight, *v);
        return Next::again;
      }
      s.ALTANEM = *v;
      return Next::accepted;
    }
    case 18: {
      const std::optional<float> v = realReply(reply);
      if (!v) return Next::again;
      if (*v == 0.0f) return Next::back;
      // kRs is the share of Ra that reaches the ground per degree of
      // sqrt(Tmax - Tmin): never negative, never above 1.
      if (!(*v > 0.0f && *v <= kHighestPossibleKrs)) return Next::again;
      s.RKH = *v;
      return Next::accepted;
    }
    default:
      back = 17;
      if (!isWord(reply, "-99") && !isWord(reply, "0") && codeLeavesFolder(reply)) {
        f.refusedCode = reply;
        return Next::again;
      }
      return textReply(reply, s.CODSAI);
  }
}

// The answered item's line: its prompt followed by the value.
void writeEcho(Runtime& rt, FormState& f, int32_t item) {
  const COLUMN_STATION& s = f.station;
  const bool daily = s.ITIPDAD == kDailyData;
  const Item it = itemOf(item, daily);
  std::string line;
  switch (item) {
    case 1: (void)rt.units.formatTo(line, it.echo, fitField(s.NOMFIC, kStationTextLength)); break;
    case 2: (void)rt.units.formatTo(line, it.echo, s.ITIPDAD); break;
    case 3: (void)rt.units.formatTo(line, it.echo, it.prompt, s.NUMLINHCAB); break;
    case 4: (void)rt.units.formatTo(line, it.echo, it.prompt, daily ? s.ICOLDATA : s.ICOLANO); break;
    case 5: (void)rt.units.formatTo(line, it.echo, it.prompt, daily ? s.IFORMDATA : s.ICOLMES); break;
    case 6: (void)rt.units.formatTo(line, it.echo, it.prompt, s.ICOLTMAX); break;
    case 7: (void)rt.units.formatTo(line, it.echo, it.prompt, s.ICOLTMIN); break;
    case 8: (void)rt.units.formatTo(line, it.echo, it.prompt, s.ICOLHRMAX); break;
    case 9: (void)rt.units.formatTo(line, it.echo, it.prompt, s.ICOLHRMIN); break;
    case 10: (void)rt.units.formatTo(line, it.echo, it.prompt, s.ICOLRADIAC); break;
    case 11: (void)rt.units.formatTo(line, it.echo, it.prompt, s.ICOLVENTO); break;
    case 12: (void)rt.units.formatTo(line, it.echo, it.prompt, s.ICOLPRE); break;
    case 13: (void)rt.units.formatTo(line, it.echo, it.prompt, s.IUNVEN); break;
    case 14: (void)rt.units.formatTo(line, it.echo, it.prompt, s.IUNRAD); break;
    case 15: (void)rt.units.formatTo(line, it.echo, it.prompt, s.RLATITUDE); break;
    case 16: (void)rt.units.formatTo(line, it.echo, it.prompt, s.ALTITUDE); break;
    case 17: (void)rt.units.formatTo(line, it.echo, it.prompt, s.ALTANEM); break;
    case 18: (void)rt.units.formatTo(line, it.echo, it.prompt, s.RKH); break;
    default: (void)rt.units.formatTo(line, it.echo, fitField(s.CODSAI, kStationTextLength)); break;
  }
  f.form(it.line) = fitField(line, kColumnFormLineLength);
}

// Walks the items of the form. True when every item was answered, false when
// the user went back from the data file path to the station code.
bool askStation(Runtime& rt, FormState& f, const std::string& NOMEST) {
  COLUMN_STATION& s = f.station;
  int32_t item = kTextPromptItem;
  while (item <= kLastItem) {
    // An item not asked for this station passes on to the next, going back
    // as well as forward.
    if (!asked(item, s)) {
      ++item;
      continue;
    }
    const Item it = itemOf(item, s.ITIPDAD == kDailyData);
    ESCREV_1_COLUNA(rt, f.form, it.shown, s.ITIPDAD, NOMEST, s.ICOLVENTO, s.ICOLRADIAC);
    if (!f.refusedCode.empty()) {
      refuseCodeLeavingFolder(rt, f.refusedCode);
      f.refusedCode.clear();
    }
    if (!f.refusedReason.empty()) {
      rt.units.write(kScreenUnit, "(1X, A)", f.refusedReason);
      f.refusedReason.clear();
    }
    rt.units.write(kScreenUnit, "(A, $)", it.prompt);
    const std::string reply = readReply(rt);
    int32_t back = item - 1;
    switch (answerItem(rt, f, item, reply, back)) {
      case Next::again: break;
      case Next::back:
        if (item == kTextPromptItem) return false;
        item = back;
        break;
      case Next::accepted:
        writeEcho(rt, f, item);
        ++item;
        break;
    }
  }
  // Monthly and ten-day data have no dates to read.
  if (s.ITIPDAD != kDailyData) s.IFORMDATA = 1;
  return true;
}

}  // namespace

void ESCREV_1_COLUNA(Runtime& rt, const ColumnForm& VETOR_LINHA, int32_t N, int32_t ITIPDAD, const std::string& NOMEST,
                     int32_t ICOLVENTO, int32_t ICOLRADIAC) {
  MENUT(rt, 1, 2, kFormTitle, static_cast<int32_t>(kFormTitle.size()), 1);
  MENUT(rt, 2, 2, fitField(NOMEST, 80), 80, 0);
  rt.units.write(kScreenUnit, "(/)");  // ends the name's row and leaves one empty
  for (int32_t i = 1; i <= N; ++i)
    if (lineShown(i, ITIPDAD, ICOLVENTO, ICOLRADIAC)) rt.units.write(kScreenUnit, "(A98)", VETOR_LINHA(i));
}

void CRIA_FICHEIRO_ESTACAO_COLUNAS(Runtime& rt, std::string& NOMEST, std::string& CODEST, int32_t& ITFLAG) {
  for (;;) {
    MENUT(rt, 1, 2, kCodeTitle1, static_cast<int32_t>(kCodeTitle1.size()), 1);
    MENUT(rt, 2, 2, kCodeTitle2, static_cast<int32_t>(kCodeTitle2.size()), 0);
    std::string code;
    int32_t listMode = 1;  // "?" lists the station files; the prompt comes again under the list
    int32_t status = 0;
    PERGCODIGO(rt, code, "Nome para o ficheiro=> ", kColumnStationType, listMode, 1, status);
    if (isWord(code, "-99") || isWord(code, "0")) {
      ITFLAG = 0;
      return;
    }
    // No code from the list, or none typed: the code is asked again.
    if (status != 0 || trimBlanks(code).empty()) continue;

    const std::string name = LIMPAM(code, kColumnStationType);
    int32_t answer = 0;
    INQBAK(rt, name, answer);
    if (answer == 2) continue;

    FormState f;
    setFixedLines(f.form, code);
    if (!askStation(rt, f, name)) continue;

    NOMEST = name;
    CODEST = fitField(code, kCodeLength);
    if (MOSTRA_FIC_ESTACAO(rt, NOMEST, f.station) != IoStatus::Ok) {
      MENUT(rt, 3, 2, kWriteFailed, static_cast<int32_t>(kWriteFailed.size()), 1);
      rt.units.write(kScreenUnit, "(/, 1X, A104)", NOMEST);
      ENTER(rt);
      ITFLAG = 0;
      return;
    }
    int32_t button = 0;
    MOUSECLI(rt, fitField(kCreatedQuestion, 80), {kQuestionRowCreated, 1}, {6, 10}, {43, 47}, {1, 1}, button);
    ITFLAG = button == 1 ? 1 : 0;
    return;
  }
}

void MOSTRA_FIC_EST_COLUNAS(Runtime& rt, const std::string& NOMEST, int32_t& INFLAG, int32_t& IERR) {
  IERR = 0;
  COLUMN_STATION_READ st;
  constexpr int32_t kShowUnit = 1;
  if (readColumnStationRecords(rt, NOMEST, kShowUnit, st)) {
    SUBERROS(rt, kMsgStationRead, NOMEST);
    ENTER(rt);
    IERR = 1;
    return;
  }
  // A record 24 in the range of kRs is the kRs of the older files, whatever
  // follows it.
  if (st.ANEM >= kLowestKrs && st.ANEM <= kHighestKrs) st.RKH = st.ANEM;

  constexpr int32_t u = kScreenUnit;
  MENUT(rt, 1, 2, kShowTitle, static_cast<int32_t>(kShowTitle.size()), 1);
  MENUT(rt, 2, 2, fitField(NOMEST, 80), 80, 0);
  rt.units.write(u, "(/, /, /)");  // ends the name's row, then three empty rows
  rt.units.write(u, "(1X, 'Nome do ficheiro onde estão os dados meteorológicos:')");
  rt.units.write(u, "(1X, A104)", st.NOMFIC);
  rt.units.write(u, "(1X, 'nº de linhasdo cabeçalho ==> ', I2)", st.NCABECA);
  // The type lines follow the type as written; types 4 to 7 have none.
  if (st.ITIPDAD == kDailyData) {
    rt.units.write(u, "(1X, 'Ficheiro com dados diários')");
    rt.units.write(u, "(1X, 'Coluna com as datas =======> ', I2)", st.ICOL(1));
  } else if (st.ITIPDAD == kMonthlyData) {
    rt.units.write(u, "(1X, 'Ficheiro com dados mensais')");
    rt.units.write(u, "(1X, 'Coluna com o ano ==========> ', I2)", st.ICOLAN);
    rt.units.write(u, "(1X, 'Coluna com o nº de mês ====> ', I2)", st.ICOL(1));
  } else if (st.ITIPDAD == kTenDayData) {
    rt.units.write(u, "(1X, 'Ficheiro com dados decendiais')");
    rt.units.write(u, "(1X, 'Coluna com o ano ==========> ', I2)", st.ICOLAN);
    rt.units.write(u, "(1X, 'Coluna com o nº do decendio> ', I2)", st.ICOL(1));
  }
  rt.units.write(u, "(1X, 'Coluna com a Tmax =========> ', I2)", st.ICOL(2));
  rt.units.write(u, "(1X, 'Coluna com a Tmin =========> ', I2)", st.ICOL(3));
  if (st.ICOL(5) == 0) {
    rt.units.write(u, "(1X, 'Coluna com a HRmed ========> ', I2)", st.ICOL(4));
  } else {
    rt.units.write(u, "(1X, 'Coluna com a HRmax ========> ', I2)", st.ICOL(4));
    rt.units.write(u, "(1X, 'Coluna com a HRmin ========> ', I2)", st.ICOL(5));
  }
  if (st.ICOL(6) > 0) rt.units.write(u, "(1X, 'Coluna com a Radiação =====> ', I2)", st.ICOL(6));
  if (st.ICOL(7) > 0) rt.units.write(u, "(1X, 'Coluna com o Vento ========> ', I2)", st.ICOL(7));
  if (st.ICOL(8) > 0) rt.units.write(u, "(1X, 'Coluna com a Precipitação => ', I2)", st.ICOL(8));
  if (st.ICOL(6) <= 0)
    rt.units.write(u, "(1X, 'Unidades da radiação ======>  -- ')");
  else if (st.IUNRAD >= 0 && st.IUNRAD <= kLastRadiationCode)
    rt.units.write(u, "(1X, 'Unidades da radiação ======> ', A14)", IUNID_RAD(st.IUNRAD + 1));
  else  // a code without a label
    rt.units.write(u, "(1X, 'Unidades da radiação ======> código', I4)", st.IUNRAD);
  if (st.ICOL(7) <= 0)
    rt.units.write(u, "(1X, 'Unidades do vento =========>  --')");
  else if (st.IUNVENTO == kWindMetresPerSecond)
    rt.units.write(u, "(1X, 'Unidades do vento =========>  m/s')");
  else
    rt.units.write(u, "(1X, 'Unidades do vento =========>  km/h')");
  rt.units.write(u, "(1X, 'Latitude ========> ', F7.2)", st.RRLAT);
  rt.units.write(u, "(1X, 'Altitude ========> ', F7.2)", st.ALTIT);
  if (st.ANEM > 0.0f) rt.units.write(u, "(1X, 'Alt. Anemómetro => ', F7.2)", st.ANEM);
  if (st.RKH > 0.0f) rt.units.write(u, "(1X, 'Coefic. Hargreav > ', F7.2)", st.RKH);
  if (st.ICOL(8) <= 0)
    rt.units.write(u, "(1X, 'Codigo do ficheiro da evapotranspiração a criar com formato ZORVAL')");
  else
    rt.units.write(u, "(1X, 'Codigo dos ficheiros da evapotranspiração e da precipitação a criar com formato ZORVAL')");
  rt.units.write(u, "(1X, A98)", st.CODSAI);

  int32_t button = 0;
  MOUSECLI(rt, fitField(kShownQuestion, 80), {kQuestionRowShown, 1}, {6, 10}, {43, 47}, {1, 1}, button);
  INFLAG = button == 1 ? 1 : 0;
  SALTA(rt);
}

}  // namespace zorval

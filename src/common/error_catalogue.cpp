/*
 * Keeps the error messages in one constant table and puts one of them on the screen, with a name
 * and a reason below it. errorMessageLines and errorCatalogueCodes read the table and nothing here
 * changes it. SUBERROS looks a code up, sets the lines in a block of three 80-column fields and
 * passes them row by row to MENUT, letting one row counter decide where the name and the reason
 * land.
 */
#include "common/error_catalogue.h"

#include <array>

#include "common/screen.h"
#include "common/text_field.h"

namespace zorval {

namespace {

// One message with its code. An entry that gives fewer than three texts leaves the rest of the
// array value-initialised to nullptr, which is what marks the end.
struct Entry {
  int32_t code;
  std::array<const char*, 3> lines;  // nullptr past the last line
};

// Shared by kMsgCapillaryRead and kMsgCapillaryEnd, so that both failures announce the same
// consequence as their second line.
constexpr const char* kNoCapillaryRise = "A ascensão capilar não será considerada nesta simulação";

// Sorted by code.
constexpr Entry kCatalogue[] = {
    // Irrigation schemes, water restrictions and capillary rise.
    {kMsgWaterRestrictionRead, {"ERRO! na leitura do ficheiro com restrições de água para a rega:"}},
    {kMsgThresholdRead, {"ERRO! na leitura do ficheiro c/ a oportunidade e quantidade de rega:"}},
    {kMsgRestrictionRead, {"ERRO ! na leitura do ficheiro c/ restrições na rega:"}},
    {kMsgSchemeRead, {"ERRO ! na leitura do ficheiro c/ o esquema de rega de rega:"}},
    {kMsgCapillaryRead,
     {"ERRO ! na leitura do ficheiro c/ os valores do potencial de ascensão capilar:", kNoCapillaryRise}},
    // Crop and soil files.
    {kMsgCropRead, {"ERRO ! na leitura do ficheiro com dados da cultura:"}},
    {kMsgCropHeader, {"ERRO ! na 1ª linha do ficheiro com dados da cultura:"}},
    {kMsgSoilRead, {"ERRO ! na leitura do ficheiro com dados do solo:"}},
    {kMsgCropOpen, {"ERRO na abertura do ficheiro da cultura:"}},
    {kMsgSoilOpen, {"ERRO na abertura do  ficheiro com os parâmetros do solo:"}},
    {kMsgSchemeOpen, {"ERRO !! na abertura do ficheiro com o esquema de rega:"}},
    {kMsgCapillaryOpen, {"ERRO !! Na abertura do ficheiro com a ascensão capilar:"}},
    {kMsgRestrictionOpen, {"ERRO !! Na abertura do ficheiro com restrições de água para rega:"}},
    // Reference evapotranspiration and precipitation files of a run.
    {kMsgRainEnd, {"ERRO ! Encontrado o fim do ficheiro da precipitação:"}},
    {kMsgEt0End, {"ERRO ! Encontrado o fim do ficheiro da evapotranspiração:"}},
    {kMsgRainRead, {"ERRO ! na leitura do ficheiro da precipitação:"}},
    {kMsgEt0Read, {"ERRO ! na leitura do ficheiro da evapotranspiração:"}},
    {kMsgEt0Open, {"ERRO!! na abertura do ficheiro de evapotranspiração:"}},
    {kMsgRainOpen, {"ERRO ! na abertura do ficheiro de precipitação:"}},
    {kMsgNeedsMoistures,
     {"ERRO ! Não pode escolher esta opção . Ela só é executada quando no ficheiro",
      "de solos foram indicados a capacidade de campo e coeficiente de emurchecimento",
      "====> ESCOLHA OUTRA OPÇÃO OU ALTERE O FICHEIRO DE DADOS DO SOLO COM O CODIGO:"}},
    {kMsgStageCount,
     {"ERRO ! o número de fases indicadas no ficheiro da cultura não coincide com o",
      "número de fases referenciado no ficheiro com o esquema de regacom o código:"}},
    // The file-code prompt; the name is the file type.
    {kMsgNoFileOfType, {"ERRO ! Não existe nenhum ficheiro na directoria de trabalho com a extensão:"}},
    {kMsgCapillaryEnd, {"ERRO ! Encontrado o fim do ficheiro da ascensão capilar:", kNoCapillaryRise}},
    // Station files of the reference evapotranspiration and their data.
    {kMsgStationOpen, {"ERRO !! Na abertura do ficheiro que define a estação meteorológica"}},
    {kMsgStationRead, {"ERRO !! Na leitura do ficheiro que define a estação meteorológica"}},
    {kMsgStationEnd, {"ERRO!!Encontrado fim do ficheiro que define a estação meteorológica"}},
    {kMsgSequenceBroken, {"ERRO!!! na sequência de datas no ficheiro em colunas com os dados meteteor."}},
    {kMsgNoStationFile, {"ERRO!!! Não existe o ficheiro com as características da estação meteor."}},
    {kMsgNoTmaxFile, {"ERRO!!! Não existe o ficheiro com os dados da temperatura máxima:"}},
    {kMsgNoTminFile, {"ERRO!!! Não existe o ficheiro com os dados da temperatura mínima:"}},
    {kMsgNoHumMaxFile, {"ERRO!!! Não existe o ficheiro com os dados da humidade relativa máxima:"}},
    {kMsgNoHumMeanFile, {"ERRO!!! Não existe o ficheiro com os dados da humidade relativa média:"}},
    {kMsgNoHumMinFile, {"ERRO!!! Não existe o ficheiro com os dados da humidade relativa mínima:"}},
    {kMsgNoWindFile, {"ERRO!!! Não existe o ficheiro com os dados da velocidade médiado vento:"}},
    {kMsgNoRadiationFile, {"ERRO!!! Não existe o ficheiro com os dados da rdiação solar/inlação:"}},
    {kMsgBadLatitude, {"Erron no valor referido para a latitude no ficheiro da estação:"}},
    {kMsgBadAltitude, {"Erron no valor referido para a altitude no ficheiro da estação:"}},
    {kMsgBadAnemometer, {"Erro no valor referido para a altura do anemómetro no ficheiro da estação:"}},
};

}  // namespace

// Scans the table, since the codes have wide gaps (19 is followed by 51) and cannot serve as an
// index. The views point into string literals and so stay valid for the life of the program.
std::vector<std::string_view> errorMessageLines(int32_t code) {
  std::vector<std::string_view> lines;
  for (const Entry& e : kCatalogue) {
    // The scan goes on after a match: two entries with one code would have their lines joined, so
    // a code may stand in the table once.
    if (e.code != code) continue;
    for (const char* line : e.lines)
      if (line) lines.emplace_back(line);
  }
  return lines;
}

std::vector<int32_t> errorCatalogueCodes() {
  std::vector<int32_t> codes;
  // The order is that of the table, without a sort here; a new entry has to be put in at the place
  // of its code.
  for (const Entry& e : kCatalogue) codes.push_back(e.code);
  return codes;
}

void SUBERROS(Runtime& rt, int32_t code, const std::string& name, const std::string& why) {
  std::array<std::string, 3> message;
  // Blank fields stand for the lines a message does not have; the loop that writes the rows skips
  // them.
  message.fill(std::string(80, ' '));
  std::vector<std::string_view> lines = errorMessageLines(code);
  // A code the catalogue does not hold still says that something failed.
  const std::string unknown = "ERRO (código " + std::to_string(code) + ")";
  // `lines` now holds a view into `unknown`, which therefore has to live until the loop below has
  // copied the text.
  if (lines.empty()) lines.emplace_back(unknown);
  for (std::size_t i = 0; i < lines.size() && i < message.size(); ++i) {
    std::string line(1, ' ');
    line += lines[i];
    message[i] = fitField(line, 80);
  }

  // The last row written so far. Code 51 has three lines, on rows 3 to 5, so its name goes to row
  // 6 and the reason to row 8; a code of one line with a blank name has its reason on row 5.
  int32_t row = 3;
  // This call alone passes 1 as its last argument. The rows after it add to the window it leaves,
  // so it has to come first.
  MENUT(rt, row, 1, message[0], 80, 1);
  for (std::size_t i = 1; i < message.size(); ++i) {
    if (trimRight(message[i]).empty()) continue;
    MENUT(rt, ++row, 1, message[i], 80, 0);
  }
  if (!trimRight(name).empty()) MENUT(rt, ++row, 1, name, static_cast<int32_t>(name.size()), 0);
  if (!why.empty()) {
    const std::string line = " " + why;
    MENUT(rt, row + 2, 1, line, static_cast<int32_t>(line.size()), 0);
  }
}

}  // namespace zorval

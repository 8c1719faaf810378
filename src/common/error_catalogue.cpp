#include "common/error_catalogue.h"

#include <array>

#include "common/screen.h"
#include "common/text_field.h"

namespace zorval {

namespace {

struct Entry {
  int32_t code;
  std::array<const char*, 3> lines;  // nullptr past the last line
};

constexpr const char* kNoCapillaryRise = "A ascensão capilar não será considerada nesta simulação";

// Sorted by code.
constexpr Entry kCatalogue[] = {
    // Irrigation schemes, water restrictions and capillary rise.
    {1, {"ERRO! na leitura do ficheiro com restrições de água para a rega:"}},
    {2, {"ERRO! na leitura do ficheiro c/ a oportunidade e quantidade de rega:"}},
    {3, {"ERRO ! na leitura do ficheiro c/ restrições na rega:"}},
    {4, {"ERRO ! na leitura do ficheiro c/ o esquema de rega de rega:"}},
    {5, {"ERRO ! na leitura do ficheiro c/ os valores do potencial de ascensão capilar:", kNoCapillaryRise}},
    // Crop and soil files.
    {6, {"ERRO ! na leitura do ficheiro com dados da cultura:"}},
    {7, {"ERRO ! na 1ª linha do ficheiro com dados da cultura:"}},
    {8, {"ERRO ! na leitura do ficheiro com dados do solo:"}},
    {9, {"ERRO na abertura do ficheiro da cultura:"}},
    {10, {"ERRO na abertura do  ficheiro com os parâmetros do solo:"}},
    {11, {"ERRO !! na abertura do ficheiro com o esquema de rega:"}},
    {12, {"ERRO !! Na abertura do ficheiro com a ascensão capilar:"}},
    {13, {"ERRO !! Na abertura do ficheiro com restrições de água para rega:"}},
    // Reference evapotranspiration and precipitation files of a run.
    {14, {"ERRO ! Encontrado o fim do ficheiro da precipitação:"}},
    {15, {"ERRO ! Encontrado o fim do ficheiro da evapotranspiração:"}},
    {16, {"ERRO ! na leitura do ficheiro da precipitação:"}},
    {17, {"ERRO ! na leitura do ficheiro da evapotranspiração:"}},
    {18, {"ERRO!! na abertura do ficheiro de evapotranspiração:"}},
    {19, {"ERRO ! na abertura do ficheiro de precipitação:"}},
    {51,
     {"ERRO ! Não pode escolher esta opção . Ela só é executada quando no ficheiro",
      "de solos foram indicados a capacidade de campo e coeficiente de emurchecimento",
      "====> ESCOLHA OUTRA OPÇÃO OU ALTERE O FICHEIRO DE DADOS DO SOLO COM O CODIGO:"}},
    {52,
     {"ERRO ! o número de fases indicadas no ficheiro da cultura não coincide com o",
      "número de fases referenciado no ficheiro com o esquema de regacom o código:"}},
    // The file-code prompt; the name is the file type.
    {61, {"ERRO ! Não existe nenhum ficheiro na directoria de trabalho com a extensão:"}},
    {505, {"ERRO ! Encontrado o fim do ficheiro da ascensão capilar:", kNoCapillaryRise}},
    // Station files of the reference evapotranspiration and their data.
    {910, {"ERRO !! Na abertura do ficheiro que define a estação meteorológica"}},
    {920, {"ERRO !! Na leitura do ficheiro que define a estação meteorológica"}},
    {921, {"ERRO!!Encontrado fim do ficheiro que define a estação meteorológica"}},
    {950, {"ERRO!!! na sequência de datas no ficheiro em colunas com os dados meteteor."}},
    {1010, {"ERRO!!! Não existe o ficheiro com as características da estação meteor."}},
    {1017, {"ERRO!!! Não existe o ficheiro com os dados da temperatura máxima:"}},
    {1018, {"ERRO!!! Não existe o ficheiro com os dados da temperatura mínima:"}},
    {1019, {"ERRO!!! Não existe o ficheiro com os dados da humidade relativa máxima:"}},
    {1020, {"ERRO!!! Não existe o ficheiro com os dados da humidade relativa média:"}},
    {1021, {"ERRO!!! Não existe o ficheiro com os dados da humidade relativa mínima:"}},
    {1022, {"ERRO!!! Não existe o ficheiro com os dados da velocidade médiado vento:"}},
    {1023, {"ERRO!!! Não existe o ficheiro com os dados da rdiação solar/inlação:"}},
    {1024, {"Erron no valor referido para a latitude no ficheiro da estação:"}},
    {1025, {"Erron no valor referido para a altitude no ficheiro da estação:"}},
    {1026, {"Erro no valor referido para a altura do anemómetro no ficheiro da estação:"}},
};

}  // namespace

std::vector<std::string_view> errorMessageLines(int32_t code) {
  std::vector<std::string_view> lines;
  for (const Entry& e : kCatalogue) {
    if (e.code != code) continue;
    for (const char* line : e.lines)
      if (line) lines.emplace_back(line);
  }
  return lines;
}

std::vector<int32_t> errorCatalogueCodes() {
  std::vector<int32_t> codes;
  for (const Entry& e : kCatalogue) codes.push_back(e.code);
  return codes;
}

void SUBERROS(Runtime& rt, int32_t code, const std::string& name, const std::string& why) {
  std::array<std::string, 3> message;
  message.fill(std::string(80, ' '));
  std::vector<std::string_view> lines = errorMessageLines(code);
  // A code the catalogue does not hold still says that something failed.
  const std::string unknown = "ERRO (código " + std::to_string(code) + ")";
  if (lines.empty()) lines.emplace_back(unknown);
  for (std::size_t i = 0; i < lines.size() && i < message.size(); ++i) {
    std::string line(1, ' ');
    line += lines[i];
    message[i] = fitField(line, 80);
  }

  int32_t row = 3;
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

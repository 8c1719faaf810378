#include "common/file_names.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/text_field.h"

using namespace zorval;
namespace fs = std::filesystem;

namespace {

std::string trimmed(const std::string& s) {
  std::size_t n = s.find_last_not_of(' ');
  return n == std::string::npos ? std::string() : s.substr(0, n + 1);
}

}  // namespace

TEST(Limpam, BuildsTheDataFileName) {
  struct {
    std::string code, type, name;
  } cases[] = {
      {"abc", "CUL", "abc_CUL.txt"},
      {"milho", "CUL", "milho_CUL.txt"},
      {"milho   ", "CUL", "milho_CUL.txt"},          // trailing blanks go
      {"  milho", "CUL", "  milho_CUL.txt"},         // leading blanks stay
      {"milho_CUL", "CUL", "milho_CUL_CUL.txt"},     // nothing is taken off
      {std::string(98, ' '), "CUL", "_CUL.txt"},     // a blank code
      {"milho", "asc", "milho_asc.txt"},             // the type's case stays
      {"Milho Regado", "SOL", "Milho Regado_SOL.txt"},  // blanks inside stay
  };
  for (const auto& c : cases) {
    std::string name = LIMPAM(fitField(c.code, 98), c.type);
    EXPECT_EQ(name.size(), 104u);
    EXPECT_EQ(trimmed(name), c.name) << "code \"" << c.code << "\"";
  }
}

TEST(Limpam, LongCodesAreCutToTheNameField) {
  // 96 + 8 = 104 fills the field exactly; longer codes lose the end of ".txt":
  // 104 - 97 = 7 characters of "_CUL.txt" are kept, 104 - 98 = 6.
  std::string c96(96, 'a'), c97(97, 'a'), c98(98, 'a');
  EXPECT_EQ(LIMPAM(c96, "CUL"), c96 + "_CUL.txt");
  EXPECT_EQ(LIMPAM(c97, "CUL"), c97 + "_CUL.tx");
  EXPECT_EQ(LIMPAM(c98, "CUL"), c98 + "_CUL.t");
  EXPECT_TRUE(codeFitsFileName(c96));
  EXPECT_TRUE(codeFitsFileName(c96 + "  "));
  EXPECT_FALSE(codeFitsFileName(c97));
  EXPECT_FALSE(codeFitsFileName(c98));
}

TEST(Limpa, RemovesEveryBlank) {
  std::string name = fitField("a b  c", 104);
  LIMPA(name);
  EXPECT_EQ(name, fitField("abc", 104));
  std::string blank(104, ' ');
  LIMPA(blank);
  EXPECT_EQ(blank, std::string(104, ' '));
  std::string lead = fitField("  x_CUL .txt", 104);
  LIMPA(lead);
  EXPECT_EQ(lead, fitField("x_CUL.txt", 104));
}

TEST(UltimoCaracter, PositionOfTheFirstCharacterThatIsNotBlank) {
  EXPECT_EQ(ULTIMO_CARACTER(std::string(98, ' '), 98), 0);
  EXPECT_EQ(ULTIMO_CARACTER(fitField("  m", 98), 98), 3);
  EXPECT_EQ(ULTIMO_CARACTER(fitField("milho", 98), 98), 1);
  std::string nuls(98, '\0');
  EXPECT_EQ(ULTIMO_CARACTER(nuls, 98), 0);
  nuls[4] = 'x';
  EXPECT_EQ(ULTIMO_CARACTER(nuls, 98), 5);
  // Only the first n characters are looked at.
  EXPECT_EQ(ULTIMO_CARACTER(fitField("    x", 98), 4), 0);
}

TEST(TestaAcrescentaTxt, AddsTxtWhenTheNameHasNone) {
  struct {
    std::string name, after, stem;
    int32_t flag;
  } cases[] = {
      {"dados", "dados.txt", "dados", 0},
      {"dados.TXT", "dados.TXT", "dados", 1},
      {"dados.Txt", "dados.Txt", "dados", 1},
      {"dados.csv", "dados.csv.txt", "dados.csv", 0},
      {"a.txt.b.txt", "a.txt.b.txt", "a.txt.b", 1},  // the last ".txt" counts
      {"dados.txt.old", "dados.txt.old", "dados", 1},
      {".txt", ".txt.txt", ".txt", 0},  // a ".txt" at the start is no extension
      {"", ".txt", "", 0},
      {"dados.tx", "dados.tx.txt", "dados.tx", 0},
  };
  for (const auto& c : cases) {
    std::string name = fitField(c.name, 104), stem;
    int32_t flag = -1;
    TESTA_ACRESCENTA_TXT(name, stem, flag);
    EXPECT_EQ(name, fitField(c.after, 104)) << c.name;
    EXPECT_EQ(stem, fitField(c.stem, 98)) << c.name;
    EXPECT_EQ(flag, c.flag) << c.name;
  }
  // A name at the end of its field is cut: ".txt" does not fit a 98-character field.
  std::string full(98, 'n'), stem;
  int32_t flag = -1;
  TESTA_ACRESCENTA_TXT(full, stem, flag);
  EXPECT_EQ(full, std::string(98, 'n'));
  EXPECT_EQ(flag, 0);
}

TEST(DataFileExists, MatchesWithoutRegardToCase) {
  fs::path dir = fs::temp_directory_path() / ("zorval_file_names_test_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "pasta_CUL.txt");
  std::ofstream(dir / "Milho_CUL.TXT") << "x\n";
  fs::path before = fs::current_path();
  fs::current_path(dir);
  EXPECT_TRUE(dataFileExists(LIMPAM("milho", "CUL")));
  EXPECT_TRUE(dataFileExists(LIMPAM("MILHO", "cul")));
  EXPECT_FALSE(dataFileExists(LIMPAM("milho", "SOL")));
  EXPECT_FALSE(dataFileExists(LIMPAM("pasta", "CUL")));  // a folder is no data file
  EXPECT_FALSE(dataFileExists(std::string(104, ' ')));
  fs::current_path(before);
  fs::remove_all(dir);
}

/*
 * Checks the catalogue of numbered error messages and the routine that draws one of them, using a
 * scripted frame whose rows and colours can be read back. Two tests query the catalogue directly
 * for its codes, line lengths and exact texts. The other two call SUBERROS and inspect the screen:
 * the message begins on row 3, and a name that is not blank follows on the row right below it.
 */
#include "common/error_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text_field.h"
#include "frame/script/script_frame.h"

using namespace zorval;

namespace {

class ErrorCatalogueTest : public ::testing::Test {
 protected:
  // Must stay declared before rt, which is built from it: members are constructed in declaration
  // order.
  ScriptFrame frame;
  Runtime rt{frame};
  std::string row(int r) const { return frame.rowText(kScreenWindow, r); }
};

}  // namespace

TEST_F(ErrorCatalogueTest, HoldsEveryCodeTheProgramPasses) {
  const std::vector<int32_t> expected = {1,   2,   3,   4,   5,   6,    7,    8,    9,    10,   11,   12,   13,
                                         14,  15,  16,  17,  18,  19,   51,   52,   61,   505,  910,  920,  921,
                                         950, 1010, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026};
  // Compares whole vectors, so order and repeats count too: a new code has to be inserted at its
  // ascending place.
  EXPECT_EQ(errorCatalogueCodes(), expected);
  for (int32_t code : expected) {
    SCOPED_TRACE(code);
    auto lines = errorMessageLines(code);
    ASSERT_GE(lines.size(), 1u);
    ASSERT_LE(lines.size(), 3u);
    // One blank before the text: at most 79 characters are left for it.
    for (auto line : lines) EXPECT_LE(line.size(), 79u);
  }
  // A code outside the catalogue gives an empty list; 20 is the first number past the run 1 to 19.
  EXPECT_TRUE(errorMessageLines(0).empty());
  EXPECT_TRUE(errorMessageLines(20).empty());
}

TEST_F(ErrorCatalogueTest, TextsByteForByte) {
  EXPECT_EQ(errorMessageLines(10).at(0), "ERRO na abertura do  ficheiro com os parâmetros do solo:");
  EXPECT_EQ(errorMessageLines(7).at(0), "ERRO ! na 1ª linha do ficheiro com dados da cultura:");
  // Guards the encoding of this source: saved as UTF-8, the literal would take two bytes.
  EXPECT_EQ(std::string("ª").size(), 1u);  // one Windows-1252 byte
  for (int32_t code : {5, 505})
    EXPECT_EQ(errorMessageLines(code).at(1), "A ascensão capilar não será considerada nesta simulação");
  EXPECT_EQ(errorMessageLines(1022).at(0), "ERRO!!! Não existe o ficheiro com os dados da velocidade médiado vento:");
}

TEST_F(ErrorCatalogueTest, RowsOfTheMessageAndTheName) {
  struct Case {
    const char* what;
    int32_t code;
    std::string name;
    std::vector<std::string> rows;  // rows 3, 4, ... up to the first empty row after them
  } cases[] = {
      {"three lines and a soil code",
       51,
       fitField("argila", 98),
       {" ERRO ! Não pode escolher esta opção . Ela só é executada quando no ficheiro",
        " de solos foram indicados a capacidade de campo e coeficiente de emurchecimento",
        " ====> ESCOLHA OUTRA OPÇÃO OU ALTERE O FICHEIRO DE DADOS DO SOLO COM O CODIGO:", "argila"}},
      {"one line, blank name", 4, fitField("", 98), {" ERRO ! na leitura do ficheiro c/ o esquema de rega de rega:"}},
      {"two lines, blank name",
       505,
       std::string(),
       {" ERRO ! Encontrado o fim do ficheiro da ascensão capilar:",
        " A ascensão capilar não será considerada nesta simulação"}},
      {"the file type under the message",
       61,
       "CUL",
       {" ERRO ! Não existe nenhum ficheiro na directoria de trabalho com a extensão:", "CUL"}},
      {"a value written as F10.2",
       1026,
       fitField("     -1.00", 80),
       {" Erro no valor referido para a altura do anemómetro no ficheiro da estação:", "     -1.00"}},
      {"a code outside the catalogue", 999, "", {" ERRO (código 999)"}},
      {"a code outside the catalogue with a name", -3, "milho", {" ERRO (código -3)", "milho"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new frame for each case, so no row or colour carries over from the one before.
    ScriptFrame f;
    Runtime r{f};
    // Text left on row 10 shows that the screen is cleared first: if it stayed, the row count
    // below would not match.
    f.setTextPosition(10, 1);
    f.outText("ecrã anterior");
    f.setTextColor(kBlue);
    SUBERROS(r, c.code, c.name);
    std::vector<std::string> shown = f.screenLines(kScreenWindow);
    // Stops here on a mismatch because the loop indexes shown by the expected rows; three message
    // lines and a name make 2 + 4 = 6.
    ASSERT_EQ(shown.size(), 2 + c.rows.size());  // rows 1 and 2 stay empty
    EXPECT_EQ(shown[0], "");
    EXPECT_EQ(shown[1], "");
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(shown[2 + i], c.rows[i]);
      // Column 2 holds the first letter of a message line, after its leading blank.
      EXPECT_EQ(f.textColorAt(kScreenWindow, static_cast<int>(3 + i), 2), kRed);
    }
    // setTextColor returns the colour it replaces, which is how the current one is read.
    EXPECT_EQ(f.setTextColor(kBlack), kBlue);  // the caller's colour is put back
    EXPECT_EQ(f.pendingEvents(), 0u);          // no pause
  }
}

TEST_F(ErrorCatalogueTest, TheNameIsWrittenFromColumnOneInRed) {
  // Code 9 has a one-line message, on row 3, which puts the name on row 4.
  SUBERROS(rt, 9, fitField("milho_CUL.txt", 104));
  EXPECT_EQ(row(4), "milho_CUL.txt");
  EXPECT_EQ(frame.textColorAt(kScreenWindow, 4, 1), kRed);
  EXPECT_EQ(frame.textColorAt(kScreenWindow, 3, 1), kRed);  // the leading blank of the message
}

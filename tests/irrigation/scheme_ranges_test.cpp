// The threshold block of a scheme file with one cell changed to a value its
// field cannot hold: the reader refuses it with its message and the line that
// names the value, and leaves the file as it was; the values each field can
// hold are read.

#include <gtest/gtest.h>

#include <string>

#include "irrigation/scheme_file.h"
#include "irrigation_fixture.h"

using namespace zorval;

namespace {

using SchemeRanges = IrrigationFiles;

struct RangeCase {
  const char* name;
  const char* MENUOP;
  const char* threshold;  // the second of the two intervals of a crop of 3 stage dates
  const char* MENUDT;
  const char* depth;
  const char* why;  // empty: read
};

TEST_F(SchemeRanges, EachFieldOfTheThresholdBlockIsReadWithinItsRange) {
  const RangeCase cases[] = {
      // Depth rules: 1 to 4 only; 0 would read no depth and -1 or 9 run as another rule.
      {"rule -1", "2", "0.5", "-1", "40", "Regra de dotação -1 fora de 1 a 4"},
      {"rule 0", "2", "0.5", "0", "40", "Regra de dotação 0 fora de 1 a 4"},
      {"rule 9", "2", "0.5", "9", "40", "Regra de dotação 9 fora de 1 a 4"},
      {"criterion 0", "0", "0.5", "3", "40", "Critério de oportunidade de rega 0 fora de 1 a 5"},
      {"criterion 6", "6", "0.5", "3", "40", "Critério de oportunidade de rega 6 fora de 1 a 5"},
      // Criterion 1: a ratio ETc/ETm.
      {"ratio 1", "1", "1", "3", "40", ""},
      {"ratio 0: no irrigation in that interval", "1", "0", "3", "40", ""},
      {"ratio 1.2", "1", "1.2", "3", "40", "2ª fase: Limiar ETc/ETm = 1.2 fora de 0 a 1: é uma razão entre ETc e ETm"},
      {"ratio -0.1", "1", "-0.1", "3", "40", "2ª fase: Limiar ETc/ETm = -0.1 fora de 0 a 1"},
      // Criterion 2: a fraction of RU, as the dialogue stores it.
      {"share of RU 5 (500 %)", "2", "5", "3", "40", "2ª fase: Limiar da RU = 5 fora de 0 a 1: é uma fracção da RU"},
      {"share of RU -0.5", "2", "-0.5", "3", "40", "2ª fase: Limiar da RU = -0.5 fora de 0 a 1"},
      {"share of RU 1e38", "2", "1e38", "3", "40", "2ª fase: Limiar da RU = 1e+38 fora de 0 a 1"},
      // Criterion 3: a moisture in %.
      {"moisture 25", "3", "25", "3", "40", ""},
      {"moisture 120", "3", "120", "3", "40", "2ª fase: Limiar de humidade = 120 % fora de 0 a 100 %"},
      // Criterion 4: a fraction of the limit, or -1 at the limit itself.
      {"limit -1", "4", "-1", "3", "40", ""},
      {"limit -0.5", "4", "-0.5", "3", "40", "2ª fase: Limiar do limite da RFU = -0.5 fora de 0 a 1"},
      {"limit 1.5", "4", "1.5", "3", "40", "2ª fase: Limiar do limite da RFU = 1.5 fora de 0 a 1"},
      // Rule 1: a fill of the available water; above 1 the rest drains.
      {"fill 1.2", "2", "0.5", "1", "1.2", ""},
      {"fill 0", "2", "0.5", "1", "0", "Fracção da RU atingida pela rega = 0 fora de 0.01 a 5"},
      {"fill 90 (a percentage)", "2", "0.5", "1", "90", "Fracção da RU atingida pela rega = 90 fora de 0.01 a 5"},
      // Rule 2: a moisture in %.
      {"moisture fill 30", "2", "0.5", "2", "30", ""},
      {"moisture fill 0", "2", "0.5", "2", "0", "Humidade atingida pela rega = 0 % fora de 0.01 a 100 %"},
      {"moisture fill 101", "2", "0.5", "2", "101", "Humidade atingida pela rega = 101 % fora de 0.01 a 100 %"},
      // Rule 3: a depth in mm, more than 0 and up to 1000; the balance's
      // marks of 2 mm and below are read as stored files hold them.
      {"depth 2.5", "2", "0.5", "3", "2.5", ""},
      {"depth 1.5", "2", "0.5", "3", "1.5", ""},
      {"depth 1, the 1 mm lift", "2", "0.5", "3", "1.0", ""},
      {"depth 0.9, the record of rule 4", "2", "0.5", "3", "0.9", ""},
      {"depth 1000", "2", "0.5", "3", "1000", ""},
      {"depth 1000.5", "2", "0.5", "3", "1000.5", "Volume da rega = 1000.5 mm fora de 0 a 1000 mm"},
      {"depth 0", "2", "0.5", "3", "0", "Volume da rega = 0 mm: uma rega de volume fixo dá mais de 0 mm"},
      {"depth -2147483649", "2", "0.5", "3", "-2147483649", "Volume da rega = -2.14748e+09 mm fora de 0 a 1000 mm"},
      // Rule 4: its marker.
      {"rule 4 marker", "1", "0.8", "4", "0.9", ""},
      {"rule 4 with 5", "1", "0.8", "4", "5", "Regra 4: o valor guardado é 0.9, não 5"},
      // The marker as a file may round it: less than a hundredth away.
      {"rule 4 marker 0.895", "1", "0.8", "4", "0.895", ""},
      {"rule 4 marker 0.905", "1", "0.8", "4", "0.905", ""},
      {"rule 4 with 0.89", "1", "0.8", "4", "0.89", "Regra 4: o valor guardado é 0.9, não 0.89"},
      {"rule 4 with 0.91", "1", "0.8", "4", "0.91", "Regra 4: o valor guardado é 0.9, não 0.91"},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptFrame frame;
    Runtime rt(frame);
    // The first interval holds a value of the same criterion that can be read.
    const std::string first = c.MENUOP == std::string("3") ? "20" : "0.5";
    const std::string block =
        std::string("3\n") + c.MENUOP + "\n" + first + "\n" + c.threshold + "\n" + c.MENUDT + "\n" + c.depth + "\n";
    std::ofstream(path("r_ESQ.txt"), std::ios::binary) << block;
    ASSERT_EQ(rt.units.open(kSchemeUnit, path("r_ESQ.txt"), FileStatus::Old), IoStatus::Ok);
    SCHEME_THRESHOLDS t;
    int32_t NFASE = 3;
    int32_t IERR = -1;
    LEESQU(rt, kSchemeUnit, NFASE, t, "regado", IERR);
    rt.units.close(kSchemeUnit);
    const bool refused = *c.why != '\0';
    EXPECT_EQ(IERR, refused ? 2 : 0);
    EXPECT_EQ(frame.showsText(kScreenWindow, kThresholdMessage), refused);
    if (refused) {
      EXPECT_TRUE(frame.showsText(kScreenWindow, c.why));
    }
    // The reader writes nothing.
    std::ifstream in(path("r_ESQ.txt"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), block);
  }
}

// What is read is what the balance is given: one array and one depth value.
TEST_F(SchemeRanges, AValueWithinItsRangeIsReadAsItStands) {
  openWith(kSchemeUnit, "b_ESQ.txt", "3\n4\n0.8\n-1\n1\n1.2\n");
  SCHEME_THRESHOLDS t;
  int32_t NFASE = 0;
  int32_t IERR = -1;
  LEESQU(rt_, kSchemeUnit, NFASE, t, "b", IERR);
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(NFASE, 3);
  EXPECT_EQ(t.PEROP(1), 0.8f);
  EXPECT_EQ(t.PEROP(2), -1.0f);
  EXPECT_EQ(t.DOTPER, 1.2f);
  EXPECT_EQ(t.DOTVOL, 0.0f);
}

}  // namespace

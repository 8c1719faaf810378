// The irrigation files of the examples folder are read by the program's own readers.

#include <gtest/gtest.h>

#include <string>

#include "common/calendar.h"
#include "common/runtime.h"
#include "frame/script/script_frame.h"
#include "irrigation/capillary_file.h"
#include "irrigation/restriction_file.h"
#include "irrigation/scheme_file.h"

using namespace zorval;

namespace {

// Reads each example file through its unit with the reader for its kind, then checks the error
// code and one or two values that show the right kind of block was recognised. The tests share a
// fixture with a scripted frame, a runtime built on it and a calendar for 2001. A scheme file is
// read in steps: the header first, which gives the type, then the threshold or calendar block that
// follows it on the same unit. Each unit is closed after its file so that the next one can use it.
std::string example(const std::string& name) { return std::string(ZORVAL_EXAMPLES) + "/" + name; }

class IrrigationExamples : public ::testing::Test {
 protected:
  void SetUp() override { MUDREF(1, cal_, 2001); }
  ScriptFrame frame_;
  // Keep frame_ declared above: members are built in order, and the runtime is constructed on that
  // frame.
  Runtime rt_{frame_};
  CALENDAR_TABLES cal_;
};

TEST_F(IrrigationExamples, EverySchemeTypeIsReadWithItsBlock) {
  struct Case {
    const char* name;
    int32_t MENUGR;
    int32_t NREGPR;  // given irrigations; -1 for no calendar block
  };
  const Case cases[] = {{"maxrend_ESQ.txt", 1, -1}, {"limiares_ESQ.txt", 2, -1}, {"datas_ESQ.txt", 3, 4},
                        {"optimo_ESQ.txt", 4, 3},   {"optimo_curto_ESQ.txt", 4, 2},
                        {"sequeiro_ESQ.txt", 5, -1}, {"globais_ESQ.txt", 6, -1}};
  for (const Case& c : cases) {
    ASSERT_EQ(rt_.units.open(kSchemeUnit, example(c.name), FileStatus::Old), IoStatus::Ok) << c.name;
    SCHEME_HEADER h;
    // Starting at -1 makes the check for 0 fail if the reader never sets the code.
    int32_t IERR = -1;
    readSchemeHeader(rt_, kSchemeUnit, h, c.name, IERR);
    EXPECT_EQ(IERR, 0) << c.name;
    EXPECT_EQ(h.MENUGR, c.MENUGR) << c.name;
    // Of these files only limiares_ESQ.txt has type 2; its thresholds must be read now, while the
    // unit stands just after the header.
    if (h.MENUGR == 2) {
      SCHEME_THRESHOLDS t;
      int32_t NFASE = 0;
      LEESQU(rt_, kSchemeUnit, NFASE, t, c.name, IERR);
      EXPECT_EQ(IERR, 0) << c.name;
      EXPECT_EQ(NFASE, 4) << c.name;
    }
    if (c.NREGPR >= 0) {
      IRRIGATION_CALENDAR cal;
      LEPRO(rt_, kSchemeUnit, cal_, cal, IERR, h.MENUGR);
      EXPECT_EQ(IERR, 0) << c.name;
      EXPECT_EQ(cal.NREGPR, c.NREGPR) << c.name;
    }
    rt_.units.close(kSchemeUnit);
  }
}

TEST_F(IrrigationExamples, BothRestrictionKindsAreRead) {
  for (const char* name : {"intervalo_RES.txt", "periodos_RES.txt"}) {
    ASSERT_EQ(rt_.units.open(kRestrictionUnit, example(name), FileStatus::Old), IoStatus::Ok) << name;
    WATER_RESTRICTIONS r;
    int32_t IERR = -1;
    LEREST(rt_, kRestrictionUnit, cal_, r, IERR, 1, name);
    EXPECT_EQ(IERR, 0) << name;
    // One reader serves both kinds, and a file fills either the interval or the period count, so
    // one of them above 0 is enough.
    EXPECT_TRUE(r.INTERV > 0 || r.NUMPER > 0) << name;
    rt_.units.close(kRestrictionUnit);
  }
}

TEST_F(IrrigationExamples, EveryCapillaryRiseKindIsRead) {
  const struct {
    const char* name;
    // Here -1 is a valid expected result, not a failure: IERR must still be 0 for that file.
    int32_t NDIAC;
  } cases[] = {{"semasc_ASC.txt", -1}, {"constante_ASC.txt", 0}, {"datado_ASC.txt", 3}};
  for (const auto& c : cases) {
    ASSERT_EQ(rt_.units.open(kCapillaryUnit, example(c.name), FileStatus::Old), IoStatus::Ok) << c.name;
    CAPILLARY_RISE rise;
    int32_t IERR = -1;
    LEASCA(rt_, kCapillaryUnit, rise, IERR);
    EXPECT_EQ(IERR, 0) << c.name;
    EXPECT_EQ(rise.NDIAC, c.NDIAC) << c.name;
    rt_.units.close(kCapillaryUnit);
  }
}

}  // namespace

#include "et0/et0_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/screen.h"
#include "frame/script/script_frame.h"

namespace zorval {
namespace {

class Et0Report : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(rt.units.open(kEt0ReportUnit, "", FileStatus::Scratch), IoStatus::Ok); }
  std::vector<std::string> records() {
    std::vector<std::string> out;
    std::string record;
    rt.units.rewind(kEt0ReportUnit);
    while (rt.units.readRecord(kEt0ReportUnit, record) == IoStatus::Ok) out.push_back(record);
    return out;
  }
  ScriptFrame frame;
  Runtime rt{frame};
};

// Terms chosen so that every field shows a known text: the longwave field
// with its sign turned, negative values, values too wide for their fields.
TEST_F(Et0Report, EveryFieldInItsPlace) {
  Et0MonTerms t;
  t.vento = 123.456f;
  t.hummax = 1000.0f;  // 1000.00 does not fit F6.2
  t.hummin = 0.0f;
  t.tmax = -5.25f;
  t.tmin = -12.5f;
  t.ins = 9.25f;
  t.u2 = 2.5f;
  t.cv = 1.0f;
  t.delta = 0.25f;
  t.gama = 0.07f;
  t.pressure = 1.0e8f;  // too wide for F10.2
  t.altitude = -5.0f;
  t.ea = 1.5f;
  t.es = 2.0f;
  t.deficit = 0.5f;
  t.n = 12.0f;
  t.rins = 0.75f;
  t.ra = 40.0f;
  t.rs = 20.0f;
  t.rso = 30.0f;
  t.rns = 15.4f;
  t.rnl = 3.0f;  // a loss: shown as -3.000
  t.rn = 12.4f;
  t.g = -0.125f;
  t.cra = 2.75f;
  t.cae = -0.25f;
  t.et0 = 2.5f;
  EXPECT_EQ(writeEt0MonReport(rt, kEt0ReportUnit, t), IoStatus::Ok);
  const std::vector<std::string> expected = {
      " Uv=   123.46     HRmax=******     HRmin=  0.00",
      " TmaX=  -5.25     Temi= -12.50     Ins=    9.25",
      " U2 (m/s)=     2.500          Cv(2 m/s)=     1.000",
      " delta=     0.250          gama =     0.070",
      " Pa   =**********          z    =     -5.00",
      " ea   =     1.500          es   =     2.000",
      " ea-ed=     0.500          N    =    12.000",
      " n/N  =     0.750          Ra   =    40.000",
      " Rs   =    20.000          Rso  =    30.000",
      " Rns  =    15.400          Rnl  =    -3.000",
      " Rn   =    12.400          G   =    -0.125",
      " C.ra =     2.750          C.ae =    -0.250          ETo=     2.500",
  };
  EXPECT_EQ(records(), expected);
}

TEST_F(Et0Report, NetRadiationLeavesTheBalanceFieldsAtZero) {
  // A net radiation (kind 6) has no shortwave or longwave terms to show.
  Et0MonInput in;
  in.RA = 35.0f;
  in.HUMMAX = 70.0f;
  in.VENTO = 2.0f;
  in.TEMP = 20.0f;
  in.TMAX = 26.0f;
  in.TMIN = 14.0f;
  in.RINS = 12.0f;
  in.RN = 14.0f;
  in.IUNINS = 6;
  Et0Coefficients coefs;
  Et0MonTerms t;
  ASSERT_EQ(ET0MON(in, coefs, t), Et0Status::ok);
  writeEt0MonReport(rt, kEt0ReportUnit, t);
  const std::vector<std::string> out = records();
  ASSERT_EQ(out.size(), 12u);
  EXPECT_EQ(out[8], " Rs   =     0.000          Rso  =     0.000");
  EXPECT_EQ(out[9], " Rns  =     0.000          Rnl  =     0.000");
  EXPECT_EQ(out[10].substr(0, 17), " Rn   =    12.000");
}

TEST_F(Et0Report, ClosedUnitIsAnError) {
  rt.units.close(kEt0ReportUnit);
  EXPECT_THROW(writeEt0MonReport(rt, kEt0ReportUnit, Et0MonTerms{}), UnitNotOpen);
}

TEST(Et0StatusMessage, EveryRefusalHasAMessage) {
  EXPECT_TRUE(et0StatusMessage(Et0Status::ok).empty());
  for (Et0Status s : {Et0Status::tminAboveTmax, Et0Status::temperatureOutOfRange, Et0Status::altitudeOutOfRange,
                      Et0Status::negativeHumidity, Et0Status::negativeWind, Et0Status::albedoOutOfRange,
                      Et0Status::windHeightTooLow, Et0Status::notFinite}) {
    const std::vector<std::string> lines = et0StatusMessage(s);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rfind("ERRO!!! ", 0), 0u);
    for (const std::string& line : lines) EXPECT_LT(line.size(), 80u);  // one row each, after a blank
  }
}

TEST(Et0Refusal, ShownInRedFromRowThree) {
  ScriptFrame frame;
  Runtime rt{frame};
  frame.setTextPosition(10, 1);
  frame.outText("old text");
  showEt0Refusal(rt, Et0Status::tminAboveTmax, "DIA: 05-07-2024");
  EXPECT_EQ(frame.rowText(kScreenWindow, 10), "");  // cleared
  EXPECT_EQ(frame.rowText(kScreenWindow, 3), " ERRO!!! A temperatura mínima é superior à temperatura máxima");
  EXPECT_EQ(frame.rowText(kScreenWindow, 4), " A evapotranspiração de referência deste dia não foi calculada.");
  EXPECT_EQ(frame.rowText(kScreenWindow, 5), "DIA: 05-07-2024");
  EXPECT_EQ(frame.textColorAt(kScreenWindow, 3, 2), kRed);
  EXPECT_EQ(frame.pendingEvents(), 0u);  // no pause of its own
}

// A station's month or ten-day period refused by the method is named as
// what it is, never as a day: the slot's line under the reason, on a
// station computation's screen, with the line that the slot keeps no ET0.
TEST(Et0Refusal, ASlotOfAStationIsNamedByItsTimeStep) {
  struct Case {
    int32_t ITEMPO;
    const char* line;
  } cases[] = {
      {1, " A evapotranspiração de referência deste mês não foi calculada."},
      {3, " A evapotranspiração de referência deste decêndio não foi calculada."},
      {31, " A evapotranspiração de referência deste dia não foi calculada."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ITEMPO);
    ScriptFrame frame;
    Runtime rt{frame};
    frame.click(10, 10);
    showSlotWithoutEt0(rt, Et0Status::sunshineAboveMaximum, " Ano: 2001   mês:  4", c.ITEMPO);
    EXPECT_EQ(frame.rowText(kScreenWindow, 3), " ERRO!!! Insolação superior à duração máxima do dia (n/N > 1)");
    EXPECT_EQ(frame.rowText(kScreenWindow, 4), c.line);
    EXPECT_EQ(frame.rowText(kScreenWindow, 5), " Ano: 2001   mês:  4");
    EXPECT_EQ(frame.pendingEvents(), 0u);
  }
}

}  // namespace
}  // namespace zorval

#include "et0/fao24_methods.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "et0/et0_report.h"
#include "frame/script/script_frame.h"

namespace zorval {
namespace {

::testing::AssertionResult nearFao24(double actual, double expected, double relative = 5e-5, double absolute = 1e-6) {
  if (std::fabs(actual - expected) <= std::max(absolute, relative * std::fabs(expected)))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not " << expected;
}

// A day worked by hand: T 28 °C, RH 55 %, wind 2.5 m/s at 2 m, Ra 16.1 mm/day,
// n/N 0.7, albedo 0.25, altitude 100 m, fu = 0.27 + 0.2333 u, Angstrom 0.25 and
// 0.5, emissivity 0.34 - 0.044 sqrt(ed), cloudiness 0.9 n/N + 0.1.
Et0PenArgs workedDay() {
  Et0PenArgs a;
  a.CV = 1.0f;
  a.RA = 16.1f;
  a.HUM = 55.0f;
  a.VENTO = 2.5f;
  a.TEMP = 28.0f;
  a.RINS = 0.7f;
  a.albedo = 0.25f;
  a.IUNVEN = 1;
  a.ALTIT = 100.0f;
  a.fuConstant = 0.27f;
  a.fuSlope = 0.2333f;
  a.as = 0.25f;
  a.bs = 0.5f;
  a.a1 = 0.34f;
  a.a = 0.9f;
  a.b1 = 0.044f;
  a.b = 0.1f;
  a.reportFlag = 0;
  a.adjustmentFlag = 0;
  a.c = 0.5f;  // to be replaced by 1
  a.IUNINS = 2;
  return a;
}

// Hand computation of the worked day (double precision):
//   es = 6.1078 exp(17.27 x 28 / 265.3) = 37.798066 mbar; ed = 0.55 es = 20.788936
//   delta = es 17.27 x 237.3 / 265.3^2 = 2.2008232
//   lambda = 4.1855 (595 - 14.28) = 2430.6036; P = 1010 - 11.15 + 0.175^2 = 998.88063
//   gama = 1.6145 P / lambda = 0.66349478; W = delta / (delta + gama) = 0.76835855
//   u = 2.5, fu = 0.85325
//   Rs = (0.25 + 0.35) 16.1 = 9.66; Rns = 0.75 Rs = 7.245
//   Rnl = 1.9838e-9 x 301^4 x (0.34 - 0.044 sqrt(ed)) x (0.9 x 0.7 + 0.1) = 1.6568950
//   (1 - W) fu (es - ed) = 3.3618217; W (Rns - Rnl) = 4.2936682; ET0 = 7.6554899
TEST(Et0Pen, WorkedDayTermByTerm) {
  Et0PenArgs a = workedDay();
  const Et0PenTerms t = modifiedPenman(a);
  const struct { const char* name; float actual; double expected; } terms[] = {
      {"es", t.es, 37.798066},       {"ed", t.ed, 20.788936},         {"delta", t.delta, 2.2008232},
      {"lambda", t.lambda, 2430.6036}, {"P", t.pressure, 998.88063},  {"gama", t.gama, 0.66349478},
      {"W", t.w, 0.76835855},        {"u", t.u, 2.5},                 {"fu", t.fu, 0.85325},
      {"Rs", t.rs, 9.66},            {"Rns", t.rns, 7.245},           {"Rnl", t.rnl, 1.6568950},
      {"TT1", t.aerodynamic, 3.3618217}, {"tt2", t.radiation, 4.2936682}, {"ET0", t.et0, 7.6554899},
  };
  for (const auto& c : terms) EXPECT_TRUE(nearFao24(c.actual, c.expected)) << c.name;
  EXPECT_NEAR(t.et0, 7.655, 0.005);
  // No adjustment: c is written back as 1; n/N, a and b are left alone.
  EXPECT_EQ(a.c, 1.0f);
  EXPECT_EQ(a.RINS, 0.7f);
  EXPECT_EQ(a.a, 0.9f);
  EXPECT_EQ(a.b, 0.1f);
}

TEST(Et0Pen, AdjustmentWindUnitsAndSunshineKinds) {
  // c = 0.9 kept when the adjustment flag is set: 0.9 x 7.6554899
  {
    Et0PenArgs a = workedDay();
    a.adjustmentFlag = 1;
    a.c = 0.9f;
    EXPECT_TRUE(nearFao24(modifiedPenman(a).et0, 6.8899409));
    EXPECT_EQ(a.c, 0.9f);
  }
  // 9 km/h is 2.5 m/s
  {
    Et0PenArgs a = workedDay();
    a.IUNVEN = 2;
    a.VENTO = 9.0f;
    const Et0PenTerms t = modifiedPenman(a);
    EXPECT_TRUE(nearFao24(t.u, 2.5));
    EXPECT_TRUE(nearFao24(t.windMs, 2.5));
    EXPECT_TRUE(nearFao24(t.et0, 7.6554899));
  }
  // Kinds 1, 2 and 3 all take the value as n/N
  for (int32_t kind : {1, 2, 3}) {
    Et0PenArgs a = workedDay();
    a.IUNINS = kind;
    EXPECT_TRUE(nearFao24(modifiedPenman(a).et0, 7.6554899)) << "kind " << kind;
  }
}

// From kind 4 on the value is MJ m-2 day-1: 24.5 / 2.45 = 10 mm/day, and the
// longwave term takes Rs / Rso with a = 1.35, b = -0.35.
//   Rso = (0.25 + 0.5 + 0.00002 x 100) 16.1 = 12.1072
//   kind 4: Rs = 10, x = 0.82595480, Rns = 7.5,
//           Rnl = 1.9838e-9 x 301^4 x (0.34 - 0.044 sqrt(ed)) (1.35 x - 0.35) = 1.7364236, ET0 = 7.7903148
//   kind 5: Rns = 10, Rs = 10 / 0.75 = 13.333333, x = 1.1012731, Rnl = 2.5800321, ET0 = 9.0630174
TEST(Et0Pen, RadiationKindsAreConvertedAndWrittenBack) {
  const struct { int32_t kind; double rs; double rns; double rnl; double et0; } cases[] = {
      {4, 10.0, 7.5, 1.7364236, 7.7903148},
      {5, 13.333333, 10.0, 2.5800321, 9.0630174},
      {6, 13.333333, 10.0, 2.5800321, 9.0630174},
  };
  for (const auto& c : cases) {
    Et0PenArgs a = workedDay();
    a.IUNINS = c.kind;
    a.RINS = 24.5f;
    const Et0PenTerms t = modifiedPenman(a);
    EXPECT_TRUE(nearFao24(a.RINS, 10.0)) << "kind " << c.kind;
    EXPECT_EQ(a.a, 1.35f);
    EXPECT_EQ(a.b, -0.35f);
    EXPECT_TRUE(nearFao24(t.rs, c.rs)) << "kind " << c.kind;
    EXPECT_TRUE(nearFao24(t.rns, c.rns)) << "kind " << c.kind;
    EXPECT_TRUE(nearFao24(t.rnl, c.rnl)) << "kind " << c.kind;
    EXPECT_TRUE(nearFao24(t.et0, c.et0)) << "kind " << c.kind;
  }
}

TEST(Et0Pen, PolarNightTakesAClearSky) {
  // Ra 0 and no radiation: Rs / Rso would be 0 / 0. With a clear sky (x = 1)
  // Rnl = 1.9838e-9 x 301^4 x (0.34 - 0.044 sqrt(ed)) x 1.0 = 2.2697192 and
  // ET0 = 3.3618217 - W Rnl = 1.6178635.
  Et0PenArgs a = workedDay();
  a.RA = 0.0f;
  a.RINS = 0.0f;
  a.IUNINS = 4;
  const Et0PenTerms t = modifiedPenman(a);
  EXPECT_TRUE(nearFao24(t.rnl, 2.2697192));
  EXPECT_TRUE(nearFao24(t.et0, 1.6178635));
}

class Et0PenReport : public ::testing::Test {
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

// One segment of a report line: a fixed text, or a number in a field of the
// given width, expected within a tolerance.
struct Text {
  std::string text;
};
struct Number {
  int width;
  double value;
  double tolerance;
};
using Segment = std::variant<Text, Number>;

void expectLine(const std::string& line, const std::vector<Segment>& segments, int lineNumber) {
  std::size_t at = 0;
  for (const Segment& segment : segments) {
    if (const Text* text = std::get_if<Text>(&segment)) {
      EXPECT_EQ(line.substr(at, text->text.size()), text->text) << "line " << lineNumber << " at " << at;
      at += text->text.size();
    } else {
      const Number& n = std::get<Number>(segment);
      const std::string field = line.substr(at, static_cast<std::size_t>(n.width));
      EXPECT_EQ(field.size(), static_cast<std::size_t>(n.width)) << "line " << lineNumber;
      EXPECT_NEAR(std::strtod(field.c_str(), nullptr), n.value, n.tolerance)
          << "line " << lineNumber << " field '" << field << "'";
      at += static_cast<std::size_t>(n.width);
    }
  }
  EXPECT_EQ(line.size(), at) << "line " << lineNumber;
}

TEST_F(Et0PenReport, NineLinesOfTheWorkedDay) {
  Et0PenArgs a = workedDay();
  a.reportFlag = 1;
  EXPECT_TRUE(nearFao24(ET0PEN(rt, a), 7.6554899));
  const std::vector<std::string> lines = records();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], " Uv=  2.50     HR=  55.00     T= 28.00     Ins=  0.70");
  EXPECT_EQ(lines[1], " u(m/s)=   2.50000          cv=      1.00000");
  const std::string gap(10, ' ');
  // Numbers from the hand computation above; F10.5 shows five decimals, F10.2 two.
  const double f5 = 1.5e-5;  // half a unit of the last decimal, and a little for single precision
  const std::vector<std::vector<Segment>> expected = {
      {Text{" fu  ="}, Number{10, 0.85325, f5}, Text{gap + "delta="}, Number{10, 2.2008232, f5}},
      {Text{" gama="}, Number{10, 0.66349478, f5}, Text{gap + "w    ="}, Number{10, 0.76835855, f5}},
      {Text{" Pa  ="}, Number{10, 998.88, 0.006}, Text{gap + "Lc   ="}, Number{10, 2430.60, 0.006}},
      {Text{" ea  ="}, Number{10, 37.798066, 2e-5}, Text{gap + "ed   ="}, Number{10, 20.788936, 2e-5}},
      {Text{" Ra  ="}, Number{10, 16.1, f5}, Text{gap + "Rs   ="}, Number{10, 9.66, f5}},
      {Text{" Rns ="}, Number{10, 7.245, f5}, Text{gap + "Rnl  ="}, Number{10, 1.6568950, f5}},
      {Text{" TT1 ="}, Number{10, 3.3618217, f5}, Text{gap + "tt2  ="}, Number{10, 4.2936682, f5},
       Text{gap + "ETo="}, Number{10, 7.6555, 1e-4}},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) expectLine(lines[i + 2], expected[i], static_cast<int>(i + 3));
}

TEST_F(Et0PenReport, ConvertedValueShownAndNothingWithoutTheFlag) {
  // Kind 4: the report shows the radiation as converted, 24.5 / 2.45 = 10.
  Et0PenArgs a = workedDay();
  a.reportFlag = 1;
  a.IUNINS = 4;
  a.RINS = 24.5f;
  ET0PEN(rt, a);
  // Report flag 0 (or any other than 1): nothing is written.
  Et0PenArgs quiet = workedDay();
  quiet.reportFlag = 2;
  ET0PEN(rt, quiet);
  const std::vector<std::string> lines = records();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], " Uv=  2.50     HR=  55.00     T= 28.00     Ins= 10.00");
}

TEST_F(Et0PenReport, ClosedUnitThrows) {
  rt.units.close(kEt0ReportUnit);
  Et0PenArgs a = workedDay();
  a.reportFlag = 1;
  EXPECT_THROW(ET0PEN(rt, a), UnitNotOpen);
}

// p 0.27, RH min 30 %, n/N 0.8, wind 3 m/s, T 25 °C:
//   f = 0.27 (0.467 x 25 + 8) = 5.31225
//   a = 0.0043 x 0.7 x 30 - 0.8 - 1.41 = -2.1197
//   b = 0.81917 - 0.12276 + 0.8564 + 0.196947 - 0.1432416 - 0.053703 = 1.5528124
//   ET0 = a + b f = 6.1292277
TEST(Et0Bcr, HandComputedDayInEitherWindUnit) {
  const struct { float wind; int32_t unit; float cv; } winds[] = {
      {3.0f, 1, 1.0f},    // m/s
      {10.8f, 2, 1.0f},   // 10.8 km/h = 3 m/s
      {4.0f, 1, 0.75f},   // the factor brings 4 m/s at 10 m to 3 m/s
  };
  for (const auto& w : winds) {
    const BlaneyCriddleTerms t = blaneyCriddle(0.27f, 30.0f, 0.8f, w.wind, w.unit, w.cv, 25.0f);
    EXPECT_TRUE(nearFao24(t.ud, 3.0)) << w.wind;
    EXPECT_TRUE(nearFao24(t.f, 5.31225)) << w.wind;
    EXPECT_TRUE(nearFao24(t.a, -2.1197)) << w.wind;
    EXPECT_TRUE(nearFao24(t.b, 1.5528124)) << w.wind;
    EXPECT_NEAR(t.et0, 6.1292277, 1e-4) << w.wind;
    EXPECT_EQ(ET0BCR(0.27f, 30.0f, 0.8f, w.wind, w.unit, w.cv, 25.0f), t.et0);
  }
}

// c = 1.0656 - 0.0012795 RH + 0.044953 U - 0.00020033 RH U - 0.000031508 RH^2 - 0.0011026 U^2
TEST(Et0Rad, HandComputedDays) {
  const struct { float rh; float u; float ra; float nn; double c; double et0; } cases[] = {
      // 1.0656 - 0.07677 + 0.089906 - 0.0240396 - 0.1134288 - 0.0044104; ET0 = c x 0.55 x 15
      {60.0f, 2.0f, 15.0f, 0.6f, 0.9368572, 7.7290719},
      // calm, dry air: c = 1.0656; ET0 = 1.0656 x 0.25 x 10 (no sunshine)
      {0.0f, 0.0f, 10.0f, 0.0f, 1.0656, 2.664},
      // 1.0656 - 0.12795 + 0.224765 - 0.1001650 - 0.31508 - 0.027565; ET0 = c x 0.75 x 12
      {100.0f, 5.0f, 12.0f, 1.0f, 0.719605, 6.476445},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(nearFao24(radiationMethodFactor(c.rh, c.u), c.c)) << "RH " << c.rh;
    EXPECT_TRUE(nearFao24(ET0RAD(c.rh, c.u, c.ra, c.nn), c.et0)) << "RH " << c.rh;
  }
}

}  // namespace
}  // namespace zorval

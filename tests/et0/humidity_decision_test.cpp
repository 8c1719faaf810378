#include "et0/humidity_decision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "et0/et0_methods.h"
#include "et0/et0_report.h"

namespace zorval {
namespace {

constexpr float kBlank = kNoNumberRead;

// A day's or period's readings as a station gives them.
HumidityReadings readingsOf(bool maxColumn, bool minColumn, bool withTmin, float maxRead, float minRead, float TMAX,
                            float TMIN) {
  HumidityReadings r;
  r.maxColumn = maxColumn;
  r.minColumn = minColumn;
  r.withTmin = withTmin;
  r.maxRead = maxRead;
  r.minRead = minRead;
  r.TMAX = TMAX;
  r.TMIN = TMIN;
  return r;
}

// The actual vapour pressure ET0MON computes from a decision, on a day of
// Tmax 30 and Tmin 15 °C (both known).
float eaOf(const HumidityDecision& d, float TMAX, float TMIN) {
  Et0MonInput in;
  in.HUMMAX = d.HUMMAX;
  in.HUMMIN = d.HUMMIN;
  in.TMAX = TMAX;
  in.TMIN = TMIN;
  in.TEMP = (TMAX + TMIN) / 2.0f;
  in.ITEMP = 2;
  in.RA = 35.0f;
  in.VENTO = 2.0f;
  Et0Coefficients k;
  k.albedo = 0.23f;
  Et0MonTerms t;
  EXPECT_EQ(ET0MON(in, k, t), Et0Status::ok);
  return t.ea;
}

struct Replaced {
  HumidityReading reading;
  HumidityFault why;
};

// Every combination a station can give of one day or period, on Tmax 30 and
// Tmin 15 °C. By hand (FAO-56 eq. 11, e0 = 0.6108 exp(17.27 T / (T + 237.3))):
// e0(30) = 4.2431, e0(15) = 1.7053, es = 2.9742 kPa;
// eq. 17 (RHmax 80, RHmin 40): ea = (1.7053 x 0.80 + 4.2431 x 0.40) / 2 = 1.5308;
// eq. 17 (80, 80): 2.3794; eq. 17 (100, 40): 1.7013; eq. 17 (100, 100): es;
// eq. 19 (mean 60): ea = 0.60 es = 1.7845;
// eq. 18 (RHmax 80): ea = 0.80 e0(15) = 1.3643;
// eq. 48 (Tmin as the dew point): ea = e0(15) = 1.7053.
TEST(HumidityDecision, EveryCombinationTakesItsEquation) {
  using E = HumidityEquation;
  using F = HumidityFault;
  const auto MAX = HumidityReading::maxOrMean;
  const auto MIN = HumidityReading::min;
  struct Case {
    const char* what;
    bool maxColumn, minColumn, withTmin;
    float maxRead, minRead;
    E equation;
    float ea;  // by hand; -1: no Tmin, no ea to check
    std::vector<Replaced> replaced;
  } cases[] = {
      {"pair measured", true, true, true, 80, 40, E::measuredPair, 1.5308f, {}},
      {"pair equal", true, true, true, 80, 80, E::measuredPair, 2.3794f, {}},
      {"pair, RHmax 110 taken as 100", true, true, true, 110, 40, E::measuredPair, 1.7013f, {{MAX, F::takenAs100}}},
      {"pair, both 100.5 to 110", true, true, true, 105, 101, E::measuredPair, 2.9742f,
       {{MAX, F::takenAs100}, {MIN, F::takenAs100}}},
      {"pair, RHmin 0", true, true, true, 80, 0, E::maxOnly, 1.3643f, {{MIN, F::zero}}},
      {"pair, RHmin blank", true, true, true, 80, kBlank, E::maxOnly, 1.3643f, {{MIN, F::noNumber}}},
      {"pair, RHmin -999", true, true, true, 80, -999, E::maxOnly, 1.3643f, {{MIN, F::negative}}},
      {"pair, RHmin 150", true, true, true, 80, 150, E::maxOnly, 1.3643f, {{MIN, F::aboveSensor}}},
      {"pair, RHmin 90 above RHmax 80", true, true, true, 80, 90, E::dewPointTmin, 1.7053f,
       {{MIN, F::aboveMaximum}}},
      {"pair, RHmin 105 (as 100) above RHmax 80", true, true, true, 80, 105, E::dewPointTmin, 1.7053f,
       {{MIN, F::aboveMaximum}}},
      {"pair, RHmax 0 beside RHmin 40", true, true, true, 0, 40, E::dewPointTmin, 1.7053f,
       {{MAX, F::zero}, {MIN, F::notUsed}}},
      {"pair, both 0", true, true, true, 0, 0, E::dewPointTmin, 1.7053f, {{MAX, F::zero}, {MIN, F::zero}}},
      {"pair, both blank", true, true, true, kBlank, kBlank, E::dewPointTmin, 1.7053f,
       {{MAX, F::noNumber}, {MIN, F::noNumber}}},
      {"pair, RHmax -77", true, true, true, -77, 40, E::dewPointTmin, 1.7053f, {{MAX, F::negative}, {MIN, F::notUsed}}},
      {"pair, RHmax 110.5", true, true, true, 110.5f, 40, E::dewPointTmin, 1.7053f,
       {{MAX, F::aboveSensor}, {MIN, F::notUsed}}},
      {"mean 60", true, false, true, 60, kBlank, E::meanHumidity, 1.7845f, {}},
      {"mean 105 taken as 100", true, false, true, 105, kBlank, E::meanHumidity, 2.9742f, {{MAX, F::takenAs100}}},
      {"mean 0", true, false, true, 0, kBlank, E::dewPointTmin, 1.7053f, {{MAX, F::zero}}},
      {"mean blank", true, false, true, kBlank, kBlank, E::dewPointTmin, 1.7053f, {{MAX, F::noNumber}}},
      {"mean -77", true, false, true, -77, kBlank, E::dewPointTmin, 1.7053f, {{MAX, F::negative}}},
      {"mean 111", true, false, true, 111, kBlank, E::dewPointTmin, 1.7053f, {{MAX, F::aboveSensor}}},
      {"no humidity", false, false, true, kBlank, kBlank, E::dewPointTmin, 1.7053f, {}},
      {"RHmin alone", false, true, true, kBlank, 40, E::dewPointTmin, 1.7053f, {}},
      // Without Tmin neither estimate exists; a doubtful pair gives its mean.
      {"no humidity, no Tmin", false, false, false, kBlank, kBlank, E::none, -1, {}},
      {"mean 0, no Tmin", true, false, false, 0, kBlank, E::none, -1, {{MAX, F::zero}}},
      {"RHmin blank, no Tmin", true, true, false, 80, kBlank, E::none, -1, {{MIN, F::noNumber}}},
      {"RHmin above RHmax, no Tmin", true, true, false, 80, 90, E::measuredPair, -1, {{MIN, F::aboveMaximum}}},
      {"RHmin 105 above RHmax, no Tmin", true, true, false, 80, 105, E::measuredPair, -1, {{MIN, F::aboveMaximum}}},
      {"pair measured, no Tmin", true, true, false, 80, 40, E::measuredPair, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HumidityReadings r =
        readingsOf(c.maxColumn, c.minColumn, c.withTmin, c.maxRead, c.minRead, 30.0f, c.withTmin ? 15.0f : 30.0f);
    const HumidityDecision d = decideHumidity(r);
    EXPECT_EQ(d.equation, c.equation);
    if (c.ea > 0.0f) {
      EXPECT_NEAR(eaOf(d, 30.0f, 15.0f), c.ea, 0.003f);
    }
    if (c.equation == E::measuredPair && !c.withTmin) {
      EXPECT_EQ(d.HUMMAX, c.maxRead);
      EXPECT_EQ(d.HUMMIN, std::fmin(c.minRead, 100.0f));
    }
    ASSERT_EQ(d.count, static_cast<int32_t>(c.replaced.size()));
    for (std::size_t i = 0; i < c.replaced.size(); ++i) {
      EXPECT_EQ(d.replaced[i].reading, c.replaced[i].reading) << i;
      EXPECT_EQ(d.replaced[i].why, c.replaced[i].why) << i;
      const float read = c.replaced[i].reading == MAX ? c.maxRead : c.minRead;
      if (std::isnan(read))
        EXPECT_TRUE(std::isnan(d.replaced[i].read)) << i;
      else
        EXPECT_EQ(d.replaced[i].read, read) << i;
    }
    // A day is reported when a reading was not used as read, or when it has no humidity.
    EXPECT_EQ(d.reported(), !c.replaced.empty() || c.equation == E::none);
  }
}

// One report per day or period names every value replaced, as read, and
// what the day takes in its place.
TEST(HumidityDecision, ReportNamesEveryValueReplaced) {
  struct Case {
    const char* what;
    bool minColumn, withTmin;
    float maxRead, minRead;
    const char* label;
    std::vector<std::string> lines;
  } cases[] = {
      {"both 0", true, true, 0, 0, "Humidade relativa máxima e mínima",
       {" HRmax lida: 0.0 %: nenhum ar tem 0 %; tomada como em falta.",
        " HRmin lida: 0.0 %: nenhum ar tem 0 %; tomada como em falta.", kHumidityFromTminNote}},
      {"RHmax 0 beside 22", true, true, 0, 22, "Humidade relativa máxima e mínima",
       {" HRmax lida: 0.0 %: nenhum ar tem 0 %; tomada como em falta.", " HRmin lida: 22.0 %: sem HRmax não é usada.",
        kHumidityFromTminNote}},
      {"RHmin above RHmax", true, true, 87, 110, "Humidade relativa máxima menor que a mínima",
       {" HRmin lida: 110.0 % acima de HRmax lida: 87.0 %: par duvidoso.", kHumidityFromTminNote}},
      {"RHmin above RHmax without Tmin", true, false, 87, 95, "Humidade relativa máxima menor que a mínima",
       {" HRmin lida: 95.0 % acima de HRmax lida: 87.0 %: par duvidoso.", " Sem Tmin, usada a média das duas."}},
      {"RHmin blank", true, true, 89, kBlank, "Humidade relativa mínima",
       {" HRmin lida: branco: tomada como em falta.", kHumidityFromMaxNote}},
      // -9999 is a number read, not the reader's mark of a blank cell.
      {"RHmin -9999", true, true, 89, -9999, "Humidade relativa mínima",
       {" HRmin lida: -9999.0 %: marca de valor em falta.", kHumidityFromMaxNote}},
      {"mean 0", false, true, 0, kBlank, "Humidade relativa média",
       {" HRméd lida: 0.0 %: nenhum ar tem 0 %; tomada como em falta.", kHumidityFromTminNote}},
      {"RHmax 150 without Tmin", true, false, 150, 20, "Humidade relativa máxima e mínima",
       {" HRmax lida: 150.0 %: nenhum sensor lê mais; tomada como em falta.",
        " HRmin lida: 20.0 %: sem HRmax não é usada.", " Sem Tmin não há estimativa da humidade.", kSlotWithoutEt0}},
      {"RHmax 101", true, true, 101, 30, "Humidade relativa máxima", {" HRmax lida: 101.0 %: tomada como 100 %."}},
      // The decimals that tell a reading from the limit it passes.
      {"RHmax 110", true, true, 110, 30, "Humidade relativa máxima", {" HRmax lida: 110.0 %: tomada como 100 %."}},
      {"RHmax 110.01", true, true, 110.01f, 30, "Humidade relativa máxima e mínima",
       {" HRmax lida: 110.01 %: nenhum sensor lê mais; tomada como em falta.",
        " HRmin lida: 30.0 %: sem HRmax não é usada.", kHumidityFromTminNote}},
      {"RHmax 109.96", true, true, 109.96f, 30, "Humidade relativa máxima", {" HRmax lida: 109.96 %: tomada como 100 %."}},
      {"RHmax 100.04", true, true, 100.04f, 30, "Humidade relativa máxima", {" HRmax lida: 100.04 %: tomada como 100 %."}},
      {"RHmax 1e30", true, true, 1e30f, 30, "Humidade relativa máxima e mínima",
       {" HRmax lida: 1e+30 %: nenhum sensor lê mais; tomada como em falta.",
        " HRmin lida: 30.0 %: sem HRmax não é usada.", kHumidityFromTminNote}},
      // Named as read: below the 0.1 % a sensor resolves a reading is one of
      // 0 % (0.049, 0.05, 0.0999), and none passes for another or for the
      // 0.1 % kept.
      {"RHmax 0.049", true, true, 0.049f, 30, "Humidade relativa máxima e mínima",
       {" HRmax lida: 0.049 %: nenhum ar tem 0 %; tomada como em falta.",
        " HRmin lida: 30.0 %: sem HRmax não é usada.", kHumidityFromTminNote}},
      {"RHmax 0.0499", true, true, 0.0499f, 30, "Humidade relativa máxima e mínima",
       {" HRmax lida: 0.0499 %: nenhum ar tem 0 %; tomada como em falta.",
        " HRmin lida: 30.0 %: sem HRmax não é usada.", kHumidityFromTminNote}},
      {"RHmax 0.05", true, true, 0.05f, 30, "Humidade relativa máxima e mínima",
       {" HRmax lida: 0.05 %: nenhum ar tem 0 %; tomada como em falta.",
        " HRmin lida: 30.0 %: sem HRmax não é usada.", kHumidityFromTminNote}},
      {"RHmax 0.0999", true, true, 0.0999f, 30, "Humidade relativa máxima e mínima",
       {" HRmax lida: 0.0999 %: nenhum ar tem 0 %; tomada como em falta.",
        " HRmin lida: 30.0 %: sem HRmax não é usada.", kHumidityFromTminNote}},
      {"RHmin 0.049", true, true, 80, 0.049f, "Humidade relativa mínima",
       {" HRmin lida: 0.049 %: nenhum ar tem 0 %; tomada como em falta.", kHumidityFromMaxNote}},
      {"RHmin 0.05", true, true, 80, 0.05f, "Humidade relativa mínima",
       {" HRmin lida: 0.05 %: nenhum ar tem 0 %; tomada como em falta.", kHumidityFromMaxNote}},
      {"mean 0.049", false, true, 0.049f, kBlank, "Humidade relativa média",
       {" HRméd lida: 0.049 %: nenhum ar tem 0 %; tomada como em falta.", kHumidityFromTminNote}},
      {"mean 0.05", false, true, 0.05f, kBlank, "Humidade relativa média",
       {" HRméd lida: 0.05 %: nenhum ar tem 0 %; tomada como em falta.", kHumidityFromTminNote}},
      {"RHmax 0.1 kept, below RHmin 30", true, true, 0.1f, 30, "Humidade relativa máxima menor que a mínima",
       {" HRmin lida: 30.0 % acima de HRmax lida: 0.1 %: par duvidoso.", kHumidityFromTminNote}},
      {"mean 0.1 kept", false, true, 0.1f, kBlank, "", {}},
      {"measured", true, true, 80, 30, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HumidityReadings r = readingsOf(true, c.minColumn, c.withTmin, c.maxRead, c.minRead, 34.0f, 16.0f);
    const HumidityDecision d = decideHumidity(r);
    EXPECT_EQ(humidityReportLines(d), c.lines);
    if (*c.label) {
      EXPECT_EQ(humidityReportLabel(d), c.label);
    }
  }
}

// A reading used as read below its plausible range (the mean or RHmax below
// 10 %, RHmin below 2 %) is named, with its own decimals, and used: one
// decision whatever the time step (ITEMPO names the path the case stands
// for). A reading taken as missing or as 100 % is named by the decision
// already.
TEST(HumidityDecision, DoubtfulReadingsOfAPeriodAreNamed) {
  struct Case {
    const char* what;
    bool minColumn;
    float maxRead, minRead;
    int32_t ITEMPO;
    std::vector<std::string> lines;
  } cases[] = {
      {"mean 5, monthly", false, 5, kBlank, 1, {" HRméd lida: 5.0 %: fora de 10 a 100 %; usada."}},
      {"mean 5, ten-day", false, 5, kBlank, 3, {" HRméd lida: 5.0 %: fora de 10 a 100 %; usada."}},
      {"mean 5, daily: one decision on every time step", false, 5, kBlank, 31,
       {" HRméd lida: 5.0 %: fora de 10 a 100 %; usada."}},
      {"mean 9.96, monthly: its own decimals, no 10.0", false, 9.96f, kBlank, 1,
       {" HRméd lida: 9.96 %: fora de 10 a 100 %; usada."}},
      {"pair 9.99 and 1.99, daily", true, 9.99f, 1.99f, 31,
       {" HRmax lida: 9.99 %: fora de 10 a 100 %; usada.", " HRmin lida: 1.99 %: fora de 2 a 100 %; usada."}},
      {"pair 80 and 0.1, daily", true, 80, 0.1f, 31, {" HRmin lida: 0.1 %: fora de 2 a 100 %; usada."}},
      {"mean 0.1, monthly", false, 0.1f, kBlank, 1, {" HRméd lida: 0.1 %: fora de 10 a 100 %; usada."}},
      {"mean 0.05, monthly: missing", false, 0.05f, kBlank, 1, {}},
      {"mean 10, monthly", false, 10, kBlank, 1, {}},
      {"pair 9 and 1", true, 9, 1, 1,
       {" HRmax lida: 9.0 %: fora de 10 a 100 %; usada.", " HRmin lida: 1.0 %: fora de 2 a 100 %; usada."}},
      {"pair 80 and 2", true, 80, 2, 1, {}},
      {"RHmax 9, RHmin missing", true, 9, kBlank, 1, {" HRmax lida: 9.0 %: fora de 10 a 100 %; usada."}},
      {"RHmax 105 as 100", false, 105, kBlank, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HumidityReadings r = readingsOf(true, c.minColumn, true, c.maxRead, c.minRead, 34.0f, 16.0f);
    const HumidityDecision d = decideHumidity(r);
    std::vector<std::string> lines;
    for (const HumidityDoubt& x : humidityDoubts(d, r)) lines.push_back(x.line);
    EXPECT_EQ(lines, c.lines);
  }
}

// A refusal's line of what was computed from what names the humidity as what
// it is: a derived humidity is no HRmax. Readings 1 and 0 % give RHmax 1.0 %
// with eq. 18 (the 0 is missing), a mean station's 0.1 % is its mean, two
// missing readings give Tmin as the dew point; each value with its own
// decimals, never a 0.76 or a 0.10 that was not read.
TEST(HumidityDecision, ARefusalNamesTheHumidityAsWhatItIs) {
  struct Case {
    const char* what;
    bool minColumn;
    float maxRead, minRead;
    const char* named;
  } cases[] = {
      {"pair 84 and 63", true, 84, 63, "HRmax 84.0 e HRmin 63.0 %"},
      {"pair 0.4 and 0.2", true, 0.4f, 0.2f, "HRmax 0.4 e HRmin 0.2 %"},
      {"readings 1 and 0", true, 1, 0, "HRmax 1.0 % (HRmin em falta: ea = e°(Tmin) x HRmax/100)"},
      {"mean 0.1", false, 0.1f, kBlank, "HRméd 0.1 %"},
      {"mean 9.96", false, 9.96f, kBlank, "HRméd 9.96 %"},
      {"both missing", true, kBlank, kBlank, "humidade em falta: ea = e°(Tmin)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HumidityReadings r = readingsOf(true, c.minColumn, true, c.maxRead, c.minRead, 0.0f, -2.0f);
    const std::string named = humidityInputText(decideHumidity(r));
    EXPECT_EQ(named, c.named);
    Et0MonTerms t;
    t.et0 = -9.0f;
    const std::vector<std::string> lines = computedRefusalMessage(Et0Status::et0BelowDew, t, named);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(std::string("°C, ") + c.named + ", U2"), std::string::npos) << lines.back();
  }
  // Without a decision (the terms alone): a minimum of 0 makes the maximum
  // the mean, with its own decimals.
  Et0MonTerms t;
  t.hummax = 0.1f;
  t.hummin = 0.0f;
  EXPECT_NE(computedRefusalMessage(Et0Status::et0BelowDew, t).back().find("°C, HRméd 0.1 %, U2"), std::string::npos);
  t.hummax = 84.0f;
  t.hummin = 63.0f;
  EXPECT_NE(computedRefusalMessage(Et0Status::et0BelowDew, t).back().find("°C, HRmax 84.0 e HRmin 63.0 %, U2"),
            std::string::npos);
}

}  // namespace
}  // namespace zorval

// An ET0 below 0 on every path that meets one, for every time step: computed
// from a station, converted from a column data file, read for a run and
// listed. Within the most dew a day forms (0.408 x 20 MJ m-2 = 8.16 mm) the
// value is taken as 0 for the water and named on the screen (how many, the
// lowest with its day or period, that each is taken as 0 as dew or hoar
// frost); the listing shows it as the file holds it; below -8.16 it is
// refused with a reason that names the low side. Every expected text and
// value below is written out by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "../climate/climate_fixture.h"
#include "climate/climate_conversions.h"
#include "climate/climate_matrix.h"
#include "common/calendar.h"
#include "common/et0_below_zero.h"
#include "common/units.h"
#include "et0/et0_methods.h"
#include "et0/fao24_methods.h"
#include "et0/et0_report.h"

using namespace zorval;
using namespace zorval::testing_climate;

namespace {

constexpr const char* kBelowZeroPause = "Click no mouse para continuar";

struct StepCase {
  const char* what;
  int32_t ITEMPO;
  const char* when;     // the slot of the value, as the note names it
  const char* dew;      // the dew line of the step
};

// The value stands in the second slot of each file: February 2001, the second
// ten-day period of January 2001, 2 January 2001.
const StepCase kSteps[] = {
    {"monthly", 1, " Mês 02/2001", " Orvalho ou geada: a relva não perde água; a ET0 do mês é 0."},
    {"ten-day", 3, " 2º decêndio de 01/2001", " Orvalho ou geada: a relva não perde água; a ET0 do decêndio é 0."},
    {"daily", 31, " Dia 02/01/2001", " Orvalho ou geada: a relva não perde água; a ET0 do dia é 0."},
};

struct ValueCase {
  float value;
  const char* text;        // as written in the files
  const char* shownEt0;    // the note's value line
  const char* listed;      // the value in the listing (F6.2)
  bool refused;
};

const ValueCase kValues[] = {
    {-0.001f, "-0.001", " ETo=   -0.001 mm/dia: tomada como 0.00", " -0.00", false},
    {-0.08f, "-0.08", " ETo=    -0.08 mm/dia: tomada como 0.00", " -0.08", false},
    {-5.0f, "-5.00", " ETo=    -5.00 mm/dia: tomada como 0.00", " -5.00", false},
    {-8.16f, "-8.16", " ETo=    -8.16 mm/dia: tomada como 0.00", " -8.16", false},
    {-8.17f, "-8.17", "", "", true},
};

constexpr const char* kRefusedReason = "ET0 = -8.17 mm/dia fora de -8.16 a 30 mm/dia: mais orvalho do que o céu forma";

// A climate matrix file of January 2001 (ten-day, daily) or January to March
// 2001 (monthly): 2.00 in every slot but the second, which holds `v`.
std::string matrixFile(int32_t step, const std::string& v) {
  if (step == 1) return "1\n1 1 3\n2001\n2.00 " + v + " 4.00\n";
  if (step == 3) return "3\n1 1 1\n2001\n2.00\n" + v + "\n4.00\n";
  std::string text = "31\n1 1 1\n2001\n";
  for (int d = 1; d <= 31; ++d) text += (d == 2 ? v : std::string("2.00")) + "\n";
  return text;
}

// A column data file of three periods from the first of 2001: 2,00, v, 4,00.
std::string columnFile(const std::string& v) {
  std::string comma = v;
  for (char& c : comma)
    if (c == '.') c = ',';
  return "ET0\n2,00\n" + comma + "\n4,00\n";
}

std::vector<double> rowNumbers(const std::string& row) {
  std::vector<double> values;
  std::stringstream s(row);
  for (std::string cell; s >> cell;) values.push_back(std::stod(cell));
  return values;
}

class Et0BelowZero : public ClimateTest {
 protected:
  // The screen shows every line of the note of one value, under `heading`
  // (a value read from a file, or one computed).
  void expectNote(const StepCase& s, const ValueCase& v,
                  const std::string& heading = " ATENÇÃO: ETo abaixo de 0 no ficheiro") {
    frame.expect(heading);
    frame.expect(s.when);
    frame.expect(v.shownEt0);
    frame.expect(s.dew);
    frame.expect(kBelowZeroPause);
    frame.click(10, 10);
  }

  // Reads `name` with LEMET as a run (mode 0) or a listing (mode 1 with
  // its listing on the scratch unit); returns the listing's lines.
  std::vector<std::string> readMatrix(const std::string& name, int32_t mode, FArray<float, 376>& V, SERIES_SPAN& span,
                                      int32_t& IERR) {
    EXPECT_EQ(rt.units.open(kEt0Unit, name, FileStatus::Old), IoStatus::Ok);
    int32_t it = 0, nano = 0, m1 = 0, m2 = 0, ian = 0;
    EXPECT_EQ(rt.units.readFree(kEt0Unit, it), IoStatus::Ok);
    EXPECT_EQ(rt.units.readFree(kEt0Unit, nano, m1, m2), IoStatus::Ok);
    EXPECT_EQ(rt.units.readFree(kEt0Unit, ian), IoStatus::Ok);
    CALENDAR_TABLES cal;
    MUDREF(1, cal, 2001);
    SOMADI(cal, it);
    if (mode == kShowEt0) rt.units.open(kClimateListingUnit, "", FileStatus::Scratch);
    LEMET(rt, CLIMATE_FILE{kEt0Unit, it, m1, m2, nano, ian, name}, CLIMATE_YEAR_ASKED{mode, 2001, mode}, cal, V,
          span, IERR);
    rt.units.close(kEt0Unit);
    std::vector<std::string> listing;
    if (mode != kShowEt0) return listing;
    rt.units.rewind(kClimateListingUnit);
    for (std::string line; rt.units.readRecord(kClimateListingUnit, line) == IoStatus::Ok;) listing.push_back(line);
    rt.units.close(kClimateListingUnit);
    return listing;
  }
};

// FAO-56 eq. 6 on a day whose deficit is 0 (RH 100 %), so that only the
// radiation term is left: ET0 = 0.408 D (Rn - G) / (D + g (1 + 0.34 u2)),
// with D by eq. 13 at 40 °C, g by eqs. 7 and 8 at sea level, u2 = 2 m/s. The
// soil heat G that makes ET0 come out as `target` with Rn = -20 MJ m-2.
float soilHeatFor(float target) {
  const double T = 40.0;
  const double delta = 4098.0 * 0.6108 * std::exp(17.27 * T / (T + 237.3)) / ((T + 237.3) * (T + 237.3));
  const double gamma = 0.665e-3 * 101.3;
  const double share = 0.408 * delta / (delta + gamma * (1.0 + 0.34 * 2.0));
  return static_cast<float>(-20.0 - target / share);
}

}  // namespace

// Computed: the method's value within the bound is shown and taken as 0;
// below it the method refuses the day. The method is aimed at the value
// through the soil heat of a day without deficit; at the bound itself it is
// aimed at -8.155, since its single-precision terms (2504 for 4098 x 0.611)
// land within a thousandth of the aim, on either side.
TEST_F(Et0BelowZero, ComputedDayOrPeriodIsNamedAndTakenAsZeroOrRefusedBelowTheBound) {
  for (const StepCase& s : kSteps) {
    for (const ValueCase& v : kValues) {
      SCOPED_TRACE(std::string(s.what) + " " + v.text);
      Et0MonInput in;
      in.CV = 1.0f;
      in.RA = 40.0f;
      in.HUMMAX = 100.0f;
      in.HUMMIN = 0.0f;
      in.VENTO = 2.0f;
      in.TEMP = in.TMAX = in.TMIN = 40.0f;
      in.ITEMP = 1;
      in.IUNINS = 6;
      in.RINS = -20.0f;
      const float aim = v.value == -8.16f ? -8.155f : v.value;
      in.G = soilHeatFor(aim);
      Et0Coefficients coefs;
      coefs.albedo = 0.23f;
      Et0MonTerms terms;
      const Et0Status status = ET0MON(in, coefs, terms);
      if (v.refused) {
        EXPECT_EQ(status, Et0Status::et0BelowDew);
        EXPECT_EQ(et0StatusMessage(status).front(),
                  "ERRO!!! ETo calculada inferior a -8.16 mm/dia: mais orvalho do que o céu forma");
        continue;
      }
      ASSERT_EQ(status, Et0Status::ok);
      EXPECT_NEAR(terms.et0, aim, 0.002f);
      // What the station computations keep of the value, with its note.
      expectNote(s, v, " ATENÇÃO: ETo calculada negativa");
      EXPECT_EQ(keptEt0(rt, v.value, s.when, s.ITEMPO), 0.0f);
      EXPECT_EQ(frame.pendingEvents(), 0u);
    }
  }
}

// Read for a run: the slot holds 0 for the water, the note counts the value
// with its slot; listed: the listing shows the value as stored; below the
// bound the file is refused with the reason that names the low side.
TEST_F(Et0BelowZero, ReadForARunTakenAsZeroAndListedAsStored) {
  for (const StepCase& s : kSteps) {
    for (const ValueCase& v : kValues) {
      SCOPED_TRACE(std::string(s.what) + " " + v.text);
      write("bz_ET0.txt", matrixFile(s.ITEMPO, v.text));
      for (int32_t mode : {kReadForRun, kShowEt0}) {
        SCOPED_TRACE(mode == kReadForRun ? "run" : "listing");
        FArray<float, 376> V{};
        SERIES_SPAN span;
        int32_t IERR = -1;
        if (v.refused) frame.click(10, 10);  // the pause after the refusal
        const std::vector<std::string> listing = readMatrix("bz_ET0.txt", mode, V, span, IERR);
        EXPECT_EQ(frame.pendingEvents(), 0u);
        if (v.refused) {
          EXPECT_EQ(IERR, 7);
          EXPECT_TRUE(screenShows(kRefusedReason));
          continue;
        }
        ASSERT_EQ(IERR, 0);
        // The second slot is 0 for the water; its neighbours as written.
        EXPECT_EQ(V(1), 2.0f);
        EXPECT_EQ(V(2), 0.0f);
        EXPECT_EQ(V(3), s.ITEMPO == 1 || s.ITEMPO == 3 ? 4.0f : 2.0f);
        EXPECT_EQ(span.belowZero.count, 1);
        EXPECT_EQ(span.belowZero.lowest, v.value);
        EXPECT_EQ(span.belowZero.lowestWhen, s.when);
        // The note as the callers show it.
        EXPECT_EQ(et0BelowZeroLines(span.belowZero), (std::vector<std::string>{s.when, v.shownEt0, s.dew}));
        if (mode != kShowEt0) continue;
        // The listing: the value as the file holds it, never 0.00.
        const std::string row = s.ITEMPO == 1    ? std::string(" 2001 =>  2.00") + v.listed + "  4.00"
                                : s.ITEMPO == 3 ? std::string(" 2º dec.") + v.listed
                                                : std::string(" dia  2 ") + v.listed;
        bool found = false;
        for (const std::string& line : listing) found = found || line == row;
        std::string all;
        for (const std::string& line : listing) all += line + "\n";
        EXPECT_TRUE(found) << row << "\n" << all;
      }
    }
  }
}

// Converted from a column data file of each time step: the value is named
// before the file is written, and written as the 0.00 every reader takes;
// below the bound the line is refused and nothing is written.
TEST_F(Et0BelowZero, ConvertedFromColumnsNamedThenWrittenAsZero) {
  for (const StepCase& s : kSteps) {
    for (const ValueCase& v : kValues) {
      SCOPED_TRACE(std::string(s.what) + " " + v.text);
      fs::remove(dir / "bz_ET0.txt");
      write("dados.txt", columnFile(v.text));
      frame.type("dados");
      frame.type(std::to_string(s.ITEMPO));
      frame.type("2");
      frame.type(s.ITEMPO == 31 ? "01-01-2001" : "2001 1");
      frame.type("-1");
      frame.clickText("<SIM>");
      frame.clickText(kEt0Variable);
      frame.type("bz");
      frame.type("1");
      if (!v.refused) {
        expectNote(s, v);
        frame.expect("FICHEIRO METEOROLÓGICO CRIADO NESTA OPÇÃO:");
        frame.click(24, 52);
      }
      int32_t IERR = -1;
      CONVERTMET(rt, IERR);
      EXPECT_EQ(frame.pendingEvents(), 0u);
      if (v.refused) {
        EXPECT_EQ(IERR, 1);
        EXPECT_TRUE(screenShows(kRefusedReason));
        EXPECT_FALSE(fs::exists(dir / "bz_ET0.txt"));
        continue;
      }
      const std::vector<std::string> out = lines("bz_ET0.txt");
      // Step, years and months, the year, then the rows: the second slot is
      // the second month of the monthly row, the first month of the second
      // ten-day or daily row.
      ASSERT_GE(out.size(), s.ITEMPO == 1 ? 4u : 5u);
      const std::vector<double> first = rowNumbers(out[3]);
      const std::vector<double> second = s.ITEMPO == 1 ? first : rowNumbers(out[4]);
      if (s.ITEMPO == 1) {
        EXPECT_EQ(first[0], 2.0);
        EXPECT_EQ(first[1], 0.0);
        EXPECT_EQ(first[2], 4.0);
      } else {
        EXPECT_EQ(first[0], 2.0);
        EXPECT_EQ(second[0], 0.0);
      }
    }
  }
}

// The note of a file counts every value below 0 and names the lowest: three
// days of dew, -0.08, -1.5 and -8.16, one of them the lowest.
TEST(Et0BelowZeroNote, ManyValuesCountedWithTheLowest) {
  ET0_BELOW_ZERO b;
  b.ITEMPO = 31;
  b.note(-0.08f, [] { return std::string(" Dia 03/01/2019"); });
  b.note(1.2f, [] { return std::string(" not below 0"); });
  b.note(-8.16f, [] { return std::string(" Dia 10/01/2019"); });
  b.note(-1.5f, [] { return std::string(" Dia 20/01/2019"); });
  EXPECT_EQ(et0BelowZeroLines(b),
            (std::vector<std::string>{" 3 valores abaixo de 0, cada um tomado como 0.00; o mais baixo:",
                                      " Dia 10/01/2019", " ETo=    -8.16 mm/dia",
                                      " Orvalho ou geada: a relva não perde água; a ET0 do dia é 0."}));
  EXPECT_TRUE(et0BelowZeroLines(ET0_BELOW_ZERO{}).empty());
}

// The note of a run's season names every value it takes as 0, by its day or
// period and with its value, never only the lowest: none, one (as every
// note names one), and more at each time step, a value of -0.004 with the
// third decimal that tells it from 0 (F8.3, "  -0.004"), in the order given.
TEST(Et0BelowZeroNote, ASeasonNamesEveryValue) {
  struct Case {
    int32_t ITEMPO;
    std::vector<std::pair<const char*, float>> values;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {31, {}, {}},
      {1, {{" Mês 11/2001", -1.0f}},
       {" Mês 11/2001", " ETo=    -1.00 mm/dia: tomada como 0.00",
        " Orvalho ou geada: a relva não perde água; a ET0 do mês é 0."}},
      {1, {{" Mês 11/2001", -1.0f}, {" Mês 01/2002", -5.0f}},
       {" 2 valores abaixo de 0:", " Mês 11/2001   ETo=    -1.00 mm/dia", " Mês 01/2002   ETo=    -5.00 mm/dia",
        " Cada um tomado como 0.00.", " Orvalho ou geada: a relva não perde água; a ET0 do mês é 0."}},
      {3, {{" 3º decêndio de 12/2001", -0.004f}, {" 1º decêndio de 01/2002", -2.5f}, {" 2º decêndio de 01/2002", -0.3f}},
       {" 3 valores abaixo de 0:", " 3º decêndio de 12/2001   ETo=   -0.004 mm/dia",
        " 1º decêndio de 01/2002   ETo=    -2.50 mm/dia", " 2º decêndio de 01/2002   ETo=    -0.30 mm/dia",
        " Cada um tomado como 0.00.", " Orvalho ou geada: a relva não perde água; a ET0 do decêndio é 0."}},
      {31, {{" Dia 31/12/2001", -8.16f}, {" Dia 01/01/2002", -8.16f}},
       {" 2 valores abaixo de 0:", " Dia 31/12/2001   ETo=    -8.16 mm/dia", " Dia 01/01/2002   ETo=    -8.16 mm/dia",
        " Cada um tomado como 0.00.", " Orvalho ou geada: a relva não perde água; a ET0 do dia é 0."}},
  };
  for (const Case& c : cases) {
    ET0_BELOW_ZERO b;
    b.ITEMPO = c.ITEMPO;
    for (const auto& [when, value] : c.values) b.note(value, [when] { return std::string(when); });
    EXPECT_EQ(seasonEt0BelowZeroLines(b), c.lines);
  }
}

namespace {

// Each rule has one home that every path asks. By hand: 0.408 mm of water
// per MJ m-2 (1 / 2.45, FAO-56 eq. 20) times the largest longwave loss, 20
// MJ m-2 day-1, is the most dew a day forms, 8.16 mm. The limit is built on
// the net radiation's own limit and the constant; Penman-Monteith's
// radiation term is written with the same constant (its radiation share,
// taken back from what it computed, is 0.408 mm per MJ of Rn - G, not the
// 0.40816 of 1 / 2.45); and the older methods turn a radiation into mm by
// the same lambda, 2.45: 24.5 MJ of Rs is 10 mm. The one-day screen's wind
// speed takes 0 to 300 in the unit typed with it, named on the screen.
TEST(OneHomeForEachRule, TheLimitsTableAndTheMethodShareTheirConstants) {
  EXPECT_NEAR(limits::kEt0.lowest, -8.16, 1e-6);
  EXPECT_EQ(limits::kEt0.lowest, kMmWaterPerMJ * limits::kNetRadiation.lowest);

  // Days of no wind (C.ae 0), a net radiation given and one from Rs, soil
  // heat 0 and 1.5: C.ra (delta + gamma) / (delta (Rn - G)) is the constant.
  struct Day {
    const char* what;
    int32_t IUNINS;
    float RINS, G;
  } days[] = {{"Rn 12 given", 6, 12.0f, 0.0f}, {"Rn 12 given, G 1.5", 6, 12.0f, 1.5f}, {"Rs 20", 4, 20.0f, 0.0f}};
  for (const Day& d : days) {
    SCOPED_TRACE(d.what);
    Et0MonInput in;
    in.RA = 35.0f;
    in.HUMMAX = 80.0f;
    in.HUMMIN = 40.0f;
    in.VENTO = 0.0f;
    in.TEMP = 20.0f;
    in.TMAX = 26.0f;
    in.TMIN = 14.0f;
    in.RN = 13.0f;
    in.G = d.G;
    in.IUNINS = d.IUNINS;
    in.RINS = d.RINS;
    Et0Coefficients k;
    Et0MonTerms t;
    ASSERT_EQ(ET0MON(in, k, t), Et0Status::ok);
    EXPECT_EQ(t.cae, 0.0f);
    const double share = static_cast<double>(t.cra) * (t.delta + t.gama) / (t.delta * (t.rn - d.G));
    EXPECT_NEAR(share, 0.408, 2e-6);
  }

  // The modified Penman of the older methods: Rs 24.5 MJ m-2 day-1 given
  // (kind 4) is 24.5 / 2.45 = 10 mm of water a day.
  Et0PenArgs args;
  args.RA = 16.0f;
  args.HUM = 60.0f;
  args.TEMP = 20.0f;
  args.IUNINS = 4;
  args.RINS = 24.5f;
  args.as = 0.25f;
  args.bs = 0.5f;
  args.a1 = 0.34f;
  args.b1 = 0.044f;
  args.albedo = 0.25f;
  args.fuConstant = 0.27f;
  args.fuSlope = 0.01f;
  (void)modifiedPenman(args);
  EXPECT_NEAR(args.RINS, 10.0f, 1e-5f);

  struct Wind {
    int32_t IUNVEN;
    const char* unit;
  };
  for (const Wind& w : {Wind{1, "m/s"}, Wind{2, "km/h"}}) {
    const PhysicalLimit& limit = limits::typedWindSpeed(w.IUNVEN);
    EXPECT_STREQ(limit.unit, w.unit);
    EXPECT_EQ(limit.lowest, 0.0f);
    EXPECT_EQ(limit.highest, 300.0f);
  }
  EXPECT_EQ(limitReason(limits::typedWindSpeed(1), 301.0f),
            "Velocidade do vento = 301 m/s fora de 0 a 300 m/s: limite do ecrã de um dia");
}

}  // namespace

// The end of a season: the moisture of the water-limit lines, ETa/ETm, the
// yield loss, the peak-period flow and their lines in the report.

#include "balance/season_results_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixture.h"

namespace zorval {
namespace {

using Lines = std::vector<std::string>;

const std::string kPeakTitle = " NECESSIDADES NO PERIODO DE PONTA :";

// A season from 30 May (day 150 of 2001) to 17 September (260), constant
// roots of 0.5 m in one layer of a kind-1 soil, RU 50 mm, limit 25 mm.
class SeasonEndTest : public ReportFiles {
 protected:
  void SetUp() override {
    ReportFiles::SetUp();
    crop_.NFASE = 3;
    crop_.JULAN(1) = 150;
    crop_.JULAN(2) = 200;
    crop_.JULAN(3) = 260;
    for (int32_t k = 1; k <= 3; ++k) {
      crop_.PROFRA(k) = 0.5f;
      crop_.RENDOP(k) = 50.0f;
      limits_.RUTIL(k) = 50.0f;
      limits_.RFUTIL(k) = 25.0f;
    }
    soil_.IDADSO = 1;
    soil_.NCAMAD = 1;
    soil_.PROFF(1) = 1.0f;
    soil_.RU(1) = 100.0f;
    events_.N = 3;
    events_.NPERID(1) = 150;
    events_.NPERID(2) = 200;
    events_.NPERID(3) = 260;
    totals_.SEASON_ETA = 450.0f;
    totals_.SEASON_ETM = 500.0f;
  }
  SeasonEndInputs inputs() {
    SeasonEndInputs in{crop_, soil_,    limits_, events_,          despro_, 1, 0.5f, 0, 0, 0,
                       0.0f,  IrrigationPeak{}, SeasonBudget{}};
    in.budget.R00 = 50.0f;
    in.budget.R0 = 50.0f;
    in.budget.RUTIL1 = in.budget.RUTILlast = 50.0f;
    return in;
  }
  // The end of the season; the report from block 12 on.
  Lines run(const SeasonEndInputs& in, const RequirementContext& ctx) {
    seasonEndResults(rt_, in, tables_, ctx, {req_, totals_, lines_, QUEBRA_, CAUDA0_});
    return reportFromBlock12();
  }
  Lines reportFromBlock12() {
    const Lines all = report();
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i] == " EVAPOTRANSPIRAÇÃO ACUMULADA DURANTE O PERIODO DE REGA:")
        return Lines(all.begin() + static_cast<long>(i), all.end());
    return {};
  }

  CROP_PARAMETERS crop_;
  SOIL_PROFILE soil_;
  STAGE_WATER_LIMITS limits_;
  SeasonEvents events_;
  LineDepths despro_;
  RequirementTables tables_;
  SEASON_TOTALS totals_;
  PERIOD_LINES lines_;
  float QUEBRA_ = -1.0f;
  float CAUDA0_ = 0.0f;
};

TEST_F(SeasonEndTest, EvapotranspirationBlockAndYieldLoss) {
  crop_.RKY = 0.8f;  // 0.8 x (1 - 450/500) = 0.08
  const Lines got = run(inputs(), context(31));
  const Lines expected = {
      " EVAPOTRANSPIRAÇÃO ACUMULADA DURANTE O PERIODO DE REGA:", "",
      " Evapotranspiração máxima (ETm) = 500.0 mm",
      "        \"        cultural (ETc) = 450.0 mm", "", "",
      " RELAÇÃO ENTRE AS EVAPOTRANSPIRAÇÕES CULTURAL E MAXIMA :", "",
      "                       ETc/ETm  = 0.900", "", "",
      " QUEBRA DE PRODUÇÃO DEVIDA AO ESQUEMA DE REGA ESCOLHIDO", "",
      "                        Ky*(1-ETc/ETm) =  8.0%"};
  EXPECT_EQ(got, expected);
  EXPECT_NEAR(QUEBRA_, 0.08f, 1e-6f);
  EXPECT_FLOAT_EQ(totals_.SEASON_ETA_ETM, 0.9f);
}

struct LossCase {
  float RKY, ETa;  // ETm 500 mm
  float QUEBRA;
  const char* line;  // nullptr: no yield-loss lines
};

TEST_F(SeasonEndTest, YieldLossLineOnlyAboveFiveHundredthsOfAPercent) {
  const LossCase cases[] = {
      {0.0f, 450.0f, 0.0f, nullptr},
      {-0.5f, 450.0f, 0.0f, nullptr},
      {1.0f, 499.8f, 0.0004f, nullptr},  // 0.04 %
      {1.0f, 499.7f, 0.0006f, "                        Ky*(1-ETc/ETm) =  0.1%"},  // 0.06 %
      // No crop loses more than its whole yield: 1.25 x (1 - 96/500) = 1.01
      // and 2.0 x (1 - 0/500) = 2.0 are a loss of 100 %; 1.25 x (1 - 100/500)
      // = 1.0 is exactly it.
      {1.25f, 96.0f, 1.0f, "                        Ky*(1-ETc/ETm) =100.0%"},
      {2.0f, 0.0f, 1.0f, "                        Ky*(1-ETc/ETm) =100.0%"},
      {1.25f, 100.0f, 1.0f, "                        Ky*(1-ETc/ETm) =100.0%"},
  };
  for (const LossCase& c : cases) {
    crop_.RKY = c.RKY;
    totals_.SEASON_ETA = c.ETa;
    seasonEndResults(rt_, inputs(), tables_, context(31), {req_, totals_, lines_, QUEBRA_, CAUDA0_});
    EXPECT_NEAR(QUEBRA_, c.QUEBRA, 2e-6f) << c.RKY << " " << c.ETa;
  }
  Lines lossLines;
  for (const std::string& l : report())
    if (l.find("Ky*(1-ETc/ETm)") != std::string::npos) lossLines.push_back(l);
  EXPECT_EQ(lossLines, (Lines{cases[3].line, cases[4].line, cases[5].line, cases[6].line}));
}

TEST_F(SeasonEndTest, QuietPassKeepsResultsAndWritesNothing) {
  crop_.RKY = 0.8f;
  SeasonEndInputs in = inputs();
  in.peak.CAUDAL = 4.0f;
  tables_.SOMM(1) = 30.0f;
  run(in, context(31, 1, 1));
  EXPECT_EQ(report(), Lines{});
  EXPECT_NEAR(QUEBRA_, 0.08f, 1e-6f);
  EXPECT_FLOAT_EQ(req_.CONSUM(1, 37), 4.0f * 0.11574f);
  EXPECT_EQ(req_.CONSUM(1, 38), 30.0f);
  EXPECT_EQ(lines_.NPERL, 0);  // the lines are left as they were
}

// Two crops of a year with peak flows of 0.60 and 0.45 l/s/ha.
TEST_F(SeasonEndTest, YearKeepsTheLargestPeakFlow) {
  SeasonEndInputs in = inputs();
  in.peak.CAUDAL = 0.60f / 0.11574f;
  seasonEndResults(rt_, in, tables_, context(31), {req_, totals_, lines_, QUEBRA_, CAUDA0_});
  in.peak.CAUDAL = 0.45f / 0.11574f;
  seasonEndResults(rt_, in, tables_, context(31, 1, 0, 2), {req_, totals_, lines_, QUEBRA_, CAUDA0_});
  EXPECT_NEAR(CAUDA0_, 0.60f, 1e-6f);
  EXPECT_EQ(req_.CONSUM(1, 37), CAUDA0_);
}

// Scheme 6, one irrigation of 50 mm on day 200 (19 July, second ten-day
// period of July), season end 260, NATEFI 10: 50 mm / (260 - 10 - 200) days
// = 1 mm/day = 0.11574 l/s/ha.
TEST_F(SeasonEndTest, SingleIrrigationSpreadToTheEndOfIrrigation) {
  SeasonEndInputs in = inputs();
  in.NREGTOT = 1;
  in.NATEFI = 10;
  in.DOTVOL = 1.0f;
  in.peak.CAUDAL = 7.0f;  // replaced
  in.peak.REGANT = 200.0f;
  in.peak.IPONT2 = 200;
  tables_.SOMT = 50.0f;
  req_.CONSUM(1, 20) = 50.0f;
  const Lines got = run(in, context(1, 6));
  EXPECT_NEAR(CAUDA0_, 0.11574f, 1e-6f);
  const Lines peak(got.end() - 14, got.end());
  EXPECT_EQ(peak, (Lines{"", "", kPeakTitle, "",
                         "        Caudal fictício contínuo = 0.116 l/s/ha ( 1.00 mm/dia)", "",
                         "        calculado para o 2º decendio do mês  7", "", "", kPeakTitle, "",
                         " Caudal fictício contínuo = 0.116 l/s/ha  ( 1.00 mm/dia)",
                         " Como só existe uma rega, o cálculo é feito com b ase no intervlo",
                         " entre o dia da rega e o final do período de rega."}));
}

// Peak rate 4 mm/day between the irrigations of 9 July (190.5) and 19 July
// (200.5). The ten-day requirements: July's first period 30 mm (3 mm/day),
// second 40 mm (4 mm/day), third 44 mm over 11 days (4 mm/day, a tie).
struct PeakCase {
  const char* name;
  int32_t MENUGR;
  float DOTVOL;
  bool lines;
};

TEST_F(SeasonEndTest, PeakLinesOnlyForADayOfWater) {
  const PeakCase cases[] = {
      {"scheme 2, rule 4", 2, 0.9f, true},
      {"scheme 2, fixed depth of 1.5 mm", 2, 1.5f, true},
      {"scheme 2, fixed depth of 2 mm", 2, 2.0f, false},
      {"scheme 1", 1, 0.9f, false},
  };
  for (const PeakCase& c : cases) {
    SCOPED_TRACE(c.name);
    SEASON_REQUIREMENTS req;
    req.CONSUM(1, 19) = 30.0f;
    req.CONSUM(1, 20) = 40.0f;
    req.CONSUM(1, 21) = 44.0f;
    SeasonEndInputs in = inputs();
    in.NREGTOT = 5;
    in.DOTVOL = c.DOTVOL;
    in.peak.CAUDAL = 4.0f;
    in.peak.IPONT1 = 190;
    in.peak.IPONT2 = 200;
    in.peak.RPONT1 = 190.5f;
    in.peak.RPONT2 = 200.5f;
    CAUDA0_ = 0.0f;
    // A monthly run: no closing registration of a daily table.
    seasonEndResults(rt_, in, tables_, context(1, c.MENUGR), {req, totals_, lines_, QUEBRA_, CAUDA0_});
    EXPECT_NEAR(req.CONSUM(1, 37), 4.0f * 0.11574f, 1e-6f);
  }
  Lines peakLines;
  for (const std::string& l : report())
    if (l.find("calculado") != std::string::npos || l.find("Caudal") != std::string::npos)
      peakLines.push_back(l);
  const Lines one = {"        Caudal fictício contínuo = 0.463 l/s/ha ( 4.00 mm/dia)",
                     "        calculado para o 2º decendio do mês  7",
                     "        Caudal fictício contínuo = 0.463 l/s/ha  ( 4.00 mm/dia)",
                     "        calculado para a rega de  9/ 7 e para um intervalo de  10.0 dias"};
  Lines expected = one;
  expected.insert(expected.end(), one.begin(), one.end());
  EXPECT_EQ(peakLines, expected);
}

TEST_F(SeasonEndTest, PeakTenDayPeriodKeepsTheEarlierOnTies) {
  req_.CONSUM(1, 20) = 40.0f;
  req_.CONSUM(1, 21) = 44.0f;
  float rate = 0.0f;
  EXPECT_EQ(peakTenDayPeriod(req_, 1, cal_, 15, 26, rate), 20);
  EXPECT_FLOAT_EQ(rate, 4.0f);
  SEASON_REQUIREMENTS none;
  EXPECT_EQ(peakTenDayPeriod(none, 1, cal_, 15, 26, rate), 15);
  EXPECT_EQ(rate, 0.0f);
}

TEST_F(SeasonEndTest, GivenCalendarTitleOnTheScreen) {
  announceGivenIrrigations(rt_, 3, 16);
  EXPECT_FALSE(frame_.showsText(kScreenWindow, "CARACTERISTICAS DA REGA:"));
  announceGivenIrrigations(rt_, 1, 13);
  EXPECT_FALSE(frame_.showsText(kScreenWindow, "CARACTERISTICAS DA REGA:"));
  announceGivenIrrigations(rt_, 3, 13);
  EXPECT_TRUE(frame_.showsText(kScreenWindow, "CARACTERISTICAS DA REGA:"));
}

// A kind-2 soil of one layer: field capacity 30 %, wilting point 10 %, so
// 0.5 m hold 100 mm of available water.
TEST_F(SeasonEndTest, MoistureOfTheLines) {
  soil_.IDADSO = 2;
  soil_.CC(1) = 30.0f;
  soil_.CE(1) = 10.0f;
  crop_.RENDOP(1) = 40.0f;
  const LineMoisture full = lineMoisture(soil_, crop_, 0.5f, 100.0f, 50.0f);
  EXPECT_NEAR(full.DESCC, 30.0f, 1e-4f);
  EXPECT_NEAR(full.DESHLRFU, 20.0f, 1e-4f);
  EXPECT_NEAR(full.DESCE, 10.0f, 1e-4f);
  // No roots yet: the top layer's moisture, the limit at 1 - p = 0.6 of the way.
  const LineMoisture rootless = lineMoisture(soil_, crop_, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(rootless.DESCC, 30.0f);
  EXPECT_NEAR(rootless.DESHLRFU, 22.0f, 1e-5f);
  EXPECT_EQ(rootless.DESCE, 10.0f);
}

// Roots grow over the first interval only (0 to 0.5 m) of four stage dates:
// the season loop made lines 1 and 2; the stage dates 3 and 4 follow.
TEST_F(SeasonEndTest, LinesOfTheStageDatesAfterTheRootGrowth) {
  soil_.IDADSO = 2;
  soil_.CC(1) = 30.0f;
  soil_.CE(1) = 10.0f;
  crop_.NFASE = 4;
  crop_.JULAN(4) = 280;
  crop_.PROFRA(1) = 0.0f;
  crop_.PROFRA(4) = 1.5f;  // deeper than the soil: PROFLI 1 m
  limits_.RUTIL(4) = 200.0f;
  limits_.RFUTIL(4) = 100.0f;
  crop_.PROFRA(3) = 0.5f;
  despro_(1) = 0.0f;
  despro_(2) = 0.5f;
  lines_.DESRU(2) = 100.0f;
  lines_.DESRFU(2) = 50.0f;
  completePeriodLines(lines_, 2, events_, despro_, crop_, soil_, limits_, 1.0f);
  // Intervals 1 and 3 grow: NG = 2, so only stage date 4 is added.
  EXPECT_EQ(lines_.NPERL, 3);
  EXPECT_EQ(lines_.NPERIODOS(1), 150);
  EXPECT_EQ(lines_.NPERIODOS(2), 200);
  EXPECT_EQ(lines_.NPERIODOS(3), 280);
  EXPECT_EQ(lines_.DESRU(3), 200.0f);
  EXPECT_EQ(lines_.DESCC(1), 30.0f);
  EXPECT_NEAR(lines_.DESHLRFU(1), 20.0f, 1e-5f);  // 10 + (1 - 0.5) x (30 - 10)
  EXPECT_NEAR(lines_.DESCC(2), 30.0f, 1e-4f);
  EXPECT_NEAR(lines_.DESCC(3), 30.0f, 1e-4f);  // 200 mm over 1 m
  EXPECT_NEAR(lines_.DESHLRFU(3), 20.0f, 1e-4f);
}

}  // namespace
}  // namespace zorval

// The search of scheme 4's dates on a loss of the test's own: the order of
// the candidates, the walk of the first irrigation, ties, the questions and
// the screens, without running a season.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "balance/calendar_search.h"
#include "common/calendar.h"
#include "common/runtime.h"
#include "frame/script/script_frame.h"

namespace zorval {
namespace {

// Keeps what a window showed just before each clearing, so that a screen
// cleared straight after it is written can still be read.
class KeepingFrame : public ScriptFrame {
 public:
  void clearScreen(bool textAreaOnly) override {
    if (isWindowOpen(activeWindow())) shown.push_back(screenLines(activeWindow()));
    ScriptFrame::clearScreen(textAreaOnly);
  }
  std::vector<std::vector<std::string>> shown;
};

using Dates = std::vector<int32_t>;

class CalendarSearch : public ::testing::Test {
 protected:
  void SetUp() override { MUDREF(1, cal_, 2001); }  // day numbers are days of 2001

  IRRIGATION_CALENDAR calendar(const Dates& dates, float depth = 40.0f) const {
    IRRIGATION_CALENDAR c;
    c.NREGPR = static_cast<int32_t>(dates.size());
    for (std::size_t i = 0; i < dates.size(); ++i) {
      c.NDREGA(static_cast<int32_t>(i) + 1) = dates[i];
      c.VOLUME(static_cast<int32_t>(i) + 1) = depth;
    }
    return c;
  }

  // Runs the search with `loss` of each calendar (default for those not
  // listed); records every pass. Each pass takes `secondsAPass` on the
  // test's clock, which stands still otherwise; `seen` is told each pass
  // before it is judged.
  CalendarSearchResult search(IRRIGATION_CALENDAR& work, int32_t lastStage, int32_t NATEFI,
                              const std::map<Dates, float>& loss, float otherwise = 0.5f,
                              double secondsAPass = 0.0, const std::function<void()>& seen = {}) {
    const CalendarPass pass = [&](const IRRIGATION_CALENDAR& c) {
      Dates d;
      for (int32_t i = 1; i <= c.NREGPR; ++i) d.push_back(c.NDREGA(i));
      passes_.push_back(d);
      if (seen) seen();
      now_ += secondsAPass;
      const auto it = loss.find(d);
      return it == loss.end() ? otherwise : it->second;
    };
    SearchPacing pacing;
    pacing.clock = [this] { return now_; };
    return searchIrrigationDates(rt_, work, cal_, lastStage, NATEFI, pass, pacing);
  }

  std::string row(int r) const { return frame_.rowText(frame_.activeWindow(), r); }

  KeepingFrame frame_;
  Runtime rt_{frame_};
  CALENDAR_TABLES cal_;
  std::vector<Dates> passes_;
  double now_ = 0.0;
};

// Two irrigations 10 days apart from day 100, slack 3: irrigation 2 goes to
// 111, 112, 113; irrigation 1 starts where the last pass that did not rise
// left it and moves on while the interval holds. A rise ends the candidate.
TEST_F(CalendarSearch, TwoIrrigationsWalkInOrderAndTiesGoToTheLaterPass) {
  IRRIGATION_CALENDAR work = calendar({100, 110});
  const std::map<Dates, float> loss{{{100, 111}, 0.03f}, {{101, 111}, 0.02f}, {{101, 112}, 0.0f},
                                    {{102, 112}, 0.01f}, {{101, 113}, 0.0f},  {{102, 113}, 0.03f}};
  const CalendarSearchResult r = search(work, 200, 87, loss);
  const std::vector<Dates> expected{{100, 111}, {101, 111}, {101, 112}, {102, 112}, {101, 113}, {102, 113}};
  EXPECT_EQ(passes_, expected);
  EXPECT_EQ(r.passes, 6);
  EXPECT_EQ(r.NDOPTI(1), 101);
  EXPECT_EQ(r.NDOPTI(2), 113);
  EXPECT_FLOAT_EQ(r.loss, 0.0f);
  // The pass counter on row 1, as the last table cleared it.
  ASSERT_FALSE(frame_.shown.empty());
  EXPECT_EQ(frame_.shown.back().at(0), "Numero total de combinações =>              6");
}

// Ky = 0: every pass ties, no loss rises, the last calendar tried is chosen.
TEST_F(CalendarSearch, EqualLossesChooseTheLastCalendarTried) {
  IRRIGATION_CALENDAR work = calendar({100, 110});
  const CalendarSearchResult r = search(work, 200, 87, {}, 0.0f);
  const std::vector<Dates> expected{{100, 111}, {101, 111}, {101, 112}, {102, 112}, {102, 113}, {103, 113}};
  EXPECT_EQ(passes_, expected);
  EXPECT_EQ(r.NDOPTI(1), 103);
  EXPECT_EQ(r.NDOPTI(2), 113);
}

// Three irrigations: level 1 places the third, level 2 the second, never
// further from its place than the third.
TEST_F(CalendarSearch, ThreeIrrigationsKeepTheirOrder) {
  IRRIGATION_CALENDAR work = calendar({100, 105, 110});
  search(work, 200, 88, {}, 0.0f);  // slack 2
  // k1 = 1: (k2 = 1); k1 = 2: k2 = 1, 2. The first walks from its kept start.
  const std::vector<Dates> expected{{100, 106, 111}, {101, 106, 111}, {101, 106, 112}, {101, 107, 112},
                                    {102, 107, 112}};
  EXPECT_EQ(passes_, expected);
}

// One irrigation: every day up to the last allowed one, the later day on a
// tie; the question at every fifth rise, search-on counting again.
TEST_F(CalendarSearch, OneIrrigationWalksToTheLastAllowedDay) {
  IRRIGATION_CALENDAR work = calendar({100});
  // Losses fall to day 103 and rise after it; 103 and 110 tie.
  std::map<Dates, float> loss;
  const float values[] = {0.30f, 0.20f, 0.10f, 0.05f, 0.06f, 0.07f, 0.08f, 0.09f, 0.11f, 0.12f, 0.05f, 0.2f};
  for (int32_t d = 0; d < 12; ++d) loss[{100 + d}] = values[d];
  for (int i = 0; i < 3; ++i) frame_.clickText("<procurar novo mínimo>");
  const CalendarSearchResult r = search(work, 121, 10, loss);  // days 100 .. 111
  ASSERT_EQ(passes_.size(), 12u);
  EXPECT_EQ(passes_.back(), Dates{111});
  EXPECT_EQ(r.NDOPTI(1), 110);
  EXPECT_FLOAT_EQ(r.loss, 0.05f);
  // Five rises (104 .. 108) ask once; after search-on, 109 and 111 rise again.
  EXPECT_EQ(frame_.pendingEvents(), 2u);
  // One irrigation shows no table: the counter stays, red on row 1.
  EXPECT_EQ(row(1), "Numero total de combinações =>             12");
  EXPECT_EQ(frame_.textColorAt(frame_.activeWindow(), 1, 1), kRed);
  EXPECT_EQ(row(25), "clik em <procurar novo mínimo> ou em <solução encontrada>");
}

TEST_F(CalendarSearch, SolutionFoundAtTheFifthRiseKeepsTheBestSoFar) {
  IRRIGATION_CALENDAR work = calendar({100});
  std::map<Dates, float> loss;
  const float values[] = {0.30f, 0.20f, 0.10f, 0.05f, 0.06f, 0.07f, 0.08f, 0.09f, 0.10f};
  for (int32_t d = 0; d < 9; ++d) loss[{100 + d}] = values[d];
  frame_.clickText("<solução encontrada>");
  const CalendarSearchResult r = search(work, 140, 10, loss);
  ASSERT_EQ(passes_.size(), 9u);  // the fifth rise is day 108
  EXPECT_EQ(r.NDOPTI(1), 103);
  EXPECT_EQ(frame_.pendingEvents(), 0u);
}

TEST_F(CalendarSearch, TheQuestionOfSeveralIrrigationsAndItsScreen) {
  // Each value of k1 ends above the best loss of the first: the fifth such
  // value asks, with the text of several irrigations.
  IRRIGATION_CALENDAR work = calendar({100, 110});
  std::map<Dates, float> loss;
  for (int32_t d2 = 111; d2 <= 130; ++d2)
    for (int32_t d1 = 100; d1 <= 130; ++d1) loss[{d1, d2}] = 0.01f * static_cast<float>(d2 - 110);
  frame_.push({ScriptEvent::Expect, 0, 0, "Foi encontrado um mínimo. A quebra de produção ten tendência para subir"});
  frame_.push({ScriptEvent::Expect, 0, 0, "clik em <procurar novo mínimo> ou em <solução ennontrada>"});
  frame_.clickText("<solução ennontrada>");
  const CalendarSearchResult r = search(work, 200, 70, loss);  // slack 20
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  EXPECT_EQ(r.NDOPTI(2), 111);
  EXPECT_EQ(row(24), "Foi encontrado um mínimo. A quebra de produção ten tendência para subir");
  EXPECT_EQ(row(25), "clik em <procurar novo mínimo> ou em <solução ennontrada>");
  // The table of the five values before the question.
  EXPECT_EQ(row(3), "Posição das regas nas últimas iterações e quebra de produção (%) correspondente");
  EXPECT_EQ(frame_.textColorAt(frame_.activeWindow(), 3, 1), kRed);
  // Day 111 of 2001 is 21 April; the least of k1 = 1 is 1 %, and the best
  // calendar the later of its two ties.
  // An empty record after the title, then the lines from row 4.
  EXPECT_EQ(row(4), " (21/ 4)  QUEBRA =   1.000000   11/04   21/04");
  EXPECT_EQ(row(8), " (25/ 4)  QUEBRA =   5.000000   11/04   21/04");
  EXPECT_EQ(row(9), "");
}

TEST_F(CalendarSearch, TheTableKeepsNineteenLinesAndScrolls) {
  IRRIGATION_CALENDAR work = calendar({100, 110});
  search(work, 200, 70, {}, 0.0f);  // slack 20, never a rise
  // 20 values of k1: the line of k1 = 1 (21/4) scrolled away.
  EXPECT_EQ(row(4).substr(0, 9), " (22/ 4) ");
  EXPECT_EQ(row(22).substr(0, 9), " (10/ 5) ");
  EXPECT_EQ(row(23), "");
}

// A quarter of a second a pass: rows 1 and 2 are written after every fourth
// pass, with the count and the best calendar then (here the last tried, as
// every loss ties), and stay as they were in between.
TEST_F(CalendarSearch, ProgressIsShownAboutOnceASecond) {
  IRRIGATION_CALENDAR work = calendar({100});
  std::vector<std::string> counts, best;
  const CalendarSearchResult r = search(work, 130, 10, {}, 0.5f, 0.25, [&] {
    counts.push_back(row(1));
    best.push_back(row(2));
  });
  ASSERT_EQ(r.passes, 21);  // days 100 .. 120
  for (std::size_t k = 0; k < counts.size(); ++k) {
    SCOPED_TRACE("pass " + std::to_string(k + 1));
    const int shown = 4 * static_cast<int>(k / 4);
    if (shown == 0) {
      EXPECT_EQ(counts[k], "");
      EXPECT_EQ(best[k], "");
      continue;
    }
    char count[64];
    std::snprintf(count, sizeof count, "Numero total de combinações =>%15d", shown);
    EXPECT_EQ(counts[k], count);
    // Day 100 + shown - 1 of 2001: 10 April and on.
    const DayAndMonth d = dateOf(cal_, 100 + shown - 1);
    char line[64];
    std::snprintf(line, sizeof line, "Melhor: Q= 50.0000%% %02d/%02d", d.day, d.month);
    EXPECT_EQ(best[k], line);
  }
  // At the end the rows hold the whole search.
  EXPECT_EQ(row(1), "Numero total de combinações =>             21");
  EXPECT_EQ(row(2), "Melhor: Q= 50.0000% 30/04");
}

// One second a pass, every loss tying: two passes for each value of k1, the
// second irrigation on D1 + I + k1 and the first walking on behind it, so pass
// 30 tries 25/4 and 5/5. Before pass 31 the search asks, the best calendar so
// far (the last tried) above the buttons. "<solução ennontrada>" ends the
// search with it; "<procurar novo mínimo>" lets it run to its end (40 passes,
// less than another 30 s).
TEST_F(CalendarSearch, AsksAfterItsTimeWithTheBestCalendarSoFar) {
  struct Case {
    const char* answer;
    int passes;
    int32_t first, second;
  };
  for (const Case& c : {Case{"<solução ennontrada>", 30, 115, 125}, Case{"<procurar novo mínimo>", 40, 120, 130}}) {
    SCOPED_TRACE(c.answer);
    KeepingFrame frame;
    Runtime rt(frame);
    frame.expect("Numero total de combinações =>             30");
    frame.expect("Pesquisa em curso há mais de  30 s. Melhor calendário encontrado até agora:");
    frame.expect("Melhor: Q= 50.0000% 25/04 05/05");
    frame.expect("clik em <procurar novo mínimo> ou em <solução ennontrada>");
    frame.clickText(c.answer);
    IRRIGATION_CALENDAR work = calendar({100, 110});
    double now = 0.0;
    int passes = 0;
    const CalendarPass pass = [&](const IRRIGATION_CALENDAR&) {
      ++passes;
      now += 1.0;
      return 0.5f;
    };
    SearchPacing pacing;
    pacing.clock = [&] { return now; };
    const CalendarSearchResult r = searchIrrigationDates(rt, work, cal_, 200, 70, pass, pacing);  // slack 20
    EXPECT_EQ(frame.pendingEvents(), 0u);
    EXPECT_EQ(passes, c.passes);
    EXPECT_EQ(r.passes, c.passes);
    EXPECT_EQ(r.NDOPTI(1), c.first);
    EXPECT_EQ(r.NDOPTI(2), c.second);
    EXPECT_FLOAT_EQ(r.loss, 0.5f);
  }
}

// The question of a minimum starts the time again: one irrigation, one
// second a pass, the loss rising on days 101 to 105 (asked after pass 6, at
// 6 s) and falling below day 100's after them. The question after a time
// then comes 30 s after that answer, before pass 37, not before pass 31.
TEST_F(CalendarSearch, TheQuestionOfAMinimumStartsTheTimeAgain) {
  IRRIGATION_CALENDAR work = calendar({100});
  std::map<Dates, float> loss{{{100}, 0.1f}};
  for (int32_t d = 101; d <= 105; ++d) loss[{d}] = 0.2f;
  frame_.expect("Foi encontrado um mínimo. A quebra de produção ten tendência para subir");
  frame_.clickText("<procurar novo mínimo>");
  frame_.expect("Pesquisa em curso há mais de  30 s. Melhor calendário encontrado até agora:");
  frame_.clickText("<solução encontrada>");
  const CalendarSearchResult r = search(work, 200, 10, loss, 0.05f, 1.0);
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  EXPECT_EQ(r.passes, 36);
  EXPECT_EQ(r.NDOPTI(1), 135);  // the last of the tying days tried
  EXPECT_FLOAT_EQ(r.loss, 0.05f);
}

TEST_F(CalendarSearch, SevenIrrigationsUseTheCompactLine) {
  FArray<std::string, kMaxOptimisedIrrigations> dates;
  const char* shown[] = {"05/09", "09/12", "25/10", "01/01", "02/02", "03/03", "04/04"};
  for (int32_t j = 1; j <= 7; ++j) dates(j) = shown[j - 1];
  const std::string line = searchTableLine(7, 5, 9, 12.5f, dates);
  EXPECT_EQ(line.size(), 80u);
  EXPECT_EQ(line.substr(0, line.find_last_not_of(' ') + 1),
            "( 5/ 9) Q= 12.5000  05/09 09/12 25/10 01/01 02/02 03/03 04/04");
  // The dates of the table from day numbers: 5 September, 9 December, 25 October.
  const DayAndMonth a = dateOf(cal_, 248), b = dateOf(cal_, 343), c = dateOf(cal_, 298);
  EXPECT_EQ(a.day * 100 + a.month, 509);
  EXPECT_EQ(b.day * 100 + b.month, 912);
  EXPECT_EQ(c.day * 100 + c.month, 2510);
}

TEST_F(CalendarSearch, SevenIrrigationsOnTheScreen) {
  // 5 September .. : the dates of the best calendar show with leading zeros.
  IRRIGATION_CALENDAR work = calendar({248, 249, 250, 251, 252, 253, 254});
  search(work, 265, 10, {}, 0.0f);  // slack 1: one candidate
  EXPECT_EQ(row(4).substr(0, 20), "(12/ 9) Q=  0.0000  ");
  EXPECT_NE(row(4).find("06/09 07/09 08/09 09/09 10/09 11/09 12/09"), std::string::npos) << row(4);
}

TEST_F(CalendarSearch, NoSlackRunsTheUserCalendarOnce) {
  IRRIGATION_CALENDAR work = calendar({100, 110});
  const CalendarSearchResult r = search(work, 120, 10, {{{100, 110}, 0.25f}});
  EXPECT_EQ(passes_, (std::vector<Dates>{{100, 110}}));
  EXPECT_EQ(r.NDOPTI(1), 100);
  EXPECT_EQ(r.NDOPTI(2), 110);
  EXPECT_FLOAT_EQ(r.loss, 0.25f);
}

TEST_F(CalendarSearch, TheEndScreen) {
  IRRIGATION_CALENDAR work = calendar({248, 343});
  work.VOLUME(2) = 35.5f;
  showChosenCalendar(rt_, work, cal_, 0.123456f);
  ASSERT_FALSE(frame_.shown.empty());
  const std::vector<std::string>& s = frame_.shown.back();
  bool title = false, first = false, second = false, loss = false;
  for (const std::string& l : s) {
    if (l == "               CALENDARIO DE REGA DEPOIS DA OPTIMIZAÇÃO") title = true;
    if (l == "  1\xA6 rega ==>  5/ 9 ==>   40.0 mm") first = true;
    if (l == "  2\xA6 rega ==>  9/12 ==>   35.5 mm") second = true;
    if (l == " QUEBRA DE PRODUÇÃO :  12.346%") loss = true;
  }
  EXPECT_TRUE(title && first && second && loss) << ::testing::PrintToString(s);
}

}  // namespace
}  // namespace zorval

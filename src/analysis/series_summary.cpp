/*
 * Prints the tables of a series of years and copies most of their figures, TAB-separated, to the
 * series needs file when that is open. A short-lived SeriesSummary takes the caller's window,
 * requirements and month names by reference and passes over the rows one year at a time, gathering
 * sums in its work record. With more than one row in the window, those sums then become the mean
 * year, which also goes back into the requirements, and the peak flows and season totals are
 * sorted into frequency rows. The needs file is closed last, because every earlier step may add to
 * it. CABECA keeps no state and can be called on its own.
 */
#include "analysis/series_summary.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/ordemd.h"
#include "common/calendar.h"
#include "common/io_items.h"
#include "common/run_units.h"
#include "common/screen.h"
#include "common/units.h"

namespace zorval {

namespace {

// 1 mm/day of irrigation requirement is 0.11574 l/s/ha.
constexpr float kLitresPerSecondHaPerMmDay = 0.11574f;

// Frequency rows on one screen page.
constexpr int32_t kRowsPerPage = 16;
// Year blocks on one screen page, under the month heading.
constexpr int32_t kYearsPerScreen = 3;

const std::string kRulePiece = "------";
// The cell of a ten-day period outside the season.
const std::string kOutOfSeason = "    - ";
const std::string kTab = "\t";

constexpr const char* kSeriesHeading =
    "(1X, 'NECESSIDADES DECENDIAIS E MENSAIS (mm) PARA A SÉRIE ', I4, '/', I4, /)";
constexpr const char* kYearHeading = "(1X, 'NECESSIDADES DECENDIAIS E MENSAIS (mm) ')";
constexpr const char* kFirstYearLine = "(1X, I4)";
constexpr const char* kNextYearLine = "(/, /, 1X, I4)";
// The label takes 8 columns, as do the blanks before the month names in CABECA, so each 6-wide
// cell falls under its month. The cells are text (A6) because a line can mix numbers with the
// out-of-season dash.
constexpr const char* kCellLine = "(1X, I1, 'º dec.', 12A6)";
constexpr const char* kMonthLine = "(1X, 'Mensal ', 12F6.1)";
constexpr const char* kSevenEmptyLines = "(/, /, /, /, /, /)";
constexpr const char* kMeanHeading = "(1X, 'NECESSIDADES DECENDIAIS E MENSAIS (mm) EM ANO MÉDIO ', /)";
constexpr const char* kMeanLine = "(1X, I1, 'º dec.', 12F6.1)";
constexpr const char* kMeanAnnual = "(1X, 'Consumo médio anual =', F6.1, ' mm')";
constexpr const char* kFrequencyTitles =
    "(1X, '                 ANALISE FREQUENCIAL ', /, 1X, "
    "'    SÉRIES DAS NECESSIDADES ANUAIS E DO CAUDAL DE PONTA ')";
constexpr const char* kFrequencyTableHeading =
    "(/, /, 1X, '------------------------------------------- ----------------------', /, 1X, "
    "' FREQUENCIA  |NECESSIDADES NO PERÍODO DE PONTA | NECESSIDADES ANUAIS', /, 1X, "
    "'             |         Caudal           Ano    |    Consumo    Ano ', /, 1X, "
    "'    (%)      |   (l/s/ha)  (mm/dia)            |      (mm)        ', /, 1X, "
    "'------------------------------------------------------------------')";
constexpr const char* kFrequencyRow = "(1X, F8.1, 5X, '|', 1X, F8.2, 1X, F8.1, 7X, I4, 4X, '|', 3X, F8.2, 3X, I4)";

// The series needs file, TAB-separated.
constexpr const char* kNeedsTitle = "('NECESSIDADES DECENDIAIS DE REGA')";
constexpr const char* kNeedsMonths = "(A1, 12(A3, A1))";
constexpr const char* kNeedsCellLine = "(1X, I1, 'º dec.', 12(A1, A6))";
constexpr const char* kNeedsMeanLabel = "(1X, 'Ano médio', A1)";
constexpr const char* kNeedsMeanLine = "(1X, I1, 'º dec.', 12(A1, F6.1))";
constexpr const char* kNeedsMeanMonths = "(1X, 'Mensal', A1, 13(F6.1, A1))";
constexpr const char* kNeedsTwoTabs = "(A1, A1)";
constexpr const char* kNeedsFrequencyTitle = "('ANÁLISE FREQUENCIAL DAS NECESSIDADES DE REGA')";
constexpr const char* kNeedsFrequencyNames =
    "('Frequência', A1, 'Caudal fictício contínuo', A1, A1, A1, 'Necessidades anuais')";
constexpr const char* kNeedsFrequencyUnits = "('(%)', A1, '(l/s/ha)', A1, '(mm/dia)', A1, 'ano', A1, '(mm)', A1, 'ano')";
constexpr const char* kNeedsFrequencyRow = "(F8.1, A1, F8.2, A1, F8.2, A1, I4, A1, F8.2, A1, I4)";

constexpr const char* kNotWritten = "(1X, 'ERRO ! Não foi possível escrever o ficheiro: ', A)";

// The working values of one call.
struct SeriesWork {
  FArray<float, 36> SOMD{};    // per period: the sum over the years in season, then their mean
  FArray<int32_t, 36> NUM{};   // per period: the years that had it in season
  FArray<float, kSortedSeriesSize> CAUDAL{};
  FArray<float, kSortedSeriesSize> ANUAL{};
  // After ORDEMD, place i holds the position, among the years run, of the i-th smallest value;
  // yearOf turns it into a calendar year.
  FArray<int32_t, kSortedSeriesSize> IPONTC{};
  FArray<int32_t, kSortedSeriesSize> IPONTA{};
  float annualMean = 0.0f;     // mean annual consumption, mm
};

// Holds the state of one RESSEQ call. The order of steps in run() matters: year() fills the sums
// that meanYear() divides in place, so each may happen only once per object.
class SeriesSummary {
 public:
  SeriesSummary(Runtime& rt, const SERIES_WINDOW& w, SEASON_REQUIREMENTS& req, const FArray<std::string, 12>& MES,
                int32_t ISAI, FArray<float, 12>& SOMM)
      : rt_(rt), w_(w), req_(req), MES_(MES), SOMM_(SOMM), toScreen_(ISAI == kSummaryToScreen),
        out_(toScreen_ ? kScreenUnit : kResultsReportUnit), N_(w.IFANO - w.IIANO + 1) {
    // First and last ten-day positions of the season, both inclusive, in the same numbering as the
    // columns of CONSUM.
    firstPeriod_ = tenDayIndex(w.NC11, DECDEF(w.IDI1));
    lastPeriod_ = tenDayIndex(w.NC2, DECDEF(w.IDIF));
    needsWanted_ = N_ > 1 && !toScreen_;
    // Taken once, so the whole call either writes the needs file or leaves it out; closeNeeds()
    // uses the same flag to tell whether there is a file to close.
    needsOpen_ = needsWanted_ && rt.units.isOpen(kSeriesNeedsUnit);
  }

  void run(const std::string& seriesFileName) {
    heading();
    // Later steps set only places NC11 to NC2, so this is what leaves 0 in the months outside the
    // window.
    SOMM_.fill(0.0f);
    for (int32_t i = 1; i <= N_; ++i)
      if (ran(i)) year(i);
    // N_ counts the rows of the window, those left out included. A window of three years of which
    // one ran still gets its mean year and a frequency table, with a single row at 50 %.
    if (N_ > 1) {
      meanYear();
      frequencies();
    }
    if (needsWanted_) closeNeeds(seriesFileName);
  }

 private:
  int32_t destination() const { return toScreen_ ? kSummaryToScreen : kSummaryToReport; }

  void heading() {
    if (N_ > 1) {
      rt_.units.write(out_, kSeriesHeading, w_.IIANO, w_.IFANO);
    } else {
      rt_.units.write(out_, kYearHeading);
    }
    CABECA(rt_, kRulePiece, MES_, w_.NC11, w_.NC2, destination());
  }

  // The series needs file is written only when it is open: a file the caller
  // could not create is named on the screen at the end, after the report.
  template <typename... T>
  void needs(std::string_view layout, const T&... items) {
    if (needsOpen_) rt_.units.write(kSeriesNeedsUnit, layout, items...);
  }
  void needsItems(std::string_view layout, const std::vector<OutItem>& items) {
    if (needsOpen_) rt_.units.writeItems(kSeriesNeedsUnit, layout, items);
  }

  bool inSeason(int32_t c) const { return c >= firstPeriod_ && c <= lastPeriod_; }

  // Whether row i holds a year run (not one left out).
  bool ran(int32_t i) const {
    return std::find(w_.rowsLeftOut.begin(), w_.rowsLeftOut.end(), i) == w_.rowsLeftOut.end();
  }

  void year(int32_t i) {
    const int32_t IANO = w_.IIANO + i - 1;
    // A flag rather than a test for i == 1, since row 1 may be among the rows left out. The title
    // then comes with the first year that ran.
    if (!titled_) {
      titled_ = true;
      needs(kNeedsTitle);
      needs(kNeedsMonths, kTab, monthNamesWithTabs());
    }
    if (toScreen_ && i > 1 && (i - 1) % kYearsPerScreen == 0) {
      // A screen holds a few years under their month heading.
      ENTER(rt_);
      SALTA(rt_);
      CABECA(rt_, kRulePiece, MES_, w_.NC11, w_.NC2, destination());
    }
    rt_.units.write(out_, i > 1 ? kNextYearLine : kFirstYearLine, IANO);
    needs(kFirstYearLine, IANO);

    // Sums start again for each year; with a single year they stay as the caller's result,
    // otherwise meanYear() overwrites them.
    for (int32_t m = w_.NC11; m <= w_.NC2; ++m) SOMM_(m) = 0.0f;
    for (int32_t d = 1; d <= kTenDaysPerMonth; ++d) {
      std::vector<std::string> cells;
      std::vector<std::string> tabbedCells;
      for (int32_t m = w_.NC11; m <= w_.NC2; ++m) {
        const int32_t c = tenDayIndex(m, d);
        const float value = req_.CONSUM(i, c);
        std::string cell = kOutOfSeason;
        if (inSeason(c)) {
          rt_.units.formatTo(cell, "(F6.1)", value);
          // Only periods in season enter the sum and its count, so the later mean is over the
          // years that had the period in season.
          work_.SOMD(c) += value;
          work_.NUM(c) += 1;
        }
        // Out of season too: the month's sum holds all three of its periods.
        SOMM_(m) += value;
        tabbedCells.push_back(kTab);
        // The tabbed copy is taken before the next line moves the cell's text away.
        tabbedCells.push_back(cell);
        cells.push_back(std::move(cell));
      }
      rt_.units.write(out_, kCellLine, d, cells);
      needs(kNeedsCellLine, d, tabbedCells);
    }
    // Goes to the report or screen only: the needs file gets a year's ten-day cells but not its
    // monthly sums.
    rt_.units.write(out_, kMonthLine, slice(SOMM_, w_.NC11, w_.NC2));
  }

  std::vector<std::string> monthNamesWithTabs() const {
    std::vector<std::string> names;
    for (int32_t m = w_.NC11; m <= w_.NC2; ++m) {
      names.push_back(MES_(m));
      names.push_back(kTab);
    }
    return names;
  }

  // Turns the sums of SOMD into means in place, stores them in row N + 1 of CONSUM, which must
  // exist, and adds them up by month and for the year. In-season values of 10, 20 and 30 mm over
  // three years give a mean of 20 mm.
  void meanYear() {
    const int32_t meanRow = N_ + 1;
    float monthSum = 0.0f;
    int32_t m = w_.NC11;
    work_.annualMean = 0.0f;
    for (int32_t c = tenDayIndex(w_.NC11, 1); c <= tenDayIndex(w_.NC2, kTenDaysPerMonth); ++c) {
      // A period that no year had in season has the mean 0.0, written as a number.
      work_.SOMD(c) = work_.NUM(c) >= 1 ? work_.SOMD(c) / static_cast<float>(work_.NUM(c)) : 0.0f;
      req_.CONSUM(meanRow, c) = work_.SOMD(c);
      monthSum += work_.SOMD(c);
      // A month closes at its third period. This relies on the periods being numbered without
      // gaps, with each month's third on a multiple of three.
      if (c % kTenDaysPerMonth == 0) {
        SOMM_(m) = monthSum;
        work_.annualMean += monthSum;
        monthSum = 0.0f;
        ++m;
      }
    }

    rt_.units.write(out_, kSevenEmptyLines);
    rt_.units.write(out_, kMeanHeading);
    CABECA(rt_, kRulePiece, MES_, w_.NC11, w_.NC2, destination());
    rt_.units.writeRecord(out_, "");
    needs(kNeedsMeanLabel, kTab);
    for (int32_t d = 1; d <= kTenDaysPerMonth; ++d) {
      std::vector<float> means;
      std::vector<OutItem> tabbed{OutItem(d)};
      for (int32_t mm = w_.NC11; mm <= w_.NC2; ++mm) means.push_back(work_.SOMD(tenDayIndex(mm, d)));
      for (const float& v : means) {
        tabbed.emplace_back(kTab);
        tabbed.emplace_back(v);
      }
      rt_.units.write(out_, kMeanLine, d, means);
      needsItems(kNeedsMeanLine, tabbed);
    }
    rt_.units.writeRecord(out_, "");
    rt_.units.write(out_, kMonthLine, slice(SOMM_, w_.NC11, w_.NC2));
    rt_.units.write(out_, kMeanAnnual, work_.annualMean);

    std::vector<OutItem> monthly{OutItem(kTab)};
    for (int32_t mm = w_.NC11; mm <= w_.NC2; ++mm) {
      monthly.emplace_back(SOMM_(mm));
      monthly.emplace_back(kTab);
    }
    // The annual mean follows the last month directly, so its column depends on the window: with
    // four months it is the fifth value. The layout's 13 pairs allow for twelve months and this
    // one.
    monthly.emplace_back(work_.annualMean);
    needsItems(kNeedsMeanMonths, monthly);
    needs(kNeedsTwoTabs, kTab, kTab);
  }

  void frequencies() {
    // Over the years run: rows[k - 1] is the row of the k-th of them.
    std::vector<int32_t> rows;
    for (int32_t i = 1; i <= N_; ++i)
      if (ran(i)) rows.push_back(i);
    const auto n = static_cast<int32_t>(rows.size());
    // The values are packed without gaps, so that rows of years that did not run cannot enter the
    // sort as small values. n must not exceed kSortedSeriesSize.
    for (int32_t k = 1; k <= n; ++k) {
      work_.CAUDAL(k) = req_.CONSUM(rows[static_cast<std::size_t>(k - 1)], kPeakFlowColumn);
      work_.ANUAL(k) = req_.CONSUM(rows[static_cast<std::size_t>(k - 1)], kSeasonTotalColumn);
    }
    // Each series is sorted on its own: a row pairs the i-th smallest flow
    // with the i-th smallest season requirement, each with its own year.
    ORDEMD(n, work_.CAUDAL, work_.IPONTC);
    ORDEMD(n, work_.ANUAL, work_.IPONTA);
    // With IIANO = 1990 and row 2 left out, rows is {1, 3, 4}; position 2 is row 3, hence 1992.
    auto yearOf = [&](int32_t k) { return w_.IIANO + rows[static_cast<std::size_t>(k - 1)] - 1; };

    rt_.units.writeRecord(kScreenUnit, "");
    if (toScreen_) ENTER(rt_);
    SALTA(rt_);

    rt_.units.write(out_, kSevenEmptyLines);
    rt_.units.write(out_, kFrequencyTitles);
    rt_.units.write(out_, kFrequencyTableHeading);
    needs(kNeedsFrequencyTitle);
    needs(kNeedsFrequencyNames, kTab, kTab, kTab, kTab);
    needs(kNeedsFrequencyUnits, kTab, kTab, kTab, kTab, kTab);

    for (int32_t i = 1; i <= n; ++i) {
      // Weibull plotting position: the non-exceedance frequency, in %, of
      // the i-th smallest of the n values of the years run.
      const float F = 100.0f * static_cast<float>(i) / static_cast<float>(n + 1);
      const float flow = work_.CAUDAL(i);
      // The peak flow is held in l/s/ha; 0.58 l/s/ha comes out as about 5.0 mm/day.
      const float flowMmDay = flow / kLitresPerSecondHaPerMmDay;
      const int32_t flowYear = yearOf(work_.IPONTC(i));
      const float annual = work_.ANUAL(i);
      const int32_t annualYear = yearOf(work_.IPONTA(i));
      rt_.units.write(out_, kFrequencyRow, F, flow, flowMmDay, flowYear, annual, annualYear);
      needs(kNeedsFrequencyRow, F, kTab, flow, kTab, flowMmDay, kTab, flowYear, kTab, annual, kTab, annualYear);
      // The test i < n avoids a break with nothing after it: 16 rows give none, 17 give one after
      // row 16. On the screen the heading is written again; in the report the table goes on
      // without it.
      if (i % kRowsPerPage == 0 && i < n) {
        if (toScreen_) ENTER(rt_);
        SALTA(rt_);
        if (toScreen_) rt_.units.write(out_, kFrequencyTableHeading);
      }
    }
  }

  // Reached with or without an open file, so that a needs file that was wanted but never opened is
  // still named on the screen. For a staged file nothing is reported here.
  void closeNeeds(const std::string& seriesFileName) {
    bool written = needsOpen_;
    std::string name = seriesFileName;
    if (needsOpen_) {
      // A staged file is put in place by the caller, with the run's other files.
      if (rt_.units.isStaged(kSeriesNeedsUnit)) return;
      if (name.empty()) name = rt_.units.fileOfUnit(kSeriesNeedsUnit);
      // The status of the close decides whether the file counts as written.
      written = rt_.units.close(kSeriesNeedsUnit) == IoStatus::Ok;
    }
    if (!written) rt_.units.write(kScreenUnit, kNotWritten, name);
  }

  Runtime& rt_;
  const SERIES_WINDOW& w_;
  SEASON_REQUIREMENTS& req_;
  const FArray<std::string, 12>& MES_;
  FArray<float, 12>& SOMM_;
  // Must stay declared before out_: members are initialised in the order of declaration, and out_
  // is chosen from this one.
  bool toScreen_;
  int32_t out_;
  int32_t N_;
  int32_t firstPeriod_ = 0;
  int32_t lastPeriod_ = 0;
  bool needsWanted_ = false;
  bool needsOpen_ = false;
  bool titled_ = false;  // the needs file's title and months are written
  SeriesWork work_;
};

}  // namespace

void RESSEQ(Runtime& rt, const SERIES_WINDOW& window, SEASON_REQUIREMENTS& requirements,
            const FArray<std::string, 12>& MES, int32_t ISAI, FArray<float, 12>& SOMM,
            const std::string& seriesFileName) {
  SeriesSummary(rt, window, requirements, MES, ISAI, SOMM).run(seriesFileName);
}

// The month names take 3 blanks and 3 letters each, the same 6 columns as one piece of the rule
// and one value of the tables.
void CABECA(Runtime& rt, const std::string& TRACOS, const FArray<std::string, 12>& MES, int32_t firstMonth,
            int32_t lastMonth, int32_t destination) {
  const int32_t unit = destination != kSummaryToScreen ? kResultsReportUnit : kScreenUnit;
  std::vector<std::string> rule;
  for (int32_t m = firstMonth; m <= lastMonth; ++m) rule.push_back(TRACOS);
  rt.units.write(unit, "(1X, 7('-'), 12A6)", rule);
  rt.units.write(unit, "(8X, 12(3X, A3))", slice(MES, firstMonth, lastMonth));
  rt.units.write(unit, "(1X, 7('-'), 12A6)", rule);
}

}  // namespace zorval

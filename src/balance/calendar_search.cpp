#include "balance/calendar_search.h"

#include <algorithm>
#include <chrono>

#include "common/calendar.h"
#include "common/click_menus.h"
#include "common/dates.h"
#include "common/layout.h"
#include "common/screen.h"
#include "common/text_field.h"

namespace zorval {

namespace {

// Levels of the nested loops over the irrigations 2 to N.
constexpr int32_t kSearchLevels = 9;
// Rises in a row after which the user is asked.
constexpr int32_t kRisesBeforeQuestion = 5;
// A loss above any real one: the start of every comparison.
constexpr float kNoLoss = 2.0f;

constexpr const char* PASS_COUNT_LAYOUT = "('Numero total de combinações =>',I15)";
constexpr const char* TABLE_TITLE =
    "Posição das regas nas últimas iterações e quebra de produção (%) correspondente";
constexpr const char* QUESTION = "Foi encontrado um mínimo. A quebra de produção ten tendência para subir";
constexpr const char* ANSWERS_ONE = "clik em <procurar novo mínimo> ou em <solução encontrada>";
constexpr const char* ANSWERS_MANY = "clik em <procurar novo mínimo> ou em <solução ennontrada>";
constexpr int32_t kAnswersLength = 57;
constexpr int32_t kSearchOn = 1;
// The question after the time without one: the time, and the best calendar
// on the next row, above the buttons.
constexpr const char* TIME_QUESTION_LAYOUT =
    "('Pesquisa em curso há mais de',I4,' s. Melhor calendário encontrado até agora:')";
constexpr const char* BEST_LAYOUT = "('Melhor: Q=',F8.4,'%')";
constexpr int32_t kProgressRow = 2;
constexpr int32_t kTimeQuestionRow = 23;
constexpr int32_t kBestRow = 24;
constexpr int32_t kAnswersRow = 25;

class Search {
 public:
  Search(Runtime& rt, IRRIGATION_CALENDAR& work, const CALENDAR_TABLES& calendar, int32_t lastStageDay,
         int32_t NATEFI, const CalendarPass& pass, const SearchPacing& pacing)
      : rt_(rt),
        work_(work),
        cal_(calendar),
        lastStageDay_(lastStageDay),
        NATEFI_(NATEFI),
        pass_(pass),
        pacing_(pacing),
        clock_(pacing.clock ? pacing.clock : SearchClock(steadySeconds)) {
    N_ = std::clamp(work.NREGPR, 1, kMaxOptimisedIrrigations);
    D1_ = work.NDREGA(1);
    I_ = N_ > 1 ? work.NDREGA(2) - work.NDREGA(1) : 0;
    S_ = lastStageDay - work.NDREGA(N_) - NATEFI;
    start_ = D1_;
    lastShown_ = lastAnswer_ = clock_();
  }

  CalendarSearchResult run() {
    if (S_ <= 0) {
      // No room to move the last irrigation: the user's calendar is the answer.
      result_.loss = pass_(work_);
      result_.passes = 1;
      keepBest();
      return result_;
    }
    level(1);
    showProgress();
    return result_;
  }

 private:
  void keepBest() {
    for (int32_t i = 1; i <= N_; ++i) result_.NDOPTI(i) = work_.NDREGA(i);
  }

  // Level L of the loops; false once the search has ended.
  bool level(int32_t L) {
    const bool loops = L == 1 || (L <= kSearchLevels && N_ > L);
    if (!loops) return candidate();
    const int32_t upper = L == 1 ? S_ : k_(L - 1);
    for (int32_t k = 1; k <= upper; ++k) {
      k_(L) = k;
      if (N_ > L) work_.NDREGA(N_ - L + 1) = D1_ + (N_ - L) * I_ + k;
      if (L == 1) leastOfK1_ = kNoLoss;
      if (!level(L + 1)) return false;
      if (L == 1 && N_ > 1 && !endOfK1()) return false;
    }
    return true;
  }

  // The first irrigation walks forward within one candidate; false once the
  // search has ended.
  bool candidate() {
    float previous = kNoLoss;
    work_.NDREGA(1) = start_;
    for (bool first = true;; first = false) {
      // Asked here, before the interval is tested: with many irrigations
      // whole runs of candidates end at once (the first irrigation cannot
      // start before where the last walk left it), and they too take time.
      if (clock_() - lastAnswer_ >= pacing_.questionSeconds && !searchOnAfterTime()) return false;
      if (!first) ++work_.NDREGA(1);
      if (N_ > 1) {
        if (work_.NDREGA(2) - work_.NDREGA(1) < I_) return true;
      } else if (lastStageDay_ - work_.NDREGA(1) < NATEFI_) {
        return false;
      }
      const float QUEBRA = judge();
      if (QUEBRA > previous) {
        if (N_ > 1) return true;
        if (++rises_ == kRisesBeforeQuestion && !searchOn()) return false;
        continue;
      }
      start_ = work_.NDREGA(1);
      previous = QUEBRA;
      leastOfK1_ = std::min(leastOfK1_, QUEBRA);
    }
  }

  float judge() {
    const float QUEBRA = pass_(work_);
    ++result_.passes;
    if (QUEBRA <= result_.loss) {
      keepBest();
      result_.loss = QUEBRA;
    }
    if (clock_() - lastShown_ >= pacing_.refreshSeconds) showProgress();
    return QUEBRA;
  }

  // Rows 1 and 2: the passes run so far and the best calendar found. The
  // screen is written about once a second, not at every pass: nobody reads
  // faster, and a pass takes a few milliseconds.
  void showProgress() {
    MENUT(rt_, 1, 1, fitField(format(PASS_COUNT_LAYOUT, result_.passes), 80), 80, 0);
    if (result_.passes > 0) {
      rt_.frame.setTextPosition(kProgressRow, 1);
      rt_.frame.outText(bestLine());
    }
    lastShown_ = clock_();
  }

  std::string bestLine() const {
    FArray<std::string, kMaxOptimisedIrrigations> DATA_ECRAN;
    for (int32_t j = 1; j <= N_; ++j) DATA_ECRAN(j) = dateText(result_.NDOPTI(j));
    return bestCalendarLine(N_, result_.loss * 100.0f, DATA_ECRAN);
  }

  std::string dateText(int32_t dayNumber) const {
    const DayAndMonth d = dateOf(cal_, dayNumber);
    return dayMonthText(d.day, d.month);
  }

  // After the time without a question: the same buttons as the question of
  // a minimum, the best calendar so far above them. True for search-on, which
  // starts the time again; the count of rises is the search's own and stays.
  bool searchOnAfterTime() {
    showProgress();
    rt_.frame.setTextPosition(kTimeQuestionRow, 1);
    rt_.frame.outText(fitField(format(TIME_QUESTION_LAYOUT, static_cast<int32_t>(pacing_.questionSeconds)), 80));
    rt_.frame.setTextPosition(kBestRow, 1);
    rt_.frame.outText(bestLine());
    int32_t answer = 0;
    MOUSECLIK(rt_, fitField(N_ == 1 ? ANSWERS_ONE : ANSWERS_MANY, 80), kAnswersRow, 1, kAnswersLength, 22, 1,
              answer);
    if (answer != kSearchOn) return false;
    for (int32_t row = kTimeQuestionRow; row <= kAnswersRow; ++row) {
      rt_.frame.setTextPosition(row, 1);
      rt_.frame.outText(std::string(80, ' '));
    }
    lastAnswer_ = clock_();
    return true;
  }

  // After every candidate of one value of k1; false once the search has ended.
  bool endOfK1() {
    if (leastOfK1_ <= result_.loss) {
      result_.loss = leastOfK1_;
      rises_ = 0;
    } else if (++rises_ == kRisesBeforeQuestion && !searchOn()) {
      return false;
    }
    updateTable();
    return true;
  }

  // The question; true for search-on, which starts the count of rises again.
  bool searchOn() {
    showProgress();
    rt_.frame.setTextPosition(24, 1);
    rt_.frame.outText(QUESTION);
    int32_t answer = 0;
    MOUSECLIK(rt_, fitField(N_ == 1 ? ANSWERS_ONE : ANSWERS_MANY, 80), kAnswersRow, 1, kAnswersLength, 22, 1,
              answer);
    if (answer != kSearchOn) return false;
    rises_ = 0;
    lastAnswer_ = clock_();
    return true;
  }

  void updateTable() {
    const DayAndMonth last = dateOf(cal_, work_.NDREGA(N_));
    FArray<std::string, kMaxOptimisedIrrigations> DATA_ECRAN;
    for (int32_t j = 1; j <= N_; ++j) DATA_ECRAN(j) = dateText(result_.NDOPTI(j));
    const std::string line = searchTableLine(N_, last.day, last.month, leastOfK1_ * 100.0f, DATA_ECRAN);
    if (lines_ < NECRAN) {
      ECRAN_(++lines_) = line;
    } else {
      for (int32_t i = 1; i < NECRAN; ++i) ECRAN_(i) = ECRAN_(i + 1);
      ECRAN_(NECRAN) = line;
    }
    // The counters as they stand go with the screen the table clears, and
    // come back on the new one.
    showProgress();
    MOSTRAECRAN(rt_, ECRAN_);
    showProgress();
  }

  Runtime& rt_;
  IRRIGATION_CALENDAR& work_;
  const CALENDAR_TABLES& cal_;
  int32_t lastStageDay_;
  int32_t NATEFI_;
  const CalendarPass& pass_;
  const SearchPacing& pacing_;
  SearchClock clock_;
  double lastShown_ = 0.0;   // when rows 1 and 2 were last written
  double lastAnswer_ = 0.0;  // when the search started or the user last answered

  int32_t N_ = 1;
  int32_t D1_ = 0;
  int32_t I_ = 0;
  int32_t S_ = 0;
  int32_t start_ = 0;             // where the first irrigation starts in the next candidate
  FArray<int32_t, kSearchLevels> k_{};
  float leastOfK1_ = kNoLoss;
  int32_t rises_ = 0;
  int32_t lines_ = 0;
  FArray<std::string, NECRAN> ECRAN_{};
  CalendarSearchResult result_;
};

}  // namespace

double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string bestCalendarLine(int32_t N, float lossPercent,
                             const FArray<std::string, kMaxOptimisedIrrigations>& DATA_ECRAN) {
  std::string line = format(BEST_LAYOUT, lossPercent);
  for (int32_t j = 1; j <= std::clamp(N, 1, kMaxOptimisedIrrigations); ++j) {
    line += ' ';
    line += formatText(DATA_ECRAN(j), 5);
  }
  return fitField(line, 80);
}

std::string searchTableLine(int32_t N, int32_t IDR, int32_t IMR, float lossPercent,
                            const FArray<std::string, kMaxOptimisedIrrigations>& DATA_ECRAN) {
  std::string line;
  if (N <= 6) {
    line = format("(1X,'(',I2,'/',I2,')  QUEBRA = ',F10.6)", IDR, IMR, lossPercent) + "   ";
    for (int32_t j = 1; j <= N; ++j) line += formatText(DATA_ECRAN(j), 5) + "   ";
  } else {
    line = format("('(',I2,'/',I2,') Q= ',F7.4)", IDR, IMR, lossPercent) + "  ";
    for (int32_t j = 1; j <= N; ++j) line += formatText(DATA_ECRAN(j), 5) + " ";
  }
  return fitField(line, 80);
}

void MOSTRAECRAN(Runtime& rt, const FArray<std::string, NECRAN>& ECRAN) {
  MENUT(rt, 3, 1, TABLE_TITLE, 80, 1);
  rt.units.write(kScreenUnit, "(A)", std::string());
  for (int32_t i = 1; i <= NECRAN; ++i) rt.units.write(kScreenUnit, "(A80)", ECRAN(i));
}

void showChosenCalendar(Runtime& rt, const IRRIGATION_CALENDAR& work, const CALENDAR_TABLES& calendar,
                        float loss) {
  SALTA(rt);
  rt.units.write(kScreenUnit, "(15X,'CALENDARIO DE REGA DEPOIS DA OPTIMIZAÇÃO',/,/)");
  const int32_t N = std::clamp(work.NREGPR, 1, kMaxOptimisedIrrigations);
  for (int32_t i = 1; i <= N; ++i) {
    const DayAndMonth d = dateOf(calendar, work.NDREGA(i));
    rt.units.write(kScreenUnit, "(/,1X,I2,'¦ rega ==> ',I2,'/',I2,' ==> ',F6.1,' mm')", i, d.day, d.month,
                   work.VOLUME(i));
  }
  rt.units.write(kScreenUnit, "(/,/,/,/,1X,'QUEBRA DE PRODUÇÃO :',F8.3,'%')", loss * 100.0f);
  SALTA(rt);
}

CalendarSearchResult searchIrrigationDates(Runtime& rt, IRRIGATION_CALENDAR& work,
                                           const CALENDAR_TABLES& calendar, int32_t lastStageDay,
                                           int32_t NATEFI, const CalendarPass& pass, const SearchPacing& pacing) {
  return Search(rt, work, calendar, lastStageDay, NATEFI, pass, pacing).run();
}

}  // namespace zorval

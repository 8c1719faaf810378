// Kc per time period: the entry of monthly and ten-day values of a season
// 15/03 to 25/09 (months 1 to 7 of its calendar from March) written after the
// code record and read back by the crop reader, the values it refuses, its way
// back, the display of a file's values, and the daily base-data table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/calendar.h"
#include "crop_dialogue_fixture.h"
#include "crop_soil/kc_period_dialogue.h"
#include "frame/script/script_frame.h"

using namespace zorval;
using namespace zorval::test;

namespace {

class KcPerPeriod : public CropFileWork {
 protected:
  void SetUp() override {
    CropFileWork::SetUp();
    MUDREF(3, cal_, 0);
    draft_ = std::make_unique<CropFileDraft>(rt_, "t1_CUL.txt");
    draft_->writeFree(kKcPerPeriod);
  }
  // Entry over the season 15/03 to 25/09 (months 1 to 7).
  int32_t enter(const Script& steps, int32_t IMUDA = 0) {
    script(steps);
    int32_t ITEMPO = 0, IERR = -1;
    CCULPT(rt_, draft_.get(), {0, 1, 7, kPeriodEntry, IMUDA, 1, 15, 25}, cal_, DKC_, ITEMPO, IT1_, IERR);
    EXPECT_EQ(ITEMPO, IERR == kPeriodValuesBack ? 0 : IT1_);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    return IERR;
  }
  // The section written, after the code record.
  std::vector<std::string> section() const {
    return std::vector<std::string>(draft_->records().begin() + 1, draft_->records().end());
  }
  // The section committed as a file and read by the crop reader's section reader.
  void readSection(int32_t& step) {
    ASSERT_TRUE(draft_->commit());
    ASSERT_EQ(rt_.units.open(kCropUnit, "t1_CUL.txt", FileStatus::Old), IoStatus::Ok);
    int32_t code = -1;
    ASSERT_EQ(rt_.units.readFree(kCropUnit, code), IoStatus::Ok);
    read_.fill(-1.0f);
    int32_t IERRCC = -1;
    LECCPT(rt_, step, 1, 7, read_, IERRCC);
    EXPECT_EQ(IERRCC, 0);
    rt_.units.close(kCropUnit);
  }
  bool screenHasLine(const std::string& line) const {
    for (const std::string& l : frame_.screenLines(kScreenWindow))
      if (l == line) return true;
    return false;
  }
  std::unique_ptr<CropFileDraft> draft_;
  FArray<float, kMaxKcPoints> read_{};
};

const Script kTenDay = {"click:Opção 2: Decêndio", "expect:COEFICIENTES CULTURAIS DECENDIAIS",
                        "expect:1º DEC.    2º DEC.    3º DEC.", "type:0.30 0.35", "type:0.40 0.50 0.60",
                        "type:0.70 0.80 0.90", "type:1.00 1.10 1.15", "type:1.15 1.15 1.15", "type:1.00 0.90 0.80",
                        "type:0.70 0.60 0.50", "sim"};

TEST_F(KcPerPeriod, TenDayEntry) {
  EXPECT_EQ(enter(kTenDay), kPeriodValuesDone);
  EXPECT_EQ(IT1_, kTenDayStep);
  // March from its second period, under one dash; September all three.
  EXPECT_TRUE(screenHasLine(std::string(17, ' ') + "MAR        -        0.30 0.35"));
  EXPECT_TRUE(screenHasLine(std::string(17, ' ') + "SET      0.70 0.60 0.50"));
  const std::vector<std::string> s = section();
  ASSERT_EQ(s.size(), 8u);
  int32_t step = 0, first = 0, last = 0;
  ASSERT_EQ(rt_.units.readFreeFrom(s[0], step, first, last), IoStatus::Ok);
  EXPECT_EQ(step, 3);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 7);
  EXPECT_EQ(s[1], "   0.00   0.30   0.35");
  EXPECT_EQ(s[7], "   0.70   0.60   0.50");

  int32_t readStep = 0;
  readSection(readStep);
  EXPECT_EQ(readStep, kTenDayStep);
  const float typed[] = {0.30f, 0.35f, 0.40f, 0.50f, 0.60f, 0.70f, 0.80f, 0.90f, 1.00f, 1.10f,
                         1.15f, 1.15f, 1.15f, 1.15f, 1.00f, 0.90f, 0.80f, 0.70f, 0.60f, 0.50f};
  EXPECT_FLOAT_EQ(read_(1), 0.0f);
  for (int32_t i = 2; i <= 21; ++i) EXPECT_FLOAT_EQ(read_(i), typed[i - 2]) << i;
}

TEST_F(KcPerPeriod, MonthlyEntry) {
  EXPECT_EQ(enter({"click:Opção 1: Mês", "expect:COEFICIENTES CULTURAIS MENSAIS",
                   "expect:MAR   ABR   MAI   JUN   JUL   AGO   SET", "type:0.4 0.6 2.01 1.2 1.1 0.9 0.7",
                   "expect:Mensal", "type:0.4 0.6 2.0 1.2 1.1 0.9 0", "sim"}),
            kPeriodValuesDone);
  EXPECT_EQ(IT1_, kMonthlyStep);
  const std::vector<std::string> s = section();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[1], "   0.40   0.60   2.00   1.20   1.10   0.90");
  EXPECT_EQ(s[2], "   0.00");
  int32_t readStep = 0;
  readSection(readStep);
  EXPECT_EQ(readStep, kMonthlyStep);
  EXPECT_FLOAT_EQ(read_(3), 2.0f);
  EXPECT_FLOAT_EQ(read_(7), 0.0f);
}

// Ten-day values: one outside the Kc limit (0 to 3.2) in any period asks its
// month again; 2.5 and 3.2 are taken, and the file reads back.
TEST_F(KcPerPeriod, TenDayRefusals) {
  EXPECT_EQ(enter({"click:Opção 2: Decêndio", "type:0.30 0.35", "type:-0.1 0.50 0.60", "type:0.40 -0.5 0.60",
                   "type:0.40 0.50 3.21", "type:1e30 0.50 0.60", "type:2.5 0.50 0.60", "type:0.70 0.80 3.2",
                   "type:1.00 1.10 1.15", "type:1.15 1.15 1.15", "type:1.00 0.90 0.80", "type:0.70 0.60 0.50",
                   "sim"}),
            kPeriodValuesDone);
  EXPECT_EQ(section()[2], "   2.50   0.50   0.60");
  EXPECT_EQ(section()[3], "   0.70   0.80   3.20");
  int32_t readStep = 0;
  readSection(readStep);
  EXPECT_FLOAT_EQ(read_(9), 3.2f);
}

TEST_F(KcPerPeriod, WayBackFromTheStepMenu) {
  EXPECT_EQ(enter({"click:Opção 3: Volta ao menu anterior"}), kPeriodValuesBack);
  EXPECT_EQ(draft_->records(), (std::vector<std::string>{freeRecord(0)}));
}

// Another group of the file changed: the values held and their step are
// written back as they were, nothing asked.
TEST_F(KcPerPeriod, ValuesHeldWrittenBack) {
  enter(kTenDay);
  const std::vector<std::string> written = section();
  draft_->keepFirst(1);
  EXPECT_EQ(enter({}, 5), kPeriodValuesDone);
  EXPECT_EQ(section(), written);
}

// A file's values shown, monthly and ten-day, with the question; <NÃO>
// asks for them to be changed, <SIM> takes them.
TEST_F(KcPerPeriod, DisplayOfAFile) {
  struct Case {
    int32_t step;
    const char* answer;
    int32_t IERR;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {kTenDayStep, "nao", kPeriodValuesWrong,
       {std::string(17, ' ') + "MAR      0.000      0.100      0.150",
        std::string(17, ' ') + "SET      0.950      1.000      1.050"}},
      {kMonthlyStep, "sim", kPeriodValuesDone,
       // A7 puts the six letters of the label after one blank.
       {"           MAR   ABR   MAI   JUN   JUL   AGO   SET",
        "  Mensal 0.000 0.100 0.150 0.200 0.250 0.300 0.350"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    for (int32_t k = 1; k <= 21; ++k) DKC_(k) = 0.05f * static_cast<float>(k);
    DKC_(1) = 0.0f;
    IT1_ = c.step;
    script({c.answer});
    int32_t ITEMPO = 0, IERR = -1;
    CCULPT(rt_, nullptr, {0, 1, 7, kPeriodDisplay, 0, 1, 15, 25}, cal_, DKC_, ITEMPO, IT1_, IERR);
    EXPECT_EQ(IERR, c.IERR);
    EXPECT_EQ(ITEMPO, c.step);
    for (const std::string& line : c.lines) EXPECT_TRUE(screenHasLine(line)) << "[" << line << "]";
    EXPECT_EQ(draft_->records().size(), 1u);
  }
}

class DailyView : public KcPerPeriod {
 protected:
  void view(int32_t NC1, int32_t NC2, const Script& steps) {
    SOMADI(cal_, kDailyStep);
    IT1_ = kDailyStep;
    script(steps);
    int32_t ITEMPO = 0, IERR = -1;
    CCULPT(rt_, nullptr, {-1, NC1, NC2, kPeriodDisplay, 0, 1, 0, 0}, cal_, DKC_, ITEMPO, IT1_, IERR);
    EXPECT_EQ(IERR, kPeriodValuesDone);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
  }
};

// Season 15/03 (day 15) to 30/09 (day 214): a page of five months, a pause,
// then the last two on a new page under the title.
TEST_F(DailyView, PagesOfFiveMonths) {
  for (int32_t d = 15; d <= 214; ++d) DKC_(d) = 0.5f;
  view(1, 7,
       {"expect:COEFICIENTES CULTURAIS DIARIOS", "expect:JUL  3º Dec.", kPause,
        "expect:COEFICIENTES CULTURAIS DIARIOS", "expect:AGO  1º Dec.", "expect:SET  3º Dec.", kPause});
  std::string march3 = "  MAR  3º Dec.";
  for (int k = 0; k < 11; ++k) march3 += " 0.500";
  std::string march1 = "  MAR  1º Dec.";
  for (int k = 0; k < 10; ++k) march1 += " 0.000";
  EXPECT_EQ(frame_.rowText(kScreenWindow, 1), " COEFICIENTES CULTURAIS DIARIOS");
  EXPECT_FALSE(screenHasLine(march3));  // the first page is gone
  EXPECT_TRUE(screenHasLine("  AGO  1º Dec. 0.500 0.500 0.500 0.500 0.500 0.500 0.500 0.500 0.500 0.500"));
}

TEST_F(DailyView, ThirdRowOfA31DayMonth) {
  for (int32_t d = 15; d <= 214; ++d) DKC_(d) = 0.5f;
  std::string march3 = "expect:  MAR  3º Dec.";
  for (int k = 0; k < 11; ++k) march3 += " 0.500";
  view(1, 7, {march3, kPause, kPause});
}

// A season 13/04 to 17/04 inside one ten-day period: its row is shown
// although the period's first and last days have no value.
TEST_F(DailyView, SeasonInsideOneTenDayPeriod) {
  MUDREF(4, cal_, 0);
  for (int32_t d = 13; d <= 17; ++d) DKC_(d) = 0.4f;
  view(1, 1, {kPause});
  EXPECT_TRUE(screenHasLine("  ABR  2º Dec. 0.000 0.000 0.400 0.400 0.400 0.400 0.400 0.000 0.000 0.000"));
  EXPECT_FALSE(screenHasLine("  ABR  1º Dec. 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000"));
}

}  // namespace

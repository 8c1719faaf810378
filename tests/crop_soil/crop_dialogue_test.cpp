// The crop file dialogue through its screens, with the test doing the file
// work's part: new crops of each kind committed and read back, the replies it
// refuses, the changes of one group of an existing file (the rest written
// back as it was), stage dates that leave the Kc behind, and the ways back,
// after which an existing file is untouched and a new code has no file.

#include <gtest/gtest.h>

#include <cstdlib>

#include "crop_dialogue_fixture.h"
#include "frame/script/script_frame.h"

using namespace zorval;
using namespace zorval::test;

namespace {

const std::string kDatesError = "expect:ERRO ! As novas datas para o ciclo vegetativo, colocaram fora deste ciclo";
// The Kc menu of a new file: its fourth line is the help line, not the one
// that keeps the file's Kc.
const std::string kNewKcMenu = "expect:Opção 4: Ajuda";

// The value of a free-form integer record.
int valueOf(const std::string& record) { return std::atoi(record.c_str()); }

class CropDialogue : public CropFileWork {};

TEST_F(CropDialogue, NewConstantCrop) {
  fileWork("c3", kCropCreate,
           {kKind3, "expect:A --> Início do período de rega (ou sementeira)=> ", "type:01/04",
            "expect:F --> Final do período de rega =================> ", "type:30/09",
            "expect:Fracção facilm/ utilizável, p (% ) =====> ", "type:50", "type:0.6", "type:0", "type:1.05", "sim"});
  const std::vector<std::string> r = records("c3");
  ASSERT_EQ(r.size(), 8u);
  EXPECT_EQ(r[0], "    3    2   A   F   ");
  EXPECT_EQ(r[1], " 1/ 4");
  EXPECT_EQ(r[2], "30/ 9");
  EXPECT_EQ(r[3], "  50.00  50.00");
  EXPECT_EQ(r[4], "   0.60   0.60");
  EXPECT_EQ(r[5], "   0.00");
  EXPECT_EQ(valueOf(r[6]), 5);
  EXPECT_EQ(r[7], "   1.05   1.05");

  const CROP_PARAMETERS c = readCrop("c3");
  EXPECT_EQ(c.ICULT, kCropConstant);
  ASSERT_EQ(c.NFASE, 2);
  EXPECT_EQ(c.FASE(1), 'A');
  EXPECT_EQ(c.FASE(2), 'F');
  EXPECT_EQ(c.ID(1), 1);
  EXPECT_EQ(c.IMF(1), 4);
  EXPECT_EQ(c.ID(2), 30);
  EXPECT_EQ(c.IMF(2), 9);
  EXPECT_FLOAT_EQ(c.RENDOP(1), 50.0f);
  EXPECT_FLOAT_EQ(c.RENDOP(2), 50.0f);
  EXPECT_FLOAT_EQ(c.PROFRA(1), 0.6f);
  EXPECT_FLOAT_EQ(c.PROFRA(2), 0.6f);
  EXPECT_FLOAT_EQ(c.RKY, 0.0f);
  EXPECT_EQ(c.IESCCC, kKcConstant);
  EXPECT_FLOAT_EQ(c.RKC(1), 1.05f);
  EXPECT_FLOAT_EQ(c.RKC(2), 1.05f);
  EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(CropDialogue, NewAnnualCrop) {
  fileWork("m1", kCropCreate,
           kM1Dates + Script{"expect:Preencha o quadro que se segue:", "expect:FASES:   A    B    C    D    E    F"} +
               kM1Table + Script{"expect:COEFICIENTE DE SENSIBILIDADE HIDRICA DESTA CULTURA :", "type:1.10"} + kM1Kc);
  EXPECT_EQ(records("m1"), kM1Records);

  const CROP_PARAMETERS c = readCrop("m1");
  EXPECT_EQ(c.ICULT, kCropAnnual);
  ASSERT_EQ(c.NFASE, 6);
  const float p[] = {40, 40, 50, 50, 60, 60};
  // Equal depths followed by a deeper one become steps of 0.0001 m.
  const float depth[] = {0.10f, 0.30f, 0.3001f, 0.80f, 0.80f, 0.80f};
  for (int32_t i = 1; i <= 6; ++i) {
    EXPECT_EQ(c.FASE(i), "ABCDEF"[i - 1]);
    EXPECT_FLOAT_EQ(c.RENDOP(i), p[i - 1]) << i;
    EXPECT_NEAR(c.PROFRA(i), depth[i - 1], 1e-6f) << i;
  }
  EXPECT_FLOAT_EQ(c.RKY, 1.10f);
  EXPECT_EQ(c.IESCCC, kKcStagePoints);
  EXPECT_FLOAT_EQ(c.RKC(1), -5.0f);
  EXPECT_FLOAT_EQ(c.RKC(2), 8.0f);
}

// Each bad reply is asked again, and the crop comes out as it would have
// without it; the ways back land where they say.
TEST_F(CropDialogue, RefusedRepliesAreAskedAgain) {
  struct Case {
    const char* name;
    std::string code;
    Script steps;
    std::vector<std::string> expected;  // the records of the file; empty: no file
  };
  const Script kM1AfterTable = Script{"type:1.10"} + kM1Kc;
  const std::vector<std::string> kMeadow = {"    2    2   A   F   ",
                                            " 1/ 4",
                                            "30/ 9",
                                            "  50.00  50.00",
                                            "   2.50   2.50",
                                            "   0.00",
                                            freeRecord(4),
                                            freeRecord(0),
                                            "   0.50   0.80"};
  const Script kMeadowKc = {kKcMeadowCuts, "type:0", "type:0.5", "type:0.8", "sim"};
  const Case cases[] = {
      {"p of 0.5", "m1",
       kM1Dates + Script{"type:0.5 40 50 50 60 60", "type:40 40 50 50 60 60", "type:0.10 0.30 0.30 0.80 0.80 0.80",
                         "sim"} + kM1AfterTable,
       kM1Records},
      {"p of 100", "m1",
       kM1Dates + Script{"type:40 40 50 50 60 100", "type:40 40 50 50 60 60", "type:0.10 0.30 0.30 0.80 0.80 0.80",
                         "sim"} + kM1AfterTable,
       kM1Records},
      {"a depth of 2.1", "m1",
       kM1Dates + Script{"type:40 40 50 50 60 60", "type:0.10 0.30 0.30 0.80 0.80 2.1",
                         "type:0.10 0.30 0.30 0.80 0.80 0.80", "sim"} + kM1AfterTable,
       kM1Records},
      {"decreasing depths", "m1",
       kM1Dates + Script{"type:40 40 50 50 60 60", "type:0.10 0.30 0.20 0.80 0.80 0.80",
                         "type:0.10 0.30 0.30 0.80 0.80 0.80", "sim"} + kM1AfterTable,
       kM1Records},
      {"depths all 0", "m1",
       kM1Dates + Script{"type:40 40 50 50 60 60", "type:0 0 0 0 0 0", "type:0.10 0.30 0.30 0.80 0.80 0.80", "sim"} +
           kM1AfterTable,
       kM1Records},
      {"Ky above 2 and negative", "m1",
       kM1Dates + kM1Table + Script{"type:2.1", "type:-0.5", "type:1.10"} + kM1Kc, kM1Records},
      {"meadow: depth 2.6, then Ky -1 back to the depth", "p2",
       {kKind2, "type:01/04", "type:30/09", "type:50", "type:2.6",
        "expect:Profundidade das raizes  (m)  ==========> ", "type:2.5", "type:-1",
        "expect:Profundidade das raizes  (m)  ==========> ", "type:2.5", "type:0", "sim", kMeadowKc[0], kMeadowKc[1],
        kMeadowKc[2], kMeadowKc[3], kMeadowKc[4]},
       kMeadow},
      {"meadow: 0 at p back to the kind menu, left", "p2",
       {kKind2, "type:01/04", "type:30/09", "type:0", "expect:E)         ESCOLHA DO TIPO DE CULTURA :", kKindBack},
       {}},
      {"meadow: 0 at p, then a whole try", "p2",
       Script{kKind2, "type:01/04", "type:30/09", "type:0", kKind2, "type:01/04", "type:30/09", "type:50",
              "type:2.5", "type:0", "sim"} + kMeadowKc,
       kMeadow},
      {"meadow: <NÃO> to p, depth and Ky writes the file once", "p2",
       Script{kKind2, "type:01/04", "type:30/09", "type:40", "type:2.0", "type:1", "nao", kKind2, "type:01/04",
              "type:30/09", "type:50", "type:2.5", "type:0", "sim"} + kMeadowKc,
       kMeadow},
      {"constant Kc of 3.21 and -0.1", "c3",
       {kKind3, "type:01/04", "type:30/09", "type:50", "type:0.6", "type:0", "type:3.21", "type:-0.1", "type:1.05",
        "sim"},
       {"    3    2   A   F   ", " 1/ 4", "30/ 9", "  50.00  50.00", "   0.60   0.60", "   0.00", freeRecord(5),
        "   1.05   1.05"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    crop_ = CROP_PARAMETERS{};
    MUDREF(1, cal_, 2001);
    fileWork(c.code, kCropCreate, c.steps);
    if (c.expected.empty()) {
      EXPECT_FALSE(exists(fileOf(c.code)));
      EXPECT_EQ(crop_.ICULT, 0);
    } else {
      EXPECT_EQ(records(c.code), c.expected);
    }
    std::filesystem::remove(dir_ / fileOf(c.code));
    EXPECT_EQ(filesInFolder(), 0);
  }
}

// --- Changes of an existing file ------------------------------------------------------

class CropChange : public CropFileWork {
 protected:
  void SetUp() override {
    CropFileWork::SetUp();
    putRecords("m1", kM1Records);
    old_ = fileText(fileOf("m1"));
  }
  std::string old_;
};

TEST_F(CropChange, KyOnly) {
  readForChange("m1");
  const int32_t IMUDA =
      fileWork("m1", kCropChangeKy, {"expect:COEFICIENTE DE SENSIBILIDADE HIDRICA DESTA CULTURA :", "type:0.85"});
  EXPECT_EQ(IMUDA, kCropChangeKy);
  std::vector<std::string> expected = kM1Records;
  expected[9] = "   0.85";
  EXPECT_EQ(records("m1"), expected);
  EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(CropChange, PAndDepthsOnly) {
  struct Case {
    int32_t IMUDA;
    Script steps;
    std::size_t changed;
    std::string record;
  };
  const Case cases[] = {
      {kCropChangeP, {"type:45 45 50 50 60 60", "sim"}, 7, "  45.00  45.00  50.00  50.00  60.00  60.00"},
      {kCropChangeDepths, {"type:0.20 0.30 0.40 0.80 0.90 1.00", "sim"}, 8, "   0.20   0.30   0.40   0.80   0.90   1.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.IMUDA);
    putRecords("m1", kM1Records);
    readForChange("m1");
    fileWork("m1", c.IMUDA, c.steps);
    std::vector<std::string> expected = kM1Records;
    expected[c.changed] = c.record;
    EXPECT_EQ(records("m1"), expected);
  }
}

TEST_F(CropChange, KeepingTheKcWritesItBackAsItWas) {
  readForChange("m1");
  EXPECT_EQ(fileWork("m1", kCropChangeKc, {kKcKeep}), kCropKcKept);
  EXPECT_EQ(fileText(fileOf("m1")), old_);
}

// The per-period entry left from its step menu: the Kc section is asked again
// as for a new file, on the records up to Ky as they were.
TEST_F(CropChange, KcAskedAgainKeepsTheRecordsUpToKy) {
  readForChange("m1");
  fileWork("m1", kCropChangeKc,
           Script{kPickPerPeriod, kStepBack, kNewKcMenu, kKcStages, kKciniAutomatic, "type:4", "type:6", "sim", "type:",
                  "type:1.20", "type:", "type:0.50", "sim"});
  std::vector<std::string> expected = kM1Records;
  expected.back() = "  -4.00   6.00   1.20   1.20   0.50";
  EXPECT_EQ(records("m1"), expected);
}

// Stage dates changed so that the Kc points no longer fit the season: A moved
// later (15/03 falls outside) or earlier (every point inside, but the
// season's first days before the first point), F moved later (its last days
// after the last point), B moved (the stage Kc's second point off stage B).
// The Kc is asked again, as for a new file, on the new dates.
TEST_F(CropChange, DatesThatLeaveTheKcPointsBehind) {
  struct Case {
    const char* name;
    Script dates;  // replies for A to F
    std::vector<std::pair<std::size_t, std::string>> changed;
  };
  const Case cases[] = {
      {"A later", {"type:01/04", "type:", "type:", "type:", "type:", "type:"}, {{1, " 1/ 4"}, {12, " 1/ 4"}}},
      {"A earlier", {"type:10/03", "type:", "type:", "type:", "type:", "type:"}, {{1, "10/ 3"}, {12, "10/ 3"}}},
      {"F later", {"type:", "type:", "type:", "type:", "type:", "type:10/10"}, {{6, "10/10"}, {16, "10/10"}}},
      {"B moved", {"type:", "type:05/05", "type:", "type:", "type:", "type:"}, {{2, " 5/ 5"}, {13, " 5/ 5"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    putRecords("m1", kM1Records);
    readForChange("m1");
    const int32_t IMUDA = fileWork("m1", kCropChangeDates,
                                   Script{"expect:Para o ponto A indicou a data 15/ 3."} + c.dates +
                                       Script{"sim", kDatesError, kPause, kNewKcMenu} + kM1Kc);
    EXPECT_EQ(IMUDA, kCropChangeKc);
    std::vector<std::string> expected = kM1Records;
    for (const auto& [at, record] : c.changed) expected[at] = record;
    EXPECT_EQ(records("m1"), expected);
  }
}

TEST_F(CropChange, DatesThatKeepTheKcPoints) {
  readForChange("m1");
  // D moves; the points are on A, B, C, E and F.
  const int32_t IMUDA = fileWork("m1", kCropChangeDates,
                                 {"type:", "type:", "type:", "type:15/07", "type:", "type:", "sim"});
  EXPECT_EQ(IMUDA, kCropChangeDates);
  std::vector<std::string> expected = kM1Records;
  expected[4] = "15/ 7";
  EXPECT_EQ(records("m1"), expected);
}

// A meadow whose irrigation period moves past its first cut: the cut dates
// are asked again, with no choice to keep them.
TEST_F(CropFileWork, MeadowDatesThatLeaveACutOutside) {
  const std::vector<std::string> p2 = {"    2    2   A   F   ", " 1/ 4", "30/ 9", "  50.00  50.00", "   0.60   0.60",
                                       "   1.00", freeRecord(3), freeRecord(2), "15/ 5", "20/ 7",
                                       "   0.50   0.80   0.40   1.10"};
  const Script upToTheKcMenu = {"expect:Para o ponto A indicou a data  1/ 4.", "type:01/06", "type:",
                                "expect:ERRO ! As novas datas para o período de rega, colocaram fora deste período",
                                kPause, "expect:G)          COEFICIENTES CULTURAIS (Culturas tipo 2) :"};
  putRecords("p2", p2);
  const std::string old = fileText(fileOf("p2"));
  readForChange("p2");
  EXPECT_THROW(fileWork("p2", kCropChangeDates, upToTheKcMenu + Script{kKcKeep}), ExpectFailed);
  EXPECT_EQ(fileText(fileOf("p2")), old);
  EXPECT_EQ(filesInFolder(), 1);

  readForChange("p2");
  EXPECT_EQ(fileWork("p2", kCropChangeDates,
                     upToTheKcMenu + Script{kKcMeadowCuts, "type:2", "type:15/07", "type:15/08", "type:0.40",
                                            "type:1.10", "type:0.50", "type:0.80", "sim"}),
            kCropChangeKc);
  std::vector<std::string> expected = p2;
  expected[1] = " 1/ 6";
  expected[8] = "15/ 7";
  expected[9] = "15/ 8";
  EXPECT_EQ(records("p2"), expected);
}

// --- A crop whose Kc is given per ten-day period -----------------------------------------

const Script kTenDayDates = {kKind1, "type:15/03", "type:01/05", "type:20/06", "type:10/07", "type:10/08",
                             "type:25/09", "sim"};
const Script kTenDayValues = {"type:0.30 0.35",     "type:0.40 0.50 0.60", "type:0.70 0.80 0.90",
                              "type:1.00 1.10 1.15", "type:1.15 1.15 1.15", "type:1.00 0.90 0.80",
                              "type:0.70 0.60 0.50", "sim"};

class TenDayCrop : public CropFileWork {
 protected:
  void SetUp() override {
    CropFileWork::SetUp();
    fileWork("t1", kCropCreate,
             kTenDayDates + kM1Table + Script{"type:1.10", kPickPerPeriod, kStepTenDay} + kTenDayValues);
    old_ = records("t1");
  }
  std::vector<std::string> old_;
};

TEST_F(TenDayCrop, CreatedAndReadBack) {
  ASSERT_EQ(old_.size(), 19u);
  EXPECT_EQ(valueOf(old_[10]), 0);
  EXPECT_EQ(old_[12], "   0.00   0.30   0.35");
  EXPECT_EQ(old_[18], "   0.70   0.60   0.50");
  readCrop("t1");
  EXPECT_EQ(IT1_, kTenDayStep);
  EXPECT_FLOAT_EQ(DKC_(1), 0.0f);
  EXPECT_FLOAT_EQ(DKC_(2), 0.30f);
  EXPECT_FLOAT_EQ(DKC_(21), 0.50f);
}

TEST_F(TenDayCrop, DatesWithinTheSameTenDayPeriodsKeepTheValues) {
  readForChange("t1");
  const int32_t IMUDA =
      fileWork("t1", kCropChangeDates, {"type:12/03", "type:", "type:", "type:", "type:", "type:28/09", "sim"});
  EXPECT_EQ(IMUDA, kCropChangeDates);
  std::vector<std::string> expected = old_;
  expected[1] = "12/ 3";
  expected[6] = "28/ 9";
  EXPECT_EQ(records("t1"), expected);
}

TEST_F(TenDayCrop, SeasonMovedToAnotherMonthAsksTheValuesAgain) {
  readForChange("t1");
  const int32_t IMUDA = fileWork(
      "t1", kCropChangeDates,
      {"type:15/04", "type:", "type:", "type:", "type:", "type:", "sim", kDatesError, kPause, kNewKcMenu,
       kPickPerPeriod, kStepTenDay, "expect:COEFICIENTES CULTURAIS DECENDIAIS", "expect:ABR        -        ",
       "type:0.40 0.50", "type:0.70 0.80 0.90", "type:1.00 1.10 1.15", "type:1.15 1.15 1.15",
       "type:1.00 0.90 0.80", "type:0.70 0.60 0.50", "sim"});
  EXPECT_EQ(IMUDA, kCropChangeKc);
  const std::vector<std::string> r = records("t1");
  ASSERT_EQ(r.size(), 18u);
  EXPECT_EQ(r[1], "15/ 4");
  int32_t step = 0, first = 0, last = 0;
  ASSERT_EQ(rt_.units.readFreeFrom(r[11], step, first, last), IoStatus::Ok);
  EXPECT_EQ(step, kTenDayStep);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 6);
  EXPECT_EQ(r[12], "   0.00   0.40   0.50");
}

// A moved to the first ten-day period of the same month: March's first
// period was 0 in the section, so the values are asked again.
TEST_F(TenDayCrop, SeasonMovedToAnotherTenDayPeriodAsksTheValuesAgain) {
  readForChange("t1");
  EXPECT_EQ(fileWork("t1", kCropChangeDates,
                     Script{"type:05/03", "type:", "type:", "type:", "type:", "type:", "sim", kDatesError, kPause,
                            kNewKcMenu, kPickPerPeriod, kStepTenDay, "type:0.25 0.30 0.35"} +
                         Script(kTenDayValues.begin() + 1, kTenDayValues.end())),
            kCropChangeKc);
  std::vector<std::string> expected = old_;
  expected[1] = " 5/ 3";
  expected[12] = "   0.25   0.30   0.35";
  EXPECT_EQ(records("t1"), expected);
}

// --- Ways back -----------------------------------------------------------------------------

// Leaving at each way back: an existing file stays byte for byte as it was, a
// new code gets no file, and no temporary file is left behind.
TEST_F(CropChange, LeavingAtEachWayBack) {
  struct Case {
    const char* name;
    Script steps;
    bool runsDry;  // left while the dialogue waits (the end of the program)
  };
  const Script kUpToKy = kM1Dates + kM1Table + Script{"type:1.10"};
  const Case cases[] = {
      {"kind menu", {kKindBack}, false},
      {"0 at p", {kKind2, "type:01/04", "type:30/09", "type:0", kKindBack}, false},
      {"0 at date A", {kKind1, "type:0", kKindBack}, false},
      {"the Kc menu's first step", kUpToKy + Script{kKcStages, "click:Opção 4: Volta ao menu anterior", kNewKcMenu},
       true},
      {"the per-period step menu", kUpToKy + Script{kPickPerPeriod, kStepBack, kNewKcMenu}, true},
  };
  for (const std::string code : {"m1", "n1"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(code + ": " + c.name);
      crop_ = CROP_PARAMETERS{};
      MUDREF(1, cal_, 2001);
      if (c.runsDry)
        EXPECT_THROW(fileWork(code, kCropCreate, c.steps), ScriptExhausted);
      else
        fileWork(code, kCropCreate, c.steps);
      EXPECT_EQ(fileText(fileOf("m1")), old_);
      EXPECT_FALSE(exists(fileOf("n1")));
      EXPECT_EQ(filesInFolder(), 1);
    }
  }
}

}  // namespace

// The Kc dialogue of stage-defined crops driven through its screens, on a
// draft holding a kind-1 crop up to Ky (stages 15/03, 01/05, 20/06, 10/07,
// 10/08, 30/09): each way of giving the Kc, committed and read back; the
// replies it refuses; its ways back.

#include <gtest/gtest.h>

#include "crop_soil/kc_dialogues.h"
#include "frame/script/script_frame.h"
#include "kc_dialogue_fixture.h"

using namespace zorval;
using zorval::test::freeRecord;
using zorval::test::kKcKeep;
using zorval::test::kPickGivenDays;
using zorval::test::Script;
using zorval::test::operator+;

namespace {

const std::string kStages = "click:Opção 1: Coeficientes culturais por períodos do ciclo vegetativo";
const std::string kPerPeriod = "click:Opção 2: Coeficientes culturais por período de tempo (decêndio ou mês)";
const std::string kTyped = "click:Opção 1: Kcini constante, fixado pelo utilizador";
const std::string kComputed = "click:Opção 2: Kcini constante, calculado";
const std::string kAutomatic = "click:Opção 3: Kcini variável, calculado automaticamente pelo programa para os";

// The intermediate period from the date offered (C) with Kc 1.15, the final
// one from the date offered (E) to harvest with 0.60.
const Script kPeriods = {"type:", "type:1.15", "type:", "type:0.60", "sim"};
const Script kTypedPath = Script{kStages, kTyped, "type:0.35", "sim"} + kPeriods;
const Script kComputedPath = Script{kStages, kComputed, "type:4", "type:3.0", "type:5", "type:2", "sim"} + kPeriods;

class StageKc : public test::KcDialogueFolder {
 protected:
  void SetUp() override {
    KcDialogueFolder::SetUp();
    kind1();
  }
  int32_t run(const Script& steps, int32_t IMUDA = 0) {
    script(steps);
    CFCULT(rt_, *draft_, crop_, cal_, IMUDA);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    return IMUDA;
  }
};

TEST_F(StageKc, AutomaticInitialKcIsWrittenAsPmiAndNdc) {
  run({kStages, kAutomatic, "type:5", "type:8", "sim", "expect:FASES DO CICLO VEGETATIVO INDICADAS:",
       "expect:a) Data do início do período (ENTER para o dia 20/ 6) ==> ", "type:", "type:1.15",
       "expect:(ENTER para o dia 10/ 8)", "type:", "type:0.60",
       "expect:precipitação mínima em dados diários --> Pmi=    5",
       "expect:nº de dias médio de chuva no período --> Ndc=    8", "sim"});
  EXPECT_EQ(section(), (std::vector<std::string>{freeRecord(1), freeRecord(5), "15/ 3", " 1/ 5", "20/ 6", "10/ 8",
                                                 "30/ 9", "  -5.00   8.00   1.15   1.15   0.60"}));
  CROP_PARAMETERS read = readBack();
  EXPECT_EQ(read.IESCCC, kKcStagePoints);
  ASSERT_EQ(read.NCORTE, 5);
  const int32_t days[] = {15, 1, 20, 10, 30}, months[] = {3, 5, 6, 8, 9};
  const float kc[] = {-5.0f, 8.0f, 1.15f, 1.15f, 0.60f};
  for (int32_t k = 1; k <= 5; ++k) {
    EXPECT_EQ(read.IDCORT(k), days[k - 1]) << k;
    EXPECT_EQ(read.IMCORT(k), months[k - 1]) << k;
    EXPECT_FLOAT_EQ(read.RKC(k), kc[k - 1]) << k;
  }
  // A run takes the coding out as Pmi 5 mm and Ndc 8 days.
  const INITIAL_KC_RAIN rain = takeAutomaticInitialKc(read);
  EXPECT_FLOAT_EQ(rain.VOLPREINI, 5.0f);
  EXPECT_FLOAT_EQ(rain.DIASPREINI, 8.0f);
  // The crop holds what was written.
  EXPECT_EQ(crop_.IESCCC, kKcStagePoints);
  EXPECT_FLOAT_EQ(crop_.RKC(1), -5.0f);
}

TEST_F(StageKc, AutomaticOptionTitleInRed) {
  script({kStages, kAutomatic});
  int32_t IMUDA = 0;
  EXPECT_THROW(CFCULT(rt_, *draft_, crop_, cal_, IMUDA), ScriptExhausted);
  EXPECT_EQ(row(2), "    PARÂMETROS PARA A DETERMINAÇÃO AUTOMÁTICA DE Kcini");
  EXPECT_EQ(frame_.textColorAt(kScreenWindow, 2, 5), kRed);
}

// The constant initial-stage Kc, typed or from the light-wetting table (4 days
// between wettings of 5 mm, ET0 3.0 mm/day: 0.72).
TEST_F(StageKc, ConstantInitialKc) {
  struct Case {
    const char* name;
    Script steps;
    std::string values;
    float kcini;
  };
  const Case cases[] = {
      {"typed", kTypedPath, "   0.35   0.35   1.15   1.15   0.60", 0.35f},
      {"computed", kComputedPath, "   0.72   0.72   1.15   1.15   0.60", 0.72f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kind1();
    run(c.steps);
    ASSERT_EQ(section().size(), 8u);
    EXPECT_EQ(section().back(), c.values);
    CROP_PARAMETERS read = readBack();
    EXPECT_EQ(read.NCORTE, 5);
    EXPECT_NEAR(read.RKC(1), c.kcini, 0.005f);
    EXPECT_NEAR(read.RKC(2), c.kcini, 0.005f);
    EXPECT_EQ(read.IDCORT(3), 20);
    EXPECT_EQ(read.IMCORT(4), 8);
  }
}

TEST_F(StageKc, PerTimePeriodWritesOnlyTheCode) {
  run({kPerPeriod});
  EXPECT_EQ(section(), (std::vector<std::string>{freeRecord(0)}));
  EXPECT_EQ(crop_.IESCCC, kKcPerPeriod);
  EXPECT_TRUE(draft_->isOpen());
}

// 24 dated days a week apart from 22/03: 26 points, 11 values to a record.
TEST_F(StageKc, GivenDaysWrittenElevenToARecord) {
  Script steps = {kPickGivenDays, "type:0.30", "type:0.50", "type:24"};
  for (int k = 1; k <= 24; ++k) {
    const DayAndMonth d = dateOf(cal_, crop_.JULAN(1) + 7 * k);
    steps.push_back("type:" + std::to_string(d.day) + "/" + std::to_string(d.month));
    steps.push_back("type:" + std::to_string(0.40 + 0.05 * k));
  }
  steps.push_back("sim");
  run(steps);
  const std::vector<std::string> s = section();
  ASSERT_EQ(s.size(), 2u + 26u + 3u);
  EXPECT_EQ(s[0], freeRecord(2));
  EXPECT_EQ(s[1], freeRecord(26));
  EXPECT_EQ(s[2], "15/ 3");
  EXPECT_EQ(s[3], "22/ 3");
  EXPECT_EQ(s[27], "30/ 9");
  EXPECT_EQ(s[28].size(), 77u);
  EXPECT_EQ(s[29].size(), 77u);
  // Points 23 to 26: dated days 22 to 24 (0.40 + 0.05 k) and the end Kc.
  EXPECT_EQ(s[30], "   1.50   1.55   1.60   0.50");
  CROP_PARAMETERS read = readBack();
  EXPECT_EQ(read.IESCCC, kKcGivenDays);
  EXPECT_EQ(read.NCORTE, 26);
  EXPECT_FLOAT_EQ(read.RKC(1), 0.30f);
  EXPECT_FLOAT_EQ(read.RKC(2), 0.45f);
  EXPECT_FLOAT_EQ(read.RKC(26), 0.50f);
}

// On given days, a start Kc of -5 and a first dated value of 8 ask for the
// initial-stage Kc of the run: written as -5.00 and 8.00, read as Pmi 5 mm and
// Ndc 8 days.
TEST_F(StageKc, GivenDaysWithTheAutomaticInitialKc) {
  run({kPickGivenDays, "type:-5", "type:0.60", "type:1", "type:20/06", "type:8", "sim"});
  EXPECT_EQ(section(), (std::vector<std::string>{freeRecord(2), freeRecord(3), "15/ 3", "20/ 6", "30/ 9",
                                                 "  -5.00   8.00   0.60"}));
  CROP_PARAMETERS read = readBack();
  EXPECT_EQ(read.IESCCC, kKcGivenDays);
  EXPECT_FLOAT_EQ(read.RKC(1), -5.0f);
  EXPECT_FLOAT_EQ(read.RKC(2), 8.0f);
  const INITIAL_KC_RAIN rain = takeAutomaticInitialKc(read);
  EXPECT_FLOAT_EQ(rain.VOLPREINI, 5.0f);
  EXPECT_FLOAT_EQ(rain.DIASPREINI, 8.0f);
}

// Each refused reply is asked again; the dialogue ends as the valid replies
// after it say.
TEST_F(StageKc, Refusals) {
  struct Case {
    const char* name;
    Script steps;
    std::string values;
  };
  const Script computed = {kStages, kComputed};
  const Script typedIni = {kStages, kTyped, "type:0.35", "sim"};
  const Case cases[] = {
      {"interval 0.5 and 21",
       computed + Script{"type:0.5", "expect:1- PERIODO INICIAL (estabelecimento da cultura) de 15/ 3 a  1/ 5",
                         "type:21", "type:4", "type:3.0", "type:5", "type:2", "sim"} +
           kPeriods,
       "   0.72   0.72   1.15   1.15   0.60"},
      {"interval 0 goes back to the Kc menu",
       computed + Script{"type:0", "expect:F)COEFICIENTES CULTURAIS (Culturas tipo 1):"} + kTypedPath,
       "   0.35   0.35   1.15   1.15   0.60"},
      {"ET0 25, depth 250, soil type 3",
       computed + Script{"type:4", "type:25", "type:3.0", "type:250", "type:5", "type:3", "type:2", "sim"} +
           kPeriods,
       "   0.72   0.72   1.15   1.15   0.60"},
      // ET0 within the limit of typed climate files, 0 to 15 mm/day.
      {"ET0 15.5 asked again",
       computed + Script{"type:4", "type:15.5", "type:3.0", "type:5", "type:2", "sim"} + kPeriods,
       "   0.72   0.72   1.15   1.15   0.60"},
      {"typed Kcini 0, -0.3 and 2.1; 2.0 accepted",
       Script{kStages, kTyped, "type:0", "type:-0.3", "type:2.1", "type:2.0", "sim"} + kPeriods,
       "   2.00   2.00   1.15   1.15   0.60"},
      {"Pmi 10 and Ndc 100",
       Script{kStages, kAutomatic, "type:10", "type:5", "type:100", "type:8", "sim"} + kPeriods,
       "  -5.00   8.00   1.15   1.15   0.60"},
      {"intermediate start on B or on the last stage date",
       typedIni + Script{"type:01/05", "type:30/09", "type:", "type:1.15", "type:", "type:0.60", "sim"},
       "   0.35   0.35   1.15   1.15   0.60"},
      {"final start on the intermediate start",
       typedIni + Script{"type:", "type:1.15", "type:20/06", "type:", "type:0.60", "sim"},
       "   0.35   0.35   1.15   1.15   0.60"},
      {"final start after the season",
       typedIni + Script{"type:", "type:1.15", "type:05/10",
                         "expect:ATENÇÃO ! Indicou uma data fora do período de rega",
                         "expect:que se inicia em :15/ 3 e termina em 30/ 9", "type:", "type:0.60", "sim"},
       "   0.35   0.35   1.15   1.15   0.60"},
      {"Kc 2.01", typedIni + Script{"type:", "type:2.01", "type:1.15", "type:", "type:2.01", "type:0.60", "sim"},
       "   0.35   0.35   1.15   1.15   0.60"},
      {"<NÃO> at the summary forgets the values",
       typedIni + Script{"type:", "type:1.15", "type:", "type:0.60", "nao",
                         "expect:COEFICIENTE CULTURAL NA FASE INICIAL DA CULTURA (Kcini)", kTyped, "type:0.40", "sim",
                         "type:", "type:1.20", "type:", "type:0.50", "sim"},
       "   0.40   0.40   1.20   1.20   0.50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kind1();
    run(c.steps);
    ASSERT_EQ(section().size(), 8u);
    EXPECT_EQ(section().back(), c.values);
    EXPECT_EQ(section()[4], "20/ 6");
    EXPECT_EQ(section()[5], "10/ 8");
  }
}

// Without stage B the initial-stage menu is not shown: the computed Kcini
// screens come at once, and with fewer than 5 stage dates the period starts
// are typed.
TEST_F(StageKc, NoStageBMeansNoInitialStageMenu) {
  crop(kCropAnnual, {{'A', 15, 3}, {'C', 20, 6}, {'E', 10, 8}, {'F', 30, 9}});
  run({kStages, "expect:1- PERIODO INICIAL (estabelecimento da cultura) de 15/ 3 a 20/ 6", "type:4", "type:3.0",
       "type:5", "type:2", "sim", "type:01/07", "type:1.15", "type:20/08", "type:0.60", "sim"});
  EXPECT_EQ(section(), (std::vector<std::string>{freeRecord(1), freeRecord(5), "15/ 3", "20/ 6", " 1/ 7", "20/ 8",
                                                 "30/ 9", "   0.72   0.72   1.15   1.15   0.60"}));
}

// Every way back leaves the draft and the crop's Kc as they were; the fourth
// line of a change keeps the file's Kc.
TEST_F(StageKc, WaysBackAndKeepingTheFileKc) {
  crop_.IESCCC = kKcStagePoints;
  crop_.NCORTE = 5;
  crop_.RKC(1) = 0.3f;
  const CROP_PARAMETERS before = crop_;
  const int32_t IMUDA =
      run({kStages, "click:Opção 4: Volta ao menu anterior", kPickGivenDays, "type:0.4", "type:0", kStages, kComputed,
           "type:0", kStages, kTyped, "type:0.5", "nao", "click:Opção 4: Volta ao menu anterior", kKcKeep},
          4);
  EXPECT_EQ(IMUDA, -1);
  EXPECT_EQ(draft_->records(), upToKy_);
  EXPECT_EQ(crop_.IESCCC, before.IESCCC);
  EXPECT_EQ(crop_.NCORTE, before.NCORTE);
  EXPECT_FLOAT_EQ(crop_.RKC(1), 0.3f);
}

}  // namespace

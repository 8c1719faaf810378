// The threshold scheme dialogue and the stage-date table, driven through the
// scripted frame: tables of replies and the record they leave.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/calendar.h"
#include "common/runtime.h"
#include "frame/script/script_frame.h"
#include "irrigation/scheme_display.h"
#include "irrigation/threshold_dialogue.h"

using namespace zorval;

namespace {

// A crop of five stage dates A, B, C, E, F (no D) on a one-layer soil of
// field capacity 30 % and wilting point 10 % by volume.
struct Crop {
  // With `known` false the letters, water contents and depths are still filled in; just the dates
  // and NFASE become 0, which is what makes PERSOL ask for the number of phases.
  explicit Crop(int32_t kind = kSoilPercentVolume, bool known = true) {
    const char letters[] = {'A', 'B', 'C', 'E', 'F'};
    const int32_t days[] = {1, 15, 20, 10, 31}, months[] = {4, 5, 6, 8, 8};
    for (int i = 1; i <= 5; ++i) {
      FASE(i) = letters[i - 1];
      ID(i) = known ? days[i - 1] : 0;
      IMF(i) = known ? months[i - 1] : 0;
      // The arrays count from 1: i = 1 to 5 gives 60, 80, 100, 120, 140 here, half of that in
      // RFUTIL, and 0.4 to 0.8 in PROFRA. Slot 6 keeps the 0 of its initializer.
      RUTIL(i) = 40.0f + 20.0f * static_cast<float>(i);
      RFUTIL(i) = RUTIL(i) / 2;
      RENDOP(i) = 50;
      PROFRA(i) = 0.3f + 0.1f * static_cast<float>(i);
    }
    NFASE = known ? 5 : 0;
    soil.IDADSO = kind;
    soil.NCAMAD = 1;
    soil.PROFI(1) = 0;
    soil.PROFF(1) = 1.5f;
    soil.CC(1) = 30;
    soil.CE(1) = 10;
    soil.DA(1) = 1.3f;
    soil.RU(1) = 200;
  }
  // The view must not outlive its Crop: PERSOL writes the number of stage dates through it, and a
  // test reads that back from the Crop's own NFASE.
  THRESHOLD_CROP view() { return {NFASE, FASE, ID, IMF, RUTIL, RFUTIL, RENDOP, PROFRA, soil, CODSOL}; }

  int32_t NFASE = 5;
  FArray<char, 6> FASE{};
  FArray<int32_t, 6> ID{}, IMF{};
  FArray<float, 6> RUTIL{}, RFUTIL{}, RENDOP{}, PROFRA{};
  SOIL_PROFILE soil;
  std::string CODSOL = "argila";
};

// A reply: "T k" clicks timing criterion k of the timing menu (k 0 its way
// back), "D k" depth rule k of the depth menu (after criterion 1 when "D1 k"),
// "SIM"/"NAO" the check, "PAUSE" the pause, "MSG51" checks that message 51
// is on the screen; anything else is typed.
void pushThresholdReply(ScriptFrame& f, const std::string& r) {
  // `rfind(prefix, 0) == 0` is a starts-with test. The blank in each prefix keeps "D1 4" out of
  // the "D " branch and leaves a plain number to be typed.
  if (r.rfind("T ", 0) == 0) {
    const int k = std::stoi(r.substr(2));
    // Criterion 1 is at row 10 and criterion 5 at row 18, two rows apart, with the way back at row
    // 20.
    f.click(k == 0 ? 20 : 8 + 2 * k, 2);
  } else if (r.rfind("D1 ", 0) == 0) {
    const int k = std::stoi(r.substr(3));
    // After criterion 1 the depth menu has a fourth rule at row 7 + 2 * 4 = 15, so its way back
    // moves to row 17. In the other depth menu row 15 is the way back, which is why the two need
    // different prefixes.
    f.click(k == 0 ? 17 : 7 + 2 * k, 2);
  } else if (r.rfind("D ", 0) == 0) {
    const int k = std::stoi(r.substr(2));
    f.click(k == 0 ? 15 : 7 + 2 * k, 2);
  } else if (r == "SIM") {
    f.clickText("<SIM>");
  } else if (r == "NAO") {
    f.clickText("<NÃO>");
  } else if (r == "PAUSE") {
    f.click(1, 1);
  } else if (r == "MSG51") {
    f.expect("ERRO ! Não pode escolher esta opção");
  } else {
    f.type(r);
  }
}

// One run of PERSOL. When IERR is not 0 the fields after it are not compared, so their values in
// such a row are fillers.
struct ThresholdCase {
  const char* name;
  int32_t kind;
  std::vector<std::string> replies;
  int32_t IERR, MENUOP, MENUDT;
  // Five stage dates bound four intervals, hence four values. They are in stored form, so a typed
  // 80 under criterion 2 or 4 appears as 0.8.
  std::vector<float> values;  // the thresholds of the criterion, intervals 1..4
  float DOTPER, HUMMAI, DOTVOL;
};

// Returns a reference into `t`, which must outlive it. Criterion 5 falls to the default with
// criterion 4, and its rows expect -1 in the four intervals of PEROP.
const FArray<float, kThresholdIntervals>& arrayOf(const SCHEME_THRESHOLDS& t) {
  switch (t.MENUOP) {
    case 1: return t.SOLER;
    case 2: return t.PERRG;
    case 3: return t.HUMMI;
    default: return t.PEROP;
  }
}

}  // namespace

TEST(INDICA, OneLinePerStageLetterAndNothingWithoutStages) {
  Crop c;
  {
    ScriptFrame f;
    Runtime rt(f);
    INDICA(rt, c.NFASE, c.FASE, c.ID, c.IMF);
    const std::vector<std::string> lines = f.screenLines(kScreenWindow);
    // Stops the test here if there are fewer than two rows, since the next check indexes lines[1].
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "           FASES DO CICLO VEGETATIVO INDICADAS:");
    int stageLines = 0;
    // Each comparison adds 0 or 1, so the sum is the number of rows holding an arrow, whatever
    // their letter.
    for (const std::string& l : lines) stageLines += l.find(" --> ") != std::string::npos;
    EXPECT_EQ(stageLines, 5);
    // Day and month each right-aligned in two columns around the slash.
    EXPECT_TRUE(f.showsText(kScreenWindow, " A --> Fase Inicial (sementeira ou início da rega ------->  1/ 4"));
    EXPECT_TRUE(f.showsText(kScreenWindow, " B --> Início da Fase de Crescimento Vegetativo ---------> 15/ 5"));
    EXPECT_TRUE(f.showsText(kScreenWindow, " C --> Início da Fase Intermédia I - floração -----------> 20/ 6"));
    EXPECT_TRUE(f.showsText(kScreenWindow, " E --> Início da Fase Final - maturação -----------------> 10/ 8"));
    EXPECT_TRUE(f.showsText(kScreenWindow, " F --> Colheita (ou fim da rega) ------------------------> 31/ 8"));
    EXPECT_FALSE(f.showsText(kScreenWindow, " D --> "));
  }
  {
    ScriptFrame f;
    Runtime rt(f);
    // The letters and dates are still filled in; the count of 0 alone has to suppress the stage
    // lines.
    INDICA(rt, 0, c.FASE, c.ID, c.IMF);
    const std::vector<std::string> lines = f.screenLines(kScreenWindow);
    ASSERT_EQ(lines.size(), 2u);  // the title's row, then nothing
    EXPECT_EQ(lines[1], "           FASES DO CICLO VEGETATIVO INDICADAS:");
  }
}

TEST(PERSOL, RepliesAndTheRecordTheyLeave) {
  const int32_t vol = kSoilPercentVolume, ru = kSoilAvailableWater;
  // Replies are listed in the order the dialogue takes them, refused ones included. In the case
  // with 0 at the third interval, 0.9 and 0.8 are taken, 0 goes back to the second, 0.5 replaces
  // 0.8, then 0.7 and 0.6 fill the rest: 0.9, 0.5, 0.7, 0.6.
  const ThresholdCase cases[] = {
      {"criterion 4 in % of the limit, rule 1", vol, {"T 4", "80", "70", "70", "90", "SIM", "D 1", "90", "SIM"}, 0, 4, 1,
       {0.8f, 0.7f, 0.7f, 0.9f}, 0.9f, 0, 0},
      {"criterion 2 stores fractions", vol, {"T 2", "80", "70", "70", "90", "SIM", "D 3", "30", "SIM"}, 0, 2, 3,
       {0.8f, 0.7f, 0.7f, 0.9f}, 0, 0, 30},
      {"criterion 4 asks 101 again", vol, {"T 4", "101", "80", "80", "80", "80", "SIM", "D 3", "25", "SIM"}, 0, 4, 3,
       {0.8f, 0.8f, 0.8f, 0.8f}, 0, 0, 25},
      {"criterion 1 asks 1.2 again and takes 1", vol, {"T 1", "1.2", "1", "0.8", "0.7", "0.6", "SIM", "D1 4", "SIM"}, 0,
       1, 4, {1, 0.8f, 0.7f, 0.6f}, 0, 0, 0.9f},
      {"0 at the third interval asks the second again", vol,
       {"T 1", "0.9", "0.8", "0", "0.5", "0.7", "0.6", "SIM", "D1 3", "40", "SIM"}, 0, 1, 3, {0.9f, 0.5f, 0.7f, 0.6f}, 0,
       0, 40},
      {"0 at the first interval: the timing menu, then out", vol, {"T 1", "0", "T 0"}, 1, 0, 0, {0, 0, 0, 0}, 0, 0, 0},
      {"<NÃO> at the thresholds asks them again", vol,
       {"T 2", "50", "50", "50", "50", "NAO", "60", "60", "60", "60", "SIM", "D 1", "100", "SIM"}, 0, 2, 1,
       {0.6f, 0.6f, 0.6f, 0.6f}, 1, 0, 0},
      {"criterion 5 asks no thresholds", vol, {"T 5", "D 1", "80", "SIM"}, 0, 5, 1, {-1, -1, -1, -1}, 0.8f, 0, 0},
      {"criterion 3 on available water only: message 51, the timing menu", ru,
       {"T 3", "MSG51", "PAUSE", "T 5", "D 3", "20", "SIM"}, 0, 5, 3, {-1, -1, -1, -1}, 0, 0, 20},
      {"criterion 3 stores moistures as typed", vol, {"T 3", "12", "13", "14", "15", "SIM", "D 2", "28", "SIM"}, 0, 3, 2,
       {12, 13, 14, 15}, 0, 28, 0},
      {"rule 2 on available water only: message 51, the depth menu", ru,
       {"T 5", "D 2", "MSG51", "PAUSE", "D 3", "20", "SIM"}, 0, 5, 3, {-1, -1, -1, -1}, 0, 0, 20},
      {"rule 1 asks 0.5 again and stores 1.2 for 120", vol, {"T 5", "D 1", "0.5", "120", "SIM"}, 0, 5, 1,
       {-1, -1, -1, -1}, 1.2f, 0, 0},
      {"rule 2 asks 65 again; 0 returns to the depth menu", vol, {"T 5", "D 2", "65", "0", "D 2", "40", "SIM"}, 0, 5, 2,
       {-1, -1, -1, -1}, 0, 40, 0},
      // The balance's marks are depths the scheme file's reader takes: 0.9
      // under rule 3 is the record of rule 4, 1 the 1 mm lift of scheme 6.
      {"rule 3 stores the mark 0.9 as typed", vol, {"T 5", "D 3", "0.9", "SIM"}, 0, 5, 3, {-1, -1, -1, -1}, 0, 0, 0.9f},
      {"rule 3 asks -1 again and stores the mark 1", vol, {"T 5", "D 3", "-1", "1", "SIM"}, 0, 5, 3, {-1, -1, -1, -1}, 0,
       0, 1},
      // A fixed depth is at most 1000 mm, as the scheme file's reader takes it.
      {"rule 3 asks 1500 and 1000.5 again and stores 1000", vol, {"T 5", "D 3", "1500", "1000.5", "1000", "SIM"}, 0, 5,
       3, {-1, -1, -1, -1}, 0, 0, 1000},
      {"<NÃO> at the end: the depth menu, only the last rule kept", vol,
       {"T 5", "D 1", "90", "NAO", "D 3", "30", "SIM"}, 0, 5, 3, {-1, -1, -1, -1}, 0, 0, 30},
      {"the way back of the depth menu returns to the timing menu", vol,
       {"T 5", "D 0", "T 2", "80", "80", "80", "80", "SIM", "D 1", "90", "SIM"}, 0, 2, 1, {0.8f, 0.8f, 0.8f, 0.8f}, 0.9f,
       0, 0},
  };
  for (const ThresholdCase& k : cases) {
    SCOPED_TRACE(k.name);
    ScriptFrame f;
    // The whole script is queued before PERSOL starts, because the call runs the dialogue to its
    // end without returning to the test.
    for (const std::string& r : k.replies) pushThresholdReply(f, r);
    Runtime rt(f);
    Crop c(k.kind);
    // A fresh record for each case, so no value from an earlier case can satisfy or spoil the
    // checks below.
    SCHEME_THRESHOLDS t;
    int32_t IERR = -1;
    PERSOL(rt, t, c.view(), IERR);
    // A reply left over means the dialogue asked fewer questions than the case lists, for example
    // by accepting a value it should have asked again.
    EXPECT_EQ(f.pendingEvents(), 0u);
    EXPECT_EQ(IERR, k.IERR);
    // After leaving by the timing menu there is no confirmed scheme to compare.
    if (k.IERR != 0) continue;
    EXPECT_EQ(t.MENUOP, k.MENUOP);
    EXPECT_EQ(t.MENUDT, k.MENUDT);
    // The record's array counts from 1 and the vector from 0, hence i - 1.
    for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(arrayOf(t)(i), k.values[static_cast<std::size_t>(i - 1)]) << i;
    // The slot after the last interval stays 0, also under criterion 5, where the first four hold
    // -1.
    EXPECT_EQ(arrayOf(t)(5), 0);
    EXPECT_FLOAT_EQ(t.DOTPER, k.DOTPER);
    EXPECT_FLOAT_EQ(t.HUMMAI, k.HUMMAI);
    EXPECT_FLOAT_EQ(t.DOTVOL, k.DOTVOL);
  }
}

// Runs the dialogue and then the display on the same record, so what PERSOL stores for rule 4 must
// be what MOSSLR recognises.
TEST(PERSOL, RuleFourIsEchoedAsKeepingTheRatio) {
  ScriptFrame f;
  for (const char* r : {"T 1", "0.8", "0.8", "0.7", "0.9", "SIM", "D1 4", "SIM"}) pushThresholdReply(f, r);
  Runtime rt(f);
  Crop c;
  SCHEME_THRESHOLDS t;
  int32_t IERR = -1;
  PERSOL(rt, t, c.view(), IERR);
  ASSERT_EQ(IERR, 0);
  // Rule 4 asks for no depth; PERSOL leaves the marker 0.9 in DOTVOL, and the display must show
  // words instead of that number.
  EXPECT_FLOAT_EQ(t.DOTVOL, 0.9f);
  MOSSLR(rt, t, c.ID, c.IMF, c.NFASE, 0, 0, c.soil.IDADSO);
  EXPECT_TRUE(f.showsText(kScreenWindow, " Volume da rega: --> variável para manter a relação ETa/ETm indicada"));
  // The first interval runs between the first two stage dates, 1/4 and 15/5, and shows its ratio
  // as typed, 0.8.
  EXPECT_TRUE(f.showsText(kScreenWindow, " de  1/ 4 a 15/ 5 ------->    0.8"));
}

TEST(PERSOL, WithoutACropThePhasesAreAsked) {
  ScriptFrame f;
  // 0 and 6 phases are asked again; 4 phases give four intervals, with no
  // lower bound but none above all of RU: 150 % is asked again.
  for (const char* r : {"T 2", "0", "6", "4", "0.5", "150", "100", "80", "80", "SIM", "D 3", "30", "SIM"})
    pushThresholdReply(f, r);
  Runtime rt(f);
  // No stage dates are known, so NFASE starts at 0 and the phase question comes right after the
  // timing criterion.
  Crop c(kSoilPercentVolume, false);
  SCHEME_THRESHOLDS t;
  int32_t IERR = -1;
  PERSOL(rt, t, c.view(), IERR);
  ASSERT_EQ(IERR, 0);
  // Four phases need five bounding dates, so the typed 4 comes back as 5 in the Crop.
  EXPECT_EQ(c.NFASE, 5);
  // The reply is a percentage even below 1: 0.5 is stored as 0.005. The refused 150 leaves no
  // trace, so the second interval holds the 100 typed after it, as 1.
  EXPECT_FLOAT_EQ(t.PERRG(1), 0.005f);
  EXPECT_FLOAT_EQ(t.PERRG(2), 1.0f);
  EXPECT_FLOAT_EQ(t.PERRG(4), 0.8f);
  EXPECT_EQ(t.PERRG(5), 0);
}

// Calls the interval prompts directly, without the menus around them; the script therefore holds
// just four values and the confirmation.
TEST(SOLEIR, IntervalPromptsNameTheStageLetters) {
  ScriptFrame f;
  for (const char* r : {"0.7", "0.7", "0.7", "0.7", "SIM"}) pushThresholdReply(f, r);
  Runtime rt(f);
  Crop c;
  FArray<float, kThresholdIntervals> v{};
  int32_t IERR = -1;
  SOLEIR(rt, c.view(), v, 0, 1, IERR);
  // SOLEIR reports a confirmed set with its own code, unlike PERSOL, whose success is 0.
  EXPECT_EQ(IERR, kThresholdsConfirmed);
  EXPECT_TRUE(f.showsText(kScreenWindow, " 1ª fase [A - B] =========> "));
  // The letters come from neighbouring entries of FASE and not from the alphabet: this crop has no
  // D, so the third interval is C to E.
  EXPECT_TRUE(f.showsText(kScreenWindow, " 3ª fase [C - E] =========> "));
  EXPECT_TRUE(f.showsText(kScreenWindow, " 4ª fase [E - F] =========> "));
}

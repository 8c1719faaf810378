// The crop kind and stage dates dialogue through its screens: new dates with
// stages left out, seasons across the year end, refused dates, the ways back,
// the change display of a crop's dates, and the re-entry that adds a stage.
// Day numbers by hand: on a calendar from March, 15/04 is 31 + 15 = 46, 30/06
// is 31 + 30 + 31 + 30 = 122 and 15/08 is 122 + 31 + 15 = 168; from October
// (February of 29 days), 29/02 is 31 + 30 + 31 + 31 + 29 = 152 and 30/06 is
// 152 + 31 + 30 + 31 + 30 = 274.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/calendar.h"
#include "crop_dialogue_fixture.h"
#include "crop_soil/stage_dates_dialogue.h"
#include "frame/script/script_frame.h"

using namespace zorval;
using namespace zorval::test;

namespace {

// Steps starting with "expect:" name text the screen must show at that point of the script. The
// "type:" and "click:" steps around them are the replies.
const std::string kNotChangeable = "expect:ERRO ! Não pode mudar o número de fases. Apenas é permitido alterar";
const std::string kOnlyOneDate = "expect:ERRO ! Indicou apenas a data da sementeira ou início do período de rega.";
const std::string kKindMenu = "expect:E)         ESCOLHA DO TIPO DE CULTURA :";
const std::string kDatesOnly = "click:Opção 1: Muda apenas as datas";

// Runs DATAS against a scripted user. crop_, cal_ and IFLREF_ outlive a call, so a test that loops
// over cases has to put them back itself before each run.
class StageDatesDialogue : public CropFileWork {
 protected:
  // DATAS with IMUDA on the crop held and the calendar in use.
  int32_t run(int32_t IMUDA, const Script& steps) {
    // Queued before the call, because DATAS takes the replies while it runs.
    script(steps);
    // Cleared so that a 1 seen afterwards was set by this call.
    IFLREF_ = 0;
    DATAS(rt_, IMUDA, crop_, cal_, IFLREF_);
    // A reply left over means the dialogue ended earlier than the case says, even if the dates
    // came out right.
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    // DATAS can change IMUDA, as when -1 turns a change into a new file. The value it leaves is
    // returned for the caller to compare.
    return IMUDA;
  }
  // Stages left out take no place in the crop: "ACEF" has NFASE 4, and its second place holds C.
  // An index is therefore not tied to one letter.
  std::string letters() const {
    std::string s;
    for (int32_t i = 1; i <= crop_.NFASE; ++i) s += crop_.FASE(i);
    return s;
  }
  // In the same order as letters(), so the two results are read side by side. The days count from
  // the first day of the calendar's starting month, not from 1 January.
  std::vector<int32_t> days() const {
    std::vector<int32_t> d;
    for (int32_t i = 1; i <= crop_.NFASE; ++i) d.push_back(crop_.JULAN(i));
    return d;
  }
  // Gives crop_ and cal_ the state of a crop read from its file, which the change display needs to
  // have dates to show.
  void holdM1() {
    putRecords("m1", kM1Records);
    readForChange("m1");
  }
};

// Replies go to the stages in order from A, and a refused one is followed by the next reply to the
// same stage. Across the year end, B refuses 15/10 because it equals A and takes 15/11, 31 + 15 =
// 46; C and D are left out; E refuses 30/02 and takes 29/02.
TEST_F(StageDatesDialogue, NewDates) {
  struct Case {
    const char* name;
    Script steps;
    int32_t ICULT;
    std::string letters;
    int32_t MESINI;
    std::vector<int32_t> days;
  };
  // Kind 1 asks all six stages and then for confirmation. Kinds 2 and 3 ask A and F alone and end
  // without "sim". On re-entry an empty reply keeps a held date, or leaves an absent stage absent;
  // C typed as 20/05 becomes 31 + 30 + 20 = 81.
  const Case cases[] = {
      {"stages left out",
       {kKind1, "expect:Se não quiser considerar a fase pedida pressione a tecla N", "type:01/03", "type:N",
        "type:15/04", "type:N", "type:30/06", "type:15/08", "sim"},
       1, "ACEF", 3, {1, 46, 122, 168}},
      {"across the year end, 30/02 and an equal date asked again",
       {kKind1, "type:15/10", "type:15/10", "type:15/11", "type:N", "type:N", "type:30/02", "type:29/02",
        "type:30/06", "sim"},
       1, "ABEF", 10, {15, 46, 152, 274}},
      // 29/02 then 01/03, and 28/02 then 29/02 on a crop sown in March, are
      // two days in a year with 29 February, the dialogue's calendar (a run
      // of a year without it refuses them, with the reason). From January:
      // 29/02 is 31 + 29 = 60, 01/03 is 61, 30/06 is 182. From March: 15/04
      // is 31 + 15 = 46, 28/02 is 365, 29/02 is 366.
      {"01/03 after 29/02 taken in a year with 29 February",
       {kKind1, "type:01/01", "type:29/02", "type:N", "type:N", "type:01/03", "type:30/06", "sim"},
       1, "ABEF", 1, {1, 60, 61, 182}},
      {"a harvest 29/02 after 28/02 taken on a crop sown in March",
       {kKind1, "type:01/03", "type:N", "type:15/04", "type:N", "type:28/02", "type:29/02", "sim"},
       1, "ACEF", 3, {1, 46, 365, 366}},
      {"N at date A and a blank reply asked again, -1 at date A asked again",
       {kKind1, "type:N", "type:", "type:-1", "type:01/03", "type:N", "type:15/04", "type:N", "type:30/06",
        "type:15/08", "sim"},
       1, "ACEF", 3, {1, 46, 122, 168}},
      {"0 at C asks B, at B date A, at A the kind menu",
       {kKind1, "type:01/03", "type:15/04", "expect:C --> Início da Fase Intermédia I -floração ====> ", "type:0",
        "expect:B --> Início da Fase de Crescimento Vegetativo==> ", "type:0",
        "expect:A --> Sementeira (ou início da rega)============> ", "type:0", kKindMenu, kKind3, "type:01/04",
        "type:30/09"},
       3, "AF", 4, {1, 183}},
      {"kind 2: N at F",
       {kKind2, "type:01/04", "expect:F --> Final do período de rega =================> ", "type:N", kOnlyOneDate,
        "click:Click no mouse para continuar", "expect:DEFINIÇÃO DOS PARAMETROS CULTURAIS :", "type:01/04",
        "type:30/09"},
       2, "AF", 4, {1, 183}},
      {"re-entry after <NÃO>: C added between B and F",
       {kKind1, "type:01/03", "type:15/04", "type:N", "type:N", "type:N", "type:15/08", "nao", kDatesOnly,
        "expect:Para o ponto A indicou a data  1/ 3.", "type:", "expect:Para o ponto B indicou a data 15/ 4.",
        "type:", "expect:Não indicou o ponto correspondente à fase  C.", "type:20/05",
        "expect:Não indicou o ponto correspondente à fase  D.", "type:", "type:",
        "expect:Para o ponto F indicou a data 15/ 8.", "type:", "sim"},
       1, "ABCF", 3, {1, 46, 81, 168}},
      {"re-entry: a stage held removed with N",
       {kKind1, "type:01/03", "type:15/04", "type:N", "type:N", "type:N", "type:15/08", "nao", kDatesOnly, "type:",
        "type:N", "type:", "type:", "type:", "type:", "sim"},
       1, "AF", 3, {1, 168}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the stages of the case before would still be held in the crop.
    crop_ = CROP_PARAMETERS{};
    // Puts every case on the same starting calendar, so the month checked below does not depend on
    // the case before.
    MUDREF(1, cal_, 2001);
    EXPECT_EQ(run(kCropCreate, c.steps), kCropCreate);
    EXPECT_EQ(crop_.ICULT, c.ICULT);
    EXPECT_EQ(letters(), c.letters);
    EXPECT_EQ(days(), c.days);
    EXPECT_EQ(cal_.MESINI, c.MESINI);
    // February keeps 29 days whichever month the calendar starts in. That is what makes 28/02 and
    // 29/02 two different days, 365 and 366 from March.
    EXPECT_EQ(cal_.IDIAS(cal_.MBIS), 29);
    EXPECT_EQ(IFLREF_, 1);
  }
}

// With no kind chosen, ICULT stays 0 and IFLREF_ stays 0, while IMUDA comes back as it went in.
TEST_F(StageDatesDialogue, LeavingTheKindMenu) {
  EXPECT_EQ(run(kCropCreate, {kKindBack}), kCropCreate);
  EXPECT_EQ(crop_.ICULT, 0);
  EXPECT_EQ(IFLREF_, 0);
}

// Here the number of stages is fixed: dates may move, but N is refused. The way to other stages is
// -1, which drops the change, returns kCropCreate and goes on from the kind menu.
TEST_F(StageDatesDialogue, ChangeDisplay) {
  struct Case {
    const char* name;
    Script steps;
    int32_t IMUDA;   // on return
    int32_t ICULT;
    std::string letters;
    std::vector<int32_t> days;
    int32_t IFLREF;
  };
  // m1 on its calendar from March: 15/03, 01/05, 20/06, 10/07, 10/08, 30/09.
  const std::vector<int32_t> m1Days = {15, 62, 112, 132, 163, 214};
  // One empty reply for each of the six stages, then the confirmation.
  const Script enterEverywhere = {"type:", "type:", "type:", "type:", "type:", "type:", "sim"};
  // In the refused date case B gets 10/03, day 10, which falls before A on day 15, so B is asked
  // again. With 0 at B the dialogue returns to A, hence one more empty reply. A new A of 01/03
  // moves only A, from 15 to 1, since the calendar still starts in March.
  const Case cases[] = {
      {"ENTER everywhere keeps the crop", enterEverywhere, kCropChangeDates, 1, "ABCDEF", m1Days, 0},
      {"N refused",
       {"type:", "type:N", kNotChangeable, "expect:indique o valor -1 para construir um novo ficheiro", "type:",
        "type:", "type:", "type:", "type:", "sim"},
       kCropChangeDates, 1, "ABCDEF", m1Days, 0},
      {"-1 at C: a new file from the kind menu",
       {"type:", "type:", "type:-1", kKindMenu, kKind2, "type:01/04", "type:30/09"}, kCropCreate, 2, "AF",
       {1, 183}, 1},
      {"-1 at date A: a new file from the kind menu",
       {"type:-1", kKindMenu, kKind2, "type:01/04", "type:30/09"}, kCropCreate, 2, "AF", {1, 183}, 1},
      {"-1 at date A, then the kind menu left", {"type:-1", kKindBack}, kCropCreate, 0, "ABCDEF", m1Days, 0},
      {"a later date refused", 
       {"type:", "type:10/03", "type:", "type:", "type:", "type:", "type:", "sim"}, kCropChangeDates, 1, "ABCDEF",
       m1Days, 0},
      {"0 at B back to date A",
       {"type:", "type:0", "expect:Para o ponto A indicou a data 15/ 3.", "type:", "type:", "type:", "type:",
        "type:", "type:", "sim"},
       kCropChangeDates, 1, "ABCDEF", m1Days, 0},
      {"a new date A rotates the calendar",
       {"type:01/03", "type:", "type:", "type:", "type:", "type:", "sim"}, kCropChangeDates, 1, "ABCDEF",
       {1, 62, 112, 132, 163, 214}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Read again for each case, because the one before may have changed the dates or replaced the
    // crop.
    holdM1();
    EXPECT_EQ(run(kCropChangeDates, c.steps), c.IMUDA);
    EXPECT_EQ(crop_.ICULT, c.ICULT);
    EXPECT_EQ(letters(), c.letters);
    // Leaving the kind menu after -1 sets ICULT to 0 but keeps the old stage letters. ICULT, not
    // the stages, tells whether there is a crop, so days and calendar are compared only when it is
    // not 0.
    if (c.ICULT != 0) {
      EXPECT_EQ(days(), c.days);
      // The calendar starts in the month of date A, kept or given again.
      EXPECT_EQ(cal_.MESINI, c.IFLREF == 0 ? 3 : crop_.IMF(1));
    }
    // 1 when a new date A was accepted, 0 when the held one was kept or the kind menu was left.
    EXPECT_EQ(IFLREF_, c.IFLREF);
  }
}

}  // namespace

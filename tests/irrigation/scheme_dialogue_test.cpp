// The scheme type and initial-conditions dialogue, driven through the
// scripted frame: a table of replies and the header they leave.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/runtime.h"
#include "frame/script/script_frame.h"
#include "irrigation/scheme_dialogue.h"

using namespace zorval;

namespace {

// A reply: "#k" clicks scheme type k in the type menu ("#0" its way back),
// "SIM" and "NAO" the buttons of the check, anything else is typed.
void pushSchemeReply(ScriptFrame& f, const std::string& reply) {
  // The length test keeps a lone "#" as typed text; std::stoi would throw on the empty rest.
  if (reply.size() > 1 && reply[0] == '#') {
    const int k = std::stoi(reply.substr(1));
    // Types stand on every second row from row 5: type 1 on row 5, type 4 on row 11, type 6 on row
    // 15. The way back is on row 17.
    f.click(k == 0 ? 17 : 5 + 2 * (k - 1), 2);
  } else if (reply == "SIM") {
    f.clickText("<SIM>");
  } else if (reply == "NAO") {
    f.clickText("<NÃO>");
  } else {
    f.type(reply);
  }
}

// Four limits, matching the 4 passed to INICIA. Growing limits (50, 70, 90, 100) make the dialogue
// ask for the seed zone and the layers below separately; equal ones (120 throughout) bring a
// single question whose answer fills both PERSEM and HUMINI.
FArray<float, 6> waterLimits(bool growing) {
  FArray<float, 6> r;
  const float v[] = {50, 70, 90, 100};
  for (int i = 1; i <= 4; ++i) r(i) = growing ? v[i - 1] : 120.0f;
  return r;
}

// Replies are percentages, while the expected PERSEM and HUMINI are fractions: "80" then "50" must
// leave 0.8 and 0.5. NATEFI is in days.
struct SchemeCase {
  const char* name;
  int32_t mode;
  bool growing;
  std::vector<std::string> replies;
  int32_t IERR, MENUGR;
  float PERSEM, HUMINI;
  int32_t NATEFI;
};

TEST(INICIA, RepliesAndTheHeaderTheyLeave) {
  // Replies must be listed in the order the dialogue takes them, refused ones included. In the
  // case with 0 for the layers below, 80 is dropped, the seed zone is asked again, and 90, 40 and
  // 2 leave 0.9, 0.4 and 2 days. Types 3 and 5 ask no days, yet type 5 leaves 365 where type 3
  // leaves 0.
  const SchemeCase cases[] = {
      {"one question", kNewScheme, false, {"#1", "60", "10", "SIM"}, 0, 1, 0.6f, 0.6f, 10},
      {"two questions, 120 asked again", kNewScheme, true, {"#1", "120", "80", "50", "0", "SIM"}, 0, 1, 0.8f, 0.5f, 0},
      {"two questions, -5 asked again in both", kNewScheme, true, {"#2", "-5", "80", "-5", "120", "50", "4", "SIM"},
       0, 2, 0.8f, 0.5f, 4},
      {"one question, 120 and -5 asked again", kNewScheme, false, {"#1", "120", "-5", "70", "0", "SIM"}, 0, 1, 0.7f,
       0.7f, 0},
      {"0 for the layers below asks the seed zone again", kNewScheme, true, {"#1", "80", "0", "90", "40", "2", "SIM"},
       0, 1, 0.9f, 0.4f, 2},
      {"type 3 asks no days", kNewScheme, false, {"#3", "60", "SIM"}, 0, 3, 0.6f, 0.6f, 0},
      {"type 5 asks no days", kNewScheme, false, {"#5", "60", "SIM"}, 0, 5, 0.6f, 0.6f, 365},
      {"negative days ask the soil water again", kNewScheme, false, {"#2", "60", "-1", "55", "10", "SIM"}, 0, 2,
       0.55f, 0.55f, 10},
      {"mode 0, 0 at the first question", kInitialOnly, false, {"0"}, 1, 6, 0.0f, 0.0f, 0},
      {"mode 9 asks no soil water", kLaterCropOfSequence, true, {"#1", "5", "SIM"}, 0, 1, 1.0f, 1.0f, 5},
      {"mode 9, negative days ask the days again", kLaterCropOfSequence, true, {"#1", "-3", "7", "SIM"}, 0, 1, 1.0f,
       1.0f, 7},
      {"mode 1, 0 shows the type menu again", kNewScheme, false, {"#1", "0", "#6", "50", "3", "SIM"}, 0, 6, 0.5f,
       0.5f, 3},
      {"way back of the type menu", kNewScheme, false, {"#0"}, 1, 6, 0.0f, 0.0f, 0},
      {"<NÃO> asks the soil water again", kNewScheme, false, {"#1", "60", "10", "NAO", "70", "12", "SIM"}, 0, 1, 0.7f,
       0.7f, 12},
      // The scheme reader takes at most a year of days before harvest.
      {"367 days asked again, 366 taken", kNewScheme, false, {"#1", "60", "367", "366", "SIM"}, 0, 1, 0.6f, 0.6f,
       366},
      {"a word is asked again", kNewScheme, false, {"#1", "muito", "65", "dez", "10", "SIM"}, 0, 1, 0.65f, 0.65f,
       10},
  };
  for (const SchemeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new frame for each case keeps unused replies and old screen text out of the next one.
    ScriptFrame f;
    // All replies are queued before the call, because INICIA runs the whole dialogue before it
    // returns.
    for (const std::string& r : c.replies) pushSchemeReply(f, r);
    Runtime rt(f);
    SCHEME_HEADER h;
    // Preset to 6 so that the cases that give up, with IERR 1, show that the caller's type is
    // kept.
    h.MENUGR = 6;
    int32_t IERR = -1;
    INICIA(rt, h, waterLimits(c.growing), c.mode, IERR, 4);
    EXPECT_EQ(IERR, c.IERR);
    EXPECT_EQ(h.MENUGR, c.MENUGR);
    EXPECT_FLOAT_EQ(h.PERSEM, c.PERSEM);
    EXPECT_FLOAT_EQ(h.HUMINI, c.HUMINI);
    EXPECT_EQ(h.NATEFI, c.NATEFI);
  }
}

// A type the caller does not offer shows the type menu again at once.
TEST(INICIA, TypeNotOfferedShowsTheMenuAgain) {
  ScriptFrame f;
  // Nothing stands between the refused clicks and the next one: a refused type goes back to the
  // menu before any soil water question.
  for (const char* r : {"#2", "#4", "#1", "60", "0", "SIM"}) pushSchemeReply(f, r);
  Runtime rt(f);
  SCHEME_HEADER h;
  int32_t IERR = -1;
  std::vector<int32_t> asked;
  // Records each type it is asked about and accepts only type 1, so 2 and 4 are refused.
  INICIA(rt, h, waterLimits(false), kNewScheme, IERR, 4, [&](int32_t t) {
    asked.push_back(t);
    return t == 1;
  });
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(h.MENUGR, 1);
  // The exact list shows that the caller is asked once for each click, in click order, and not
  // again after accepting type 1.
  EXPECT_EQ(asked, (std::vector<int32_t>{2, 4, 1}));
}

}  // namespace

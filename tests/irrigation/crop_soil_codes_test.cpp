// The crop and soil codes asked before a new irrigation file: each edge of the
// dialogue as a case of one table — what is typed, what comes back, and which
// codes and names the caller is left with.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/file_names.h"
#include "common/runtime.h"
#include "common/text_field.h"
#include "frame/script/script_frame.h"
#include "irrigation/crop_soil_codes.h"

using namespace zorval;

namespace {

// A folder of the test's own as the current folder.
struct Folder {
  // Taken by the member initialiser, before the constructor body changes folder, so the destructor
  // still knows where to return.
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::path dir;
  explicit Folder(const std::string& name) {
    // The process number keeps test processes running at the same time out of each other's
    // folders. The remove_all that follows clears what an earlier run with the same number may
    // have left.
    dir = std::filesystem::temp_directory_path() / ("zorval_solcul_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
  }
  // The current folder is moved back first, so that the one being deleted is no longer in use. The
  // error_code overloads report failure without throwing, which matters in a destructor.
  ~Folder() {
    std::error_code ec;
    std::filesystem::current_path(previous, ec);
    std::filesystem::remove_all(dir, ec);
  }
  // The line holds no crop or soil data, so a case can turn on which file names exist but not on
  // their contents.
  void touch(const std::string& name) const { std::ofstream(dir / name) << "x\n"; }
};

// An input event: a typed line, a click on a text, or a click at the pause.
struct Input {
  enum Kind { Type, Click, Pause } kind;
  std::string text;
};
// T("") is a blank line, the bare Enter of the case names.
Input T(const std::string& t) { return {Input::Type, t}; }
Input C(const std::string& t) { return {Input::Click, t}; }
const Input kPause{Input::Pause, ""};

struct Case {
  const char* name;
  int32_t purpose;
  int32_t IERR;                  // in: the reader's status of the last read
  std::string CODCUL, CODSOL;    // in memory
  std::vector<std::string> files;
  std::vector<Input> inputs;
  int32_t IVOLTA;
  std::string wantCrop, wantSoil;  // codes in memory afterwards
  std::vector<std::string> shown;  // texts the screen showed at the end
  std::vector<std::string> notShown;
};

// The table is built on the first call, so it is ready when the instantiation below asks for it,
// whatever the order of static initialisation.
const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"codes in memory, Enter, Enter, <SIM>", kCodesForThresholds, 0, "milho", "franco",
       {"milho_CUL.txt", "franco_SOL.txt"}, {T(""), T(""), C("<SIM>")}, kCodesAccepted, "milho", "franco",
       {}, {}},
      {"codes in memory shown cut to 8 characters", kCodesForCalendar, 0, "milhoserodio", "",
       {"milhoserodio_CUL.txt"}, {T("")}, kCodesAccepted, "milhoserodio", "",
       {"Código da cultura ----> milhoser"}, {"Código da cultura ----> milhosero"}},
      {"nothing in memory, Enter: no crop", kCodesForCalendar, 0, "", "", {}, {T("")}, kCodesNone, "", "",
       {}, {}},
      {"0 at the crop prompt goes back", kCodesForCapillary, 0, "", "", {}, {T("0")}, kCodesBack, "", "", {}, {}},
      {"0 at the soil prompt asks the crop again", kCodesForThresholds, 0, "", "",
       {"milho_CUL.txt", "franco_SOL.txt"}, {T("milho"), T("0"), T("milho"), T("franco"), C("<SIM>")},
       kCodesAccepted, "milho", "franco", {}, {}},
      {"type 3 asks no soil and no confirmation", kCodesForCalendar, 0, "", "", {"milho_CUL.txt"},
       {T("milho")}, kCodesAccepted, "milho", "", {}, {"Código para o solo ?"}},
      {"missing crop: message and the crop prompt", kCodesForCalendar, 0, "", "", {"milho_CUL.txt"},
       {T("trigo"), T("milho")}, kCodesAccepted, "milho", "", {}, {}},
      {"? with no crop file: message, the prompt again", kCodesForCalendar, 0, "", "", {},
       {T("?"), T("?"), kPause, kPause, T("")}, kCodesNone, "", "", {}, {}},
      {"unreadable crop: only the crop code again", kCodesForThresholds, 1, "milho", "franco",
       {"milho_CUL.txt", "milho2_CUL.txt", "franco_SOL.txt"}, {T("milho2"), C("<SIM>")}, kCodesAccepted,
       "milho2", "franco", {}, {"EM MEMORIA", "Código para o solo ?"}},
      {"only a soil code in memory: Enter names _CUL.txt", kCodesForCalendar, 0, "", "franco",
       {"milho_CUL.txt"}, {T(""), T("milho")}, kCodesAccepted, "milho", "franco", {}, {}},
  };
  return all;
}

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name beside a
// failure instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CropSoilCodes : public ::testing::TestWithParam<Case> {};

TEST_P(CropSoilCodes, Edges) {
  const Case& c = GetParam();
  Folder folder(std::to_string(&c - &cases()[0]));
  for (const std::string& f : c.files) folder.touch(f);
  ScriptFrame frame;
  // All replies are queued before SOLCUL runs, because the call returns only when the dialogue is
  // over.
  for (const Input& in : c.inputs) {
    if (in.kind == Input::Type) frame.type(in.text);
    if (in.kind == Input::Click) frame.clickText(in.text);
    if (in.kind == Input::Pause) frame.click(29, 45);
  }
  Runtime rt(frame);
  // The codes go in fitted to kCodeLength, which is why the checks below compare them through
  // trimRight.
  std::string CODCUL = fitField(c.CODCUL, kCodeLength), CODSOL = fitField(c.CODSOL, kCodeLength);
  std::string CODIG1 = fitField("", kCodeLength), CODIGO = fitField("", kCodeLength);
  // MENCUL starts at neither of the values checked below, 0 and 1, so a call that left it alone
  // would fail. NFASE, ID(1) and JULAN(1) start non-zero (15 April is day 105: 31 + 28 + 31 + 15)
  // so that clearing them can be seen.
  int32_t MENCUL = -1, NFASE = 4;
  FArray<int32_t, 6> ID{}, JULAN{};
  ID(1) = 15;
  JULAN(1) = 105;
  FILE_NAMES NOMFIC;
  SOLCUL_CODES codes{CODCUL, CODSOL, CODIG1, CODIGO, MENCUL, ID, JULAN, NFASE, NOMFIC};
  int32_t IERR = c.IERR, IVOLTA = -1;
  SOLCUL(rt, codes, c.purpose, IERR, IVOLTA);
  // A reply left over means the dialogue ended sooner than the case describes.
  EXPECT_EQ(frame.pendingEvents(), 0u);
  EXPECT_EQ(IVOLTA, c.IVOLTA);
  EXPECT_EQ(trimRight(CODCUL), c.wantCrop);
  EXPECT_EQ(trimRight(CODSOL), c.wantSoil);
  // Ending with no crop clears the stage data; going back or accepting must leave the stage count
  // as it was.
  if (c.IVOLTA == kCodesNone) {
    EXPECT_EQ(ID(1), 0);
    EXPECT_EQ(JULAN(1), 0);
    EXPECT_EQ(NFASE, 0);
  } else {
    EXPECT_EQ(NFASE, 4);
  }
  if (c.IVOLTA == kCodesAccepted) {
    // This holds also for the case that enters with IERR 1: an accepted code replaces the failed
    // read's status.
    EXPECT_EQ(IERR, 0);
    EXPECT_EQ(trimRight(NOMFIC(1)), c.wantCrop + "_CUL.txt");
    EXPECT_EQ(MENCUL, c.purpose == kCodesForThresholds ? 0 : 1);
    if (c.purpose == kCodesForThresholds) {
      EXPECT_EQ(trimRight(NOMFIC(2)), c.wantSoil + "_SOL.txt");
    }
  }
  for (const std::string& s : c.shown) EXPECT_TRUE(frame.showsText(kScreenWindow, s)) << s;
  // The absent text gives the cut to 8 characters its proof: "milhoser" alone would also be found
  // in an uncut "milhoserodio".
  for (const std::string& s : c.notShown) EXPECT_FALSE(frame.showsText(kScreenWindow, s)) << s;
}

// Test names allow only letters, digits and underscores, so the index stands in for the case's
// name; a case inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(, CropSoilCodes, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::to_string(info.index); });

}  // namespace

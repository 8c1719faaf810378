#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "common/runtime.h"
#include "common/typed_reply.h"
#include "file_size_limit.h"
#include "frame/program_stop.h"
#include "frame/script/script_frame.h"

using namespace zorval;
namespace fs = std::filesystem;

namespace {

class UnitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zorval_units_test_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  void put(const std::string& name, const std::string& text) const { std::ofstream(dir_ / name, std::ios::binary) << text; }
  std::string get(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::vector<std::string> names() const {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(dir_)) n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
  }

  fs::path dir_;
  ScriptFrame frame_;
  Runtime rt_{frame_};
};

}  // namespace

TEST_F(UnitsTest, WriteToAnUnopenedUnitIsReportedAndMakesNoFile) {
  // A write that would go nowhere is a fault of the program: it throws, so
  // no caller can drop it, and it leaves no file behind.
  EXPECT_FALSE(rt_.units.isOpen(10));
  EXPECT_THROW(rt_.units.write(10, "(I4)", 5), UnitNotOpen);
  EXPECT_THROW(rt_.units.writeFree(10, "x"), UnitNotOpen);
  EXPECT_THROW(rt_.units.writeRecord(10, "x"), UnitNotOpen);
  try {
    rt_.units.write(10, "(I4)", 5);
  } catch (const UnitNotOpen& e) {
    EXPECT_EQ(e.unit(), 10);
  }
  std::string line;
  EXPECT_EQ(rt_.units.readRecord(10, line), IoStatus::Error);
  int32_t n = 0;
  EXPECT_EQ(rt_.units.readFree(10, n), IoStatus::Error);
  EXPECT_EQ(rt_.units.rewind(10), IoStatus::Error);
  EXPECT_TRUE(names().empty());
  fs::path before = fs::current_path();
  fs::current_path(dir_);
  EXPECT_THROW(rt_.units.write(10, "(I4)", 5), UnitNotOpen);
  fs::current_path(before);
  EXPECT_TRUE(names().empty());
  // A closed unit is not open either.
  ASSERT_EQ(rt_.units.open(10, (dir_ / "x.txt").string(), FileStatus::New), IoStatus::Ok);
  rt_.units.close(10, CloseMode::Delete);
  EXPECT_THROW(rt_.units.writeFree(10, 1), UnitNotOpen);
}

TEST_F(UnitsTest, NamesMatchWithoutRegardToCase) {
  put("A_CUL.TXT", "MILHO\n");
  put("B_SOL.TXT", "old\nrecords\n");
  // A relative name is taken from the current folder at the time of the open.
  fs::path before = fs::current_path();
  fs::current_path(dir_);
  EXPECT_TRUE(rt_.units.fileExists("a_cul.txt"));
  EXPECT_TRUE(rt_.units.fileExists("a_cul.txt    "));  // a blank-padded field
  EXPECT_FALSE(rt_.units.fileExists("a_sol.txt"));
  ASSERT_EQ(rt_.units.open(3, "a_cul.txt", FileStatus::Old), IoStatus::Ok);
  fs::current_path(before);
  std::string line;
  EXPECT_EQ(rt_.units.readRecord(3, line), IoStatus::Ok);
  EXPECT_EQ(line, "MILHO");
  EXPECT_EQ(rt_.units.readRecord(3, line), IoStatus::End);
  EXPECT_EQ(fs::path(rt_.units.fileOfUnit(3)).filename(), "A_CUL.TXT");

  // Creating a name that exists in another case writes over that file.
  ASSERT_EQ(rt_.units.open(4, path("b_sol.TXT"), FileStatus::Replace), IoStatus::Ok);
  EXPECT_EQ(rt_.units.writeFree(4, 1), IoStatus::Ok);
  EXPECT_EQ(rt_.units.close(4), IoStatus::Ok);
  EXPECT_EQ(names(), (std::vector<std::string>{"A_CUL.TXT", "B_SOL.TXT"}));
  EXPECT_EQ(get("B_SOL.TXT"), std::string(" ") + std::string(11, ' ') + "1\n");

  // An old file that does not exist leaves the unit closed.
  EXPECT_EQ(rt_.units.open(5, path("missing_cul.txt"), FileStatus::Old), IoStatus::Error);
  EXPECT_FALSE(rt_.units.isOpen(5));
  EXPECT_EQ(rt_.units.open(5, path("nodir/x.txt"), FileStatus::New), IoStatus::Error);
  EXPECT_EQ(rt_.units.open(5, dir_.string(), FileStatus::Old), IoStatus::Error);  // a folder
}

TEST_F(UnitsTest, SequentialRecordsRewindBackspaceAndOpenRecords) {
  ASSERT_EQ(rt_.units.open(10, path("r_SAI.txt"), FileStatus::New), IoStatus::Ok);
  rt_.units.write(10, "(1X,'Volume ',$)");
  rt_.units.write(10, "(F6.1,' mm')", 12.5f);  // continues the record left open
  rt_.units.write(10, "(I3,/,I3)", 1, 2);
  ASSERT_EQ(rt_.units.rewind(10), IoStatus::Ok);
  std::string line;
  rt_.units.readRecord(10, line);
  EXPECT_EQ(line, " Volume   12.5 mm");
  int32_t v = 0;
  EXPECT_EQ(rt_.units.read(10, "(I3)", v), IoStatus::Ok);
  EXPECT_EQ(v, 1);
  rt_.units.backspace(10);
  EXPECT_EQ(rt_.units.readFree(10, v), IoStatus::Ok);
  EXPECT_EQ(v, 1);
  // A write after reads becomes the last record of the file.
  rt_.units.writeRecord(10, "end");
  EXPECT_EQ(rt_.units.close(10), IoStatus::Ok);
  EXPECT_EQ(get("r_SAI.txt"), " Volume   12.5 mm\n  1\nend\n");

  // Unknown keeps the records of an existing file; "\r\n" records read clean.
  put("w.txt", "31\t1\r\n2 1 12\r\n1990");
  ASSERT_EQ(rt_.units.open(11, path("w.txt"), FileStatus::Unknown), IoStatus::Ok);
  int32_t step = 0, years = 0, m1 = 0, m2 = 0, first = 0;
  EXPECT_EQ(rt_.units.readFree(11, step), IoStatus::Ok);
  EXPECT_EQ(rt_.units.readFree(11, years, m1, m2), IoStatus::Ok);
  EXPECT_EQ(rt_.units.read(11, "(I4)", first), IoStatus::Ok);
  EXPECT_EQ((std::vector<int32_t>{step, years, m1, m2, first}), (std::vector<int32_t>{31, 2, 1, 12, 1990}));
  EXPECT_EQ(rt_.units.readFree(11, first), IoStatus::End);
  rt_.units.writeRecord(11, "1991");
  rt_.units.close(11);
  EXPECT_EQ(get("w.txt"), "31\t1\n2 1 12\n1990\n1991\n");

  // Close with Delete removes the file.
  ASSERT_EQ(rt_.units.open(12, path("gone.txt"), FileStatus::Unknown), IoStatus::Ok);
  EXPECT_TRUE(fs::exists(path("gone.txt")));
  rt_.units.close(12, CloseMode::Delete);
  EXPECT_FALSE(fs::exists(path("gone.txt")));
}

TEST_F(UnitsTest, AnotherUnitReadsWhatWasWrittenSoFar) {
  ASSERT_EQ(rt_.units.open(10, path("r_SAI.txt"), FileStatus::Replace), IoStatus::Ok);
  rt_.units.write(10, "(A)", "line 1");
  ASSERT_EQ(rt_.units.open(21, path("R_sai.txt"), FileStatus::Old), IoStatus::Ok);
  std::string line;
  EXPECT_EQ(rt_.units.read(21, "(A)", line), IoStatus::Ok);
  EXPECT_EQ(line, "line 1");
  rt_.units.write(10, "(A)", "line 2");
  rt_.units.close(10);
  EXPECT_EQ(get("r_SAI.txt"), "line 1\nline 2\n");
}

TEST_F(UnitsTest, ScratchUnitIsGoneAfterClose) {
  ASSERT_EQ(rt_.units.open(77, "", FileStatus::Scratch), IoStatus::Ok);
  std::string file = rt_.units.fileOfUnit(77);
  EXPECT_TRUE(fs::exists(file));
  float values[3] = {1.5f, 2.5f, 3.5f};
  rt_.units.write(77, "(3F5.1)", values[0], values[1], values[2]);
  rt_.units.rewind(77);
  std::vector<float> back(3);
  EXPECT_EQ(rt_.units.readFree(77, back), IoStatus::Ok);
  EXPECT_EQ(back, (std::vector<float>{1.5f, 2.5f, 3.5f}));
  rt_.units.close(77);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(rt_.units.isOpen(77));
}

TEST_F(UnitsTest, UnitsAreClosedAfterAProgramStop) {
  std::string scratch;
  {
    ScriptFrame frame;
    try {
      Runtime rt(frame);
      rt.units.open(10, path("run_SAI.txt"), FileStatus::Replace);
      rt.units.open(15, path("x_RES.txt"), FileStatus::Unknown);
      rt.units.open(40, "", FileStatus::Scratch);
      scratch = rt.units.fileOfUnit(40);
      rt.units.write(10, "(1X,'Ano ===> ',I4)", 1995);
      rt.units.write(15, "(I2,'/',I2)", 5, 7);
      throw ProgramStop(2);
    } catch (const ProgramStop& stop) {
      EXPECT_EQ(stop.code(), 2);
    }
  }
  EXPECT_EQ(get("run_SAI.txt"), " Ano ===> 1995\n");
  EXPECT_EQ(get("x_RES.txt"), " 5/ 7\n");
  EXPECT_FALSE(fs::exists(scratch));
}

TEST_F(UnitsTest, ScreenUnitPromptsAndReadsTheKeyboard) {
  frame_.type("12");
  frame_.type("");
  frame_.type("3 /");
  frame_.type("abc");
  int32_t n = 0, a = 0, b = -1;
  rt_.units.write(kScreenUnit, "(/, 1X, 'Número de regas ===> ', $)");
  EXPECT_EQ(rt_.units.readFree(kScreenUnit, n), IoStatus::Ok);
  EXPECT_EQ(n, 12);
  EXPECT_EQ(frame_.rowText(kScreenWindow, 2), " Número de regas ===> 12");
  // A free-form read waits for further lines until it has its values or a "/".
  EXPECT_EQ(rt_.units.readFree(kScreenUnit, a, b), IoStatus::Ok);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, -1);
  int32_t bad = 7;
  EXPECT_EQ(rt_.units.readFree(kScreenUnit, bad), IoStatus::Error);
  EXPECT_EQ(bad, 7);
  rt_.units.writeFree(kScreenUnit, "Erro");
  rt_.units.writeFree(kScreenUnit);
  rt_.units.write(kScreenUnit, "(1X,A)", "fim");
  EXPECT_EQ(frame_.rowText(kScreenWindow, 6), " Erro");
  EXPECT_EQ(frame_.rowText(kScreenWindow, 7), "");
  EXPECT_EQ(frame_.rowText(kScreenWindow, 8), " fim");
}

// A reply typed at a prompt reads a decimal comma as the data files do, and
// is asked again, never cut, when it does not read whole: each case types
// its reply, then "1" (and "2" for a second value) for the prompt asked
// again.
TEST_F(UnitsTest, TypedRepliesReadADecimalCommaAndAreAskedAgainUnlessTheyReadWhole) {
  struct Case {
    const char* reply;
    int values;                   // the prompt's values: 1 or 2
    bool again;                   // the prompt is asked again
    float first, second = 0.0f;   // the values taken
  };
  const Case cases[] = {
      {"38,5", 1, false, 38.5f},
      {"38.5", 1, false, 38.5f},
      {"-38,5", 1, false, -38.5f},
      {"  38,5  ", 1, false, 38.5f},
      {"50, 60", 2, false, 50.0f, 60.0f},
      {"50 60", 2, false, 50.0f, 60.0f},
      {"50,5 60,25", 2, false, 50.5f, 60.25f},
      {"abc", 1, true, 1.0f},
      {"38,5x", 1, true, 1.0f},
      {"38x", 1, true, 1.0f},
      {"50, 60", 1, true, 1.0f},  // a second value where one is asked
      {"38,5,2", 1, true, 1.0f},  // 38.5, then 2 left over
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    ScriptFrame frame;
    Runtime rt(frame);
    frame.type(c.reply);
    frame.type(c.values == 1 ? "1" : "1 2");
    float a = -1, b = -1;
    int asked = 0;
    for (;;) {
      ++asked;
      rt.units.write(kScreenUnit, "(/, 1X, 'Latitude ===> ', $)");
      const IoStatus st = c.values == 1 ? rt.units.readFree(kScreenUnit, a) : rt.units.readFree(kScreenUnit, a, b);
      if (st == IoStatus::Ok) break;
    }
    EXPECT_EQ(asked, c.again ? 2 : 1);
    EXPECT_FLOAT_EQ(a, c.first);
    if (c.values == 2) {
      EXPECT_FLOAT_EQ(b, c.again ? 2.0f : c.second);
    }
  }

  // An integer takes a comma as a separator, so "3,5" holds two values.
  ScriptFrame frame;
  Runtime rt(frame);
  frame.type("3,5");
  int32_t n = 0;
  EXPECT_EQ(rt.units.readFree(kScreenUnit, n), IoStatus::Error);

  // A reply parsed where it lies follows the same rule.
  float v = 0;
  EXPECT_EQ(readTyped("38,5", v), IoStatus::Ok);
  EXPECT_FLOAT_EQ(v, 38.5f);
  EXPECT_EQ(readTyped("38,5x", v), IoStatus::Error);
  EXPECT_EQ(parseTypedReal("38,5"), 38.5f);
  EXPECT_EQ(parseTypedReal("10 20"), std::nullopt);
  EXPECT_EQ(parseTypedReal(""), std::nullopt);
  EXPECT_EQ(parseTypedReal(","), std::nullopt);
  EXPECT_EQ(parseTypedInt(" 12 "), 12);
  EXPECT_EQ(parseTypedInt("12,5"), std::nullopt);
}

TEST_F(UnitsTest, WindowUnitsOnUser) {
  ASSERT_EQ(rt_.units.open(30, "USER", FileStatus::Unknown, "Resultados"), IoStatus::Ok);
  int win = rt_.units.windowOfUnit(30);
  ASSERT_GT(win, 0);
  EXPECT_EQ(frame_.windowTitle(win), "Resultados");
  EXPECT_EQ(rt_.units.fileOfUnit(30), "");
  rt_.units.write(30, "(1X,A,I3)", "Linha", 1);
  EXPECT_EQ(frame_.rowText(win, 1), " Linha  1");
  EXPECT_EQ(frame_.rowText(kScreenWindow, 1), "");
  rt_.units.close(30);
  EXPECT_FALSE(frame_.isWindowOpen(win));
  EXPECT_EQ(frame_.closedTitles(), (std::vector<std::string>{"Resultados"}));
}

TEST_F(UnitsTest, TextVariablesAsRecords) {
  std::string line;
  EXPECT_EQ(rt_.units.formatTo(line, "(I4,' x ',I4)", 400, 215), IoStatus::Ok);
  EXPECT_EQ(line, " 400 x  215");
  EXPECT_EQ(rt_.units.formatTo(line, "(I1,/,I1)", 1, 2), IoStatus::Error);
  int32_t d = 0, m = 0;
  EXPECT_EQ(rt_.units.readFrom("27/07", "(I2,1X,I2)", d, m), IoStatus::Ok);
  EXPECT_EQ(d * 100 + m, 2707);
  EXPECT_EQ(rt_.units.readFrom("27", "(I2,/,I2)", d, m), IoStatus::End);
  float x = 0;
  EXPECT_EQ(rt_.units.readFreeFrom(" 1.25 ", x), IoStatus::Ok);
  EXPECT_EQ(x, 1.25f);
  EXPECT_EQ(rt_.units.readFreeFrom("   ", x), IoStatus::End);
  EXPECT_EQ(rt_.units.readFreeFrom("1,5x", x), IoStatus::Ok);  // "1", then a separator
  EXPECT_EQ(x, 1.0f);
}

TEST_F(UnitsTest, RowsOfValuesWithTabsFromABuiltList) {
  // A row of the climate matrix: each value followed by a TAB, months 3 to 4.
  ASSERT_EQ(rt_.units.open(86, path("m_ET0.txt"), FileStatus::New), IoStatus::Ok);
  std::vector<OutItem> row;
  for (float v : {1.5f, -77.0f}) {
    row.push_back(v);
    row.push_back('\t');
  }
  EXPECT_EQ(rt_.units.writeItems(86, "(1X,12(F6.2,A1))", row), IoStatus::Ok);
  rt_.units.close(86);
  EXPECT_EQ(get("m_ET0.txt"), "   1.50\t-77.00\t\n");
}

namespace {

using zorval::test::FileSizeLimit;

constexpr rlim_t kDiskRoom = 4096;
// 200 records of 40 characters and their "\n": 8200 bytes, twice the room.
void writeLongFile(Units& units, int unit) {
  for (int i = 0; i < 200; ++i) units.writeRecord(unit, std::string(40, 'x'));
}

}  // namespace

TEST_F(UnitsTest, AFileTheDiskCannotTakeWholeKeepsWhatItHeld) {
  // Written over, written as new, added to: in every case the close says the
  // file could not be written and the disk holds what it held before, with
  // no half record and no file left beside it.
  struct Case {
    const char* what;
    FileStatus status;
    bool existed;
  };
  const Case cases[] = {
      {"written over", FileStatus::Replace, true},
      {"new", FileStatus::New, false},
      {"added to", FileStatus::Unknown, true},
  };
  const std::string earlier = "earlier record 1\nearlier record 2\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    if (c.existed) put("f_SAI.txt", earlier);
    FileSizeLimit disk(kDiskRoom);
    ASSERT_EQ(rt_.units.open(10, path("f_SAI.txt"), c.status), IoStatus::Ok);
    std::string line;
    while (c.status == FileStatus::Unknown && rt_.units.readRecord(10, line) == IoStatus::Ok) {
    }
    writeLongFile(rt_.units, 10);
    EXPECT_EQ(rt_.units.close(10), IoStatus::Error);
    EXPECT_FALSE(rt_.units.isOpen(10));
    EXPECT_EQ(names(), std::vector<std::string>{"f_SAI.txt"});
    EXPECT_EQ(get("f_SAI.txt"), c.existed ? earlier : std::string());
  }
}

TEST_F(UnitsTest, AFileThatFitsIsWrittenUnderTheSameLimit) {
  put("f_SAI.txt", "earlier\n");
  FileSizeLimit disk(kDiskRoom);
  ASSERT_EQ(rt_.units.open(10, path("f_SAI.txt"), FileStatus::Unknown), IoStatus::Ok);
  std::string line;
  ASSERT_EQ(rt_.units.readRecord(10, line), IoStatus::Ok);  // written after its last record
  rt_.units.writeRecord(10, "later");
  EXPECT_EQ(rt_.units.close(10), IoStatus::Ok);
  EXPECT_EQ(get("f_SAI.txt"), "earlier\nlater\n");
}

TEST_F(UnitsTest, AStagedFileKeepsItsEarlierContentsUntilItIsCommitted) {
  put("r_SAI.txt", "earlier report\n");
  ASSERT_EQ(rt_.units.open(10, path("r_SAI.txt"), FileStatus::Staged), IoStatus::Ok);
  rt_.units.writeRecord(10, "run 1");
  // Other opens flush every unit; a staged one is not written by them.
  ASSERT_EQ(rt_.units.open(11, path("other.txt"), FileStatus::New), IoStatus::Ok);
  rt_.units.flushAll();
  EXPECT_EQ(get("r_SAI.txt"), "earlier report\n");
  // The records written so far can be shown.
  ASSERT_NE(rt_.units.recordsOf(10), nullptr);
  EXPECT_EQ(*rt_.units.recordsOf(10), std::vector<std::string>{"run 1"});

  std::string failed = "?";
  const int report[] = {10};
  EXPECT_EQ(rt_.units.commit(report, failed), IoStatus::Ok);
  EXPECT_EQ(failed, "");
  EXPECT_EQ(get("r_SAI.txt"), "run 1\n");
  // A second run appends to the open report: its part is kept only once it
  // is committed, and a close without a commit drops it.
  rt_.units.writeRecord(10, "run 2");
  EXPECT_EQ(rt_.units.commit(report, failed), IoStatus::Ok);
  rt_.units.writeRecord(10, "run 3, which fails");
  EXPECT_EQ(rt_.units.close(10), IoStatus::Ok);
  EXPECT_EQ(get("r_SAI.txt"), "run 1\nrun 2\n");

  // A staged name with no file: no file until a commit.
  ASSERT_EQ(rt_.units.open(45, path("r_FAS.txt"), FileStatus::Staged), IoStatus::Ok);
  rt_.units.writeRecord(45, "stage table");
  EXPECT_EQ(rt_.units.close(45), IoStatus::Ok);
  EXPECT_FALSE(fs::exists(path("r_FAS.txt")));
  rt_.units.close(11);
  EXPECT_EQ(names(), (std::vector<std::string>{"other.txt", "r_SAI.txt"}));

  // A staged file is opened only where a file can be made.
  EXPECT_EQ(rt_.units.open(46, path("nodir/r_MES.txt"), FileStatus::Staged), IoStatus::Error);
  EXPECT_EQ(rt_.units.open(46, dir_.string(), FileStatus::Staged), IoStatus::Error);  // a folder
}

TEST_F(UnitsTest, ACommitTheDiskCannotTakeLeavesEveryFileAsItWas) {
  // The report fits, the per-stage file does not: neither is put in place.
  put("r_SAI.txt", "earlier report\n");
  put("r_FAS.txt", "earlier stages\n");
  const std::string report = get("r_SAI.txt"), stages = get("r_FAS.txt");
  FileSizeLimit disk(kDiskRoom);
  ASSERT_EQ(rt_.units.open(10, path("r_SAI.txt"), FileStatus::Staged), IoStatus::Ok);
  ASSERT_EQ(rt_.units.open(45, path("r_FAS.txt"), FileStatus::Staged), IoStatus::Ok);
  rt_.units.writeRecord(10, "new report");
  writeLongFile(rt_.units, 45);
  std::string failed;
  const int units[] = {10, 45};
  EXPECT_EQ(rt_.units.commit(units, failed), IoStatus::Error);
  EXPECT_EQ(failed, path("r_FAS.txt"));
  EXPECT_EQ(get("r_SAI.txt"), report);
  EXPECT_EQ(get("r_FAS.txt"), stages);
  EXPECT_EQ(names(), (std::vector<std::string>{"r_FAS.txt", "r_SAI.txt"}));
  // The records stay: the run's report can still be shown.
  EXPECT_EQ(*rt_.units.recordsOf(10), std::vector<std::string>{"new report"});
  rt_.units.close(10);
  rt_.units.close(45);
  EXPECT_EQ(get("r_SAI.txt"), report);
  EXPECT_EQ(get("r_FAS.txt"), stages);
}

TEST_F(UnitsTest, ARenameRefusedPartWayLeavesEveryFileAsItWas) {
  // Three files put in place together; the folder refuses the second name
  // (a file another program holds open) once the first has been replaced.
  // Whether the third existed or not, the names hold the earlier files only.
  for (const bool thirdExisted : {true, false}) {
    SCOPED_TRACE(thirdExisted ? "third file existed" : "third file new");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    put("output_p.txt", "earlier results\n");
    put("matriz_1.txt", "earlier matrix 1\n");
    if (thirdExisted) put("matriz_2.txt", "earlier matrix 2\n");
    const std::vector<std::string> before = names();
    const int units[] = {10, 11, 12};
    ASSERT_EQ(rt_.units.open(10, path("output_p.txt"), FileStatus::Staged), IoStatus::Ok);
    ASSERT_EQ(rt_.units.open(11, path("matriz_1.txt"), FileStatus::Staged), IoStatus::Ok);
    ASSERT_EQ(rt_.units.open(12, path("matriz_2.txt"), FileStatus::Staged), IoStatus::Ok);
    for (int u : units) rt_.units.writeRecord(u, "new");
    rt_.units.refuseRenamesWhen([](const std::string& to) { return to.ends_with("matriz_1.txt"); });
    std::string failed;
    EXPECT_EQ(rt_.units.commit(units, failed), IoStatus::Error);
    EXPECT_EQ(failed, path("matriz_1.txt"));
    EXPECT_EQ(get("output_p.txt"), "earlier results\n");
    EXPECT_EQ(get("matriz_1.txt"), "earlier matrix 1\n");
    if (thirdExisted) { EXPECT_EQ(get("matriz_2.txt"), "earlier matrix 2\n"); }
    EXPECT_EQ(names(), before);  // nothing written beside them is left
    // Once the folder takes the names, the same commit puts all three in place.
    rt_.units.refuseRenamesWhen(nullptr);
    EXPECT_EQ(rt_.units.commit(units, failed), IoStatus::Ok);
    for (const char* name : {"output_p.txt", "matriz_1.txt", "matriz_2.txt"}) EXPECT_EQ(get(name), "new\n") << name;
    EXPECT_EQ(names(), (std::vector<std::string>{"matriz_1.txt", "matriz_2.txt", "output_p.txt"}));
    for (int u : units) rt_.units.close(u);
  }
}

// A file the user made read-only (chmod a-w) is not replaced, whoever runs
// the program: a staged commit and a flush fail naming it, and it keeps its
// bytes and its protection. Once writable again the same commit replaces it.
TEST_F(UnitsTest, AFileMadeReadOnlyIsNotReplaced) {
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  put("r_SAI.txt", "earlier report\n");
  put("r_FAS.txt", "earlier stages\n");
  fs::permissions(path("r_SAI.txt"), readOnly);
  EXPECT_TRUE(rt_.units.fileWriteProtected(path("r_SAI.txt")));
  EXPECT_FALSE(rt_.units.fileWriteProtected(path("r_FAS.txt")));
  EXPECT_FALSE(rt_.units.fileWriteProtected(path("none_SAI.txt")));
  // Staged, then put in place together.
  ASSERT_EQ(rt_.units.open(10, path("r_FAS.txt"), FileStatus::Staged), IoStatus::Ok);
  ASSERT_EQ(rt_.units.open(45, path("r_SAI.txt"), FileStatus::Staged), IoStatus::Ok);
  rt_.units.writeRecord(10, "new stages");
  rt_.units.writeRecord(45, "new report");
  std::string failed;
  const int units[] = {10, 45};
  EXPECT_EQ(rt_.units.commit(units, failed), IoStatus::Error);
  EXPECT_EQ(failed, path("r_SAI.txt"));
  EXPECT_EQ(get("r_SAI.txt"), "earlier report\n");
  EXPECT_EQ(get("r_FAS.txt"), "earlier stages\n");
  EXPECT_EQ(names(), (std::vector<std::string>{"r_FAS.txt", "r_SAI.txt"}));
  EXPECT_EQ(fs::status(path("r_SAI.txt")).permissions() & fs::perms::all, readOnly);
  // Written straight: the close reports the file it could not write.
  ASSERT_EQ(rt_.units.open(46, path("r_SAI.txt"), FileStatus::Unknown), IoStatus::Ok);
  rt_.units.writeRecord(46, "appended");
  EXPECT_EQ(rt_.units.close(46), IoStatus::Error);
  EXPECT_EQ(get("r_SAI.txt"), "earlier report\n");
  fs::permissions(path("r_SAI.txt"), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(rt_.units.commit(units, failed), IoStatus::Ok);
  EXPECT_EQ(get("r_SAI.txt"), "new report\n");
  EXPECT_EQ(get("r_FAS.txt"), "new stages\n");
  rt_.units.close(10);
  rt_.units.close(45);
}

TEST_F(UnitsTest, AListingIsMadeOnlyByItsFirstLine) {
  // A listing that gets no line leaves no file, and an earlier one as it was.
  ASSERT_EQ(rt_.units.open(60, path("lista.txt"), FileStatus::Listing), IoStatus::Ok);
  ASSERT_EQ(rt_.units.open(61, path("outro.txt"), FileStatus::New), IoStatus::Ok);  // flushes every unit
  rt_.units.close(61);
  EXPECT_EQ(rt_.units.close(60), IoStatus::Ok);
  EXPECT_FALSE(fs::exists(path("lista.txt")));
  put("lista.txt", "earlier line\n");
  ASSERT_EQ(rt_.units.open(60, path("lista.txt"), FileStatus::Listing), IoStatus::Ok);
  rt_.units.flushAll();
  EXPECT_EQ(get("lista.txt"), "earlier line\n");
  // Its first line writes it over from its start; later lines follow.
  rt_.units.writeRecord(60, "line 1");
  rt_.units.flushAll();
  EXPECT_EQ(get("lista.txt"), "line 1\n");
  rt_.units.writeRecord(60, "line 2");
  EXPECT_EQ(rt_.units.close(60), IoStatus::Ok);
  EXPECT_EQ(get("lista.txt"), "line 1\nline 2\n");
  // A folder that takes no new file is found at the open.
  EXPECT_EQ(rt_.units.open(60, path("nodir/lista.txt"), FileStatus::Listing), IoStatus::Error);
}

// A benchmark, not a test: run with --gtest_also_run_disabled_tests in the
// release build to see the time of a 10 000-line report.
TEST_F(UnitsTest, DISABLED_BenchmarkTenThousandLineReport) {
  auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(rt_.units.open(10, path("bench_SAI.txt"), FileStatus::Replace), IoStatus::Ok);
  std::vector<float> twelve(12, 1.25f);
  for (int i = 0; i < 5000; ++i) {
    rt_.units.write(10, "(1X, I4, 3X, A20, 3X, F6.2)", 1990 + i % 50, "MILHO", 0.01f * static_cast<float>(i));
    rt_.units.write(10, "(12F7.2)", twelve);
  }
  rt_.units.close(10);
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::cout << "10000-line report: " << ms << " ms\n";
  EXPECT_EQ(std::count(std::istreambuf_iterator<char>(std::ifstream(path("bench_SAI.txt")).rdbuf()), {}, '\n'),
            10000);
}

// A file saved in UTF-8 reads as the program's letters; a record added to it
// rewrites the whole file in Windows-1252, never half in each encoding. A
// file in Windows-1252 is read byte for byte and appended to as it is.
TEST_F(UnitsTest, AUtf8FileReadsAsItsLettersAndIsWrittenBackInWindows1252) {
  put("evora_REG.txt", "Milho em \xc3\x89vora\nm\xc3\xa1ximo\n");
  ASSERT_EQ(rt_.units.open(20, path("evora_REG.txt"), FileStatus::Unknown), IoStatus::Ok);
  std::string line;
  ASSERT_EQ(rt_.units.readRecord(20, line), IoStatus::Ok);
  EXPECT_EQ(line, "Milho em Évora");
  ASSERT_EQ(rt_.units.readRecord(20, line), IoStatus::Ok);
  EXPECT_EQ(line, "máximo");
  ASSERT_EQ(rt_.units.writeRecord(20, "ação"), IoStatus::Ok);
  ASSERT_EQ(rt_.units.close(20), IoStatus::Ok);
  EXPECT_EQ(get("evora_REG.txt"), "Milho em \xc9vora\nm\xe1ximo\na\xe7\xe3o\n");

  put("beja_REG.txt", "Milho em Beja: m\xe1ximo\n");
  ASSERT_EQ(rt_.units.open(20, path("beja_REG.txt"), FileStatus::Unknown), IoStatus::Ok);
  ASSERT_EQ(rt_.units.readRecord(20, line), IoStatus::Ok);
  EXPECT_EQ(line, "Milho em Beja: máximo");
  ASSERT_EQ(rt_.units.writeRecord(20, "fim"), IoStatus::Ok);
  ASSERT_EQ(rt_.units.close(20), IoStatus::Ok);
  EXPECT_EQ(get("beja_REG.txt"), "Milho em Beja: m\xe1ximo\nfim\n");
}

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "frame/script/script_frame.h"

using namespace zorval;
namespace fs = std::filesystem;

TEST(Directories, PatternsIgnoreLetterCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  } cases[] = {
      {"a_cul.TXT", "*_CUL.txt", true}, {"Milho_cul.txt", "*_cul.txt", true},
      {"milho_sol.txt", "*_cul.txt", false}, {"x.txt", "?.TXT", true},
      {"xy.txt", "?.txt", false}, {"abc", "*", true}, {"", "*", true}, {"a", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(matchPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

TEST(Directories, ListingIsSortedCaseFoldedAndChangeDirReports) {
  fs::path dir = fs::temp_directory_path() / ("zorval_dir_test_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const char* n : {"b_CUL.txt", "A_cul.txt", "c_cul.TXT", "a_sol.txt"}) std::ofstream(dir / n) << "x\n";
  ScriptFrame f;
  auto names = f.listFiles(dir.string(), "*_cul.txt");
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0], "A_cul.txt");
  EXPECT_EQ(names[1], "b_CUL.txt");
  EXPECT_EQ(names[2], "c_cul.TXT");

  fs::path before = fs::current_path();
  EXPECT_FALSE(f.changeDir((dir / "missing").string()));
  EXPECT_EQ(fs::current_path(), before);
  EXPECT_TRUE(f.changeDir(dir.string()));
  EXPECT_EQ(fs::path(f.currentDir()), dir);
  EXPECT_TRUE(f.fileExists("a_sol.txt"));
  fs::current_path(before);
  fs::remove_all(dir);
}

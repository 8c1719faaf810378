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

// Names cross to the file system in UTF-8: a folder "dados_água" made there
// is entered by its name in the program's encoding, lists its files in that
// encoding, and a folder whose name the code page cannot hold is refused.
TEST(Directories, NamesCrossToTheFileSystemInUtf8) {
  fs::path base = fs::temp_directory_path() / ("zorval_names_test_" + std::to_string(::getpid()));
  fs::remove_all(base);
  const fs::path water = base / "dados_\xc3\xa1gua";  // UTF-8 on disk
  const fs::path cjk = base / "dados_\xe4\xb8\xad";
  fs::create_directories(water);
  fs::create_directories(cjk);
  std::ofstream(water / "\xc3\x89vora_REG.txt") << "x\n";
  std::ofstream(water / "\xe4\xb8\xad_REG.txt") << "x\n";
  ScriptFrame f;
  fs::path before = fs::current_path();
  const std::string internalBase = base.string();  // plain ASCII

  DirChange why = DirChange::Done;
  ASSERT_TRUE(f.changeDir(internalBase + "/dados_água", &why));
  EXPECT_EQ(why, DirChange::Done);
  EXPECT_EQ(f.currentDir(), internalBase + "/dados_água");  // Windows-1252 bytes
  EXPECT_EQ(f.listFiles("", "*_REG.txt"), std::vector<std::string>{"Évora_REG.txt"});
  EXPECT_TRUE(f.fileExists("Évora_REG.txt"));

  EXPECT_FALSE(f.changeDir(internalBase + "/dados_nada", &why));
  EXPECT_EQ(why, DirChange::NotEntered);
  // Reached through a link of a plain name: the folder entered is the CJK one.
  fs::create_directory_symlink(cjk, base / "atalho");
  EXPECT_FALSE(f.changeDir(internalBase + "/atalho", &why));
  EXPECT_EQ(why, DirChange::NameNotHeld);
  EXPECT_EQ(f.currentDir(), internalBase + "/dados_água");  // left where it was
  fs::current_path(before);
  fs::remove_all(base);
}

#pragma once
// A data folder of the test's own, made the current folder, with a scripted
// screen whose pauses are counted: every screen shown at a pause is kept.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "frame/encoding.h"
#include "frame/script/script_frame.h"

namespace zorval::test {

class DatabaseFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = std::filesystem::current_path();
    dir_ = std::filesystem::temp_directory_path() / ("zorval_databases_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "dados");
    dir_ /= "dados";
    std::filesystem::current_path(dir_);
    frame_.setDumpStream(&screens_);
  }
  void TearDown() override {
    std::filesystem::current_path(home_);
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    std::filesystem::remove_all(dir_.parent_path());
  }
  // A database: its title, then its lines, each ended by a CR LF as a
  // spreadsheet saves them.
  void putDatabase(const std::string& name, const std::string& title, std::initializer_list<std::string> lines) {
    std::string text = title + "\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    put(name, text);
  }
  void put(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  std::string fileText(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<std::string> fileLines(const std::string& name) const {
    std::vector<std::string> lines;
    std::istringstream in(fileText(name));
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
  std::vector<std::string> folderNames() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Answers n pauses, keeping the screen each one shows; one pause more
  // than n runs the script dry and fails the test.
  void answerPauses(int n) {
    for (int i = 0; i < n; ++i) {
      frame_.dumpHere();
      frame_.click(1, 1);
    }
  }
  // The screens shown at the pauses, in the program's own encoding.
  std::vector<std::string> pauseScreens() const {
    const std::string all = utf8ToCp1252(screens_.str());
    std::vector<std::string> screens;
    const std::string mark = "=== window ";
    for (std::size_t at = all.find(mark); at != std::string::npos;) {
      const std::size_t next = all.find(mark, at + 1);
      screens.push_back(all.substr(at, next == std::string::npos ? std::string::npos : next - at));
      at = next;
    }
    return screens;
  }
  static bool holds(const std::string& screen, const std::string& text) {
    return screen.find(text) != std::string::npos;
  }

  std::filesystem::path home_, dir_;
  std::ostringstream screens_;
  ScriptFrame frame_;
  Runtime rt_{frame_};
};

}  // namespace zorval::test

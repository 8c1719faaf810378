#pragma once
// A temporary data folder of the test's own, made the current folder, with
// a scripted screen and the calendar of a water year from January (2001);
// and a maize crop file that several tests read.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/calendar.h"
#include "common/runtime.h"
#include "frame/script/script_frame.h"

namespace zorval::test {

// Maize: six stages, Kc at the five stage points, as the creation dialogue writes it.
inline constexpr const char* kMaize =
    "    1    6   A   B   C   D   E   F   \n"
    "15/ 4\n10/ 5\n20/ 6\n25/ 7\n25/ 8\n20/ 9\n"
    "  50.00  50.00  55.00  55.00  60.00  60.00\n"
    "   0.10   0.30   0.90   1.00   1.00   1.00\n"
    "   1.25\n"
    " 1\n"
    " 5\n"
    "15/ 4\n10/ 5\n20/ 6\n25/ 8\n20/ 9\n"
    "   0.35   0.35   1.20   1.20   0.60\n";

class DataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = std::filesystem::current_path();
    dir_ = std::filesystem::temp_directory_path() /
           ("zorval_crop_soil_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
    MUDREF(1, cal_, 2001);
  }
  void TearDown() override {
    std::filesystem::current_path(home_);
    std::filesystem::remove_all(dir_);
  }
  void put(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  std::string fileText(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
  int filesInFolder() const {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_)) ++n;
    return n;
  }
  std::string row(int r) const { return frame_.rowText(kScreenWindow, r); }

  std::filesystem::path home_, dir_;
  ScriptFrame frame_;
  Runtime rt_{frame_};
  CALENDAR_TABLES cal_;
};

}  // namespace zorval::test

#pragma once
// A folder of the test's own holding copies of the example files, a scripted
// frame, and readers of the per-stage and per-month files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "frame/encoding.h"
#include "frame/script/script_frame.h"
#include "season_driver.h"

namespace zorval::testing_balance {

class SeasonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("zorval_season_" + std::to_string(::getpid()) + "_" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    for (const auto& e : std::filesystem::directory_iterator(examplesFolder()))
      if (e.path().extension() == ".txt") std::filesystem::copy_file(e.path(), dir_ / e.path().filename());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    rt_.units.flushAll();
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }

  void write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  // The records of a file, as bytes.
  std::vector<std::string> records(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      out.push_back(line);
    }
    return out;
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }

  std::filesystem::path dir_;
  std::filesystem::path previous_;
  ScriptFrame frame_;
  Runtime rt_{frame_};
  SeasonDriver driver_{rt_};
};

// The columns of a table record split at TABs: the label and seven values.
struct TableLine {
  std::string label;
  std::vector<float> values;
};
std::vector<std::string> splitTabs(const std::string& line);

// One block of a FAS or MES file.
struct SummaryBlock {
  std::string first;              // the driver's first line
  float initialWater = 0.0f;      // the initial-water record
  std::vector<TableLine> rows;    // one per stage or month
  TableLine total;
};
std::vector<SummaryBlock> readBlocks(const std::vector<std::string>& records);

}  // namespace zorval::testing_balance

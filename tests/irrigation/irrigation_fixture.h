#pragma once
// A data folder of the test's own, a scripted frame and the program's units,
// with a January water year of 2001 (not a leap year).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/calendar.h"
#include "common/records_calendar.h"
#include "common/runtime.h"
#include "common/text_field.h"
#include "frame/script/script_frame.h"

namespace zorval {

class IrrigationFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("zorval_irrigation_" + std::to_string(::getpid()) + "_" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    MUDREF(1, cal_, 2001);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  // Writes `text` to a file and opens it, as a reader finds it.
  void openWith(int unit, const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    ASSERT_EQ(rt_.units.open(unit, path(name), FileStatus::Old), IoStatus::Ok);
  }
  void openNew(int unit, const std::string& name) {
    ASSERT_EQ(rt_.units.open(unit, path(name), FileStatus::New), IoStatus::Ok);
  }
  // The records of a file, after its unit is closed.
  std::vector<std::string> records(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  bool screenShows(const std::string& text) const { return frame_.showsText(kScreenWindow, text); }
  // The answers of the yes/no check of the values.
  void clickSim() { frame_.click(28, 11); }
  void clickNao() { frame_.click(28, 47); }
  void typeAll(const std::vector<std::string>& lines) {
    for (const std::string& l : lines) frame_.type(l);
  }

  std::filesystem::path dir_;
  ScriptFrame frame_;
  Runtime rt_{frame_};
  CALENDAR_TABLES cal_;
};

// The first lines of what the readers of the irrigation files say of a file
// they cannot read.
inline constexpr const char* kSchemeMessage = "ERRO ! na leitura do ficheiro c/ o esquema de rega de rega:";
inline constexpr const char* kThresholdMessage =
    "ERRO! na leitura do ficheiro c/ a oportunidade e quantidade de rega:";
inline constexpr const char* kRestrictionMessage = "ERRO! na leitura do ficheiro com restrições de água para a rega:";

// The number a record holds alone between blanks.
inline float onlyValue(const std::string& record) { return std::stof(std::string(trimBlanks(record))); }

}  // namespace zorval

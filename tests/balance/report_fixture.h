/*
 * Each test gets its own temporary directory with two output files, opened in SetUp on the report
 * and list units of one Runtime and removed in TearDown. A test writes through rt_ and then reads
 * the lines back with report() or irrigationList(). Both close their unit before reading, so they
 * belong after the last write to it.
 */
#pragma once
// A results report and an irrigation list of the test's own, a scripted
// frame, and the water year of 2001 from January.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "balance/irrigation_list.h"
#include "balance/records_season.h"
#include "balance/requirement_tables.h"
#include "common/calendar.h"
#include "common/runtime.h"
#include "common/screen.h"
#include "frame/script/script_frame.h"

namespace zorval {

class ReportFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and test name keep tests running in parallel out of each other's files;
    // whatever an earlier run left under the same name is dropped first.
    dir_ = std::filesystem::temp_directory_path() /
           ("zorval_results_" + std::to_string(::getpid()) + "_" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    MUDREF(1, cal_, 2001);
    ASSERT_EQ(rt_.units.open(kResultsReportUnit, (dir_ / "t_SAI.txt").string(), FileStatus::New),
              IoStatus::Ok);
    ASSERT_EQ(rt_.units.open(kIrrigationListUnit, (dir_ / "t_IRR.txt").string(),
                             FileStatus::New),
              IoStatus::Ok);
  }
  void TearDown() override {
    rt_.units.close(kResultsReportUnit);
    rt_.units.close(kIrrigationListUnit);
    std::filesystem::remove_all(dir_);
  }

  std::vector<std::string> fileRecords(int unit, const char* name) {
    rt_.units.close(unit);
    // Binary mode keeps a stray carriage return in the record, where a comparison will show it.
    std::ifstream in(dir_ / name, std::ios::binary);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  std::vector<std::string> report() { return fileRecords(kResultsReportUnit, "t_SAI.txt"); }
  std::vector<std::string> irrigationList() {
    return fileRecords(kIrrigationListUnit, "t_IRR.txt");
  }
  RequirementContext context(int32_t ITEMPO, int32_t MENUGR = 1, int32_t ISEQUE = 0,
                             int32_t ISECUL = 1) const {
    return RequirementContext{cal_, ITEMPO, MENUGR, ISEQUE, ISECUL, 1};
  }

  std::filesystem::path dir_;
  ScriptFrame frame_;
  // Built from frame_, so it must stay declared after it.
  Runtime rt_{frame_};
  CALENDAR_TABLES cal_;
  SEASON_REQUIREMENTS req_;
};

}  // namespace zorval

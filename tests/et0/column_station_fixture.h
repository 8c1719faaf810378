#pragma once
// A data folder of the test's own (made the current folder, as the program's
// data folder is), a scripted frame and the program's units, with the column
// station files of the tests written record by record.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "frame/script/script_frame.h"

namespace zorval {

// The records of a daily station: data file "dados_elvas.txt", one header
// line, columns 1 to 8, dates dd/mm/aaaa, Rs in MJ/m2/day, wind in km/h,
// output code "elvas_col", 38.5 N, 120 m, anemometer at 10 m, kRs 0.17. The
// comment records read as anything; short ones will do.
// TAB-separated cells of a written row; a TAB at the end opens no cell.
inline std::vector<std::string> cellsOf(const std::string& row) {
  std::vector<std::string> out;
  std::string cell;
  for (char c : row) {
    if (c == '\t') {
      out.push_back(cell);
      cell.clear();
    } else {
      cell += c;
    }
  }
  if (!cell.empty()) out.push_back(cell);
  return out;
}

// A row of TAB-separated cells, as cellsOf reads it back.
inline std::string joinTabs(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
  return line;
}

inline std::vector<std::string> dailyStationRecords() {
  return {"==nome",   "dados_elvas.txt",
          "==tipo",   " 1",
          "==linhas", " 1",
          "==colunas", " 1   2   3   4   5   6   7   8",
          "==datas",  " 1",
          "==rad 1",  "==rad 2",
          "==rad 3",  " 3",
          "==vento",  " 2",
          "==saida",  "elvas_col",
          "==latitude", "  38.50",
          "==altitude", "  120.00",
          "==anemometro", " 10.00",
          "==krs",    "  0.17"};
}

class ColumnStationFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("zorval_evc_" + std::to_string(::getpid()) + "_" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    before_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(before_);
    std::filesystem::remove_all(dir_);
  }

  // Writes the records, one a line, to a file of the folder.
  void writeFile(const std::string& name, const std::vector<std::string>& records) const {
    std::ofstream out(dir_ / name, std::ios::binary);
    for (const std::string& r : records) out << r << "\n";
  }
  std::vector<std::string> records(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
  // Before a run: the ET0 and rain files of output code `code` that an
  // earlier run of the test made are removed, so that the run writes them
  // without the question asked before a file is replaced (which has tests of
  // its own). Tests that check a file is left alone set keepOutputs_.
  void removeEarlierOutputs(const std::string& code) const {
    if (keepOutputs_) return;
    for (const char* type : {"_ET0.txt", "_PRE.txt"})
      if (std::filesystem::is_regular_file(dir_ / (code + type))) std::filesystem::remove(dir_ / (code + type));
  }

  std::string row(int r) const { return frame_.rowText(kScreenWindow, r); }
  std::vector<std::string> lines() const { return frame_.screenLines(kScreenWindow); }
  // A row showing the text (a row shows no trailing blanks).
  bool showsLine(const std::string& text) const {
    std::string shown = text;
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    for (const std::string& l : lines())
      if (l == shown) return true;
    return false;
  }

  std::filesystem::path dir_;
  std::filesystem::path before_;
  bool keepOutputs_ = false;
  ScriptFrame frame_;
  Runtime rt_{frame_};
};

}  // namespace zorval

/*
 * Cuts the records of a summary file into blocks, each row split at its TABs into a label and
 * numbers, so that tests can compare printed values.
 */
#include "season_fixture.h"

#include <cstdlib>

namespace zorval::testing_balance {

// Empty cells are kept, so columns hold their places: "a\t\tb" gives three parts, and an empty
// line gives one empty part.
std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> out;
  std::string::size_type start = 0;
  while (true) {
    const auto tab = line.find('\t', start);
    out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return out;
}

namespace {
TableLine tableLine(const std::string& line) {
  TableLine t;
  const auto parts = splitTabs(line);
  t.label = parts.empty() ? "" : parts[0];
  // A cell that doesn't start with a number becomes 0 rather than an error.
  for (std::size_t i = 1; i < parts.size(); ++i) t.values.push_back(std::strtof(parts[i].c_str(), nullptr));
  return t;
}
}  // namespace

// A block: first line, "POR ...", the column titles, the initial water, the
// rows, the total and an empty record.
std::vector<SummaryBlock> readBlocks(const std::vector<std::string>& records) {
  std::vector<SummaryBlock> blocks;
  std::size_t i = 0;
  while (i + 3 < records.size()) {
    SummaryBlock b;
    b.first = records[i];
    const auto initial = splitTabs(records[i + 3]);
    // -999 marks an initial-water record that doesn't split into exactly seven parts.
    b.initialWater = initial.size() == 7 ? std::strtof(initial[6].c_str(), nullptr) : -999.0f;
    i += 4;
    while (i < records.size() && records[i].find("Total per") == std::string::npos) {
      b.rows.push_back(tableLine(records[i]));
      ++i;
    }
    if (i < records.size()) b.total = tableLine(records[i]);
    // Steps over the total and the empty record: with three rows, the total is at index 7 and the
    // next block starts at 9.
    i += 2;
    blocks.push_back(b);
  }
  return blocks;
}

}  // namespace zorval::testing_balance

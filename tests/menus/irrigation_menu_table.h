// The click table shared by the irrigation menu tests: each line at its row
// and column, every line clicked at both ends of its clickable columns
// returns its code, and clicks on lines without a code, on the rows around
// the menu or just outside the columns are ignored.

#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/runtime.h"
#include "frame/script/script_frame.h"

namespace zorval::menutest {

struct Line {
  int row;
  std::string text;
  int32_t code;
};

struct MenuCase {
  const char* name;
  std::function<int32_t(Runtime&)> show;
  int firstCol, lastCol;
  std::vector<Line> lines;
  std::vector<std::pair<int, std::string>> titles;  // row, text from column 1
};

inline std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

inline int32_t clickOnce(const MenuCase& m, const std::vector<std::pair<int, int>>& clicks) {
  ScriptFrame f;
  for (auto [row, col] : clicks) f.click(row, col);
  Runtime rt(f);
  return m.show(rt);
}

inline const Line& otherLine(const MenuCase& m, int32_t code) {
  for (const Line& l : m.lines)
    if (l.code >= 0 && l.code != code) return l;
  return m.lines.front();
}

template <typename F>
std::function<int32_t(Runtime&)> plain(F menu) {
  return [menu](Runtime& rt) {
    int32_t c = -99;
    menu(rt, c);
    return c;
  };
}

// Lines from `row`, one option every second row, the blanks between them.
inline std::vector<Line> options(int row, std::vector<std::pair<std::string, int32_t>> texts) {
  std::vector<Line> lines;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) lines.push_back({row++, "", -1});
    lines.push_back({row++, texts[i].first, texts[i].second});
  }
  return lines;
}

inline void PrintTo(const MenuCase& m, std::ostream* os) { *os << m.name; }

inline std::string caseName(const char* name) {
  std::string n;
  for (char c : std::string(name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return n;
}

inline void checkEveryLineAtItsRowAndColumn(const MenuCase& m) {
  ScriptFrame f;
  for (const Line& l : m.lines)
    if (l.code >= 0) {
      f.click(l.row, m.firstCol);
      break;
    }
  Runtime rt(f);
  m.show(rt);
  for (const Line& l : m.lines) {
    SCOPED_TRACE(l.row);
    EXPECT_EQ(f.rowText(kScreenWindow, l.row), l.text.empty() ? "" : blanks(m.firstCol - 1) + l.text);
  }
  for (const auto& [row, text] : m.titles) EXPECT_EQ(f.rowText(kScreenWindow, row), text) << row;
}

inline void checkClickTable(const MenuCase& m) {
  const int firstRow = m.lines.front().row;
  const int lastRow = m.lines.back().row;
  std::map<int, int32_t> codeAt{{firstRow - 1, -1}, {lastRow + 1, -1}};
  for (const Line& l : m.lines) codeAt[l.row] = l.code;
  for (const auto& [row, code] : codeAt) {
    SCOPED_TRACE(std::string(m.name) + " row " + std::to_string(row));
    const Line& other = otherLine(m, code);
    if (code >= 0) {
      EXPECT_EQ(clickOnce(m, {{row, m.firstCol}}), code);
      EXPECT_EQ(clickOnce(m, {{row, m.lastCol}}), code);
      EXPECT_EQ(clickOnce(m, {{row, m.firstCol - 1}, {other.row, m.firstCol}}), other.code);
      EXPECT_EQ(clickOnce(m, {{row, m.lastCol + 1}, {other.row, m.firstCol}}), other.code);
    } else {
      EXPECT_EQ(clickOnce(m, {{row, m.firstCol}, {other.row, m.firstCol}}), other.code);
      EXPECT_EQ(clickOnce(m, {{row, m.lastCol}, {other.row, m.lastCol}}), other.code);
    }
  }
}

}  // namespace zorval::menutest

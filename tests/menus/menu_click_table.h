// The click table shared by the menu tests: a menu is a title and a list of
// rows, each with its text (from the first clickable column) and the code a
// click on it returns; a row of -1 cannot be chosen (the click is ignored and
// the next one answers), a row of -2 opens a page of its own and is checked
// by the test of that menu.

#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/runtime.h"
#include "common/units.h"
#include "frame/script/script_frame.h"

namespace zorval::menutest {

struct Row {
  int row;
  std::string text;  // from the first clickable column
  int32_t code;      // -1: not a choice
};

struct Menu {
  const char* name;
  std::function<int32_t(Runtime&)> show;
  int firstCol, lastCol;
  int titleRow;
  std::string title;  // from column 1
  std::vector<Row> rows;
};

// What a menu family checks beyond its lines and codes.
struct Checks {
  bool redTitle = false;    // the title's first letter in red
  bool pastLastCol = true;  // a click one column past the last is ignored
  bool nothingLeft = true;  // the menu takes exactly the clicks it answers
  int skipRow = 0;          // a row written by the menu but checked apart
};

// Adapts a menu that answers through its last argument.
template <typename F>
std::function<int32_t(Runtime&)> answer(F menu) {
  return [menu](Runtime& rt) {
    int32_t c = -99;
    menu(rt, c);
    return c;
  };
}

inline const Row& aChoice(const Menu& m, int32_t notThis) {
  for (const Row& r : m.rows)
    if (r.code >= 0 && r.code != notThis) return r;
  return m.rows.front();
}

inline int32_t clicks(const Menu& m, const std::vector<std::pair<int, int>>& at, bool nothingLeft) {
  ScriptFrame f;
  for (auto [row, col] : at) f.click(row, col);
  Runtime rt(f);
  const int32_t code = m.show(rt);
  if (nothingLeft) {
    EXPECT_EQ(f.pendingEvents(), 0u);
  }
  return code;
}

inline void PrintTo(const Menu& m, std::ostream* os) { *os << m.name; }

inline std::string testName(const ::testing::TestParamInfo<Menu>& info) {
  std::string n;
  for (char c : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return n;
}

inline void checkLinesAndTitle(const Menu& m, const Checks& checks) {
  ScriptFrame f;
  f.click(aChoice(m, -2).row, m.firstCol);
  Runtime rt(f);
  m.show(rt);
  EXPECT_EQ(f.rowText(kScreenWindow, m.titleRow), m.title);
  if (checks.redTitle) {
    EXPECT_EQ(f.textColorAt(kScreenWindow, m.titleRow, static_cast<int>(m.title.find_first_not_of(' ')) + 1), kRed);
  }
  for (const Row& r : m.rows) {
    SCOPED_TRACE(r.row);
    if (checks.skipRow != 0 && r.row == checks.skipRow) continue;
    EXPECT_EQ(f.rowText(kScreenWindow, r.row), r.text.empty() ? "" : std::string(m.firstCol - 1, ' ') + r.text);
  }
}

inline void checkClickTable(const Menu& m, const Checks& checks) {
  for (const Row& r : m.rows) {
    SCOPED_TRACE(std::string(m.name) + " row " + std::to_string(r.row));
    const Row& other = aChoice(m, r.code);
    if (r.code >= 0) {
      EXPECT_EQ(clicks(m, {{r.row, m.firstCol}}, checks.nothingLeft), r.code);
      EXPECT_EQ(clicks(m, {{r.row, m.lastCol}}, checks.nothingLeft), r.code);
      EXPECT_EQ(clicks(m, {{r.row, m.firstCol - 1}, {other.row, m.firstCol}}, checks.nothingLeft), other.code);
      if (checks.pastLastCol) {
        EXPECT_EQ(clicks(m, {{r.row, m.lastCol + 1}, {other.row, m.firstCol}}, checks.nothingLeft), other.code);
      }
    } else if (r.code == -1) {
      EXPECT_EQ(clicks(m, {{r.row, m.firstCol}, {other.row, m.firstCol}}, checks.nothingLeft), other.code);
    }
  }
}

}  // namespace zorval::menutest

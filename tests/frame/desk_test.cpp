// The rules of the desk: where a window goes when the program waits on text
// it would cover, and which part of a text window the program waits on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/desk.h"

using namespace zorval;

namespace {

const Box kArea{0, 0, 1000, 800};
constexpr int kTitle = 20;

TEST(Desk, AWindowOverTheTextMovesToTheNearestPlaceBesideIt) {
  const Box keep{0, 0, 600, 400};
  struct Case {
    const char* name;
    Box keep;
    DeskWindow window;
    Box expected;
  };
  const Case cases[] = {
      // Right of the text it would go 600 pixels, below it 400: below.
      {"fits below", keep, {{0, 0, 300, 200}, true}, {0, 400, 300, 200}},
      // 400 x 700 shown on the right, 900 x 400 below: below, as near as
      // it may be to where it was.
      {"shrunk to the larger room", keep, {{100, 100, 900, 700}, false}, {100, 400, 900, 400}},
      // Clear of the text: it stays.
      {"clear", keep, {{650, 50, 300, 200}, true}, {650, 50, 300, 200}},
      // 100 pixels to the right and 50 below: no room, behind the screen.
      {"no room", {0, 0, 900, 750}, {{0, 0, 300, 200}, true}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(placeForWait(kArea, c.keep, {c.window}, kTitle), std::vector<Box>{c.expected});
  }
}

// A fresh window laid over the title of one before it moves off it; an old
// one stays where the user left it.
TEST(Desk, AFreshWindowOverAnothersTitleMovesOffIt) {
  const DeskWindow first{{500, 0, 300, 200}, true};
  EXPECT_EQ(placeForWait(kArea, Box{}, {first, {{500, 0, 300, 200}, true}}, kTitle),
            (std::vector<Box>{{500, 0, 300, 200}, {500, 200, 300, 200}}));
  EXPECT_EQ(placeForWait(kArea, Box{}, {first, {{500, 0, 300, 200}, false}}, kTitle),
            (std::vector<Box>{{500, 0, 300, 200}, {500, 0, 300, 200}}));
}

TEST(Desk, TheTextWaitedOnRunsFromItsFirstToItsLastShownCell) {
  const std::vector<std::string> rows{"      ", "  ab  ", "", "x     ", "      "};
  const auto row = [&](int r) { return rows[static_cast<std::size_t>(r - 1)]; };
  CellSpan s = textSpan(5, row);
  EXPECT_EQ(s.row1, 2);
  EXPECT_EQ(s.row2, 4);
  EXPECT_EQ(s.col1, 1);
  EXPECT_EQ(s.col2, 4);
  // A typed reply: the row of the text position, and room to its right.
  const int r = 5, c = 10;
  s = textSpan(5, row, &r, &c);
  EXPECT_EQ(s.row2, 5);
  EXPECT_EQ(s.col2, 10 + kReplyColumns - 1);
  EXPECT_TRUE(textSpan(1, [](int) { return std::string("   "); }).empty());
}

}  // namespace

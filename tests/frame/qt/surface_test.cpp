#include "frame/qt/surface.h"

#include <gtest/gtest.h>

#include <QColor>

#include "qt_app.h"

using namespace zorval;
using zorval::qt::Surface;

namespace {

class SurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override { test::ensureQtApp(); }

  static Rgb pixel(const Surface& s, int x, int y) {
    QColor c = s.image().pixelColor(x, y);
    return Rgb{static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue())};
  }
  // Whether any pixel of the text cell has exactly this colour.
  static bool cellShows(const Surface& s, int row, int col, Rgb color) {
    for (int y = (row - 1) * kCellHeight; y < row * kCellHeight; ++y)
      for (int x = (col - 1) * kCellWidth; x < col * kCellWidth; ++x)
        if (pixel(s, x, y) == color) return true;
    return false;
  }
};

constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kYellow{255, 255, 0};

TEST_F(SurfaceTest, NewWindowIsTheMinimumGridOfCellsInPixels) {
  Surface s;
  EXPECT_EQ(s.rows(), kMinTextRows);
  EXPECT_EQ(s.cols(), kMinTextCols);
  EXPECT_EQ(s.image().width(), kMinTextCols * kCellWidth);    // 100 x 8
  EXPECT_EQ(s.image().height(), kMinTextRows * kCellHeight);  // 60 x 16
}

TEST_F(SurfaceTest, TextIsPaintedIntoItsCellsInItsColours) {
  Surface s;
  s.fg = kRed;
  s.bg = kYellow;
  s.setPosition(3, 5);
  s.write("W");
  // Cell (3, 5) spans pixels x 32..39, y 32..47.
  EXPECT_EQ(pixel(s, 32, 32), kYellow);
  EXPECT_TRUE(cellShows(s, 3, 5, kRed));
  EXPECT_FALSE(cellShows(s, 3, 6, kRed));
  EXPECT_EQ(pixel(s, 40, 32), kWhite);
}

// Rows pushed off the top of a full-width window are kept: after 70 lines
// ended by "\n" from row 1, the first 59 newlines move down and the other 11
// scroll, so row 1 shows line 12 and lines 1..11 are in the scroll-back.
TEST_F(SurfaceTest, RowsScrolledOffTheTopGoToTheScrollBack) {
  Surface s;
  for (int i = 1; i <= 70; ++i) s.write("linha " + std::to_string(i) + "\n");
  ASSERT_EQ(s.scrollback().size(), 11u);
  EXPECT_EQ(s.scrollback().front()[6].ch, '1');
  EXPECT_EQ(s.rowText(1).substr(0, 8), "linha 12");
  EXPECT_EQ(s.rowText(59).substr(0, 8), "linha 70");
  EXPECT_EQ(s.position(), (TextPos{60, 1}));
}

// 2100 lines scroll 2100 - 59 = 2041 times; the last 2000 stay, the oldest
// being line 42.
TEST_F(SurfaceTest, ScrollBackKeepsTheLastTwoThousandRows) {
  Surface s;
  for (int i = 1; i <= 2100; ++i) s.write(std::to_string(i) + "\n");
  ASSERT_EQ(s.scrollback().size(), static_cast<std::size_t>(qt::kScrollbackRows));
  EXPECT_EQ(s.scrollback().front()[0].ch, '4');
  EXPECT_EQ(s.scrollback().front()[1].ch, '2');
  EXPECT_EQ(s.scrollback().front()[2].ch, ' ');
}

TEST_F(SurfaceTest, ScrollingInsideANarrowTextAreaMovesItsPixelsAndKeepsNoScrollBack) {
  Surface s;
  s.setArea(2, 1, 3, 10);
  s.write("AAAA\nBBBB\nCCCC");
  EXPECT_TRUE(s.scrollback().empty());
  EXPECT_EQ(s.rowText(2).substr(0, 4), "BBBB");
  EXPECT_EQ(s.rowText(3).substr(0, 4), "CCCC");
  // The pixels of row 2 now show B's glyph in black; row 4 stays blank.
  EXPECT_TRUE(cellShows(s, 2, 1, kBlack));
  EXPECT_FALSE(cellShows(s, 4, 1, kBlack));
}

TEST_F(SurfaceTest, WholeClearEmptiesScrollBackAndPaintsTheBackground) {
  Surface s;
  for (int i = 0; i < 65; ++i) s.write("x\n");
  s.bg = kBlue;
  s.clear(false);
  EXPECT_TRUE(s.scrollback().empty());
  EXPECT_EQ(pixel(s, 0, 0), kBlue);
  EXPECT_EQ(pixel(s, 799, 959), kBlue);
  EXPECT_EQ(s.cell(1, 1).ch, ' ');
}

// (0, 0)..(320, 200) over 800 x 500 pixels: the edges are the first and last
// pixels, the middle is (399.5, 249.5) rounded away from zero.
TEST_F(SurfaceTest, WindowCoordinatesMapOntoTheDrawingArea) {
  Surface s;
  WindowConfig cfg;
  cfg.pixelsX = 800;
  cfg.pixelsY = 500;
  ASSERT_TRUE(s.configure(cfg));
  EXPECT_EQ(s.toPixel(12.0, 34.0), QPoint(12, 34));  // pixels until coordinates are set
  s.setCoords(false, 0, 0, 320, 200);
  EXPECT_EQ(s.toPixel(0, 0), QPoint(0, 0));
  EXPECT_EQ(s.toPixel(320, 200), QPoint(799, 499));
  EXPECT_EQ(s.toPixel(160, 100), QPoint(400, 250));
  s.setCoords(true, 0, 0, 320, 200);
  EXPECT_EQ(s.toPixel(0, 0), QPoint(0, 499));
  EXPECT_EQ(s.toPixel(320, 200), QPoint(799, 0));
}

TEST_F(SurfaceTest, FloodFillStopsAtTheBorderColour) {
  Surface s;
  s.drawColor = kMagenta;
  s.rectangle(false, 10, 10, 50, 40);
  s.drawColor = kGreen;
  s.floodFill(30, 25, kMagenta);
  EXPECT_EQ(pixel(s, 30, 25), kGreen);
  EXPECT_EQ(pixel(s, 11, 11), kGreen);
  EXPECT_EQ(pixel(s, 49, 39), kGreen);
  EXPECT_EQ(pixel(s, 10, 10), kMagenta);  // the border itself
  EXPECT_EQ(pixel(s, 50, 40), kMagenta);
  EXPECT_EQ(pixel(s, 9, 25), kWhite);  // outside
  EXPECT_EQ(pixel(s, 51, 25), kWhite);
  EXPECT_TRUE(s.hasGraphics());
}

// With a border colour nowhere in the window the fill covers it all, text
// included, which is how the results window wipes its old lines.
TEST_F(SurfaceTest, FloodFillWithoutItsBorderCoversTextAndGraphics) {
  Surface s;
  s.setPosition(1, 1);
  s.write("TEXTO");
  s.drawColor = kBlack;
  s.moveTo(1, 100);
  s.drawText("linha de resultados");
  s.drawColor = kWhite;
  s.floodFill(0, 0, kBlue);
  const QImage& img = s.image();
  for (int y = 0; y < img.height(); y += 3)
    for (int x = 0; x < img.width(); x += 3) ASSERT_EQ(img.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

TEST_F(SurfaceTest, FloodFillOutsideTheWindowOrOnTheBorderDoesNothing) {
  Surface s;
  s.drawColor = kMagenta;
  s.rectangle(true, 0, 0, 5, 5);
  s.drawColor = kGreen;
  s.floodFill(2, 2, kMagenta);
  s.floodFill(-10, 5000, kMagenta);
  EXPECT_EQ(pixel(s, 2, 2), kMagenta);
  EXPECT_EQ(pixel(s, 100, 100), kWhite);
}

TEST_F(SurfaceTest, LinesAndShapesUseTheDrawingColour) {
  Surface s;
  s.drawColor = kRed;
  s.moveTo(0, 200);
  s.lineTo(99, 200);
  EXPECT_EQ(pixel(s, 0, 200), kRed);
  EXPECT_EQ(pixel(s, 99, 200), kRed);
  EXPECT_EQ(pixel(s, 50, 201), kWhite);
  s.drawColor = kBlue;
  s.ellipse(true, 300, 300, 340, 320);
  EXPECT_EQ(pixel(s, 320, 310), kBlue);   // centre
  EXPECT_EQ(pixel(s, 301, 301), kWhite);  // corner of the bounding box
}

struct ConfigCase {
  const char* name;
  int32_t pixelsX, pixelsY;
  bool accepted;
  int32_t fixedX, fixedY;
};

// A configuration the window cannot take comes back corrected; the
// corrected one is then accepted.
TEST_F(SurfaceTest, ConfigurationsAreAcceptedOrCorrected) {
  const ConfigCase cases[] = {
      {"results window of 2000 lines", 740, 15 * 2000 + 15, true, 740, 30015},
      {"too tall", 740, 40000, false, 740, 32767},
      {"zero width", 0, 100, false, 1, 100},
      // 32 Mi pixels at most: 33554432 / 32767 = 1024 rows of pixels.
      {"too many pixels", 32767, 32767, false, 32767, 1024},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Surface s;
    WindowConfig cfg;
    cfg.pixelsX = c.pixelsX;
    cfg.pixelsY = c.pixelsY;
    EXPECT_EQ(s.configure(cfg), c.accepted);
    EXPECT_EQ(cfg.pixelsX, c.fixedX);
    EXPECT_EQ(cfg.pixelsY, c.fixedY);
    if (!c.accepted) {
      EXPECT_TRUE(s.configure(cfg));
    }
    EXPECT_EQ(s.image().width(), c.fixedX);
    EXPECT_EQ(s.image().height(), c.fixedY);
    EXPECT_EQ(s.config().pixelsY, c.fixedY);
  }
}

TEST_F(SurfaceTest, TallConfigurationGrowsTheTextGridAndKeepsWhatItShows) {
  Surface s;
  s.write("PRIMEIRA");
  WindowConfig cfg;
  cfg.pixelsX = 740;
  cfg.pixelsY = 1600;  // 100 rows of 16 pixels
  ASSERT_TRUE(s.configure(cfg));
  EXPECT_EQ(s.rows(), 100);
  EXPECT_EQ(s.cols(), kMinTextCols);  // 740 / 8 = 92 stays at the minimum of 100
  EXPECT_EQ(s.rowText(1).substr(0, 8), "PRIMEIRA");
}

// Courier 14 pixels high and 9 wide, fixed pitch: eighty characters take
// 80 x 9 = 720 pixels in whatever font comes closest.
TEST_F(SurfaceTest, FontOptionsChooseTheClosestFontAtTheAskedWidth) {
  Surface s;
  ASSERT_TRUE(s.selectFont("t'Courier'h14w9'b'f"));
  int width = s.textWidth(std::string(80, 'M'));
  EXPECT_NEAR(width, 720, 40);
  FontInfo info = s.fontInfo();
  EXPECT_NEAR(info.width, 9, 1);
  EXPECT_GE(info.height, 14);
  EXPECT_FALSE(info.face.empty());
  EXPECT_FALSE(s.selectFont("t'Courier"));  // unterminated face name
}

TEST_F(SurfaceTest, Cp1252IsDecodedForDisplayAndBack) {
  EXPECT_EQ(std::string("OPÇÃO").size(), 5u);  // one byte a character inside the program
  EXPECT_EQ(qt::fromCp1252("OPÇÃO"), QStringLiteral(u"OPÇÃO"));
  EXPECT_EQ(qt::toCp1252(QStringLiteral(u"\u20AC")), std::string("\x80"));
}

}  // namespace

// An underscore must stay inside its own cell: a row written after it paints
// its background over everything below its top edge.
TEST_F(SurfaceTest, AnUnderscoreSurvivesTheRowBelow) {
  Surface s;
  s.fg = kBlack;
  s.setPosition(4, 1);
  s.write("a_b");
  s.setPosition(5, 1);
  s.write("   ");
  EXPECT_TRUE(cellShows(s, 4, 2, kBlack));
}

#include "frame/encoding.h"
#include "frame/font_spec.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zorval;

TEST(Encoding, PortugueseLiteralsAreWindows1252Bytes) {
  // The build compiles string literals to Windows-1252: one byte a letter.
  EXPECT_EQ(std::strlen("Ç"), 1u);
  EXPECT_EQ(static_cast<unsigned char>("Ç"[0]), 0xC7);
  EXPECT_EQ(std::string("OPÇÃO").size(), 5u);
}

TEST(Encoding, RoundTripsThroughUtf8) {
  std::string cp = "AÇÃO é ª €";
  std::string utf8 = cp1252ToUtf8(cp);
  EXPECT_EQ(utf8, "A\xc3\x87\xc3\x83O \xc3\xa9 \xc2\xaa \xe2\x82\xac");
  EXPECT_EQ(utf8.size(), cp.size() + 4 + 2);  // four 2-byte letters, one 3-byte euro
  EXPECT_EQ(utf8ToCp1252(utf8), cp);
  EXPECT_EQ(cp1252CodePoint(0x80), U'\u20ac');
  EXPECT_EQ(utf8ToCp1252("\xe4\xb8\xad"), "?");  // not in the code page
}

TEST(FontOptions, ReadsTheProgramsOptionStrings) {
  struct Case {
    const char* text;
    const char* face;
    int h, w;
    bool fixed;
  } cases[] = {
      {"t'Times New Roman'h22w10pvb", "Times New Roman", 22, 10, false},
      {"t'Courier'h14w9'b'f", "Courier", 14, 9, true},
      {"t'Arial'h12w6", "Arial", 12, 6, false},
  };
  for (const auto& c : cases) {
    FontSpec spec;
    ASSERT_TRUE(parseFontOptions(c.text, spec)) << c.text;
    EXPECT_EQ(spec.face, c.face);
    EXPECT_EQ(spec.height, c.h);
    EXPECT_EQ(spec.width, c.w);
    EXPECT_EQ(spec.fixedPitch, c.fixed) << c.text;
  }
  FontSpec spec;
  EXPECT_FALSE(parseFontOptions("t'Courier", spec));
  EXPECT_FALSE(parseFontOptions("hx", spec));
}

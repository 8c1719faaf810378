#include "frame/encoding.h"
#include "frame/font_options.h"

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
    FontOptions font;
    ASSERT_TRUE(parseFontOptions(c.text, font)) << c.text;
    EXPECT_EQ(font.face, c.face);
    EXPECT_EQ(font.height, c.h);
    EXPECT_EQ(font.width, c.w);
    EXPECT_EQ(font.fixedPitch, c.fixed) << c.text;
  }
  FontOptions font;
  EXPECT_FALSE(parseFontOptions("t'Courier", font));
  EXPECT_FALSE(parseFontOptions("hx", font));
}

// Names from the file system: UTF-8 that Windows-1252 can hold comes back in
// it; anything else is refused whole, never guessed.
TEST(Encoding, SystemNamesComeBackOnlyWhenTheCodePageHoldsThem) {
  struct Case {
    const char* system;
    const char* internal;  // nullptr: refused
  } cases[] = {
      {"dados_\xc3\xa1gua", "dados_água"},         // á, two bytes in UTF-8, one here
      {"\xc3\x89vora \xe2\x82\xac", "Évora €"},    // the euro sign sits at 0x80
      {"plain", "plain"},
      {"", ""},
      {"dados_\xe4\xb8\xad", nullptr},            // a CJK character
      {"dados_\xc5\x82", nullptr},                 // Polish ł: not in the code page
      {"dados_\xe1gua", nullptr},                  // Latin-1 bytes: not UTF-8
      {"\xc0\xaf", nullptr},                       // an overlong "/"
      {"\xed\xa0\x80", nullptr},                   // a surrogate
      {"abc\xc3", nullptr},                        // cut in the middle of a character
  };
  for (const auto& c : cases) {
    std::optional<std::string> got = fromSystemName(c.system);
    if (c.internal) {
      ASSERT_TRUE(got.has_value()) << c.system;
      EXPECT_EQ(*got, c.internal);
      EXPECT_EQ(toSystemName(*got), c.system);
    } else {
      EXPECT_FALSE(got.has_value()) << c.system;
    }
  }
}

// A data file in UTF-8 with letters outside ASCII is read as those letters; a
// file of Windows-1252 bytes (not valid UTF-8) or of plain ASCII as it is.
TEST(Encoding, FileTextsInUtf8AreConvertedAndOthersKept) {
  struct Case {
    const char* bytes;
    const char* internal;
  } cases[] = {
      {"\xc3\x89vora m\xc3\xa1ximo\n", "Évora máximo\n"},
      {"\xef\xbb\xbf" "milho\n", "milho\n"},                 // a byte-order mark, dropped
      {"\xc9vora m\xe1ximo\n", "\xc9vora m\xe1ximo\n"},      // Windows-1252 already
      {"milho\nfranco\n", "milho\nfranco\n"},
      {"caf\xc3\xa9 \xe4\xb8\xad\n", "café ?\n"},            // a character the code page has not
      {"\xc3\xa9t\xe9\n", "\xc3\xa9t\xe9\n"},                // UTF-8 then a Latin byte: not UTF-8
      {"\xef\xbb\xbf" "m\xe1ximo\n", "m\xe1ximo\n"},       // a mark before Windows-1252: dropped all the same
  };
  for (const auto& c : cases) EXPECT_EQ(fileTextToInternal(c.bytes), c.internal) << c.bytes;
  EXPECT_TRUE(isUtf8BeyondAscii("\xc3\xa1"));
  EXPECT_FALSE(isUtf8BeyondAscii("abc"));
  EXPECT_FALSE(isUtf8BeyondAscii("\xe1"));
}

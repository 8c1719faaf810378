/*
 * Checks how a weather station description goes to a text file and comes back, along with the file
 * name rules and the choice of kRs. The name tests work on plain strings, while the file tests run
 * in a folder supplied by the fixture. There, evora() feeds the writer and kEvoraRecords is both
 * the text expected from it and the input given to the reader. A fault in the writer therefore
 * does not hide one in the reader. The last test takes the step after reading, when no kRs was
 * found.
 */
#include "et0/standard_station.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "column_station_fixture.h"
#include "et0_test_support.h"

namespace zorval {
namespace {

TEST(StandardStationNames, TxtIsAddedToANameWithoutAPoint) {
  struct Case {
    std::string name;
    std::string detetaExt;  // trailing blanks aside
    std::string testaTxt;
  };
  const std::string longest(104, 'a');  // no room for ".txt"
  const Case cases[] = {
      {"abc", "abc.txt", "abc.txt"},
      {"a.b", "a.b", "a.b"},
      {"ev_tmin.txt", "ev_tmin.txt", "ev_tmin.txt"},
      {"n", "n.txt", "n"},  // only TESTA_TXT knows "no file"
      {"N", "N.txt", "N"},
      {"", ".txt", ".txt"},
      {"dados/evora", "dados/evora.txt", "dados/evora.txt"},
      {longest, longest, longest},
  };
  // DETETA_EXT gets the bare name because it sets the length to 104 itself. TESTA_TXT keeps the
  // length it is given, so its argument is padded first; unpadded, "abc" would have no room for
  // the extension.
  for (const Case& c : cases) {
    std::string a = c.name;
    DETETA_EXT(a);
    EXPECT_EQ(a, padded(c.detetaExt, 104)) << "DETETA_EXT \"" << c.name << "\"";
    std::string b = padded(c.name, 104);
    TESTA_TXT(b);
    EXPECT_EQ(b, padded(c.testaTxt, 104)) << "TESTA_TXT \"" << c.name << "\"";
  }
}

TEST(StandardStationNames, DetetaExtLooksAtAllOneHundredAndFourCharacters) {
  // A point in the last place of the field still counts.
  std::string name = std::string(103, 'x') + ".";
  DETETA_EXT(name);
  EXPECT_EQ(name, std::string(103, 'x') + ".");
  // A name longer than the field is cut to it first: a point past it is not seen.
  std::string longer = std::string(101, 'y') + "z.txt";
  DETETA_EXT(longer);
  EXPECT_EQ(longer, std::string(101, 'y') + "z.t");
  // The extension is cut at the end of the field.
  std::string nearlyFull(102, 'w');
  // 102 characters leave two free places, so only ".t" of ".txt" fits.
  DETETA_EXT(nearlyFull);
  EXPECT_EQ(nearlyFull, std::string(102, 'w') + ".t");
}

TEST(StandardStationNames, TestaTxtKeepsTheFieldLength) {
  std::string shortField = "ab      ";
  TESTA_TXT(shortField);
  EXPECT_EQ(shortField, "ab.txt  ");
  std::string blank(10, ' ');
  TESTA_TXT(blank);
  EXPECT_EQ(blank, ".txt      ");
  std::string full = "abcdef";
  TESTA_TXT(full);
  EXPECT_EQ(full, "abcdef");  // no room: the field keeps its length
}

// The station of Évora: monthly files of maximum and minimum temperature,
// mean humidity and wind, no radiation file.
STANDARD_STATION evora() {
  STANDARD_STATION s;
  s.title = "Estação de Évora";
  const char* names[6] = {"ev_tmax.txt", "ev_tmin.txt", "ev_hr.txt", "n", "ev_vento.txt", "n"};
  // NOMFIC counts from 1 and the array from 0, hence k - 1. The order of the names matters, since
  // each position is a fixed kind of file and "n" marks one the station lacks.
  for (int32_t k = 1; k <= 6; ++k) s.NOMFIC(k) = padded(names[k - 1], 104);
  s.CODSAI = padded("evora", 104);
  s.RLATITUDE = 38.57f;
  s.ALTITUDE = 309.0f;
  s.ALTANEM = 2.0f;
  s.RKH = 0.17f;
  return s;
}

using StandardStationFile = ColumnStationFolder;

TEST_F(StandardStationFile, WritesTheEighteenRecords) {
  ASSERT_EQ(writeStandardStation(rt_, "evora_EVS.txt", evora()), IoStatus::Ok);
  EXPECT_EQ(records("evora_EVS.txt"), kEvoraRecords);
}

TEST_F(StandardStationFile, NumbersTakeTheirFieldsWithTheirSigns) {
  STANDARD_STATION s = evora();
  s.RLATITUDE = -8.256f;  // rounds to two decimals
  s.ALTITUDE = -100.0f;
  // The widest case: 99999.99 fills all eight places of the field, with no leading blank.
  s.ALTANEM = 99999.99f;
  // kRs is written with three decimals, unlike the two of the other numbers, so 0.1649 becomes
  // 0.165.
  s.RKH = 0.1649f;
  ASSERT_EQ(writeStandardStation(rt_, "sul_EVS.txt", s), IoStatus::Ok);
  const std::vector<std::string> r = records("sul_EVS.txt");
  // Stops the test here if records are missing, because the indexes below would run past the
  // vector. Index 11 is record 12.
  ASSERT_EQ(r.size(), 18u);
  EXPECT_EQ(r[11], "   -8.26");
  EXPECT_EQ(r[13], " -100.00");
  EXPECT_EQ(r[15], "99999.99");
  EXPECT_EQ(r[17], "   0.165");
}

TEST_F(StandardStationFile, ReplacesALongerFileWhole) {
  // Thirty old records against eighteen new ones: any left over at the end would make the
  // comparison fail.
  writeFile("evora_EVS.txt", std::vector<std::string>(30, "registo antigo"));
  ASSERT_EQ(writeStandardStation(rt_, "evora_EVS.txt", evora()), IoStatus::Ok);
  EXPECT_EQ(records("evora_EVS.txt"), kEvoraRecords);
}

TEST_F(StandardStationFile, AFileThatCannotBeWrittenIsSaid) {
  std::filesystem::create_directory(dir_ / "evora_EVS.txt");  // a folder stands where the file would go
  EXPECT_EQ(writeStandardStation(rt_, "evora_EVS.txt", evora()), IoStatus::Error);
  // The failed write must leave the folder in place; deleting the target before writing could
  // remove it, as it is empty.
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "evora_EVS.txt"));
}

TEST_F(StandardStationFile, ReadsItsOwnFileBack) {
  writeFile("evora_EVS.txt", kEvoraRecords);
  STANDARD_STATION_READ st;
  // The names come back in fields of 80 characters, not the 104 used for writing.
  ASSERT_TRUE(readStandardStation(rt_, "evora_EVS.txt", 1, st));
  EXPECT_EQ(st.title, padded("Estação de Évora", 80));
  EXPECT_EQ(st.NOMFIC(kTmaxFile), padded("ev_tmax.txt", 80));
  EXPECT_EQ(st.NOMFIC(kHumMinFile), padded("n", 80));
  EXPECT_EQ(st.NOMFIC(kRadiationFile), padded("n", 80));
  EXPECT_EQ(st.CODSAI, padded("evora", 80));
  EXPECT_FLOAT_EQ(st.TLAT, 38.57f);
  EXPECT_FLOAT_EQ(st.ALTITUDE, 309.0f);
  EXPECT_FLOAT_EQ(st.ANEM, 2.0f);
  EXPECT_TRUE(st.hasKrs);
  EXPECT_FLOAT_EQ(st.RKH, 0.17f);
  EXPECT_FALSE(rt_.units.isOpen(1));
}

TEST_F(StandardStationFile, ShortAndFaultyFiles) {
  struct Case {
    const char* what;
    std::vector<std::string> records;
    bool read;
    bool hasKrs;
  };
  // Keeps the first n records; n must not exceed the size of kEvoraRecords.
  auto cut = [](std::size_t n) { return std::vector<std::string>(kEvoraRecords.begin(), kEvoraRecords.begin() + n); };
  auto with = [](std::size_t index, const std::string& text) {
    std::vector<std::string> r = kEvoraRecords;
    r[index] = text;
    return r;
  };
  // Record 16, the anemometer, is the last one required: 16 records read, 15 do not. A missing or
  // blank record 18 only means no kRs, but text that is no number there fails the whole read, as
  // does a blank altitude.
  const Case cases[] = {
      {"16 records", cut(16), true, false},
      {"17 records", cut(17), true, false},
      {"record 18 blank", with(17, "   "), true, false},
      {"15 records", cut(15), false, false},
      {"9 records", cut(9), false, false},
      {"latitude not a number", with(11, "  N38.57"), false, false},
      {"altitude blank", with(13, ""), false, false},
      {"anemometer not a number", with(15, "dois"), false, false},
      {"kRs not a number", with(17, "0.1q"), false, false},
  };
  for (const Case& c : cases) {
    writeFile("evora_EVS.txt", c.records);
    STANDARD_STATION_READ st;
    EXPECT_EQ(readStandardStation(rt_, "evora_EVS.txt", 1, st), c.read) << c.what;
    // hasKrs is compared only after a successful read; in the failing rows its value is just a
    // filler.
    if (c.read) {
      EXPECT_EQ(st.hasKrs, c.hasKrs) << c.what;
    }
    // The unit must be closed after a failure too, since the next case opens the same number
    // again.
    EXPECT_FALSE(rt_.units.isOpen(1)) << c.what;
  }
  STANDARD_STATION_READ st;
  EXPECT_FALSE(readStandardStation(rt_, "nenhuma_EVS.txt", 1, st));
}

TEST_F(StandardStationFile, KrsOfAFileWithoutOne) {
  // Without a radiation file the anemometer record may carry kRs (0.16 to
  // 0.19), unless a wind file makes it the anemometer's height; anything else
  // leaves the default 0.17.
  struct Case {
    const char* radiation;
    float anemometer;
    float krs;
    const char* wind = "n";
  };
  // Both ends of the range count as kRs. The float 0.16f lies slightly below the double 0.16, so a
  // limit compared in double would turn the second case into 0.17.
  const Case cases[] = {{"n", 0.18f, 0.18f},        {"N", 0.16f, 0.16f},  {"n", 0.19f, 0.19f},
                        {"n", 0.15f, 0.17f},        {"n", 0.20f, 0.17f},  {"n", 2.0f, 0.17f},
                        {"ev_rad.txt", 0.18f, 0.17f}, {"n", 0.18f, 0.17f, "ev_vento.txt"}};
  for (const Case& c : cases) {
    STANDARD_STATION_READ st;
    st.NOMFIC(kRadiationFile) = padded(c.radiation, 80);
    st.NOMFIC(kWindFile) = padded(c.wind, 80);
    st.ANEM = c.anemometer;
    EXPECT_FLOAT_EQ(krsOfStationWithout(st), c.krs) << c.radiation << " " << c.anemometer;
  }
}

}  // namespace
}  // namespace zorval

#include "et0/one_day_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "common/units.h"
#include "et0/et0_report.h"
#include "frame/script/script_frame.h"

namespace zorval {
namespace {

// The worked full day: 50.8 N, 100 m, anemometer at 10 m, 5 July 2024
// (day 187), Tmax 21.5, Tmin 12.3, RH 84 / 63 %, 10 km/h, 9.25 h of sunshine.
const std::vector<std::string> kFullDay = {"50.8", "100", "10", "05-07-2024", "21.5", "12.3",
                                           "84",   "63",  "2",  "10",         "1",    "9.25"};

// Its report, worked by hand in double precision from the method's formulas:
//   delta = 2504 exp(17.27 x 16.9 / 254.2) / 254.2^2 = 0.1221586
//   P = 101.3 (292.35 / 293)^5.26 = 100.12351, gamma = 0.000665 P = 0.0665821
//   e0(21.5) = 2.565259, e0(12.3) = 1.431020, es = 1.9981396,
//   ea = (1.431020 x 0.84 + 2.565259 x 0.63) / 2 = 1.4090850, es - ea = 0.5890546
//   N = 16.104648, n/N = 9.25 / N = 0.5743683, Ra = 41.088527
//   Rs = (0.25 + 0.5 n/N) Ra = 22.072106, Rso = 0.752 Ra = 30.898572, Rns = 0.77 Rs = 16.995522
//   Rnl = (1.35 Rs/Rso - 0.35)(0.34 - 0.14 sqrt(ea)) 4.903e-9 (294.5^4 + 285.3^4) / 2 = 3.7035299
//   Rn = Rns - Rnl = 13.291992
//   Cv = 4.87 / ln(678 - 5.42) = 0.7479511, u2 = 10 Cv / 3.6 = 2.0776419
//   C.ra = 2.8098163, C.ae = 1.0729559, ETo = 3.8827723
const std::vector<std::string> kFullDayReport = {
    "  5- 7-2024",
    " Uv=    10.00     HRmax= 84.00     HRmin= 63.00",
    " TmaX=  21.50     Temi=  12.30     Ins=    9.25",
    " U2 (m/s)=     2.078          Cv(2 m/s)=     0.748",
    " delta=     0.122          gama =     0.067",
    " Pa   =    100.12          z    =    100.00",
    " ea   =     1.409          es   =     1.998",
    " ea-ed=     0.589          N    =    16.105",
    " n/N  =     0.574          Ra   =    41.089",
    " Rs   =    22.072          Rso  =    30.899",
    " Rns  =    16.996          Rnl  =    -3.704",
    " Rn   =    13.292          G   =     0.000",
    " C.ra =     2.810          C.ae =     1.073          ETo=     3.883",
};

// Confirmation and result buttons, row 28 from column 6: "<SIM>" and
// "<NOVA DATA>" start at column 11, "<NÃO>" and "<FIM>" at column 47.
constexpr int kButtonRow = 28;
constexpr int kFirstButton = 11;
constexpr int kSecondButton = 47;

class OneDayScreen : public ::testing::Test {
 protected:
  ScriptFrame frame;
  Runtime rt{frame};
  int32_t IERR = 0;
  std::string dryReason;

  std::string row(int r) const { return frame.rowText(kScreenWindow, r); }
  void typeAll(const std::vector<std::string>& replies) {
    for (const std::string& r : replies) frame.type(r);
  }
  // Runs the screen: true when it returned, false when the script ran dry
  // (dryReason then says what the screen was waiting for).
  bool runScreen() {
    try {
      EVAP1DIA(rt, IERR);
      return true;
    } catch (const ScriptExhausted& e) {
      dryReason = e.what();
      return false;
    }
  }
  bool waitsForLine() const { return dryReason.find("a typed line") != std::string::npos; }
  bool waitsForClick() const { return dryReason.find("a click") != std::string::npos; }
  std::vector<std::string> rows(int first, int last) const {
    std::vector<std::string> out;
    for (int r = first; r <= last; ++r) out.push_back(row(r));
    return out;
  }
};

TEST_F(OneDayScreen, FirstPromptUnderTheTitle) {
  EXPECT_FALSE(runScreen());
  EXPECT_TRUE(waitsForLine());
  EXPECT_EQ(row(2), "INDIQUE OS VALORES PARA O CÁLCULO DA ETo (-99 para voltar ao dado anterior)");
  EXPECT_EQ(frame.textColorAt(kScreenWindow, 2, 1), kRed);
  EXPECT_EQ(row(3), "");
  EXPECT_EQ(row(4), "   latitude ==========================>");
  EXPECT_EQ(frame.textPosition(), (TextPos{4, 41}));  // the reply goes after the label
  EXPECT_TRUE(rt.units.isOpen(kEt0ReportUnit));
}

TEST_F(OneDayScreen, FullDayFormBeforeTheConfirmation) {
  typeAll(kFullDay);
  EXPECT_FALSE(runScreen());
  EXPECT_TRUE(waitsForClick());
  const std::vector<std::string> form = {
      "   latitude ==========================>  50.80",
      "   altitude ==========================>  100.00",
      "   altura do anemómetro ==============>  10.00",
      "",
      "   data dos dados (dd-mm-aaaa)========>  5- 7-2024",
      "",
      "   temperatura máxima ================>  21.50",
      "   temperatura mínima ================>  12.30",
      "   humidade relativa máxima (%)=======>  84.00",
      "   humidade relativa mínima (%)=======>  63.00",
      "",
      "   unidades do vento(0;1-m/s; 2-km/h)=>      2",
      "   velocidade do vento ===============>  10.00",
      "",
      "   unidades de insolação ou radiação:",
      "   0- Hargreaves;   1-h de sol/dia;   2-n/N;",
      "   3-Rs MJ/m2/dia;   4-Rns MJ/m2/dia;   5-Rn MJ/m2/dia;",
      "   6-Rs kJ/m2/dia;   7-Rns kJ/m2/dia;   8-Rn kJ/m2/dia;",
      "   9-Rs W/m2;   10-Rns W/m2;   11-Rn W/m2;",
      "                               =======>      1",
      "   insolação ou radiação =============>   9.25",  // as read, like every other value
  };
  EXPECT_EQ(rows(4, 24), form);
  EXPECT_EQ(row(kButtonRow), "     Clik <SIM> se os valores estão correctos <NÃO> para alterar");
}

TEST_F(OneDayScreen, FullDayResultScreen) {
  typeAll(kFullDay);
  frame.click(kButtonRow, kFirstButton);   // <SIM>
  frame.click(kButtonRow, kSecondButton);  // <FIM>
  IERR = 7;
  ASSERT_TRUE(runScreen()) << dryReason;
  EXPECT_EQ(IERR, 7);  // leaving by <FIM> leaves it as it was
  EXPECT_EQ(row(2), "VALORES DA EVAPOTRANSPIRAÇÃO DE REFERÊNCIA:");
  EXPECT_EQ(frame.textColorAt(kScreenWindow, 2, 1), kRed);
  EXPECT_EQ(row(3), "");
  EXPECT_EQ(row(4), " DIA:05-07-2024");
  EXPECT_EQ(rows(5, 17), kFullDayReport);
  EXPECT_EQ(row(18), "");
  EXPECT_EQ(row(kButtonRow), "     Clik <NOVA DATA> para calcular outro dia <FIM> para terminar");
  EXPECT_FALSE(rt.units.isOpen(kEt0ReportUnit));  // the scratch report is gone
}

TEST_F(OneDayScreen, DateIsShownAsTyped) {
  std::vector<std::string> replies = kFullDay;
  replies[3] = "05/07/2024";  // any separator
  typeAll(replies);
  frame.click(kButtonRow, kFirstButton);
  frame.click(kButtonRow, kSecondButton);
  ASSERT_TRUE(runScreen()) << dryReason;
  EXPECT_EQ(row(4), " DIA:05/07/2024");
  EXPECT_EQ(row(5), "  5- 7-2024");
  EXPECT_EQ(row(17), kFullDayReport.back());
}

// No anemometer, no radiation and only the mean humidity: 2 m/s at 2 m and Rs
// from the temperature range (0.19). Same place and day as the full day,
// RH 70 % as the mean. By hand:
//   es = 1.9981396, ea = 0.7 es = 1.3986977, es - ea = 0.5994419
//   Rs = 0.19 sqrt(9.2) Ra = 23.679258, Rns = 18.233029, Rso = 30.898572
//   Rnl = (1.35 Rs/Rso - 0.35)(0.34 - 0.14 sqrt(ea)) 34.682498 = 4.1413973
//   Rn = 14.091631; Cv = 4.87 / ln(135.6 - 5.42) = 1.0002222, u2 = 2 Cv = 2.0004444
//   C.ra = 3.0010980, C.ae = 1.0591568, ETo = 4.0602548
TEST_F(OneDayScreen, WithoutAnemometerAndRadiation) {
  typeAll({"50.8", "100", "0", "05-07-2024", "21.5", "12.3", "70", "0", "0"});
  frame.click(kButtonRow, kFirstButton);
  frame.click(kButtonRow, kSecondButton);
  ASSERT_TRUE(runScreen()) << dryReason;
  const std::vector<std::string> expected = {
      " DIA:05-07-2024",
      "  5- 7-2024",
      " Uv=     2.00     HRmax= 70.00     HRmin=  0.00",
      " TmaX=  21.50     Temi=  12.30     Ins=    0.00",
      " U2 (m/s)=     2.000          Cv(2 m/s)=     1.000",
      " delta=     0.122          gama =     0.067",
      " Pa   =    100.12          z    =    100.00",
      " ea   =     1.399          es   =     1.998",
      " ea-ed=     0.599          N    =    16.105",
      " n/N  =     0.000          Ra   =    41.089",
      " Rs   =    23.679          Rso  =    30.899",
      " Rns  =    18.233          Rnl  =    -4.141",
      " Rn   =    14.092          G   =     0.000",
      " C.ra =     3.001          C.ae =     1.059          ETo=     4.060",
  };
  EXPECT_EQ(rows(4, 17), expected);
}

TEST_F(OneDayScreen, NoAnemometerAsksNoWind) {
  typeAll({"50.8", "100", "0", "05-07-2024", "21.5", "12.3", "84", "63"});
  EXPECT_FALSE(runScreen());
  EXPECT_TRUE(waitsForLine());
  // Straight to the radiation code, with the standard wind on the form.
  EXPECT_EQ(row(15), "   unidades do vento(0;1-m/s; 2-km/h)=>      1");
  EXPECT_EQ(row(16), "   velocidade do vento ===============>   2.00");
  EXPECT_EQ(row(22), "   9-Rs W/m2;   10-Rns W/m2;   11-Rn W/m2;");
  EXPECT_EQ(row(23), "                            ==========>");
}

// -99 (and "0" at the date) goes back to the prompt before; that prompt is
// drawn again with the lines above it only.
TEST_F(OneDayScreen, WayBack) {
  const std::vector<std::string> toWind = {"50.8", "100", "10", "05-07-2024", "21.5", "12.3", "84", "63"};
  const std::vector<std::string> toWindNone = {"50.8", "100", "0", "05-07-2024", "21.5", "12.3", "84", "63"};
  auto plus = [](std::vector<std::string> v, std::initializer_list<std::string> more) {
    v.insert(v.end(), more);
    return v;
  };
  struct Case {
    std::vector<std::string> replies;
    int promptRow;
    std::string prompt;
  } cases[] = {
      {{"50.8", "-99"}, 4, "   latitude ==========================>"},
      {{"50.8", "100", "-99"}, 5, "   altitude ==========================>"},
      {{"50.8", "100", "10", "0"}, 6, "   altura do anemómetro ==============>"},
      {{"50.8", "100", "10", "-99"}, 6, "   altura do anemómetro ==============>"},
      {{"50.8", "100", "10", "05-07-2024", "-99"}, 8, "   data dos dados (dd-mm-aaaa)========>"},
      {{"50.8", "100", "10", "05-07-2024", "21.5", "-99"}, 10, "   temperatura máxima ================>"},
      {{"50.8", "100", "10", "05-07-2024", "21.5", "12.3", "-99"}, 11, "   temperatura mínima ================>"},
      {{"50.8", "100", "10", "05-07-2024", "21.5", "12.3", "84", "-99"}, 12,
       "   humidade relativa máxima (%)=======>"},
      {plus(toWind, {"-99"}), 13, "   humidade relativa mínima (%)=======>"},
      {plus(toWind, {"2", "-99"}), 15, "   unidades do vento(0;1-m/s; 2-km/h)=>"},
      {plus(toWind, {"2", "10", "-99"}), 16, "   velocidade do vento ===============>"},
      {plus(toWindNone, {"-99"}), 13, "   humidade relativa mínima (%)=======>"},
      {plus(toWind, {"2", "10", "1", "-99"}), 23, "                               =======>"},
      {plus(toWindNone, {"5", "-99"}), 23, "                               =======>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.replies.size());
    ScriptFrame f;
    Runtime r{f};
    for (const std::string& reply : c.replies) f.type(reply);
    int32_t ierr = 0;
    EXPECT_THROW(EVAP1DIA(r, ierr), ScriptExhausted);
    EXPECT_EQ(f.rowText(kScreenWindow, c.promptRow), c.prompt);
    EXPECT_EQ(f.rowText(kScreenWindow, c.promptRow + 1), "");  // nothing below is shown
    EXPECT_EQ(ierr, 0);
  }
}

// A decimal comma is read as the data files read it; a reply that does not
// read whole is asked again, never cut, under the line that says what the
// prompt takes.
TEST_F(OneDayScreen, ADecimalCommaAtThePromptIsADecimalPoint) {
  struct Case {
    const char* reply;
    const char* latitudeRow;
    const char* nextRow;
  } cases[] = {
      {"38,5", "   latitude ==========================>  38.50", "   altitude ==========================>"},
      {"38,5x", " Latitude: escreva de -90 a 90 graus (norte positiva)", "   latitude ==========================>"},
      {"38 5", " Latitude: escreva de -90 a 90 graus (norte positiva)", "   latitude ==========================>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    ScriptFrame f;
    Runtime r{f};
    f.type(c.reply);
    int32_t ierr = 0;
    EXPECT_THROW(EVAP1DIA(r, ierr), ScriptExhausted);
    EXPECT_EQ(f.rowText(kScreenWindow, 4), c.latitudeRow);
    EXPECT_EQ(f.rowText(kScreenWindow, 5), c.nextRow);
  }
}

// The last value of the form is shown as read before the confirmation, as
// every other value is: sunshine typed "12,5" reads 12.50 hours; radiation
// code 0, the last prompt then, is shown in its six columns.
TEST_F(OneDayScreen, TheLastValueIsShownAsRead) {
  std::vector<std::string> sunshine = kFullDay;
  sunshine.back() = "12,5";
  std::vector<std::string> hargreaves = kFullDay;
  hargreaves.pop_back();
  hargreaves.back() = "0";
  struct Case {
    const char* what;
    std::vector<std::string> replies;
    int row;
    const char* shown;
  } cases[] = {
      {"sunshine 12,5", sunshine, 24, "   insolação ou radiação =============>  12.50"},
      {"radiation code 0", hargreaves, 23, "                               =======>      0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptFrame f;
    Runtime r{f};
    for (const std::string& reply : c.replies) f.type(reply);
    int32_t ierr = 0;
    EXPECT_THROW(EVAP1DIA(r, ierr), ScriptExhausted);
    EXPECT_EQ(f.rowText(kScreenWindow, c.row), c.shown);
    EXPECT_EQ(f.rowText(kScreenWindow, kButtonRow), "     Clik <SIM> se os valores estão correctos <NÃO> para alterar");
  }
}

TEST_F(OneDayScreen, MinusNinetyNineAtTheLatitudeLeaves) {
  frame.type("-99");
  ASSERT_TRUE(runScreen()) << dryReason;
  EXPECT_EQ(IERR, 1);
  EXPECT_FALSE(rt.units.isOpen(kEt0ReportUnit));
}

TEST_F(OneDayScreen, WayBackKeepsTheAcceptedValues) {
  // Back from the minimum temperature to the maximum and on again: the lines
  // above keep what was typed, and the day is computed with the new values.
  std::vector<std::string> replies = {"50.8", "100", "10", "05-07-2024", "30", "-99", "21.5"};
  replies.insert(replies.end(), kFullDay.begin() + 5, kFullDay.end());
  typeAll(replies);
  frame.click(kButtonRow, kFirstButton);
  frame.click(kButtonRow, kSecondButton);
  ASSERT_TRUE(runScreen()) << dryReason;
  EXPECT_EQ(rows(5, 17), kFullDayReport);
}

// A reply that cannot be read or lies outside what the prompt accepts draws
// the same prompt again, with no message and no pause: the next typed line
// answers it.
TEST_F(OneDayScreen, AskedAgain) {
  struct Case {
    std::size_t at;  // index in the full day of the reply that is refused first
    std::string refused;
  } cases[] = {
      {0, "91"},          {0, "-90.5"},       {0, "abc"},         {0, ""},           {1, "4001"},
      {1, "-6"},          {2, "100.5"},       {2, "-1"},          {3, "01-03-1899"}, {3, "01-01-3001"},
      {3, "5-7-2024"},    {3, "31-04-2024"},  {3, "29-02-2023"},  {3, "00-07-2024"}, {3, "05-13-2024"},
      {3, "05-00-2024"},  {4, "61"},          {4, "-15.5"},       {5, "21.5"},       {5, "22"},
      {5, "-31"},         {6, "101"},         {7, "84"},          {7, "90"},         {7, "-1"},
      {8, "3"},           {8, "0"},           {8, "1.5"},         {9, "301"},        {9, "-1"},
      {10, "12"},         {10, "-1"},         {10, "x"},          {11, "-0.5"},
      // More sunshine hours than the day has (N = 16.10 h on 5 July at 50.8 N).
      {11, "25"},         {11, "16.2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("reply " + std::to_string(c.at) + ": " + c.refused);
    ScriptFrame f;
    Runtime r{f};
    for (std::size_t i = 0; i < kFullDay.size(); ++i) {
      if (i == c.at) f.type(c.refused);
      f.type(kFullDay[i]);
    }
    f.click(kButtonRow, kFirstButton);
    f.click(kButtonRow, kSecondButton);
    int32_t ierr = 0;
    ASSERT_NO_THROW(EVAP1DIA(r, ierr));
    EXPECT_EQ(f.rowText(kScreenWindow, 17), kFullDayReport.back());
  }
}

// A sunshine or radiation the day cannot have is asked again, in every unit:
// n/N above 1, a radiation at the ground above Ra (41.09 MJ/m2/day on 5 July
// at 50.8 N), a value of 1e30; the possible value after it gives the result.
// A net shortwave radiation is compared as the solar radiation it stands for,
// Rs = Rns / 0.77: 40 MJ is Rs 51.9, 31.7 MJ is 41.17, both above Ra, while
// 31.6 MJ is 41.04; in W/m2, 31.7 MJ is 366.9 and 31.6 MJ 365.7.
TEST_F(OneDayScreen, ImpossibleRadiationIsAskedAgain) {
  struct Case {
    const char* code;
    const char* refused;
    const char* accepted;
  } cases[] = {
      {"2", "25", "0.574"},       {"2", "1.01", "0.574"},     {"3", "1000", "22.072"}, {"3", "41.2", "22.072"},
      {"3", "1e30", "22.072"},    {"6", "41200", "22072"},    {"9", "477", "255.5"},   {"4", "45", "17"},
      {"4", "40", "31.6"},        {"4", "31.7", "31.6"},      {"7", "31700", "31600"}, {"10", "366.9", "365.7"},
      {"5", "42", "13.3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("code ") + c.code + ": " + c.refused);
    ScriptFrame f;
    Runtime r{f};
    for (std::size_t i = 0; i + 2 < kFullDay.size(); ++i) f.type(kFullDay[i]);
    f.type(c.code);
    f.type(c.refused);
    f.expect("   insolação ou radiação =============>");  // the same prompt again
    f.type(c.accepted);
    f.click(kButtonRow, kFirstButton);
    f.expect("VALORES DA EVAPOTRANSPIRAÇÃO DE REFERÊNCIA:");
    f.click(kButtonRow, kSecondButton);
    int32_t ierr = 0;
    ASSERT_NO_THROW(EVAP1DIA(r, ierr));
  }
}

TEST_F(OneDayScreen, LeapYearsAndTheDayOfTheYear) {
  struct Case {
    int32_t d, m, y, day;
  } cases[] = {
      {5, 7, 2024, 187}, {1, 3, 1900, 61}, {1, 3, 2023, 60}, {1, 1, 2023, 1}, {31, 12, 2024, 366}, {31, 12, 2023, 365},
  };
  for (const Case& c : cases) EXPECT_EQ(oneDayOfYear(c.d, c.m, c.y), c.day) << c.d << "-" << c.m << "-" << c.y;

  // 29-02-1900 is a date of the form, since 1900 is divisible by 4.
  std::vector<std::string> replies = kFullDay;
  replies[3] = "29-02-1900";
  typeAll(replies);
  frame.click(kButtonRow, kFirstButton);
  frame.click(kButtonRow, kSecondButton);
  ASSERT_TRUE(runScreen()) << dryReason;
  EXPECT_EQ(row(5), " 29- 2-1900");
}

TEST_F(OneDayScreen, NaoStartsTheFormAgain) {
  typeAll(kFullDay);
  frame.click(kButtonRow, kSecondButton);  // <NÃO>
  typeAll({"50.8", "100"});
  EXPECT_FALSE(runScreen());
  EXPECT_TRUE(waitsForLine());
  // Every line back to its label: the anemometer prompt is the initial one.
  EXPECT_EQ(row(6), "   altura do anemómetro (0 -> v=2m/s)=>");
  EXPECT_TRUE(rt.units.isOpen(kEt0ReportUnit));
  std::string record;
  rt.units.rewind(kEt0ReportUnit);
  EXPECT_EQ(rt.units.readRecord(kEt0ReportUnit, record), IoStatus::End);  // still empty
}

TEST_F(OneDayScreen, NovaDataComputesAnotherDay) {
  typeAll(kFullDay);
  frame.click(kButtonRow, kFirstButton);  // <SIM>
  frame.click(kButtonRow, kFirstButton);  // <NOVA DATA>
  typeAll(kFullDay);
  frame.click(kButtonRow, kFirstButton);
  frame.click(kButtonRow, kSecondButton);
  ASSERT_TRUE(runScreen()) << dryReason;
  // A new scratch report: the second result holds one day only.
  EXPECT_EQ(rows(5, 17), kFullDayReport);
  EXPECT_EQ(row(18), "");
}

// A hot dry windy day at Elvas (38.88 N, 208 m, 1 July 2023, day 182: Tmax
// 44, Tmin 28, RH 30 and 8 %, 25 km/h at 2 m, Rs 30 MJ/m2/day): by FAO-56
// Ra 41.63, es 6.442, ea 0.931, Rn 14.46, u2 6.94 m/s, ET0 16.91 mm. Above
// the 15 mm/day of typed files the result carries the remark the station
// computations give; the worked day (3.88) carries none.
// A winter day at 65 N (15 December 2023, sea level, Tmax 0, Tmin -2, RH
// 100 / 99 %, 0.5 m/s at 2 m, no sunshine): by hand (FAO-56) Ra 0.293, N
// 2.98 h, Rs = 0.25 Ra = 0.073, Rnl 0.631, Rn -0.575, es 0.569, ea 0.566,
// ETo -0.078: dew. The report shows the value computed, and the remark
// under it says that the day's ET0 is 0, as every station computation
// takes it.
TEST_F(OneDayScreen, Et0AboveFifteenCarriesTheDoubtfulRemark) {
  struct Case {
    std::vector<std::string> day;
    bool doubtful;
    bool dew = false;
  } cases[] = {
      {{"38.88", "208", "2", "01-07-2023", "44", "28", "30", "8", "2", "25", "3", "30"}, true},
      {kFullDay, false},
      {{"65", "0", "2", "15-12-2023", "0", "-2", "100", "99", "1", "0.5", "1", "0"}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day[0]);
    ScriptFrame f;
    Runtime r{f};
    for (const std::string& reply : c.day) f.type(reply);
    f.click(kButtonRow, kFirstButton);  // <SIM>
    int32_t ierr = 0;
    EXPECT_THROW(EVAP1DIA(r, ierr), ScriptExhausted);  // waiting on <NOVA DATA> or <FIM>
    std::vector<std::string> shown;
    for (int i = 1; i <= 30; ++i) shown.push_back(f.rowText(kScreenWindow, i));
    auto showsRow = [&](const std::string& text) {
      return std::find(shown.begin(), shown.end(), text) != shown.end();
    };
    EXPECT_EQ(f.rowText(kScreenWindow, kButtonRow), "     Clik <NOVA DATA> para calcular outro dia <FIM> para terminar");
    EXPECT_EQ(showsRow(" ATENÇÃO ! ETo calculada superior a 15 mm/dia: valor duvidoso"), c.doubtful);
    if (c.doubtful) {
      EXPECT_TRUE(showsRow(" ETo=    16.91 mm/dia: verifique os dados e as unidades"));
    }
    EXPECT_EQ(showsRow(" ATENÇÃO: ETo calculada negativa"), c.dew);
    EXPECT_EQ(showsRow(" Orvalho ou geada: a relva não perde água; a ET0 do dia é 0."), c.dew);
    if (c.dew) {
      EXPECT_TRUE(showsRow(" ETo=    -0.08 mm/dia: tomada como 0.00"));
      auto field = [&](const std::string& label) {
        for (const std::string& s : shown) {
          const std::size_t at = s.rfind(label);
          if (at != std::string::npos) return std::stod(s.substr(at + label.size()));
        }
        ADD_FAILURE() << label;
        return 0.0;
      };
      EXPECT_NEAR(field("Rn   ="), -0.575, 0.005);
      EXPECT_NEAR(field("ETo="), -0.078, 0.002);
    }
  }
}

// The anemometer height takes 0 (no anemometer: 2 m/s at 2 m) or a height
// from 0.5 m (below it FAO-56 eq. 47 gives 2.7 at 0.17 m and no factor at
// all at 0.05 m) to the screen's 100 m. Every refusal says why on the row
// above the prompt asked again, naming the range the screen takes.
TEST_F(OneDayScreen, AnemometerRefusalsShowTheirReason) {
  struct Case {
    const char* height;
    const char* reason;  // on the row above the prompt asked again; empty: taken
  } cases[] = {
      {"0.05", " Altura do anemómetro = 0.05 m fora de 0.5 a 100 m: 0 = vento de 2 m/s a 2 m"},
      {"0,3", " Altura do anemómetro = 0.3 m fora de 0.5 a 100 m: 0 = vento de 2 m/s a 2 m"},
      {"100.5", " Altura do anemómetro = 100.5 m fora de 0.5 a 100 m: 0 = vento de 2 m/s a 2 m"},
      {"150", " Altura do anemómetro = 150 m fora de 0.5 a 100 m: 0 = vento de 2 m/s a 2 m"},
      {"-3", " Altura do anemómetro = -3 m fora de 0.5 a 100 m: 0 = vento de 2 m/s a 2 m"},
      {"dez", " Altura do anemómetro: escreva 0 ou de 0.5 a 100 m (0 = vento de 2 m/s a 2 m)"},
      {"0.5", ""},
      {"100", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    ScriptFrame f;
    Runtime r{f};
    for (const char* reply : {"50.8", "100", c.height}) f.type(reply);
    int32_t ierr = 0;
    EXPECT_THROW(EVAP1DIA(r, ierr), ScriptExhausted);
    const int prompt = f.textPosition().row;
    if (*c.reason) {
      EXPECT_EQ(f.rowText(kScreenWindow, prompt), "   altura do anemómetro (0 -> v=2m/s)=>");
      EXPECT_EQ(f.rowText(kScreenWindow, prompt - 1), c.reason);
    } else {
      EXPECT_EQ(f.rowText(kScreenWindow, prompt), "   data dos dados (dd-mm-aaaa)========>");
    }
  }
  // One refusal after another: each shows its own reason.
  ScriptFrame f;
  Runtime r{f};
  for (const char* reply : {"50.8", "100", "0.3", "150"}) f.type(reply);
  int32_t ierr = 0;
  EXPECT_THROW(EVAP1DIA(r, ierr), ScriptExhausted);
  EXPECT_EQ(f.rowText(kScreenWindow, f.textPosition().row - 1),
            " Altura do anemómetro = 150 m fora de 0.5 a 100 m: 0 = vento de 2 m/s a 2 m");
}

// Every refusal of the form says, on the row above the prompt asked again,
// what the prompt takes; the reply after it is taken. The full day's
// replies before it; N = 16.10 h on 5 July at 50.8 N.
TEST_F(OneDayScreen, EveryRefusalSaysWhatThePromptTakes) {
  struct Case {
    std::size_t at;  // index in the full day of the prompt
    const char* refused;
    const char* reason;
    const char* prompt;
  } cases[] = {
      {0, "91", " Latitude = 91: escreva de -90 a 90 graus (norte positiva)", "   latitude ==========================>"},
      {0, "norte", " Latitude: escreva de -90 a 90 graus (norte positiva)", "   latitude ==========================>"},
      {1, "4001", " Altitude = 4001: escreva de -5 a 4000 m", "   altitude ==========================>"},
      {3, "31-04-2024", " Data 31-04-2024: escreva dd-mm-aaaa, um dia que exista, de 1900 a 3000",
       "   data dos dados (dd-mm-aaaa)========>"},
      {3, "01-03-1899", " Data 01-03-1899: escreva dd-mm-aaaa, um dia que exista, de 1900 a 3000",
       "   data dos dados (dd-mm-aaaa)========>"},
      {4, "61", " Temperatura máxima = 61: escreva de -15 a 60 °C", "   temperatura máxima ================>"},
      {5, "21.5", " Temperatura mínima = 21.5 °C: tem de ser inferior à máxima (21.5 °C)",
       "   temperatura mínima ================>"},
      {5, "-31", " Temperatura mínima = -31: escreva de -30 a 50 °C", "   temperatura mínima ================>"},
      {6, "0", " HRmax = 0 %: escreva acima de 0 até 100 % (nenhum ar tem 0 %)",
       "   humidade relativa máxima (%)=======>"},
      {6, "101", " HRmax = 101 %: escreva acima de 0 até 100 %", "   humidade relativa máxima (%)=======>"},
      {7, "84", " HRmin = 84 %: escreva 0 (HRmax é a humidade média) ou abaixo de 84 %",
       "   humidade relativa mínima (%)=======>"},
      {7, "-1", " HRmin = -1 %: escreva 0 (HRmax é a humidade média) ou abaixo de 84 %",
       "   humidade relativa mínima (%)=======>"},
      {7, "x", " HRmin: escreva 0 (HRmax é a humidade média) ou abaixo de 84 %",
       "   humidade relativa mínima (%)=======>"},
      {8, "3", " Unidades do vento = 3: escreva de 1 a 2 (1 m/s, 2 km/h)", "   unidades vento(1-m/s; 2-km/h)======>"},
      {9, "301", " Velocidade do vento = 301: escreva de 0 a 300 km/h", "   velocidade do vento ===============>"},
      {10, "12", " Código da insolação ou radiação = 12: escreva de 0 a 11 (lista acima)",
       "                            ==========>"},
      {11, "16.2", " Insolação = 16.2 h: o dia tem no máximo N = 16.10 h de sol",
       "   insolação ou radiação =============>"},
      {11, "-0.5", " Insolação ou radiação = -0.5: escreva um valor de 0 ou mais",
       "   insolação ou radiação =============>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.at) + ": " + c.refused);
    ScriptFrame f;
    Runtime r{f};
    for (std::size_t i = 0; i < c.at; ++i) f.type(kFullDay[i]);
    f.type(c.refused);
    int32_t ierr = 0;
    EXPECT_THROW(EVAP1DIA(r, ierr), ScriptExhausted);
    const int prompt = f.textPosition().row;
    EXPECT_EQ(f.rowText(kScreenWindow, prompt), c.prompt);
    EXPECT_EQ(f.rowText(kScreenWindow, prompt - 1), c.reason);
    EXPECT_LE(std::string(c.reason).size(), 80u);
  }
  // A radiation above Ra (41.09 MJ/m2/day on 5 July at 50.8 N), as Rs and as Rns.
  for (const auto& [code, value, reason] :
       {std::tuple{"3", "41.2", " Radiação = 41.2 MJ/m2/dia: acima de Ra = 41.09 (topo da atmosfera)"},
        std::tuple{"4", "31.7", " Rns = 31.7 MJ/m2/dia: Rs = Rns/0.77 = 41.17 acima de Ra = 41.09 do dia"}}) {
    ScriptFrame f;
    Runtime r{f};
    for (std::size_t i = 0; i + 2 < kFullDay.size(); ++i) f.type(kFullDay[i]);
    f.type(code);
    f.type(value);
    int32_t ierr = 0;
    EXPECT_THROW(EVAP1DIA(r, ierr), ScriptExhausted);
    EXPECT_EQ(f.rowText(kScreenWindow, f.textPosition().row - 1), reason);
  }
}

// HRmin 0 makes HRmax the day's mean humidity: the result says so.
TEST_F(OneDayScreen, MinimumHumidityZeroIsToldUnderTheResult) {
  std::vector<std::string> day = kFullDay;
  day[7] = "0";
  typeAll(day);
  frame.click(kButtonRow, kFirstButton);
  EXPECT_FALSE(runScreen());
  bool told = false;
  for (int i = 1; i <= 30; ++i)
    told = told || row(i) == " HRmin 0: HRmax (84 %) tomada como a humidade relativa média.";
  EXPECT_TRUE(told);
}

// A day whose computed result no day can have is refused by what was
// computed and from what, and the values typed stay on the form, which asks
// its last value again: -99 walks back to the one to correct.
// Dry dawn under a polar sky: 65 N, sea level, anemometer at 2 m with no
// wind, 15 December 2023 (day 349), Tmax 60, Tmin 0, RH 10 / 2 %, code 0
// (Rs from the temperature range). By hand (FAO-56, e0 = 0.611 exp(...)):
//   Ra = 0.2933, Rs = 0.19 sqrt(60) Ra = 0.4317, Rso = 0.75 Ra = 0.2200,
//   f = 1.35 Rs/Rso - 0.35 = 2.2991 (Rs above the clear sky's Rso),
//   ea = (0.611 x 0.10 + e0(60) 19.939 x 0.02) / 2 = 0.2299,
//   emissivity 0.34 - 0.14 sqrt(ea) = 0.2729, sigma T4 = 43.7616,
//   Rnl = 27.4539, Rns = 0.77 Rs = 0.3324, Rn = -27.1215,
//   delta(30) = 0.2435, gamma = 0.0674, u2 = 0:
//   ETo = C.ra = 0.408 delta Rn / (delta + gamma) = -8.67 mm/dia, below the
//   -8.16 (0.408 x 20) no day can pass; C.ae 0.
// A wind of 300 m/s at 10 m: Cv = 4.87 / ln(672.58) = 0.7480, U2 = 224.39 m/s,
// above the 100 m/s no mean reaches.
TEST_F(OneDayScreen, AResultNoDayCanHaveIsRefusedByWhatWasComputed) {
  struct Case {
    const char* what;
    std::vector<std::string> day;
    std::vector<std::string> lines;  // from row 3
    int formRow;                     // a row of the form kept after the pause (form line + 3)
    const char* formLine;
    const char* prompt;              // asked again, its line as accepted
  } cases[] = {
      {"ETo -8.67",
       {"65", "0", "2", "15-12-2023", "60", "0", "10", "2", "1", "0", "0"},
       {" ERRO!!! ETo calculada = -8.67 mm/dia, abaixo do mínimo de -8.16 mm/dia",
        " ETo = C.ra -8.67 (radiação) + C.ae 0.00 (vento e défice de saturação)",
        " Rn = -27.12 MJ/m2/dia = Rns 0.33 - Rnl 27.45 (perda de onda longa)",
        " Rs = 0.43 acima de Rso = 0.22 (céu limpo): f = 2.30 multiplica Rnl",
        " de Tmax 60.00 e Tmin 0.00 °C, HRmax 10.0 e HRmin 2.0 %, U2 0.00 m/s",
        " Os valores escritos ficam no formulário: corrija o que estiver errado."},
       10, "   temperatura máxima ================>  60.00", "                               =======>"},
      {"U2 224.39",
       {"50.8", "100", "10", "05-07-2024", "21.5", "12.3", "84", "63", "1", "300", "1", "9.25"},
       {" ERRO!!! U2 calculado = 224.39 m/s (vento 300.00 x Cv 0.75), acima de 100 m/s",
        " de Tmax 21.50 e Tmin 12.30 °C, HRmax 84.0 e HRmin 63.0 %, U2 224.39 m/s",
        " Os valores escritos ficam no formulário: corrija o que estiver errado."},
       16, "   velocidade do vento ===============> 300.00", "   insolação ou radiação =============>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptFrame f;
    Runtime r{f};
    for (const std::string& reply : c.day) f.type(reply);
    f.click(kButtonRow, kFirstButton);  // <SIM>
    int32_t ierr = 0;
    EXPECT_THROW(EVAP1DIA(r, ierr), ScriptExhausted);  // the pause under the refusal
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(f.rowText(kScreenWindow, 3 + static_cast<int>(i)), c.lines[i]);
    // After the pause: the form as typed, its last prompt asked again.
    ScriptFrame g;
    Runtime r2{g};
    for (const std::string& reply : c.day) g.type(reply);
    g.click(kButtonRow, kFirstButton);
    g.click(10, 10);
    EXPECT_THROW(EVAP1DIA(r2, ierr), ScriptExhausted);
    EXPECT_EQ(g.rowText(kScreenWindow, c.formRow), c.formLine);
    EXPECT_EQ(g.rowText(kScreenWindow, g.textPosition().row), c.prompt);
  }
}

// The day corrected: back from the radiation code to the maximum temperature
// (-99 six times: wind speed, wind unit, RHmin, RHmax, Tmin, Tmax), 20 typed
// there and the values after it again: the day is computed and shown.
TEST_F(OneDayScreen, ARefusedDayIsCorrectedFromTheFormKept) {
  typeAll({"65", "0", "2", "15-12-2023", "60", "0", "10", "2", "1", "0", "0"});
  frame.click(kButtonRow, kFirstButton);  // <SIM>: refused
  frame.click(10, 10);                    // the pause
  typeAll({"-99", "-99", "-99", "-99", "-99", "-99", "20", "0", "10", "2", "1", "0", "0"});
  frame.click(kButtonRow, kFirstButton);  // <SIM>
  frame.click(kButtonRow, kSecondButton);  // <FIM>
  ASSERT_TRUE(runScreen()) << dryReason;
  EXPECT_EQ(row(2), "VALORES DA EVAPOTRANSPIRAÇÃO DE REFERÊNCIA:");
  EXPECT_EQ(row(6), " Uv=     0.00     HRmax= 10.00     HRmin=  2.00");
  EXPECT_EQ(row(7), " TmaX=  20.00     Temi=   0.00     Ins=    0.00");
}

// The computation alone, on a scratch unit 13.
class Calculo1Dia : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(rt.units.open(kEt0ReportUnit, "", FileStatus::Scratch), IoStatus::Ok);
    day.date = "05-07-2024";
    day.IDIA = 5;
    day.IMES = 7;
    day.IANO = 2024;
    day.RLAT = 50.8f;
    day.ALTIT = 100.0f;
    day.ANEM = 10.0f;
    day.IUNRAD = 1;
    day.IUNVEN = 2;
    day.TMAX = 21.5f;
    day.TMIN = 12.3f;
    day.HUMMAX = 84.0f;
    day.HUMMIN = 63.0f;
    day.VENTO = 10.0f;
    day.RADIAC = 9.25f;
  }
  std::vector<std::string> report() {
    std::vector<std::string> out;
    std::string record;
    rt.units.rewind(kEt0ReportUnit);
    while (rt.units.readRecord(kEt0ReportUnit, record) == IoStatus::Ok) out.push_back(record);
    return out;
  }
  ScriptFrame frame;
  Runtime rt{frame};
  ONE_DAY_DATA day;
};

TEST_F(Calculo1Dia, DateLineAndReportBlock) {
  ASSERT_EQ(CALCULO_1DIA(rt, day), Et0Status::ok);
  EXPECT_EQ(report(), kFullDayReport);
}

TEST_F(Calculo1Dia, RefusedDaysWriteNothing) {
  struct Case {
    float anem, tmax, tmin;
    Et0Status status;
  } cases[] = {
      {0.05f, 21.5f, 12.3f, Et0Status::windHeightTooLow},
      {0.0f, 21.5f, 12.3f, Et0Status::windHeightTooLow},
      {10.0f, 12.3f, 21.5f, Et0Status::tminAboveTmax},
  };
  for (const Case& c : cases) {
    day.ANEM = c.anem;
    day.TMAX = c.tmax;
    day.TMIN = c.tmin;
    EXPECT_EQ(CALCULO_1DIA(rt, day), c.status);
    EXPECT_TRUE(report().empty());
  }
}

}  // namespace
}  // namespace zorval

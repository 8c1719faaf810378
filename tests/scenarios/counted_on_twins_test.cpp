// Whole runs from command files of stored dates that the calendar counts on
// (a day past its month's end, 29/02 in a year without it), each beside its
// twin, the file with the day it runs as written out: a date and its twin
// get one answer, the same report or the same refusal, and the screen says
// why. The fixture `datas_gemeas` holds Beja's monthly files (1995-2004)
// and its ten-day files (beja_dec, the examples' own), the soil franco and
// the schemes pleno (maximum yield, full at the start) and sequeiro (no
// irrigation).
//
// The ETm figures by hand, on the monthly step. ET0 (mm/day), Beja:
//   1996: 0.98 1.70 2.40 3.21 4.72 6.32 6.70 5.88 4.82 2.55 1.50 0.96
//   1997: 0.93 1.48 2.50 3.61 4.31 5.89 6.78 5.85 4.44 2.56 1.28 0.94
// A crop of cuts (Kc 0.90 at the start, 0.95 at the end, 0.40 after a cut,
// 1.05 at a cut) has a broken line of Kc from the day before its sowing
// (day S - 1, 0.90) up to the cut (day C, 1.05), then from 0.40 on day C to
// 0.95 on the harvest day H. Each month takes the mean of that line over
// its days (the trapezoid of each piece), and ETm adds mean Kc x ET0 x the
// season's days of the month, the season ending at the start of day H.
// - Sown 1/03, harvested 31/10, 1997 (calendar from January: S = 60, H =
//   304), cut 2/03 (C = 61): March (59..90) (0.90 + 1.05) / 2 x 2 + (0.40 +
//   0.4656) / 2 x 29 = 14.50, x 2.50 = 36.25; April (90..120) the mean of
//   0.4656 and 0.5335 x 30 x 3.61 = 54.11; and so on to October (273..304,
//   30 season days) (0.8798 + 0.95) / 2 x 30 x 2.56 = 70.27: 751.36 mm.
// - The same crop in 1996 (S = 61, H = 305): the cut on the sowing day,
//   1/03 (C = 61), gives 767.53 mm; the cut on 2/03 (C = 62), 767.70 mm.
// - Sown 1/05, harvested 30/09, 1997 (S = 121, H = 273), cut on the sowing
//   day (C = 121): 561.64 mm.
// - Relvado sown 1/03 and harvested 28/02, Kc 0.95 throughout, 1997: the
//   files copied from March give March 1996 to February 1997, every month
//   whole but February, 27 season days: 0.95 x (2.40 x 31 + 3.21 x 30 +
//   4.72 x 31 + 6.32 x 30 + 6.70 x 31 + 5.88 x 31 + 4.82 x 30 + 2.55 x 31 +
//   1.50 x 30 + 0.96 x 31 + 0.93 x 31 + 1.48 x 27) = 0.95 x 1263.80 =
//   1200.61 mm.
// - Relvado sown 29/02 and harvested 28/02, 1997: the season sown in
//   1997, 29/02 counted on to 1/03, runs from March 1997 to 27 February
//   1998, on the copies' year 1998 (named by its February), as its twin
//   sown 1/03 run as 1998: 0.95 x the ET0 of those days, read from the
//   fixture (1997: March to December as above, 1998: January and 27 days
//   of February) = 1180.51 mm.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "frame/script/script_frame.h"
#include "frame/script/script_runner.h"
#include "shell/main_program.h"
#include "shell/startup.h"
#include "scenario_support.h"
#include "temp_folder.h"

using namespace zorval;

namespace {

namespace fs = std::filesystem;

const std::string kTwinFixture = std::string(ZORVAL_FIXTURES_DIR) + "/datas_gemeas";

// One run of the program on a copy of the fixture: the command file `code`,
// then `steps` (script lines); the exit status, the windows printed and the
// report left.
struct TwinRun {
  test::TempStartFolder start;
  std::ostringstream out;
  int status = -1;
  bool prepared_ = false;

  // The fixture in the start folder, once: files written after it take
  // the place of its own.
  void prepare() {
    if (prepared_) return;
    fs::copy(kTwinFixture, start.path(), fs::copy_options::recursive);
    prepared_ = true;
  }
  // Each step: "pause" clicks through a pause, "expect TEXT" waits for a
  // text on the screen, "click TEXT" clicks on one, "type TEXT" types a
  // line ("type" alone: ENTER).
  int run(const std::string& code, const std::vector<std::string>& steps) {
    ScriptFrame frame;
    test::startCommandFile(frame, code);
    return play(frame, steps);
  }
  // The same from the main menu, without a command file.
  int runFromMenu(const std::vector<std::string>& steps) {
    ScriptFrame frame;
    frame.click(5, 5);
    return play(frame, steps);
  }
  int play(ScriptFrame& frame, const std::vector<std::string>& steps) {
    prepare();
    for (const std::string& s : steps) {
      if (s == "pause")
        frame.click(1, 1);
      else if (s.starts_with("expect "))
        frame.expect(s.substr(7));
      else if (s.starts_with("click "))
        frame.clickText(s.substr(6));
      else if (s == "type")
        frame.type("");
      else if (s.starts_with("type "))
        frame.type(s.substr(5));
    }
    status = runLogic(frame, [](Frame& f) {
      INITIALSETTINGS(f);
      runZorval(f);
    }, out);
    return status;
  }
  // The lines of a file of the start folder.
  std::vector<std::string> records(const std::string& name) const {
    std::vector<std::string> r;
    std::istringstream in(start.read(name));
    for (std::string line; std::getline(in, line);) r.push_back(line);
    return r;
  }
  // The report's line holding `what`, or empty.
  std::string reportLine(const std::string& name, const std::string& what) const {
    std::istringstream in(start.read(name));
    for (std::string line; std::getline(in, line);)
      if (line.find(what) != std::string::npos) return line;
    return {};
  }
};

const std::string kPause = "pause";
const std::string kMenuZ = "expect Z) NOVO BALANÇO HIDRICO ALTERANDO APENAS UM DOS SEGUINTES ELEMENTOS:";
const std::string kIncompatible = "expect ATENÇÃO! DADOS METEOROLOGICOS E CULTURAIS INCOMPATIVEIS";
std::string expectText(const std::string& text) { return "expect " + text; }

// The line of a date of February counted on in a run, which names the year
// whose February it counts on in: "A data 29/02 de 1997 do ficheiro ...".
std::string ofYear(std::string line, int year) {
  const std::size_t after = std::string("A data 29/02 ").size();
  return line.insert(after, "de " + std::to_string(year) + " ");
}

struct TwinCase {
  const char* name;
  const char* code;                // command file
  std::vector<std::string> steps;  // after <SIM>: the lines each pause shows, the clicks
  int status;                      // 0 for a run that reaches the menu of a new balance
  const char* etm;                 // the report's ETm line, for a run
  const char* reason;              // the refusal's reason, for a stop
};

// Each counted-on date beside its twin, with the figures worked by hand
// above: a lone cut counted on runs as the day it counts on to where the
// calendar's last day is no day of the season; a counted-on cut that lands
// on the next cut is refused as its twin, two cuts on one day, is; a sowing
// 29/02 runs as its 1/03 twin in a year without 29 February.
TEST(CountedOnTwins, ACountedOnDateRunsOrIsRefusedAsItsTwin) {
  const std::string cut30to02 = ofYear("A data 30/02 do ficheiro da cultura não existe: conta como 02/03", 1997);
  const std::string cut30to01 = ofYear("A data 30/02 do ficheiro da cultura não existe: conta como 01/03", 1996);
  const std::string cut31to01 = "A data 31/04 do ficheiro da cultura não existe: conta como 01/05";
  const std::string sown29 = "A data 29/02 do ficheiro da cultura não existe: conta como 01/03";
  const std::string sown97 = "A data 29/02 de 1997 (ano 1998 das cópias) não existe: conta como 01/03";
  const TwinCase cases[] = {
      // A lone cut 30/02 of a crop sown 1/03 and harvested 31/10: 2/03 in 1997.
      {"lone cut 30/02, 1997", "a97", {expectText(cut30to02), kPause, kMenuZ}, 0, "(ETm) = 751.4 mm", nullptr},
      {"its twin 2/03, 1997", "b97", {kMenuZ}, 0, "(ETm) = 751.4 mm", nullptr},
      // In 1996 30/02 is 1/03, the sowing day, where the cut lies.
      {"lone cut 30/02, 1996", "a96", {expectText(cut30to01), kPause, kMenuZ}, 0, "(ETm) = 767.5 mm", nullptr},
      {"its twin 1/03, 1996", "b96", {kMenuZ}, 0, "(ETm) = 767.5 mm", nullptr},
      {"a cut 2/03, 1996", "e96", {kMenuZ}, 0, "(ETm) = 767.7 mm", nullptr},
      // A lone cut 31/04 of a crop sown 1/05 and harvested 30/09 cuts on 1/05.
      {"lone cut 31/04, 1997", "m97", {expectText(cut31to01), kPause, kMenuZ}, 0, "(ETm) = 561.6 mm", nullptr},
      {"its twin 1/05, 1997", "n97", {kMenuZ}, 0, "(ETm) = 561.6 mm", nullptr},
      // Cuts 30/02, 2/03, 15/07 of a crop of 1/03 to 28/02: in 1997 30/02
      // is 2/03, the next cut's day, refused as its twin is.
      {"cuts 30/02, 2/03, 15/07, 1997", "t97", {kPause}, 14, nullptr,
       "Datas de Kc ou de corte no mesmo dia em 1997, um ano sem 29 de Fevereiro: 30/02 e 02/03"},
      {"its twin 2/03, 2/03, 15/07, 1997", "u97", {kPause}, 14, nullptr,
       "Datas de Kc ou de corte iguais ou fora de ordem"},
      // A sowing 29/02 and a harvest 28/02 run in 1997 as the 1/03 sowing
      // run as 1998, whose copies' year holds March 1997 to February 1998.
      {"sowing 29/02, 1997", "s97", {expectText(sown97), kPause, kIncompatible, kPause, kMenuZ}, 0,
       "(ETm) =1180.5 mm", nullptr},
      {"its twin 1/03, 1998", "v98", {kIncompatible, kPause, kMenuZ}, 0, "(ETm) =1180.5 mm", nullptr},
      {"1/03 to 28/02, 1997", "v97", {kIncompatible, kPause, kMenuZ}, 0, "(ETm) =1200.6 mm", nullptr},
      // In 1996 29/02 is its own day, and the season to 28/02/1997 lies in
      // no twelve months: refused in that year, which the reason names.
      {"sowing 29/02, 1996", "s96", {kPause}, 14, nullptr, "cabe em doze meses: de 29/02/1996 a 28/02/1997"},
  };
  for (const TwinCase& c : cases) {
    SCOPED_TRACE(c.name);
    TwinRun r;
    // A run ends at the menu of a new balance, where the script runs dry.
    const int expected = c.status == 0 ? kScriptRanDry : c.status;
    ASSERT_EQ(r.run(c.code, c.steps), expected) << r.out.str();
    if (c.etm != nullptr) {
      EXPECT_NE(r.reportLine(std::string(c.code) + "_SAI.txt", c.etm), "") << c.etm;
    }
    if (c.reason != nullptr) {
      EXPECT_NE(r.out.str().find(c.reason), std::string::npos) << r.out.str();
    }
  }
}

// A pair of runs: a file with a date the calendar counts on, and its twin,
// the same file with the day it runs as written out. Both end alike: both
// reach the menu of a new balance with the same report lines, or both are
// refused, each with its reason.
struct TwinPair {
  const char* name;
  const char* code;
  std::vector<std::string> steps;  // after <SIM>
  const char* twin;
  std::vector<std::string> twinSteps;
  int status;                      // of both: 0 for runs that reach the menu of a new balance
  const char* reason;              // the refusal's reason
  const char* twinReason;
  const char* figure;              // a report line the pair shares, worked by hand or given by the twin
};

// The report's lines that must match between a run and its twin: ETm and
// ETc, the capillary rise and the first rate of its echo, the irrigation
// echo and the irrigation table, the restriction's echo and the water
// given. The echo of a scheme shows each date as its file writes it, which
// the twin writes otherwise: its number and amount are compared, and the
// day run is the irrigation table's.
const char* const kTwinLines[] = {"(ETm) =", "cultural (ETc) =", "capilar durante o per", "rega --> dia",
                                  "\xAA rega  ", "no dia ", "Volume m\xE1ximo dispon\xEDvel", "Volume fornecido"};

// What a run of a pair leaves to compare: its status, its screens and the
// report's lines of kTwinLines. Each run starts folder of its own, one at a
// time (a start folder is the working folder while it lives).
struct PairRun {
  int status = -1;
  std::string screens;
  std::vector<std::string> lines;
  std::string figureLine;
};

// A scheme's echo line with its date blanked out.
std::string withoutEchoDate(std::string line) {
  const std::string echo = "rega --> dia ";
  if (const std::size_t at = line.find(echo); at != std::string::npos) line.replace(at + echo.size(), 5, "dd/mm");
  return line;
}

PairRun runOne(const char* code, const std::vector<std::string>& steps, const char* figure) {
  TwinRun r;
  PairRun out;
  out.status = r.run(code, steps);
  out.screens = r.out.str();
  const std::string report = std::string(code) + "_SAI.txt";
  for (const char* what : kTwinLines) out.lines.push_back(withoutEchoDate(r.reportLine(report, what)));
  if (figure != nullptr) out.figureLine = r.reportLine(report, figure);
  return out;
}

void checkPair(const TwinPair& c) {
  SCOPED_TRACE(c.name);
  const int expected = c.status == 0 ? kScriptRanDry : c.status;
  const PairRun r = runOne(c.code, c.steps, c.figure);
  const PairRun t = runOne(c.twin, c.twinSteps, c.figure);
  ASSERT_EQ(r.status, expected) << r.screens;
  ASSERT_EQ(t.status, expected) << t.screens;
  if (c.status == 0) {
    EXPECT_EQ(r.lines, t.lines);
    if (c.figure != nullptr) {
      EXPECT_NE(r.figureLine, "") << c.figure;
      EXPECT_NE(t.figureLine, "") << c.figure;
    }
    return;
  }
  EXPECT_NE(r.screens.find(c.reason), std::string::npos) << r.screens;
  EXPECT_NE(t.screens.find(c.twinReason), std::string::npos) << t.screens;
}

// A capillary-rise file 1/03, 28/02, 29/02, written in order, for relvado
// of 1/03 to 28/02: in 1997 29/02 follows 28/02 past the end of the
// calendar the list's first rate begins, on its last day, 28/02: two rates
// on one day, a step in the rise, run as its twin 1/03, 28/02, 28/02 runs,
// the line naming the day it runs as; in 1996 it runs as written.
TEST(CountedOnTwins, ACapillaryFileOnOneDayInTheYearRunIsAStep) {
  const std::string atEnd =
      ofYear("A data 29/02 da ascensão capilar não existe: conta como o fim do calendário, 28/02", 1997);
  const PairRun r = runOne("k97", {kIncompatible, kPause, expectText(atEnd), kPause, kMenuZ}, nullptr);
  const PairRun t = runOne("k97t", {kIncompatible, kPause, kMenuZ}, nullptr);
  ASSERT_EQ(r.status, kScriptRanDry) << r.screens;
  ASSERT_EQ(t.status, kScriptRanDry) << t.screens;
  EXPECT_EQ(r.lines, t.lines);
  EXPECT_EQ(r.screens.find("Datas no mesmo dia"), std::string::npos);
  TwinRun y;
  ASSERT_EQ(y.run("k96", {kIncompatible, kPause, kMenuZ}), kScriptRanDry) << y.out.str();
  EXPECT_NE(y.reportLine("k96_SAI.txt", "capilar durante o per"), "");
}

// 29/02 in a year without it is counted on as every other date is, named on
// the screen, placed by the same rules and answered in every reader as
// 01/03 written out (or as the day its placing gives, the calendar's end,
// written out), refusals included; a Kc point counted on to a crop sown
// 29/02 (30/02) runs as its twin; Kc points that meet by counting on are a
// step in the curve and run, as their twins written on one day run. Beja,
// 1997 unless named; the twins' figures: a Kc
// crop of 1/03 to 30/09 with points 1/03, 2/03, 1/06, 30/09 gives 901.0 mm,
// relvado of 1/03 to 28/02 1200.6 mm (the hand figure of 1200.61 at the
// top), and the capillary rise of relvado (1/03 to 31/10, rain-fed) from
// rates 15/01 0.5, 28/02 1.0 and then 1/03 2.0: 130.0 mm (on Beja's ten-day
// files, beja_dec: 129.8 mm); 2/03 2.0: 130.4 mm;
// 1/03 2.0 and 15/06 1.0: 121.0 mm. A crop without Kc points, Kc 0.90 on
// its sowing day S to 1.05 on its harvest day H: sown 29/02 (S = 1, 1/03 on
// the calendar from March) and harvested 28/02 (H = 365), on the files of
// March 1996 to February 1997, each month the mean of the line over its
// season days times ET0 and those days (February 27): 1213.91 mm; the same
// crop with stages 29/02, 02/03, 30/09 gives 998.9 mm, its twin's figure;
// Kc points 0.50 on S and 1.10 on H, by the same sum: 937.85 mm.
TEST(CountedOnTwins, TwentyNinthOfFebruaryAndEntriesMeetingByCountingOnAnswerAsTheirTwins) {
  const std::string kc29 = ofYear("A data 29/02 do ficheiro da cultura não existe: conta como 01/03", 1997);
  const std::string kc30 = ofYear("A data 30/02 do ficheiro da cultura não existe: conta como 02/03", 1997);
  const std::string sown97 = "A data 29/02 de 1997 (ano 1998 das cópias) não existe: conta como 01/03";
  const std::string rise29 = ofYear("A data 29/02 da ascensão capilar não existe: conta como 01/03", 1997);
  const std::string rise30 = ofYear("A data 30/02 da ascensão capilar não existe: conta como 02/03", 1997);
  // On the copies' year 1998 of a crop sown 29/02/1997: a date that opens
  // its file counts on with the sowing, in February 1997; a later one in
  // the February at the season's end, 1998's.
  const std::string given29 = ofYear("A data 29/02 do esquema de rega não existe: conta como 01/03", 1997);
  const std::string given30 = ofYear("A data 30/02 do esquema de rega não existe: conta como 02/03", 1997);
  const std::string kc31toEnd =
      ofYear("A data 31/02 do ficheiro da cultura não existe: conta como o fim do calendário, 28/02", 1997);
  const std::string cut31toEnd =
      ofYear("A data 31/02 do ficheiro da cultura não existe: conta como o fim do calendário, 28/02", 1998);
  const std::string limit29 = ofYear("A data 29/02 das restrições de água não existe: conta como 01/03", 1997);
  const std::string limit30 = ofYear("A data 30/02 das restrições de água não existe: conta como 02/03", 1997);
  const std::string rise29after = ofYear("A data 29/02 da ascensão capilar não existe: conta como 01/03", 1998);
  const TwinPair pairs[] = {
      // Kc points that meet on one day by counting on are a step in the
      // curve, as their twins written on that day are: both run.
      // Item: Kc points 15/02, 29/02, 01/03, 30/09: two points on 1/03.
      {"Kc points 29/02 and 01/03", "ip97", {expectText(kc29), kPause, kMenuZ}, "ip97t", {kMenuZ}, 0, nullptr,
       nullptr, nullptr},
      // Sown 29/02 with points 29/02 and 01/03: the start point and the next on 1/03.
      {"sown 29/02, Kc points 29/02 and 01/03", "iq97", {expectText(kc29), kPause, kMenuZ}, "iq97t", {kMenuZ}, 0,
       nullptr, nullptr, nullptr},
      // Kc points 15/01, 30/02, 02/03, 31/12: 30/02 counted on to 2/03.
      {"Kc points 30/02 and 02/03", "is97", {expectText(kc30), kPause, kMenuZ}, "is97t", {kMenuZ}, 0, nullptr,
       nullptr, nullptr},
      // 1/03 to 28/02 with points 15/04, 28/02, 31/02: 31/02 at the calendar's end.
      {"Kc points 28/02 and 31/02", "it97", {expectText(kc31toEnd), kPause, kIncompatible, kPause, kMenuZ}, "it97t",
       {kIncompatible, kPause, kMenuZ}, 0, nullptr, nullptr, nullptr},
      // Sown 29/02 with a point 30/02: 1/03 and 2/03, as sown 1/03 with 2/03.
      {"sown 29/02, a Kc point 30/02", "iu97", {expectText(kc29), expectText(kc30), kPause, kMenuZ}, "iu97t",
       {kMenuZ}, 0, nullptr, nullptr, "(ETm) = 901.0 mm"},
      // Sown 29/02 and harvested 28/02, cuts 15/04 and 31/02: 31/02 follows
      // 15/04, at the calendar's end, 28/02, as the same cuts with 28/02.
      {"sown 29/02, cuts 15/04 and 31/02", "iv97",
       {expectText(sown97), expectText(cut31toEnd), kPause, kIncompatible, kPause, kMenuZ},
       "iv97t", {expectText(sown97), kPause, kIncompatible, kPause, kMenuZ}, 0, nullptr, nullptr, nullptr},
      // Capillary rates 15/01, 28/02, 29/02 (or 30/02) on relvado of 1/03 to 31/10.
      {"capillary rate 29/02 after 28/02", "if29", {expectText(rise29), kPause, kMenuZ}, "if01", {kMenuZ}, 0,
       nullptr, nullptr, "de rega ------>  130.0 mm"},
      {"capillary rate 30/02 after 28/02", "if30", {expectText(rise30), kPause, kMenuZ}, "if02", {kMenuZ}, 0,
       nullptr, nullptr, "de rega ------>  130.4 mm"},
      {"capillary rate 29/02 after 28/02, ten-day files", "if29x", {expectText(rise29), kPause, kMenuZ}, "if01x",
       {kMenuZ}, 0, nullptr, nullptr, "de rega ------>  129.8 mm"},
      {"capillary rate 29/02 before 15/06", "ig29", {expectText(rise29), kPause, kMenuZ}, "ig01", {kMenuZ}, 0,
       nullptr, nullptr, "de rega ------>  121.0 mm"},
      // A scheme of given dates 29/02 (or 30/02) and 15/06 on relvado of 1/03 to 28/02.
      {"given irrigation 29/02", "ie29", {kIncompatible, kPause, expectText(given29), kPause, kMenuZ}, "ie01",
       {kIncompatible, kPause, kMenuZ}, 0, nullptr, nullptr, "1\xAA rega  1/ 3      40.0"},
      {"given irrigation 30/02", "ie30", {kIncompatible, kPause, expectText(given30), kPause, kMenuZ}, "ie02",
       {kIncompatible, kPause, kMenuZ}, 0, nullptr, nullptr, "1\xAA rega  2/ 3      40.0"},
      // Entries right after a sowing 29/02, 1997: each counts on to the day
      // after the sowing's 1/03 and runs as that day written out.
      // Stages 29/02, 30/02, 30/09: the second stage on 2/03.
      {"sown 29/02, a stage 30/02", "iw97", {expectText(kc29), expectText(kc30), kPause, kMenuZ}, "iw97t",
       {expectText(kc29), kPause, kMenuZ}, 0, nullptr, nullptr, "(ETm) = 998.9 mm"},
      // Sown 29/02 and harvested 30/02, Kc points 29/02 and 30/02: in 1997
      // the harvest and the last point, which lies on it, run as 2/03, a
      // season of one day, as the same crop written with 1/03 and 2/03.
      {"sown 29/02, harvest and last Kc point 30/02", "ik30",
       {expectText(kc29), expectText(kc30), kPause, kMenuZ}, "ik02", {kMenuZ}, 0, nullptr, nullptr, nullptr},
      // Given irrigations 29/02 and 30/02 on relvado sown 29/02: 1/03 and 2/03.
      {"sown 29/02, irrigations 29/02 and 30/02", "iy30",
       {expectText(sown97), kPause, kIncompatible, kPause, expectText(given29), expectText(given30), kPause, kMenuZ},
       "iy02", {expectText(sown97), kPause, kIncompatible, kPause, expectText(given29), kPause, kMenuZ}, 0, nullptr,
       nullptr,
       "2\xAA rega  2/ 3      40.0"},
      // A restriction's period 29/02 to 30/02 on relvado sown 29/02: 1/03 to 2/03.
      {"sown 29/02, a restriction 29/02 to 30/02", "iz30",
       {expectText(sown97), kPause, kIncompatible, kPause, expectText(limit29), expectText(limit30), kPause, kMenuZ},
       "iz02", {expectText(sown97), kPause, kIncompatible, kPause, expectText(limit29), kPause, kMenuZ}, 0, nullptr,
       nullptr,
       "de  1/ 3 a  2/ 3"},
      // Capillary rates 01/02, 29/02, 02/03 on relvado sown 29/02: the rates
      // lie on the year from 1/02, so the season that starts on 1/03 takes
      // a rate of 0 on its first day (no rate before it), shown on the day
      // that first day runs as, 1/03, as its twin shows it.
      {"sown 29/02, a capillary rate 29/02 after 01/02", "ih29",
       {expectText(sown97), kPause, kIncompatible, kPause, expectText(rise29after), kPause, kMenuZ}, "ih01",
       {expectText(sown97), kPause, kIncompatible, kPause, kMenuZ}, 0,
       nullptr, nullptr, "no dia  1/ 3 ---------> G= 0.0 mm/dia"},
      {"the same rates, each date on a line of its own", "ih29b",
       {expectText(sown97), kPause, kIncompatible, kPause, expectText(rise29after), kPause, kMenuZ}, "ih01b",
       {expectText(sown97), kPause, kIncompatible, kPause, kMenuZ}, 0, nullptr, nullptr,
       "no dia  1/ 3 ---------> G= 0.0 mm/dia"},
  };
  for (const TwinPair& c : pairs) checkPair(c);
}

// A harvest counted on past the calendar's end (29/02 or 30/02 of a season
// from March 1996 to February 1997) lies on the day after its last, 28/02,
// which the season runs: each crop runs one day more than the same crop
// harvested 28/02, whose season ends at the start of 28/02 (ETm grows by
// that day's ET0 times its Kc), and its line says where the harvest lies.
// Kc points 28/02 and 29/02 (the curve ends on the harvest, a day later),
// a crop without Kc points harvested 30/02, and the same with capillary
// rates.
TEST(CountedOnTwins, AHarvestPastTheCalendarsEndRunsItsLastDay) {
  const std::string kc29 = "A data 29/02 do ficheiro da cultura não existe: conta como 01/03";
  const std::string sown97 = "A data 29/02 de 1997 (ano 1998 das cópias) não existe: conta como 01/03";
  const std::string after = " do ficheiro da cultura não existe: a colheita fica";
  const std::string nextRow = "a seguir a 28/02, último dia do calendário";
  struct Case {
    const char* code;
    std::vector<std::string> steps;
    const char* on28;
    std::vector<std::string> on28Steps;
  } cases[] = {
      {"ir97", {expectText("A data 29/02 de 1997" + after), expectText(nextRow), kPause, kIncompatible, kPause, kMenuZ},
       "ir97t", {kIncompatible, kPause, kMenuZ}},
      {"ix97",
       {expectText(sown97), expectText("A data 30/02 de 1998" + after), expectText(nextRow), kPause, kIncompatible, kPause,
        kMenuZ},
       "ix97t", {expectText(sown97), kPause, kIncompatible, kPause, kMenuZ}},
      {"ij30",
       {expectText(sown97), expectText("A data 30/02 de 1998" + after), expectText(nextRow), kPause, kIncompatible, kPause,
        kMenuZ},
       "ij28", {expectText(sown97), kPause, kIncompatible, kPause, kMenuZ}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const PairRun r = runOne(c.code, c.steps, "(ETm) =");
    const PairRun t = runOne(c.on28, c.on28Steps, "(ETm) =");
    ASSERT_EQ(r.status, kScriptRanDry) << r.screens;
    ASSERT_EQ(t.status, kScriptRanDry) << t.screens;
    const auto etm = [](const std::string& line) { return std::stod(line.substr(line.find('=') + 1)); };
    ASSERT_NE(r.figureLine, "");
    ASSERT_NE(t.figureLine, "");
    EXPECT_GT(etm(r.figureLine), etm(t.figureLine) + 0.5) << r.figureLine << " / " << t.figureLine;
  }
}

// The figures by hand, each run beside its twin.
// A Kc step: a crop of 1/02 to 31/05 with Kc points 1/02 (1.00), 1/03
// (1.00), 1/03 (0.60), 31/05 (0.60), and its form written for a year with
// 29 February, 1/02, 29/02, 1/03, 31/05, whose 29/02 meets 1/03 in a year
// without it. Monthly, 1997 (Beja: February 1.48, March 2.50, April 3.61,
// May 4.31 mm/day), the season to the day before the harvest: February
// 28 x 1.48 x 1.00 = 41.44; March, its first day at 1.00 and 30 at 0.60
// (the step on 1 March: Kc of the month 19 / 31), 31 x 2.50 x 19 / 31 =
// 47.50; April 30 x 3.61 x 0.6 = 64.98; May, 30 days, 30 x 4.31 x 0.6 =
// 77.58: 231.50 mm. Daily, 2019 (Beja's daily files): the sums of the daily
// ET0, 33.51 (1/02 to 28/02) x 1.00 + 0.60 x (65.59 + 106.86 + 147.06, 1/03
// to 30/05) = 225.22 mm.
// Capillary rates follow the rate before them: a rain-fed crop of constant
// Kc from 15/01 to 31/10 with rates 30/02 (0.5), 31/02 (2.0), 15/06 (1.0)
// in 1996 runs as 01/03, 02/03, 15/06, and 29/02, 30/02, 15/06 in 1997 as
// the same twin; the rise the twins give: 112.2 mm and 125.2 mm.
TEST(CountedOnTwins, AKcStepAndCapillaryRatesOnTheCalendarRunAsTheirTwins) {
  const std::string kc29 = "A data 29/02 do ficheiro da cultura não existe: conta como 01/03";
  const std::string rise29 = ofYear("A data 29/02 da ascensão capilar não existe: conta como 01/03", 1997);
  const std::string rise30to01 = ofYear("A data 30/02 da ascensão capilar não existe: conta como 01/03", 1996);
  const std::string rise30to02 = ofYear("A data 30/02 da ascensão capilar não existe: conta como 02/03", 1997);
  const std::string rise31to02 = ofYear("A data 31/02 da ascensão capilar não existe: conta como 02/03", 1996);
  const TwinPair pairs[] = {
      {"Kc step met by counting on, monthly 1997", "id29", {expectText(ofYear(kc29, 1997)), kPause, kMenuZ}, "id01", {kMenuZ}, 0,
       nullptr, nullptr, "(ETm) = 231.5 mm"},
      {"Kc step met by counting on, daily 2019", "id29d", {expectText(ofYear(kc29, 2019)), kPause, kMenuZ}, "id01d", {kMenuZ}, 0,
       nullptr, nullptr, "(ETm) = 225.2 mm"},
      {"capillary rates 30/02, 31/02, 15/06 in 1996", "ja96",
       {expectText(rise30to01), expectText(rise31to02), kPause, kMenuZ}, "ja96t", {kMenuZ}, 0, nullptr, nullptr,
       "de rega ------>  112.2 mm"},
      {"capillary rates 29/02, 30/02, 15/06 in 1997", "ja97",
       {expectText(rise29), expectText(rise30to02), kPause, kMenuZ}, "ja97t", {kMenuZ}, 0, nullptr, nullptr,
       "de rega ------>  125.2 mm"},
  };
  for (const TwinPair& c : pairs) checkPair(c);
}

// The crops of a sequence may follow each other on the harvest day: a
// season's balance ends the day before its harvest. A crop of constant Kc
// 0.95 from 15/01 to 1/03 followed by relvado sown 1/03, 1997: the first
// season runs from 15 January to 28 February, 0.95 x (17 x 0.93 + 28 x
// 1.48) = 54.39 mm; relvado from 1 March to 30 October, 0.95 x (31 x 2.50 +
// 30 x 3.61 + 31 x 4.31 + 30 x 5.89 + 31 x 6.78 + 31 x 5.85 + 30 x 4.44 +
// 30 x 2.56) = 1042.76 mm. The same crop harvested 29/02 runs too; one
// harvested 2/03 would hold the land on 1 March with relvado: refused.
TEST(CountedOnTwins, ASequenceMaySowOnThePreviousHarvestDay) {
  {
    TwinRun r;
    r.run("iq01", {expectText("FOI CONCLUÍDO O BALANÇO HÍDRICO DA CULTURA iv01"), kPause,
                   expectText("D1) GRÁFICO COM AS NECESSIDADES DECENDIAIS")});
    ASSERT_EQ(r.status, kScriptRanDry) << r.out.str();
    std::istringstream report(r.start.read("iq01_SAI.txt"));
    std::vector<std::string> etm;
    for (std::string line; std::getline(report, line);)
      if (line.find("(ETm) =") != std::string::npos) etm.push_back(line.substr(line.find("(ETm) =")));
    EXPECT_EQ(etm, (std::vector<std::string>{"(ETm) =  54.4 mm", "(ETm) =1042.8 mm"}));
  }
  {
    TwinRun r;
    r.run("iq29", {expectText("A data 29/02 de 1997 do ficheiro da cultura não existe: conta como 01/03"), kPause, expectText("FOI CONCLUÍDO O BALANÇO HÍDRICO DA CULTURA iv29"),
                   kPause, expectText("D1) GRÁFICO COM AS NECESSIDADES DECENDIAIS")});
    EXPECT_EQ(r.status, kScriptRanDry) << r.out.str();
  }
  // Refused before its codes are shown: back to the menu of the run's type.
  TwinRun r;
  EXPECT_EQ(r.runFromMenu({"click Opção 3", "click Opção 2: Códigos armazenados num ficheiro de comando",
                           "click <aqui>", "type iq02",
                           expectText("ERRO ! As culturas da sequência ocupariam o terreno ao mesmo tempo:"),
                           expectText("   iv02   de 15/01 a 02/03"), kPause,
                           "click Opção 2: Códigos armazenados num ficheiro de comando"}),
            kScriptRanDry)
      << r.out.str();
}

// A refusal that holds only in some years names the year: a crop sown 29/02
// and harvested 28/02 in a series 1996-1999 is refused in 1996, whose
// season (29/02/1996 to 28/02/1997) no twelve months hold, and says so;
// that year is left out and the series runs from 1997, where the crop runs
// as its 1/03 twin run as 1998.
TEST(CountedOnTwins, ARefusalOfSomeYearsNamesTheYear) {
  TwinRun r;
  EXPECT_EQ(r.run("iss", {expectText("O período cultural de 1996 não cabe em doze meses: de 29/02/1996 a 28/02/1997"),
                          kPause,
                          expectText("O ano 1996 fica fora da série; a série continua."), kPause}),
            kScriptRanDry)
      << r.out.str();
}

// An irrigation on the harvest day (31/10, relvado of 1/03 to 31/10): its
// date lies inside the dates the season is written with, but the season
// ends at the start of that day. Its line says it falls on the harvest day;
// in a series the line names each year it holds for.
TEST(CountedOnTwins, AnIrrigationOnTheHarvestDayIsNamedAsSuch) {
  const std::string line = "A rega de 31/10 cai no dia da colheita, que o período cultural não rega: não é aplicada";
  {
    TwinRun r;
    ASSERT_EQ(r.run("h97", {expectText(line), kPause, kMenuZ}), kScriptRanDry) << r.out.str();
    EXPECT_EQ(r.out.str().find("fica fora do período cultural"), std::string::npos);
  }
  TwinRun r;
  ASSERT_EQ(r.run("hs", {expectText(line + " em 1996"), kPause, expectText(line + " em 1997"), kPause,
                         expectText("D1) GRÁFICO COM AS NECESSIDADES DECENDIAIS")}),
            kScriptRanDry)
      << r.out.str();
}

// An irrigation no season day takes is named: 29/02 for relvado sown 1/03,
// in 1996 the day before the sowing; in 1997 it is 1 March, the sowing
// day, and is given, its line naming it as counted on.
TEST(CountedOnTwins, AnIrrigationNoSeasonDayTakesIsNamed) {
  const std::string line = "A rega de 29/02 fica fora do período cultural (01/03 a 31/10): não é aplicada";
  {
    TwinRun r;
    ASSERT_EQ(r.run("g96", {expectText(line), kPause, kMenuZ}), kScriptRanDry) << r.out.str();
  }
  TwinRun r;
  ASSERT_EQ(r.run("g97", {expectText("A data 29/02 de 1997 do esquema de rega não existe: conta como 01/03"), kPause, kMenuZ}),
            kScriptRanDry)
      << r.out.str();
  EXPECT_EQ(r.out.str().find("A rega de 29/02"), std::string::npos);
}

// A series leaves out each later year its crop cannot run in, naming it
// with the reason, and goes on: stage dates 29/02 then 01/03 (relvado of
// 15/01) are two days in 1996 and one in 1997, 1998 and 1999.
TEST(CountedOnTwins, ASeriesNamesTheYearsItLeavesOut) {
  TwinRun r;
  std::vector<std::string> steps;
  for (const char* year : {"1997", "1998", "1999"}) {
    steps.push_back(expectText(std::string("Datas das fases no mesmo dia em ") + year +
                               ", um ano sem 29 de Fevereiro: 29/02 e 01/03"));
    steps.push_back(expectText(std::string("O ano ") + year + " fica fora da série; a série continua."));
    steps.push_back(kPause);
  }
  steps.push_back("expect D1) GRÁFICO COM AS NECESSIDADES DECENDIAIS");
  EXPECT_EQ(r.run("bs", steps), kScriptRanDry) << r.out.str();
}

// A series names each year's day of a stage counted on: stages 29/02,
// 30/02, 30/09 run in 1996 from 29/02 with 30/02 as 1/03, and from 1997 on
// as their twin 29/02, 02/03, 30/09 (a sowing on 1/03, the second stage on
// 2/03, as the run of 1997 alone takes them), each line naming the day and
// the year, once in each year.
TEST(CountedOnTwins, ASeriesNamesEachYearsDayOfAStageCountedOn) {
  TwinRun r;
  std::vector<std::string> steps = {
      expectText("A data 30/02 de 1996 do ficheiro da cultura não existe: conta como 01/03"), kPause};
  for (const int year : {1997, 1998, 1999}) {
    steps.push_back(expectText(ofYear("A data 29/02 do ficheiro da cultura não existe: conta como 01/03", year)));
    steps.push_back(expectText(ofYear("A data 30/02 do ficheiro da cultura não existe: conta como 02/03", year)));
    steps.push_back(kPause);
  }
  steps.push_back("expect Opção 1: Representação gráfica das necessidades hidricas num ano");
  r.run("iws", steps);
  EXPECT_EQ(r.status, kScriptRanDry) << r.out.str();
}

// A calendar of given irrigations kept for a new balance of another year is
// placed on that year's calendar as its file is read there, and its dates
// that year counts on are named: irrigations 29/02 and 30/02 of a crop sown
// 29/02 run in 1996 on 29/02 and 1/03, and in 1997 on 1/03 and 2/03, as the
// file read in 1997 gives them; the echo shows both as the file writes
// them in either year.
TEST(CountedOnTwins, AKeptCalendarOfANewBalanceOfAnotherYearIsPlacedAndNamedAsItsFileIs) {
  TwinRun r;
  r.run("iy96", {expectText("A data 30/02 de 1996 do esquema de rega não existe: conta como 01/03"), kPause, kMenuZ,
                 "click Opção 2: Ano", "type 1997",
                 expectText("A data 29/02 de 1997 do ficheiro da cultura não existe: conta como 01/03"), kPause,
                 expectText("A data 29/02 de 1997 do esquema de rega não existe: conta como 01/03"),
                 expectText("A data 30/02 de 1997 do esquema de rega não existe: conta como 02/03"), kPause, kMenuZ});
  EXPECT_EQ(r.status, kScriptRanDry) << r.out.str();
  const std::vector<std::string> report = r.records("iy96_SAI.txt");
  std::vector<std::string> echoed;
  for (const std::string& line : report)
    if (line.find("rega --> dia") != std::string::npos) echoed.push_back(line);
  ASSERT_EQ(echoed.size(), 4u) << r.start.read("iy96_SAI.txt");
  EXPECT_NE(echoed[0].find("1\xAA rega --> dia 29/ 2"), std::string::npos) << echoed[0];
  EXPECT_NE(echoed[1].find("2\xAA rega --> dia 30/ 2"), std::string::npos) << echoed[1];
  EXPECT_NE(echoed[2].find("1\xAA rega --> dia 29/ 2"), std::string::npos) << echoed[2];
  EXPECT_NE(echoed[3].find("2\xAA rega --> dia 30/ 2"), std::string::npos) << echoed[3];
}

// The crop file work ("Opção 1", crop files, a file read and its stage
// dates changed): from the main menu to the change of the stage dates of
// `code`, after the pause of a line the reading names (`readPause`).
std::vector<std::string> changeStageDates(const std::string& code, bool readPause) {
  std::vector<std::string> steps = {"click Opção 1",
                                    "click Opção 1A Ficheiros de dados agronómicos:",
                                    "click Opção 1: Ficheiro característico da cultura",
                                    "click <ler ficheiro existente>",
                                    "click <aqui>",
                                    "type " + code};
  if (readPause) steps.push_back(kPause);
  steps.push_back("click <NÃO>");
  steps.push_back("click Datas do ciclo vegetativo");
  return steps;
}

// From the crop shown again once saved back to the main menu.
const std::vector<std::string> kSavedToMainMenu = {
    "expect VALORES ARMAZENADOS PARA A CULTURA DE CODIGO:", "click <SIM>", "click Opção 3: Volta ao menu anterior",
    "expect B)INDICAÇÃO DO TIPO DE FICHEIRO:", "click Opção 4: Volta ao menu inicial", "expect A) MENU INICIAL"};

void append(std::vector<std::string>& to, const std::vector<std::string>& steps) {
  to.insert(to.end(), steps.begin(), steps.end());
}

// The Kc of a crop without Kc points, in the base-data view of Kc per month:
// sown 29/02 with stages 29/02, 15/07, 30/02, its curve ends on the harvest,
// on the day after the calendar's end (366), and the same crop harvested
// 28/02 ends it on that day (365). By hand, the line from 0.90 on 1/03 (day
// 1) to 1.05 on the harvest, each month its mean over the month, the line at
// the month's middle: 0.90 + 0.15 x (middle - 1) / (harvest - 1), March
// 15.5: 0.906, April 46: 0.918 to day 366 and 0.919 to day 365, December
// 290.5: 1.019, February 351: 1.044.
TEST(CountedOnTwins, TheKcCurveOfACropWithoutKcPointsEndsOnItsHarvestInTheViews) {
  const std::pair<const char*, const char*> crops[] = {
      {"kx30", "Mensal 0.906 0.918 0.931 0.944 0.956 0.969 0.981 0.994 1.006 1.019 1.032 1.044"},
      {"kx28", "Mensal 0.906 0.919 0.931 0.944 0.956 0.969 0.982 0.994 1.007 1.019 1.032 1.044"}};
  for (const auto& [code, monthly] : crops) {
    SCOPED_TRACE(code);
    TwinRun r;
    std::vector<std::string> steps = {"click Opção 2", "expect T) DADOS DE BASE PARA O BALANÇO HIDRICO",
                                      "click Opção 2: Valores de Kc interpolados para os intervalos de tempo Pt",
                                      "expect Cultura =============> ", std::string("type ") + code};
    if (std::string(code) == "kx30")
      append(steps, {expectText("A data 30/02 do ficheiro da cultura não existe: conta como 01/03"), kPause});
    append(steps, {"click Opção 1: Mês", expectText(monthly)});
    EXPECT_EQ(r.runFromMenu(steps), kScriptRanDry) << r.out.str();
  }
}

// Relvado sown 29/02 and harvested 28/02 (rv29), its stage dates kept with
// ENTER in the file work: the file is saved with 29/02 and 28/02, and a run
// of 1997 reads it as its twin sown 01/03 run as 1998 (v98, the hand figure
// of 1180.51 at the top), naming 29/02 as 1 March; a run of 1996 refuses it
// as the file was refused before the change, naming that year, where 29/02
// is its own day, after 28/02.
TEST(CountedOnTwins, ASowingOf29FebruaryKeptInTheFileWorkRunsAsItsTwin) {
  const std::string sown29 = "A data 29/02 do ficheiro da cultura não existe: conta como 01/03";
  const std::string sown97 = "A data 29/02 de 1997 (ano 1998 das cópias) não existe: conta como 01/03";
  TwinRun r;
  std::vector<std::string> steps = changeStageDates("rv29", false);
  // ENTER keeps the sowing and the harvest; the file read again on the
  // crop's calendar names the sowing as the day it runs as.
  append(steps, {"expect Para o ponto A indicou a data 29/ 2.", "type",
                 "expect Para o ponto F indicou a data 28/ 2.", "type", expectText(sown29), kPause,
                 "expect Início do período de rega ------------> 29/ 2"});
  append(steps, kSavedToMainMenu);
  append(steps, {"click Opção 3", "click Opção 2: Códigos armazenados num ficheiro de comando", "click <aqui>",
                 "type s97", "click <SIM>", expectText(sown97), kPause, kIncompatible, kPause, kMenuZ,
                 "click Opção 9", "click Opção 3", "click Opção 2: Códigos armazenados num ficheiro de comando",
                 "click <aqui>", "type s96", "click <SIM>", kPause});
  EXPECT_EQ(r.runFromMenu(steps), 14) << r.out.str();
  const std::vector<std::string> saved = r.records("rv29_CUL.txt");
  ASSERT_GE(saved.size(), 3u);
  EXPECT_EQ(saved[1], "29/ 2");
  EXPECT_EQ(saved[2], "28/ 2");
  EXPECT_NE(r.reportLine("s97_SAI.txt", "(ETm) =1180.5 mm"), "");
  EXPECT_NE(r.out.str().find("cabe em doze meses: de 29/02/1996 a 28/02/1997"), std::string::npos) << r.out.str();
  // Its twin gives the same figure.
  TwinRun t;
  ASSERT_EQ(t.run("v98", {kIncompatible, kPause, kMenuZ}), kScriptRanDry) << t.out.str();
  EXPECT_EQ(t.reportLine("v98_SAI.txt", "(ETm) ="), r.reportLine("s97_SAI.txt", "(ETm) ="));
}

// Relvado created in the file work with the irrigation period typed from
// 29/02 to 28/02, the other values as rv29's: the dialogue takes the pair
// its reader takes, and a run of 1997 reads the file saved as rv29, the
// twin of v98: 1180.5 mm (the hand figure of 1180.51 at the top).
TEST(CountedOnTwins, ACropCreatedFrom29FebruaryTo28FebruaryRunsAsItsTwin) {
  const std::string sown29 = "A data 29/02 do ficheiro da cultura não existe: conta como 01/03";
  const std::string sown97 = "A data 29/02 de 1997 (ano 1998 das cópias) não existe: conta como 01/03";
  TwinRun r;
  r.prepare();
  r.start.write("n97_REG.txt", "Sementeira 29/02 criada\nn29\nfranco\nbeja\nbeja\nn97\n1997\npleno\nN\nN\n");
  std::vector<std::string> steps = {"click Opção 1",
                                    "click Opção 1A Ficheiros de dados agronómicos:",
                                    "click Opção 1: Ficheiro característico da cultura",
                                    "click <criar ficheiro>",
                                    "type n29",
                                    "click <SIM>",
                                    "click Opção 3",
                                    "type 29/02",
                                    "expect F --> Final do período de rega =================>",
                                    "type 28/02",
                                    "expect Fracção facilm/ utilizável, p (% ) =====>",
                                    "type 40",
                                    "type 0.3",
                                    "type 0",
                                    "type 0.95",
                                    "click <SIM>",
                                    expectText(sown29),
                                    kPause};
  append(steps, kSavedToMainMenu);
  append(steps, {"click Opção 3", "click Opção 2: Códigos armazenados num ficheiro de comando", "click <aqui>",
                 "type n97", "click <SIM>", expectText(sown97), kPause, kIncompatible, kPause, kMenuZ});
  ASSERT_EQ(r.runFromMenu(steps), kScriptRanDry) << r.out.str();
  const std::vector<std::string> created = r.records("n29_CUL.txt");
  ASSERT_GE(created.size(), 3u);
  EXPECT_EQ(created[1], "29/ 2");
  EXPECT_EQ(created[2], "28/ 2");
  EXPECT_NE(r.reportLine("n97_SAI.txt", "(ETm) =1180.5 mm"), "");
}

// A Kc point 30/02 of a crop sown 29/02 (ku29: points 29/02, 30/02, 01/06,
// 30/09), its Kc on given days typed again in the file work with the dated
// points kept with ENTER: the point 30/02 is kept and named as the reader
// names it on the calendar of the file work (with 29 February: 1 March),
// the file is saved with it, and a run of 1997 gives its twin's figure
// (iu97t, sown 01/03 with a point 02/03: 901.0 mm).
TEST(CountedOnTwins, AKcPointCountedOnKeptInTheFileWorkRunsAsItsTwin) {
  const std::string kept30 = "A data 30/02 do ficheiro da cultura não existe: conta como 01/03";
  TwinRun r;
  std::vector<std::string> steps = {"click Opção 1",
                                    "click Opção 1A Ficheiros de dados agronómicos:",
                                    "click Opção 1: Ficheiro característico da cultura",
                                    "click <ler ficheiro existente>",
                                    "click <aqui>",
                                    "type ku29",
                                    expectText(kept30),
                                    kPause,
                                    kPause,
                                    "click <NÃO>",
                                    "click Coeficientes culturais",
                                    "click Opção 3: Coeficientes culturais conhecidos em dias a indicar",
                                    "type 0.4",
                                    "type 0.7",
                                    "type 2",
                                    "type",
                                    expectText(kept30),
                                    "type 0.5",
                                    "type",
                                    "type 1.1",
                                    "click <SIM>",
                                    expectText(kept30),
                                    kPause,
                                    "expect VALORES ARMAZENADOS PARA A CULTURA DE CODIGO:",
                                    kPause,
                                    "expect No período ----> 30/ 2 a  1/ 6========> Kc varia entre ---> 0.50 e 1.10",
                                    "click <SIM>",
                                    "click Opção 3: Volta ao menu anterior",
                                    "expect B)INDICAÇÃO DO TIPO DE FICHEIRO:",
                                    "click Opção 4: Volta ao menu inicial",
                                    "expect A) MENU INICIAL",
                                    "click Opção 3",
                                    "click Opção 2: Códigos armazenados num ficheiro de comando",
                                    "click <aqui>",
                                    "type iu97",
                                    "click <SIM>",
                                    "expect A data 30/02 de 1997 do ficheiro da cultura não existe: conta como 02/03",
                                    kPause,
                                    kMenuZ};
  ASSERT_EQ(r.runFromMenu(steps), kScriptRanDry) << r.out.str();
  const std::vector<std::string> saved = r.records("ku29_CUL.txt");
  ASSERT_GE(saved.size(), 12u);
  EXPECT_EQ(saved[8], "29/ 2");
  EXPECT_EQ(saved[9], "30/ 2");
  EXPECT_EQ(saved[10], " 1/ 6");
  EXPECT_EQ(saved[11], "30/ 9");
  EXPECT_NE(r.reportLine("iu97_SAI.txt", "(ETm) = 901.0 mm"), "");
  TwinRun t;
  ASSERT_EQ(t.run("iu97t", {kMenuZ}), kScriptRanDry) << t.out.str();
  EXPECT_EQ(t.reportLine("iu97t_SAI.txt", "(ETm) ="), r.reportLine("iu97_SAI.txt", "(ETm) ="));
}

// A stage between the sowing and the harvest, kept in the file work, is
// named as the reader names it: stages 30/02, 31/02, 30/09 on the calendar
// with 29 February, where 30/02 counts on to 1/03 and 31/02, written after
// it in its month, follows it to 2/03.
TEST(CountedOnTwins, AMiddleStageKeptInTheFileWorkIsNamedAsTheReaderNamesIt) {
  const std::string c30 = "A data 30/02 do ficheiro da cultura não existe: conta como 01/03";
  const std::string c31 = "A data 31/02 do ficheiro da cultura não existe: conta como 02/03";
  TwinRun r;
  r.prepare();
  r.start.write("nb_CUL.txt", "    1    3   A   C   F   \n30/ 2\n31/ 2\n30/ 9\n  40.00  40.00  40.00\n"
                              "   0.40   0.40   0.40\n   0.00\n 2\n 2\n30/ 2\n30/ 9\n   0.50   1.10\n");
  std::vector<std::string> steps = changeStageDates("nb", true);
  // The stages shown, then the Kc points asked about.
  steps.insert(steps.end() - 2, kPause);
  append(steps, {"expect Para o ponto A indicou a data 30/ 2.", "type", expectText(c30),
                 "expect Para o ponto C indicou a data 31/ 2.", "type", expectText(c31),
                 "expect Para o ponto F indicou a data 30/ 9.", "type"});
  EXPECT_EQ(r.runFromMenu(steps), kScriptRanDry) << r.out.str();
}

// The stage dates of a crop of constant Kc (kind 3: the irrigation period
// A to F), changed in the file work, each pair kept with ENTER or typed
// anew: every pair its reader takes with no year run (in some year, with
// 29 February or without it) is taken by the dialogue and saved as typed
// or held; a held date the calendar counts on (30/02, 31/02: a day past
// February's 29 days of the reader's calendar) is named with the reader's
// words where it is kept; a typed date is a day of its month in a year
// with every day (30/02 is asked again, without a word); a kept date out
// of order is refused with the reason. By hand, on the calendar with 29
// February from the sowing's month: 29/02 to 28/02 is day 29 to day 365
// past the end only in a year without 29 February (1/03 to 28/02, days 1
// to 365); 28/02 to 29/02 days 28 and 29 of February's calendar; 15/10 to
// 29/02 days 15 and 152; 15/01 to 29/02 days 15 and 60.
TEST(CountedOnTwins, StageDatesKeptOrTypedInTheFileWorkAsTheReaderTakesThem) {
  struct Case {
    const char* name;
    const char* sowing;   // as the file holds it
    const char* harvest;
    std::vector<std::string> replies;  // at A, F (and again where refused), with the lines they bring
    const char* named;    // the counted-on line of the file on the reader's calendar, or null
    const char* again;    // the line of the file read again once saved, or null
    const char* savedSowing;
    const char* savedHarvest;
  };
  const char* const c29 = "A data 29/02 do ficheiro da cultura não existe: conta como 01/03";
  const char* const c30 = "A data 30/02 do ficheiro da cultura não existe: conta como 01/03";
  const char* const c31 = "A data 31/02 do ficheiro da cultura não existe: conta como 02/03";
  // A harvest past the calendar's end: its line's first row.
  const char* const c31end = "A data 31/02 do ficheiro da cultura não existe: a colheita fica";
  const Case cases[] = {
      {"29/02-28/02 kept", "29/ 2", "28/ 2", {"type", "type"}, nullptr, c29, "29/ 2", "28/ 2"},
      {"29/02-28/02 typed", "29/ 2", "28/ 2", {"type 29/02", "type 28/02"}, nullptr, c29, "29/ 2", "28/ 2"},
      {"29/02-28/02 typed on a crop of 01/03", " 1/ 3", "28/ 2", {"type 29/02", "type"}, nullptr, c29,
       "29/ 2", "28/ 2"},
      {"01/03-28/02 typed on a crop of 29/02", "29/ 2", "28/ 2", {"type 01/03", "type"}, nullptr, nullptr,
       " 1/ 3", "28/ 2"},
      {"29/02-31/12 kept", "29/ 2", "31/12", {"type", "type"}, nullptr, nullptr, "29/ 2", "31/12"},
      {"30/02-28/02 kept", "30/ 2", "28/ 2", {"type", expectText(c30), "type"}, c30, c30, "30/ 2", "28/ 2"},
      {"31/02-28/02 kept", "31/ 2", "28/ 2", {"type", expectText(c31), "type"}, c31, c31, "31/ 2", "28/ 2"},
      {"30/02 typed is asked again", "30/ 2", "28/ 2", {"type 30/02", "type 15/03", "type"}, c30, nullptr,
       "15/ 3", "28/ 2"},
      {"28/02-29/02 kept", "28/ 2", "29/ 2", {"type", "type"}, nullptr, nullptr, "28/ 2", "29/ 2"},
      {"28/02-29/02 typed", "28/ 2", "29/ 2", {"type 28/02", "type 29/02"}, nullptr, nullptr, "28/ 2",
       "29/ 2"},
      {"01/03-29/02 kept", " 1/ 3", "29/ 2", {"type", "type"}, nullptr, nullptr, " 1/ 3", "29/ 2"},
      {"01/03-31/12 kept", " 1/ 3", "31/12", {"type", "type"}, nullptr, nullptr, " 1/ 3", "31/12"},
      {"01/03-31/02 kept", " 1/ 3", "31/ 2", {"type", "type"}, c31end, c31end, " 1/ 3", "31/ 2"},
      {"15/01-29/02 kept", "15/ 1", "29/ 2", {"type", "type"}, nullptr, nullptr, "15/ 1", "29/ 2"},
      {"15/10-29/02 kept", "15/10", "29/ 2", {"type", "type"}, nullptr, nullptr, "15/10", "29/ 2"},
      {"15/10-28/02 typed", "15/10", "28/ 2", {"type 15/10", "type 28/02"}, nullptr, nullptr, "15/10",
       "28/ 2"},
      {"15/10-30/02 kept", "15/10", "30/ 2", {"type", "type"}, c30, c30, "15/10", "30/ 2"},
      // A harvest kept on the day typed for the sowing: the reason, then
      // a harvest typed anew.
      {"a kept harvest on the sowing day", " 1/ 3", "31/12",
       {"type 31/12", "type", expectText("ERRO ! Datas das fases iguais ou fora de ordem: 31/12 e 31/12"),
        "type 30/11"},
       nullptr, nullptr, "31/12", "30/11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TwinRun r;
    r.prepare();
    r.start.write("nb_CUL.txt", std::string("    3    2   A   F   \n") + c.sowing + "\n" + c.harvest +
                                    "\n  40.00  40.00\n   0.30   0.30\n   0.00\n 5\n   0.95   0.95\n");
    std::vector<std::string> steps = changeStageDates("nb", c.named != nullptr);
    append(steps, c.replies);
    if (c.again != nullptr) append(steps, {expectText(c.again), kPause});
    steps.push_back(std::string("expect Início do período de rega ------------> ") + c.savedSowing);
    append(steps, kSavedToMainMenu);
    steps.push_back("click Opção 7");
    EXPECT_EQ(r.runFromMenu(steps), 0) << r.out.str();
    const std::vector<std::string> saved = r.records("nb_CUL.txt");
    ASSERT_GE(saved.size(), 3u);
    EXPECT_EQ(saved[1], c.savedSowing);
    EXPECT_EQ(saved[2], c.savedHarvest);
  }
}

}  // namespace

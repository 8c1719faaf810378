// Whole runs from command files on the in-memory frame, in a start folder of
// the test's own that holds a copy of a fixture folder: the results report and
// the optional result files an output code asks for, the irrigation data read
// from files, and the set-up of the climate year and the crop coefficients.
//
// The constant fixture: a crop of constant Kc 1.00 from 01/04 to 30/09, one
// soil layer of 100 mm/m down to 1 m, ET0 5.0 mm/day and no rain in every
// period of 2001-2003 (monthly, ten-day and daily files), a type-1 scheme
// with the profile full at the start and irrigation up to harvest.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "balance/step_guard.h"
#include "common/calendar.h"
#include "common/screen.h"
#include "frame/script/script_runner.h"
#include "scenario_support.h"
#include "shell/main_program.h"
#include "shell/run_balance.h"
#include "shell/run_driver.h"
#include "shell/run_files.h"
#include "temp_folder.h"

using namespace zorval;
using test::kConstant;
using test::padded;
using test::TempStartFolder;

namespace {

namespace fs = std::filesystem;

// A small file system of the test's own (a tmpfs of 1 MB) mounted on a
// folder, so that the disk can be filled; mounting needs root. It is taken
// away, with all it holds, when the object ends.
class SmallDisk {
 public:
  explicit SmallDisk(const std::string& folder) : folder_(folder) {
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m") == 0)
      mounted_ = true;
    else
      why_ = std::strerror(errno);
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& why() const { return why_; }

  // Fills the disk with one file, then gives back `pages` pages of 4 KB: the
  // room left for whatever is written next.
  void fillLeaving(int pages) const {
    const std::string filler = folder_ + "/enchimento.bin";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string block(4096, 'x');
    off_t size = 0;
    for (;;) {
      const ssize_t n = ::write(fd, block.data(), block.size());
      if (n <= 0) break;
      size += n;
    }
    ::ftruncate(fd, std::max<off_t>(0, size - static_cast<off_t>(pages) * 4096));
    ::close(fd);
  }
  // The bytes still free on the disk.
  unsigned long long freeBytes() const {
    struct statvfs v {};
    ::statvfs(folder_.c_str(), &v);
    return static_cast<unsigned long long>(v.f_bavail) * v.f_frsize;
  }

 private:
  std::string folder_;
  bool mounted_ = false;
  std::string why_;
};

// The in-memory frame that can keep every screen as it stood just before it
// was cleared, so that a screen cleared straight after it is written (the end
// screen of the search of scheme 4) can still be read.
class KeepingFrame : public ScriptFrame {
 public:
  void clearScreen(bool textAreaOnly) override {
    if (keep && isWindowOpen(activeWindow())) shown.push_back(screenLines(activeWindow()));
    ScriptFrame::clearScreen(textAreaOnly);
  }
  bool keep = false;
  std::vector<std::vector<std::string>> shown;
};

// One program run on a copy of a fixture folder: the splash, "Opção 3", the
// command file typed at the chooser's "<aqui>", <SIM>, "Opção 9", "Opção 7".
// The run state is copied as the run ends, before the main loop resets it.
// With `onSmallDisk` the start folder is a small disk of its own (see
// `disk`, which is null or not mounted when that cannot be done).
struct CommandRun {
  TempStartFolder start;
  std::unique_ptr<SmallDisk> disk;
  KeepingFrame frame;
  Runtime rt{frame};
  MainProgram program{rt};
  std::ostringstream out;
  std::unique_ptr<RUN_STATE> seen;
  bool capillaryUnitOpen = false;
  bool diagnosticListingOpen = false;
  int status = -1;

  explicit CommandRun(const std::string& fixture, bool onSmallDisk = false) {
    if (onSmallDisk) {
      disk = std::make_unique<SmallDisk>(start.path());
      if (!disk->mounted()) return;
      fs::current_path(start.path());  // the folder as the disk now shows it
    }
    fs::copy(fixture, start.path(), fs::copy_options::recursive);
    program.targets().simulationRun = [this](Runtime& r, RUN_STATE& s) {
      const targets::RunExit exit = runSimulation(r, s);
      seen = std::make_unique<RUN_STATE>(s);
      capillaryUnitOpen = r.units.isOpen(18);
      // The listing opened at start stays a file through the climate window of the run.
      diagnosticListingOpen = r.units.isOpen(kDiagnosticUnit) && r.units.windowOfUnit(kDiagnosticUnit) == -1;
      return exit;
    };
  }

  int run(const std::string& code) {
    test::startCommandFile(frame, code);
    frame.clickText("Opção 9");
    frame.clickText("Opção 7");
    status = runLogic(frame, [this](Frame&) { program.run(); }, out);
    return status;
  }

  // The result files written, by name.
  std::set<std::string> resultFiles() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(start.path())) {
      const std::string n = e.path().filename().string();
      for (const char* end : {"_SAI.txt", "_FAS.txt", "_MES.txt", "_IRR.txt"})
        if (n.size() > 8 && n.ends_with(end) && e.is_regular_file()) names.insert(n);
    }
    return names;
  }
};

TEST(CommandRunOutput, TheOutputCodeNamesTheResultFiles) {
  struct Case {
    const char* command;
    std::set<std::string> files;
  };
  const Case cases[] = {
      {"mensal", {"resultados_zorval_SAI.txt"}},    // "N"
      {"decendial", {"resultados_zorval_SAI.txt"}}, // "n"
      {"diario", {"resultados_zorval_SAI.txt"}},    // blank
      {"todos", {"trigo_TODOS_SAI.txt", "trigo_TODOS_FAS.txt", "trigo_TODOS_MES.txt", "trigo_TODOS_IRR.txt"}},
      {"todos_sequeiro", {"trigo_TODOS_SAI.txt"}},  // scheme type 5
      {"seis_todos", {"_TODOS_SAI.txt"}},           // six characters only
      {"misto", {"trigo_Todos_SAI.txt"}},           // mixed case
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    CommandRun r(kConstant);
    ASSERT_EQ(r.run(c.command), 0) << r.out.str();
    EXPECT_EQ(r.resultFiles(), c.files);
  }
}

TEST(CommandRunOutput, PerStageAndPerMonthFilesBeginWithTheHeadingLine) {
  CommandRun r(kConstant);
  ASSERT_EQ(r.run("todos"), 0) << r.out.str();
  // (1X, I4, 3X, A20 five times): the year, then crop, soil, ET0, rain and scheme codes.
  std::string heading = " 2001";
  for (int k = 0; k < 5; ++k) heading += "   " + padded("constante", 20);
  for (const char* name : {"trigo_TODOS_FAS.txt", "trigo_TODOS_MES.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(r.start.read(name).substr(0, heading.size() + 1), heading + "\n");
  }
}

TEST(CommandRunOutput, TheExampleReportBeginsWithTheEchoOfTheInputs) {
  CommandRun r(ZORVAL_EXAMPLES_DIR);
  ASSERT_EQ(r.run("exemplo"), 0) << r.out.str();
  // The layout "(/)" leaves two empty lines before the heading.
  const std::string expected =
      "\n"
      "\n"
      " Balanço hídrico:\n"
      " Ano ===============> 1995     \n"
      " Cultura ===========> " + padded("milho", 58) + "\n" +
      " Solo ==============> " + padded("franco", 58) + "\n" +
      " Evapotranspiração => " + padded("beja", 58) + "\n" +
      " Precipitação ======> " + padded("beja", 58) + "\n" +
      "\n"
      "  " + padded("REGA VISANDO O RENDIMENTO MÁXIMO (Esq. Tipo 1)", 60) + "\n" +
      " % da RU preenchida na zona inicial ------------------>  100.0\n"
      " % da RU nas restantes camadas de solo --------------->  100.0\n"
      " nº de dias, antes da colheita, para terminar a rega ->   0\n";
  EXPECT_EQ(r.start.read("exemplo_SAI.txt").substr(0, expected.size()), expected);
}

TEST(CommandRunIrrigation, ASchemeTypeAboveTenCarriesItsCoefficient) {
  CommandRun r(kConstant);
  ASSERT_EQ(r.run("eficiencia"), 0) << r.out.str();
  ASSERT_TRUE(r.seen);
  EXPECT_EQ(r.seen->run.scheme.MENUGR, 3);
  EXPECT_FLOAT_EQ(r.seen->run.scheme.PERSEM, 0.8f);
  EXPECT_FLOAT_EQ(r.seen->run.scheme.HUMINI, 0.6f);
  EXPECT_FLOAT_EQ(r.seen->run.scheme.RKLOC, 0.9f);
  EXPECT_EQ(r.seen->run.irrigations.NREGPR, 2);
  // A type-3 scheme reads no restriction, whatever its code.
  EXPECT_EQ(r.seen->run.restrictions.INTERV, 0);
  EXPECT_EQ(r.seen->run.restrictions.NUMPER, 0);
}

TEST(CommandRunIrrigation, GlobalRequirementsTurnRestrictionsAndCapillaryRiseOff) {
  CommandRun r(kConstant);
  ASSERT_EQ(r.run("globais"), 0) << r.out.str();
  ASSERT_TRUE(r.seen);
  EXPECT_EQ(r.seen->flags.IRESTR, 0);
  EXPECT_EQ(r.seen->flags.IASCAP, 0);
  EXPECT_FLOAT_EQ(r.seen->run.thresholds.PEROP(1), -1.0f);  // one interval between the two stage dates
  EXPECT_FLOAT_EQ(r.seen->run.thresholds.DOTVOL, 1.0f);
  const std::string report = r.start.read("resultados_zorval_SAI.txt");
  EXPECT_NE(report.find(" Início da rega no Limite da Reserva Fac. Utilizável\n"), std::string::npos) << report;
  EXPECT_NE(report.find(" Volume da rega: -------------------------->    1.0 mm\n"), std::string::npos) << report;
  EXPECT_EQ(report.find("Intervalo mínimo"), std::string::npos);
}

TEST(CommandRunIrrigation, ARestrictionCodeWithAGivenCalendarIsNotRead) {
  // The restriction file named does not exist: reading it would show the
  // missing-file screen and wait for another code.
  CommandRun r(kConstant);
  ASSERT_EQ(r.run("datas_restricao"), 0) << r.out.str();
  ASSERT_TRUE(r.seen);
  EXPECT_EQ(r.seen->run.restrictions.INTERV, 0);
  EXPECT_EQ(r.seen->run.restrictions.NUMPER, 0);
}

TEST(CommandRunIrrigation, AConstantCapillaryRiseFillsTheWholeSeries) {
  CommandRun r(kConstant);
  ASSERT_EQ(r.run("ascensao"), 0) << r.out.str();
  ASSERT_TRUE(r.seen);
  const CAPILLARY_RISE& rise = r.seen->capillary;
  for (int k = 1; k <= 376; ++k) ASSERT_FLOAT_EQ(rise.GES(k), 1.5f) << k;
  EXPECT_EQ(rise.IDASC(1), 1);
  EXPECT_EQ(rise.IMASC(1), 4);
  EXPECT_EQ(rise.IDASC(2), 30);
  EXPECT_EQ(rise.IMASC(2), 9);
  EXPECT_FALSE(r.capillaryUnitOpen);  // a command-file run closes it at once
  EXPECT_TRUE(r.diagnosticListingOpen);
}

TEST(CommandRunIrrigation, SixGivenIrrigationsAreListedSevenAreNot) {
  struct Case {
    const char* command;
    bool listed;
  };
  for (const Case c : {Case{"seis", true}, Case{"sete", false}}) {
    SCOPED_TRACE(c.command);
    CommandRun r(kConstant);
    ASSERT_EQ(r.run(c.command), 0) << r.out.str();
    const std::string report = r.start.read("resultados_zorval_SAI.txt");
    EXPECT_EQ(report.find("     1ª rega --> dia  1/ 6 ------>   20.0 mm\n") != std::string::npos, c.listed) << report;
  }
}

TEST(CommandRunIrrigation, ACapillaryRiseFileWithoutValuesIsClosedAndNotUsed) {
  CommandRun r(kConstant);
  ASSERT_EQ(r.run("nenhuma"), 0) << r.out.str();
  ASSERT_TRUE(r.seen);
  EXPECT_EQ(r.seen->flags.IASCAP, -1);
  EXPECT_EQ(r.seen->capillary.NDIAC, 0);
  EXPECT_FALSE(r.capillaryUnitOpen);
}

TEST(CommandRunSetUp, ASpringCropFitsAnOctoberClimateYear) {
  CommandRun r(kConstant);
  ASSERT_EQ(r.run("primavera"), 0) << r.out.str();
  ASSERT_TRUE(r.seen);
  EXPECT_EQ(r.seen->calendar.MESINI, 10);
  EXPECT_EQ(r.seen->run.NC1, 6);  // March is the sixth month from October
  EXPECT_EQ(r.seen->codes.NOMFIC(3), padded("outubro_ET0.txt", 104));
}

TEST(CommandRunSetUp, AWinterCropRunsOnClimateFilesTrimmedToItsMonths) {
  {
    // The script ends at the pause under the incompatibility block.
    CommandRun r(kConstant);
    r.frame.click(5, 5);
    r.frame.clickText("Opção 3");
    r.frame.clickText("Opção 2: Códigos armazenados num ficheiro de comando");
    r.frame.clickText("<aqui>");
    r.frame.type("inverno");
    r.frame.clickText("<SIM>");
    ASSERT_EQ(runLogic(r.frame, [&](Frame&) { r.program.run(); }, r.out), kScriptRanDry);
    const std::vector<std::string> lines = r.frame.screenLines(kScreenWindow);
    auto shows = [&](const std::string& text) {
      return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    EXPECT_TRUE(shows(" ATENÇÃO! DADOS METEOROLOGICOS E CULTURAIS INCOMPATIVEIS"));
    EXPECT_TRUE(shows(" CULTURA ==> Início -> mês 10;    Fim -> mês  3"));
    EXPECT_TRUE(shows(" PRECIPIT => Início -> mês  1;    Fim -> mês 12"));
    EXPECT_TRUE(shows(" EVAPOTR. => Início -> mês  1;    Fim -> mês 12"));
  }
  CommandRun r(kConstant);
  r.frame.click(5, 5);
  r.frame.clickText("Opção 3");
  r.frame.clickText("Opção 2: Códigos armazenados num ficheiro de comando");
  r.frame.clickText("<aqui>");
  r.frame.type("inverno");
  r.frame.clickText("<SIM>");
  r.frame.click(1, 1);  // the pause after the incompatibility block
  r.frame.clickText("Opção 9");
  r.frame.clickText("Opção 7");
  ASSERT_EQ(runLogic(r.frame, [&](Frame&) { r.program.run(); }, r.out), 0) << r.out.str();
  ASSERT_TRUE(r.seen);
  EXPECT_EQ(r.seen->codes.NOMFIC(3), padded("NEWFILE_ET0.txt", 104));
  EXPECT_EQ(r.seen->codes.NOMFIC(4), padded("NEWFILE_PRE.txt", 104));
  EXPECT_EQ(r.seen->calendar.MESINI, 10);
  EXPECT_TRUE(r.start.exists("NEWFILE_ET0.txt"));
  // The year asked is the year run: the trimmed files' 2002 is the season
  // from October 2001, whose February lies in 2002.
  EXPECT_EQ(r.seen->run.years.IANO, 2002);
  EXPECT_NE(r.start.read("resultados_zorval_SAI.txt").find(" Ano ===============> 2002"), std::string::npos);
}

TEST(CommandRunSetUp, MonthlyKcOfATenDayRunAreSpreadOverTheirTenDayPeriods) {
  CommandRun r(kConstant);
  ASSERT_EQ(r.run("mensal_dec"), 0) << r.out.str();
  ASSERT_TRUE(r.seen);
  const RUN_STATE& s = *r.seen;
  EXPECT_EQ(s.run.IT1, 3);
  // April to September: each ten-day period takes its month's Kc.
  const float kc[] = {0.40f, 0.60f, 0.80f, 1.00f, 1.10f, 0.90f};
  for (int m = 4; m <= 9; ++m)
    for (int d = 1; d <= 3; ++d) EXPECT_FLOAT_EQ(s.run.kc.DKC(3 * (m - 1) + d), kc[m - 4]) << m << " " << d;
  // ISOMA holds the last day of each of the 36 ten-day periods of 2001.
  const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int end = 0;
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(s.calendar.ISOMA(3 * m - 2), end + 10);
    EXPECT_EQ(s.calendar.ISOMA(3 * m - 1), end + 20);
    end += days[m - 1];
    EXPECT_EQ(s.calendar.ISOMA(3 * m), end);
  }
}

}  // namespace

namespace {

TEST(CommandRunSetUp, AnUnknownKcCodeIsACropReadError) {
  CommandRun r(kConstant);
  r.frame.click(5, 5);
  r.frame.clickText("Opção 3");
  r.frame.clickText("Opção 2: Códigos armazenados num ficheiro de comando");
  r.frame.clickText("<aqui>");
  r.frame.type("codigo9");
  r.frame.clickText("<SIM>");
  r.frame.click(1, 1);  // the pause under message 6
  EXPECT_EQ(runLogic(r.frame, [&](Frame&) { r.program.run(); }, r.out), 14);
  EXPECT_TRUE(r.frame.showsText(kScreenWindow, "ERRO ! na leitura do ficheiro com dados da cultura:"));
  EXPECT_TRUE(r.frame.showsText(kScreenWindow, "codigo9"));
}

}  // namespace

namespace {

// The constant season by hand: 01/04 to 30/09 of 2001 are day numbers 91 to
// 273, 182 days of the balance; ETm = Kc x ET0 = 1.00 x 5.0 mm/day, so 910.0
// mm. Scheme 1 keeps the soil above its limit, so ETc = ETm and their ratio
// is 1.000; no restriction and irrigation up to harvest leave no yield loss.
TEST(CommandRunSeason, AConstantSeasonGivesTheSameTotalsAtEveryTimeStep) {
  for (const char* command : {"mensal", "decendial", "diario"}) {
    SCOPED_TRACE(command);
    CommandRun r(kConstant);
    ASSERT_EQ(r.run(command), 0) << r.out.str();
    const std::string report = r.start.read("resultados_zorval_SAI.txt");
    EXPECT_NE(report.find(" Evapotranspiração máxima (ETm) = 910.0 mm\n"), std::string::npos) << report;
    EXPECT_NE(report.find("        \"        cultural (ETc) = 910.0 mm\n"), std::string::npos) << report;
    EXPECT_NE(report.find("ETc/ETm  = 1.000\n"), std::string::npos) << report;
    EXPECT_EQ(report.find("Quebra"), std::string::npos);
    EXPECT_EQ(report.find("produção"), std::string::npos);
  }
}

// An ET0 below 0 in the file of a run is dew: the season takes it as 0, the
// run gives byte for byte the report of the same file holding 0.00 there,
// and the value is named on the screen before the run goes on. ETm by hand:
// the constant season (Kc 1.00, 182 days at 5.0 mm/day, 910.0 mm) charges
// each period its rate Kc x ET0 for each of its days, held over the period
// (a monthly or ten-day value is a rate in mm/day), but never less than
// 0.01 mm/day, so that a season always has some ETm. The period at 0.00
// then charges 0.01 mm a day instead of 5.0: July (31 days) leaves
// 151 x 5.0 + 31 x 0.01 = 755.31 mm, the 2nd ten-day period of July (10 days)
// 172 x 5.0 + 10 x 0.01 = 860.10 mm, and 15 July 181 x 5.0 + 0.01 = 905.01 mm.
TEST(CommandRunSeason, AnEt0BelowZeroIsNamedAndRunsAsTheSameFileWithZero) {
  struct Case {
    const char* command;
    const char* file;
    int line;  // the line of the file (from 0) that holds the slot
    const char* when;
    const char* etm;  // the report's ETm line, worked by hand
  } cases[] = {
      {"mensal", "constante_ET0.txt", 3, " Mês 07/2001", " Evapotranspiração máxima (ETm) = 755.3 mm\n"},
      {"decendial", "constante_dec_ET0.txt", 4, " 2º decêndio de 07/2001",
       " Evapotranspiração máxima (ETm) = 860.1 mm\n"},
      {"diario", "constante_dia_ET0.txt", 17, " Dia 15/07/2001", " Evapotranspiração máxima (ETm) = 905.0 mm\n"},
  };
  // The file with July (the 7th value) of `line` written as `value`.
  auto edited = [](const std::string& text, int line, const char* value) {
    std::istringstream in(text);
    std::string out;
    int at = 0;
    for (std::string row; std::getline(in, row); ++at) {
      if (at == line) {
        std::istringstream cells(row);
        std::string rebuilt;
        int month = 1;
        for (std::string cell; cells >> cell; ++month) {
          char field[16];
          std::snprintf(field, sizeof field, "%7s", month == 7 ? value : cell.c_str());
          rebuilt += field;
        }
        row = rebuilt;
      }
      out += row + "\n";
    }
    return out;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    std::string reports[2];
    for (int zero = 0; zero <= 1; ++zero) {
      CommandRun r(kConstant);
      r.start.write(c.file, edited(r.start.read(c.file), c.line, zero == 1 ? "0.00" : "-5.00"));
      r.frame.click(5, 5);
      r.frame.clickText("Opção 3");
      r.frame.clickText("Opção 2: Códigos armazenados num ficheiro de comando");
      r.frame.clickText("<aqui>");
      r.frame.type(c.command);
      r.frame.clickText("<SIM>");
      if (zero == 0) {
        r.frame.expect(" ATENÇÃO: ETo abaixo de 0 no ficheiro");
        r.frame.expect(c.when);
        r.frame.expect(" ETo=    -5.00 mm/dia: tomada como 0.00");
        r.frame.click(10, 10);
      }
      r.frame.clickText("Opção 9");
      r.frame.clickText("Opção 7");
      r.status = runLogic(r.frame, [&r](Frame&) { r.program.run(); }, r.out);
      ASSERT_EQ(r.status, 0) << r.out.str();
      reports[zero] = r.start.read("resultados_zorval_SAI.txt");
      EXPECT_NE(reports[zero].find(c.etm), std::string::npos) << reports[zero];
    }
    EXPECT_EQ(reports[0], reports[1]);
  }
}

// A season across the year's end reads the station's file, then its copy
// from the crop's first month (October 2001 to March 2002 is the season of
// 2002): each ET0 value below 0 that the season takes is named, by its date
// and with its value, once in the run, before the balance, in one note for
// the season, in a series once for each season that takes it; a value of a
// year's block that no season of the run takes is not named; a new balance
// is a new run and names them again. The monthly file holds November 2001 at
// -1.00, January 2002 at -5.00 and January 2003 at -2.00. Each note names the
// station's file, never the copy NEWFILE_ET0.txt.
//
// A daily season names every day, on as many screens as the days take: the
// daily file holds each day of December 2001 at -0.50 and 1 to 5 January 2002
// at -1.00, 36 days of the season (31 + 5), and 15/09/2001, 15/04/2002 and
// 15/12/2002 at -2.00, outside it. A screen holds the title on row 3, the
// file on row 4, an empty row, then the note's lines on rows 6 to 27 above
// the pause on row 29: 22 lines, the count and 21 days on the first screen,
// the other 15 days, the line that each is taken as 0.00 and the dew line on
// the second.
//
// ETm by hand (Kc 1.00, 5.0 mm a day, a day at 0 charging 0.01 mm): the
// season of 2002 runs from day 274 of 2001 (01/10) to day 365 + 90 = 455
// (31/03/2002), 181 days of the balance. The monthly one takes November (30
// days) and January (31) as 0, 120 x 5.0 + 61 x 0.01 = 600.61 mm; the daily
// one its 36 days, 145 x 5.0 + 36 x 0.01 = 725.36 mm.
TEST(CommandRunSeason, AnEt0BelowZeroIsNamedOnceInARunThatReadsTheFileTwice) {
  struct Case {
    const char* years;
    bool daily;          // the daily files, the daily values above; else the monthly ones
    int pauses;          // the clicks after <SIM>, up to the menu that ends the run
    const char* leave;   // the option of that menu that goes back to the main menu
    bool newBalance;     // a new balance of the year 2002 first, from the menu that ends the run
    std::vector<std::pair<std::string, int>> named;  // how often each is named
    std::vector<const char*> counts;                 // the count lines of the notes, in order
    int screens;         // the screens that show a note
    int notes;           // the notes among them (a note may take more than one screen)
    const char* etm;     // the report's ETm line, worked by hand ("" unchecked)
    bool outside = false;  // June and December 2002 at -0.75 and -0.50 too: in the file's year, not the season's
  };
  // The daily case: every day of December 2001 and 1 to 5 January 2002 once,
  // the days outside the season never.
  std::vector<std::pair<std::string, int>> days;
  for (int d = 1; d <= 31; ++d) {
    char when[24];
    std::snprintf(when, sizeof when, " Dia %02d/12/2001", d);
    days.emplace_back(when, 1);
    if (d <= 5) {
      std::snprintf(when, sizeof when, " Dia %02d/01/2002", d);
      days.emplace_back(when, 1);
    }
  }
  for (const char* when : {" Dia 15/09/2001", " Dia 15/04/2002", " Dia 15/12/2002", " Dia 06/01/2002"})
    days.emplace_back(when, 0);
  const char* const etm2002 = " Evapotranspiração máxima (ETm) = 600.6 mm\n";
  const Case cases[] = {
      // The copies are made (a pause), the season of 2002 names its two
      // values; the file's block of 2002 read before the copies names
      // nothing of its own.
      {"2002", false, 2, "Opção 9", false,
       {{" Mês 11/2001", 1}, {" Mês 01/2002", 1}, {" Mês 01/2003", 0}, {" Mês 11/2002", 0}},
       {" 2 valores abaixo de 0:"}, 1, 1, etm2002},
      // Then the season of 2003 names its January, the one value of its
      // note.
      {"2002-2003", false, 3, "Opção 3", false,
       {{" Mês 11/2001", 1}, {" Mês 01/2002", 1}, {" Mês 01/2003", 1}, {" Mês 11/2002", 0}},
       {" 2 valores abaixo de 0:"}, 2, 2, ""},
      // The new balance reads the copy again and names both of its values
      // in one note again.
      {"2002", false, 2, "Opção 9", true, {{" Mês 11/2001", 2}, {" Mês 01/2002", 2}, {" Mês 01/2003", 0}},
       {" 2 valores abaixo de 0:", " 2 valores abaixo de 0:"}, 2, 2, etm2002},
      // Values of 2002 that the season of 2002 (October 2001 to March 2002)
      // does not take, the block of 2002 read before the copies holding
      // both and the copy's year holding June: neither is named nor counted.
      {"2002", false, 2, "Opção 9", false,
       {{" Mês 11/2001", 1}, {" Mês 01/2002", 1}, {" Mês 06/2002", 0}, {" Mês 12/2002", 0}},
       {" 2 valores abaixo de 0:"}, 1, 1, etm2002, true},
      // 36 days, on two screens: the copies, then two pauses.
      {"2002", true, 3, "Opção 9", false, days, {" 36 valores abaixo de 0:"}, 2, 1,
       " Evapotranspiração máxima (ETm) = 725.4 mm\n"},
  };
  const char* const title = " ATENÇÃO: ETo abaixo de 0 no ficheiro";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.years) + (c.daily ? " diário" : " mensal"));
    CommandRun r(kConstant);
    const std::string fileName = c.daily ? "constante_dia_ET0.txt" : "constante_ET0.txt";
    std::string et0 = r.start.read(fileName);
    // The cell of a month in line `line` of the file (from 0): 7 characters a month.
    auto set = [&et0](int line, int month, const char* value) {
      std::size_t at = 0;
      for (int l = 0; l < line; ++l) at = et0.find('\n', at) + 1;
      et0.replace(at + static_cast<std::size_t>(7 * (month - 1)), 7, value);
    };
    if (c.daily) {
      // Three header lines, then a year's line and its 31 days for 2001, 2002, 2003.
      auto day = [&set](int year, int month, int d, const char* value) { set(3 + (year - 2001) * 32 + d - 1, month, value); };
      for (int d = 1; d <= 31; ++d) day(2001, 12, d, "  -0.50");
      for (int d = 1; d <= 5; ++d) day(2002, 1, d, "  -1.00");
      day(2001, 9, 15, "  -2.00");
      day(2002, 4, 15, "  -2.00");
      day(2002, 12, 15, "  -2.00");
    } else {
      // The rows of 2001, 2002 and 2003 follow the three header lines.
      set(3, 11, "  -1.00");
      set(4, 1, "  -5.00");
      set(5, 1, "  -2.00");
      if (c.outside) {
        set(4, 6, "  -0.75");
        set(4, 12, "  -0.50");
      }
    }
    r.start.write(fileName, et0);
    std::string command = r.start.read("inverno_REG.txt");
    command.replace(command.find("\n2002\n"), 6, std::string("\n") + c.years + "\n");
    if (c.daily) command.replace(command.find("constante\nconstante\nN\n"), 22, "constante_dia\nconstante_dia\nN\n");
    r.start.write("serie_REG.txt", command);
    r.frame.keep = true;
    r.frame.click(5, 5);
    r.frame.clickText("Opção 3");
    r.frame.clickText("Opção 2: Códigos armazenados num ficheiro de comando");
    r.frame.clickText("<aqui>");
    r.frame.type("serie");
    r.frame.clickText("<SIM>");
    for (int k = 0; k < c.pauses; ++k) r.frame.click(10, 10);
    if (c.newBalance) {
      r.frame.clickText("Opção 2: Ano");
      r.frame.type("2002");
      r.frame.click(10, 10);
    }
    r.frame.clickText(c.leave);
    r.frame.clickText("Opção 7");
    ASSERT_EQ(runLogic(r.frame, [&r](Frame&) { r.program.run(); }, r.out), 0) << r.out.str();
    // The screens the run showed under the note's title (a screen cleared
    // twice over is counted once).
    std::vector<const std::vector<std::string>*> notes;
    const std::vector<std::string>* last = nullptr;
    for (const std::vector<std::string>& screen : r.frame.shown) {
      if (last && *last == screen) continue;
      last = &screen;
      if (std::find(screen.begin(), screen.end(), title) != screen.end()) notes.push_back(&screen);
    }
    EXPECT_EQ(static_cast<int>(notes.size()), c.screens);
    // How often a day or period is named: a line that holds it alone, or
    // it and its value.
    auto timesNamed = [&](const std::string& when) {
      int times = 0;
      for (const auto* screen : notes)
        for (const std::string& line : *screen) times += line == when || line.starts_with(when + "   ETo=");
      return times;
    };
    for (const auto& [when, times] : c.named) EXPECT_EQ(timesNamed(when), times) << when;
    std::vector<std::string> counts;
    for (const auto* screen : notes)
      for (const std::string& line : *screen)
        if (line.find(" valores abaixo de 0") != std::string::npos) counts.push_back(line);
    EXPECT_EQ(counts, std::vector<std::string>(c.counts.begin(), c.counts.end()));
    // Each note says that every value is taken as 0 (the one value of a note,
    // on its line), then why, once, on its last screen.
    const std::string dew = std::string(" Orvalho ou geada: a relva não perde água; a ET0 ") +
                            (c.daily ? "do dia" : "do mês") + " é 0.";
    int dews = 0;
    for (const auto* screen : notes) {
      const auto at = std::find(screen->begin(), screen->end(), dew);
      if (at == screen->end()) continue;
      ++dews;
      EXPECT_TRUE(*(at - 1) == " Cada um tomado como 0.00." || (at - 1)->ends_with(" mm/dia: tomada como 0.00"))
          << *(at - 1);
    }
    EXPECT_EQ(dews, c.notes);
    if (c.daily) {
      // The first screen: the count line, then 1 to 21 December, each with
      // its value; the second: 22 to 31 December, then 1 to 5 January.
      ASSERT_EQ(notes.size(), 2u);
      const std::vector<std::string>& first = *notes[0];
      const auto at = std::find(first.begin(), first.end(), std::string(" 36 valores abaixo de 0:"));
      ASSERT_NE(at, first.end());
      ASSERT_GE(first.end() - at, 22);
      EXPECT_EQ(*(at + 1), " Dia 01/12/2001   ETo=    -0.50 mm/dia");
      EXPECT_EQ(*(at + 21), " Dia 21/12/2001   ETo=    -0.50 mm/dia");
      const std::vector<std::string>& second = *notes[1];
      const auto from = std::find(second.begin(), second.end(), std::string(" Dia 22/12/2001   ETo=    -0.50 mm/dia"));
      ASSERT_NE(from, second.end());
      ASSERT_GE(second.end() - from, 17);
      EXPECT_EQ(*(from + 9), " Dia 31/12/2001   ETo=    -0.50 mm/dia");
      EXPECT_EQ(*(from + 10), " Dia 01/01/2002   ETo=    -1.00 mm/dia");
      EXPECT_EQ(*(from + 14), " Dia 05/01/2002   ETo=    -1.00 mm/dia");
    }
    // Every note sends the user to the station's own file, the one to
    // correct, also when the run reads its copy from the crop's first month.
    for (const auto* screen : notes) {
      const auto at = std::find(screen->begin(), screen->end(), title);
      EXPECT_NE(std::find(at, screen->end(), " " + fileName), screen->end());
      for (const std::string& line : *screen) EXPECT_EQ(line.find("NEWFILE"), std::string::npos) << line;
    }
    if (*c.etm != '\0') {
      const std::string report = r.start.read("resultados_zorval_SAI.txt");
      EXPECT_NE(report.find(c.etm), std::string::npos) << report;
    }
  }
}

}  // namespace

namespace {

// The bytes of every file of a folder, by name.
std::map<std::string, std::string> folderBytes(const TempStartFolder& start) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(start.path()))
    if (e.is_regular_file()) files[e.path().filename().string()] = start.read(e.path().filename().string());
  return files;
}

// An earlier report of an output code, as a run before this one left it.
std::string earlierFile(const std::string& name) {
  return " Balanço hídrico de uma corrida anterior\n Ficheiro " + name + "\n" + std::string(70, '=') + "\n";
}

// Runs that never end well leave the earlier result files of their output
// code byte for byte as they were, and put no file of their own beside them.
TEST(CommandRunResultFiles, ARunThatFailsLeavesTheEarlierReportAsItWas) {
  struct Case {
    const char* command;
    const char* report;
    std::vector<std::string> replies;  // after <SIM>: "" a click at a pause, else a typed line
    int status;
  };
  const Case cases[] = {
      // The restriction file cannot be read: message 1, the pause, and the
      // irrigation options, whose way back leads to the main menu.
      {"ilegivel_res", "anterior_SAI.txt", {"", "Opção 5: Volta ao menu inicial", "Opção 7"}, 0},
      // The restriction file is missing and the search for another is given up.
      {"sem_restricao", "sem_restricao_SAI.txt", {"0"}, kStopRestrictionMissing},
      // The scheme file cannot be read.
      {"esquema_ilegivel", "ilegivel_SAI.txt", {""}, kStopSchemeUnreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    CommandRun r(kConstant);
    r.start.write("ilegivel_res_REG.txt",
                  "Restrições ilegíveis\nconstante\nconstante\nconstante\nconstante\nanterior\n2001\nconstante\n"
                  "ilegivel\nN\n");
    r.start.write("ilegivel_RES.txt", "não é uma restrição\n");
    r.start.write(c.report, earlierFile(c.report));
    const std::map<std::string, std::string> before = folderBytes(r.start);

    r.frame.click(5, 5);
    r.frame.clickText("Opção 3");
    r.frame.clickText("Opção 2: Códigos armazenados num ficheiro de comando");
    r.frame.clickText("<aqui>");
    r.frame.type(c.command);
    r.frame.clickText("<SIM>");
    for (const std::string& reply : c.replies) {
      if (reply.empty())
        r.frame.click(1, 1);
      else if (reply.starts_with("Opção"))
        r.frame.clickText(reply);
      else
        r.frame.type(reply);
    }
    EXPECT_EQ(runLogic(r.frame, [&](Frame&) { r.program.run(); }, r.out), c.status) << r.out.str();
    std::map<std::string, std::string> after = folderBytes(r.start);
    after.erase(kDiagnosticFileName);  // the listing of the program, not of the run
    EXPECT_EQ(after, before);
  }
}

TEST(CommandRunResultFiles, ARunThatEndsWellReplacesTheEarlierFilesOfItsCode) {
  CommandRun r(kConstant);
  for (const char* type : {"SAI", "FAS", "MES", "IRR"}) {
    const std::string name = std::string("trigo_TODOS_") + type + ".txt";
    r.start.write(name, earlierFile(name));
  }
  ASSERT_EQ(r.run("todos"), 0) << r.out.str();
  EXPECT_EQ(r.start.read("trigo_TODOS_SAI.txt").find("corrida anterior"), std::string::npos);
  // The per-stage file holds the run's heading line and nothing of before.
  EXPECT_EQ(r.start.read("trigo_TODOS_FAS.txt").substr(0, 5), " 2001");
  for (const char* type : {"MES", "IRR"})
    EXPECT_EQ(r.start.read(std::string("trigo_TODOS_") + type + ".txt").find("corrida anterior"), std::string::npos);
  for (const auto& e : fs::directory_iterator(r.start.path()))
    EXPECT_EQ(e.path().filename().string().find(".~"), std::string::npos) << e.path();
}

// A result file the user made read-only is not replaced: the run names it
// before its season, the user goes back to the main menu to choose another
// output code, and every file of the code keeps its bytes and its protection.
TEST(CommandRunResultFiles, AReadOnlyResultFileIsNamedAndNotReplaced) {
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  for (const char* type : {"SAI", "IRR"}) {
    SCOPED_TRACE(type);
    CommandRun r(kConstant);
    const std::string name = std::string("trigo_TODOS_") + type + ".txt";
    r.start.write(name, earlierFile(name));
    fs::permissions(fs::path(r.start.path()) / name, readOnly);
    const std::map<std::string, std::string> before = folderBytes(r.start);
    r.frame.keep = true;
    r.frame.click(5, 5);
    r.frame.clickText("Opção 3");
    r.frame.clickText("Opção 2: Códigos armazenados num ficheiro de comando");
    r.frame.clickText("<aqui>");
    r.frame.type("todos");
    r.frame.clickText("<SIM>");
    r.frame.click(1, 1);  // the pause under the message
    r.frame.clickText("Opção 7");
    EXPECT_EQ(runLogic(r.frame, [&](Frame&) { r.program.run(); }, r.out), 0) << r.out.str();
    const std::string shown = r.out.str();
    bool named = false;
    for (const std::vector<std::string>& screen : r.frame.shown) {
      std::string text;
      for (const std::string& line : screen) text += line + "\n";
      if (text.find("ERRO ! O ficheiro de resultados está protegido contra a escrita:") != std::string::npos &&
          text.find(name) != std::string::npos &&
          text.find("INDIQUE OUTRO CÓDIGO PARA OS RESULTADOS") != std::string::npos)
        named = true;
    }
    EXPECT_TRUE(named) << shown;
    std::map<std::string, std::string> after = folderBytes(r.start);
    after.erase(kDiagnosticFileName);
    EXPECT_EQ(after, before);
    EXPECT_EQ(fs::status(fs::path(r.start.path()) / name).permissions() & fs::perms::all, readOnly);
    fs::permissions(fs::path(r.start.path()) / name, fs::perms::owner_write, fs::perm_options::add);
  }
}

// A disk with no room, or room for only some of the files: the message names
// a file that could not be written, the run ends as a failed run, and every
// earlier result file of the output code is as it was.
TEST(CommandRunResultFiles, AFullDiskIsAFailedRunThatLeavesTheEarlierFilesAsTheyWere) {
  struct Case {
    const char* command;
    std::vector<std::string> files;  // the earlier result files of the code
    int freePages;
    const char* named;               // the file the message names
  };
  const Case cases[] = {
      {"mensal", {"resultados_zorval_SAI.txt"}, 0, "resultados_zorval_SAI.txt"},
      // Four files of one page each and room for two: the graph data of the
      // season's graphs takes one, the report is written beside its name, the
      // per-stage file is not, and none of them is put in place.
      {"todos",
       {"trigo_TODOS_SAI.txt", "trigo_TODOS_FAS.txt", "trigo_TODOS_MES.txt", "trigo_TODOS_IRR.txt"},
       2,
       "trigo_TODOS_FAS.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    CommandRun r(kConstant, true);
    if (!r.disk->mounted()) GTEST_SKIP() << "a small disk cannot be mounted here (" << r.disk->why()
                                         << "); run the tests as root to see a run on a full disk";
    for (const std::string& name : c.files) r.start.write(name, earlierFile(name));
    r.disk->fillLeaving(c.freePages);
    ASSERT_EQ(r.disk->freeBytes(), static_cast<unsigned long long>(c.freePages) * 4096);
    std::map<std::string, std::string> before = folderBytes(r.start);
    before.erase("enchimento.bin");

    r.frame.click(5, 5);
    r.frame.clickText("Opção 3");
    r.frame.clickText("Opção 2: Códigos armazenados num ficheiro de comando");
    r.frame.clickText("<aqui>");
    r.frame.type(c.command);
    r.frame.clickText("<SIM>");
    r.frame.click(1, 1);  // the pause under the message
    EXPECT_EQ(runLogic(r.frame, [&](Frame&) { r.program.run(); }, r.out), kStopResultsUnwritable) << r.out.str();
    EXPECT_TRUE(r.frame.showsText(kScreenWindow, "ERRO ! Não foi possível escrever o ficheiro:"));
    EXPECT_TRUE(r.frame.showsText(kScreenWindow, c.named));
    // Never the end of a balance over files that are not whole.
    EXPECT_FALSE(r.frame.showsText(kScreenWindow, "Terminou o balanço Hídrico"));

    std::map<std::string, std::string> after = folderBytes(r.start);
    after.erase("enchimento.bin");
    after.erase(kDiagnosticFileName);
    before.erase(kDiagnosticFileName);
    // The graph data the season's graphs dump is no result file of the run;
    // an earlier one is still compared.
    if (before.count("grafico_dbl.txt") == 0) after.erase("grafico_dbl.txt");
    EXPECT_EQ(after, before);
  }
}

}  // namespace

// Scheme 6 irrigates a meadow day after day: no interval between two
// irrigations of more than a day sets a peak, so the peak block holds the
// ten-day line alone, for the ten-day period of the largest requirement per
// day; never a line naming an irrigation on day 0 over 0 days.
TEST(CommandRunOutput, GlobalRequirementsPeakBlockNamesTheTenDayPeriod) {
  CommandRun r(ZORVAL_EXAMPLES_DIR);
  r.start.write("ponta_REG.txt", "Luzerna em Beja, ano médio, necessidades globais\nluzerna\nfranco\nbeja\nbeja\n"
                                 "ponta\nMEDIO\nglobais\nN\nN\n");
  ASSERT_EQ(r.run("ponta"), 0) << r.out.str();
  ASSERT_TRUE(r.seen);
  const std::string report = r.start.read("ponta_SAI.txt");
  // The largest requirement per day over the ten-day periods of the season,
  // the first of equal ones.
  const auto& cal = r.seen->calendar;
  const auto& consum = r.seen->requirements.CONSUM;
  float best = 0.0f;
  int32_t T = 0;
  for (int32_t t = 1; t <= 36; ++t) {
    const float rate = consum(1, t) / static_cast<float>(cal.IDEC(t));
    if (rate > best) {
      best = rate;
      T = t;
    }
  }
  ASSERT_GT(T, 0);
  const int32_t M = (T - 1) / 3;
  char line[160];
  std::snprintf(line, sizeof line, "       calculado para o %dº decendio do mês %2d", T - 3 * M, M + 1);
  EXPECT_NE(report.find(line), std::string::npos) << line;
  std::snprintf(line, sizeof line, " Caudal fictício contínuo =%6.3f l/s/ha", best * 0.11574f);
  EXPECT_NE(report.find(line), std::string::npos) << line;
  EXPECT_EQ(report.find("calculado para a rega de  0/"), std::string::npos);
  EXPECT_EQ(report.find("Como só existe uma rega"), std::string::npos);
  // One peak block.
  const std::string title = "NECESSIDADES NO PERIODO DE PONTA :";
  const auto first = report.find(title);
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(report.find(title, first + 1), std::string::npos);
}

// The last guard of the season balance, reached through a whole run: a period
// balance that never moves the time on. The run stops with the message naming
// the crop, the year and the day, waits for a click, closes its files and
// comes back to the main menu; the program goes on to its normal end.
namespace {
void frozenPeriod(const PeriodStretch& stretch, const StageThresholds&, const ComputedIrrigationRules&,
                  const PeriodBooks& books) {
  for (;;) countBalanceSteps(books.state.steps, static_cast<float>(stretch.DIA0) + books.state.X);
}
}  // namespace

TEST(CommandRunOutput, ABalanceThatDoesNotAdvanceEndsTheRunInOrder) {
  CommandRun r(kConstant);
  bool reportOpen = true;
  std::string screen;
  r.program.targets().simulationRun = [&](Runtime& rt, RUN_STATE& s) {
    s.run.computedPeriod = frozenPeriod;
    const targets::RunExit exit = runSimulation(rt, s);
    reportOpen = rt.units.isOpen(kResultsReportUnit);
    return exit;
  };
  ScriptFrame& f = r.frame;
  f.click(5, 5);
  f.clickText("Opção 3");
  f.clickText("Opção 2: Códigos armazenados num ficheiro de comando");
  f.clickText("<aqui>");
  f.type("diario");
  f.clickText("<SIM>");
  f.expect("ERRO ! O balanço hídrico não avança:");
  f.expect("cultura constante, ano 2001, dia  1/ 4");
  f.click(1, 1);  // the pause after the message
  f.expect("A) MENU INICIAL");
  f.clickText("Opção 7");
  EXPECT_EQ(runLogic(f, [&](Frame&) { r.program.run(); }, r.out), 0) << r.out.str();
  EXPECT_FALSE(reportOpen);
  // A run that stops puts no report in place: there was none before it.
  EXPECT_FALSE(r.start.exists("resultados_zorval_SAI.txt"));
}

namespace {

// One search pass of scheme 4 as the balance told it: the two dates and the loss.
struct SearchPass {
  int32_t first, second;
  float loss;
};

struct TimeStep {
  const char* climate;  // ET0 and rain codes
  const char* year;
};

class CommandRunOptimisation : public ::testing::TestWithParam<TimeStep> {};

// The values of a TAB-split line of a per-stage or per-month file.
std::vector<std::string> tabFields(const std::string& line) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t at; (at = line.find('\t', from)) != std::string::npos; from = at + 1)
    out.push_back(line.substr(from, at - from));
  out.push_back(line.substr(from));
  return out;
}

}  // namespace

// Scheme 4 from a command file: the example maize on the clay with two
// irrigations of 40 mm on 10/7 and 20/7 and 59 days before harvest without
// irrigation, so the last allowed day is 23/7 and the second irrigation has a
// slack of 3 days. The passes come in the order of the search: for the second
// irrigation 11, 12 and 13 days after the first's initial date, the first
// walks one day at a time from where the last candidate's walk stopped
// falling, until its loss rises or it comes within 10 days of the second.
// The final pass runs the last of the passes of least loss; a calendar of
// those dates given as scheme 3, run the same way, has the same ETa, ETm and
// loss, and its per-stage file closes.
TEST_P(CommandRunOptimisation, TwoIrrigationsWithASlackOfThreeDays) {
  const TimeStep& step = GetParam();
  const std::string reg = std::string("\nmilho\nargiloso\n") + step.climate + "\n" + step.climate + "\n";
  CommandRun r(ZORVAL_EXAMPLES_DIR);
  r.start.write("busca_ESQ.txt", "4\n0.8 0.6 59\n2\n10/ 7\n      40.00\n20/ 7\n      40.00\n");
  r.start.write("busca_REG.txt", "Busca das datas de duas regas" + reg + "busca\n" + step.year + "\nbusca\nN\nN\n");
  std::vector<SearchPass> passes;
  CALENDAR_TABLES calendar;
  r.program.targets().simulationRun = [&](Runtime& rt, RUN_STATE& s) {
    s.run.searchPassSeen = [&](const IRRIGATION_CALENDAR& c, float loss) {
      passes.push_back({c.NDREGA(1), c.NDREGA(2), loss});
    };
    const targets::RunExit exit = runSimulation(rt, s);
    r.seen = std::make_unique<RUN_STATE>(s);
    calendar = s.calendar;
    return exit;
  };
  ASSERT_EQ(r.run("busca"), 0) << r.out.str();
  ASSERT_TRUE(r.seen);
  ASSERT_FALSE(passes.empty());

  const int32_t D1 = JULIAN(10, 7, calendar);
  const int32_t I = 10;
  const int32_t S = 3;
  ASSERT_EQ(JULIAN(20, 9, calendar) - 59 - JULIAN(20, 7, calendar), S);
  std::size_t next = 0;
  int32_t start = D1;
  for (int32_t k1 = 1; k1 <= S; ++k1) {
    SCOPED_TRACE("k1 = " + std::to_string(k1));
    const int32_t second = D1 + I + k1;
    float previous = 2.0f;
    for (int32_t first = start; second - first >= I; ++first) {
      ASSERT_LT(next, passes.size());
      const SearchPass& p = passes[next++];
      EXPECT_EQ(p.first, first);
      EXPECT_EQ(p.second, second);
      if (p.loss > previous) break;
      start = first;
      previous = p.loss;
    }
  }
  EXPECT_EQ(next, passes.size());

  // The last pass of least loss.
  std::size_t chosen = 0;
  for (std::size_t k = 0; k < passes.size(); ++k)
    if (passes[k].loss <= passes[chosen].loss) chosen = k;
  EXPECT_NEAR(r.seen->run.QUEBRA, passes[chosen].loss, 1e-6f);
  const std::string report = r.start.read("busca_SAI.txt");
  const DayAndMonth a = dateOf(calendar, passes[chosen].first);
  const DayAndMonth b = dateOf(calendar, passes[chosen].second);
  char line[2][32];
  std::snprintf(line[0], sizeof line[0], " 1ª rega %2d/%2d", a.day, a.month);
  std::snprintf(line[1], sizeof line[1], " 2ª rega %2d/%2d", b.day, b.month);
  EXPECT_NE(report.find(line[0]), std::string::npos) << line[0] << "\n" << report;
  EXPECT_NE(report.find(line[1]), std::string::npos) << line[1];
  // The caller's calendar comes back as the file gave it.
  EXPECT_EQ(r.seen->run.irrigations.NDREGA(1), D1);
  EXPECT_EQ(r.seen->run.irrigations.NDREGA(2), JULIAN(20, 7, calendar));

  // The chosen dates as a given calendar.
  CommandRun given(ZORVAL_EXAMPLES_DIR);
  char scheme[96];
  std::snprintf(scheme, sizeof scheme, "3\n0.8 0.6 59\n2\n%2d/%2d\n      40.00\n%2d/%2d\n      40.00\n", a.day, a.month,
                b.day, b.month);
  given.start.write("escolhidas_ESQ.txt", scheme);
  given.start.write("escolhidas_REG.txt",
                    "As datas escolhidas" + reg + "escolhidas_TODOS\n" + step.year + "\nescolhidas\nN\nN\n");
  ScriptFrame& f = given.frame;
  f.click(5, 5);
  f.clickText("Opção 3");
  f.clickText("Opção 2: Códigos armazenados num ficheiro de comando");
  f.clickText("<aqui>");
  f.type("escolhidas");
  f.clickText("<SIM>");
  f.expect("Clique <SIM> se tiver observações da humidade (%vol.) ou <NÃO> no caso contrário");
  f.clickText("<NÃO>");
  f.clickText("Opção 9");
  f.clickText("Opção 7");
  ASSERT_EQ(runLogic(f, [&](Frame&) { given.program.run(); }, given.out), 0) << given.out.str();
  ASSERT_TRUE(given.seen);
  EXPECT_NEAR(given.seen->run.totals.SEASON_ETA, r.seen->run.totals.SEASON_ETA, 1e-3f);
  EXPECT_NEAR(given.seen->run.totals.SEASON_ETM, r.seen->run.totals.SEASON_ETM, 1e-3f);
  EXPECT_NEAR(given.seen->run.QUEBRA, r.seen->run.QUEBRA, 1e-6f);
  // Its per-stage block closes: stage by stage, irrigation + rain + capillary
  // rise - ETc - excess is the change of Var_R, within the rounding of the
  // printed values (0.05 mm each) and half a millimetre.
  std::istringstream fas(given.start.read("escolhidas_TODOS_FAS.txt"));
  float previous = -1.0f;
  int stages = 0;
  for (std::string text; std::getline(fas, text);) {
    const std::vector<std::string> f = tabFields(text);
    if (f.size() < 7) continue;
    if (f[1].find_first_not_of(' ') == std::string::npos) {
      previous = std::stof(f[6]);
      continue;
    }
    if (f.size() != 8 || f[1].find_first_of("0123456789") == std::string::npos) continue;
    const float flow = std::stof(f[1]) + std::stof(f[5]) + std::stof(f[7]) - std::stof(f[3]) - std::stof(f[2]);
    if (f[0].find("Total") != std::string::npos) {
      EXPECT_NEAR(flow, std::stof(f[6]), 0.5f + 0.3f) << text;
      continue;
    }
    ASSERT_GE(previous, 0.0f);
    EXPECT_NEAR(flow, std::stof(f[6]) - previous, 0.5f + 0.35f) << text;
    previous = std::stof(f[6]);
    ++stages;
  }
  EXPECT_EQ(stages, 5);
}

namespace {

// One irrigation of a calendar: its date and its depth.
struct Irrigation {
  DayAndMonth date;
  float depth;
};

// A scheme file of given dates (type 3) or of dates to search (type 4), with
// `NATEFI` days before harvest without irrigation.
std::string schemeText(int type, int NATEFI, const std::vector<Irrigation>& irrigations) {
  char line[64];
  std::snprintf(line, sizeof line, "%d\n0.8 0.6 %d\n%d\n", type, NATEFI, static_cast<int>(irrigations.size()));
  std::string text = line;
  for (const Irrigation& i : irrigations) {
    std::snprintf(line, sizeof line, "%2d/%2d\n%11.2f\n", i.date.day, i.date.month, i.depth);
    text += line;
  }
  return text;
}

// A command file running `crop` on the clay of the examples with the time
// step's climate; the scheme, the output and the file's own code are `code`.
std::string commandText(const TimeStep& step, const std::string& crop, const std::string& code) {
  return "Regas de " + code + "\n" + crop + "\nargiloso\n" + step.climate + "\n" + step.climate + "\n" + code + "\n" +
         step.year + "\n" + code + "\nN\nN\n";
}

// The example maize with a water-sensitivity coefficient Ky of 0, as the crop
// "milho0".
void writeInsensitiveMaize(const TempStartFolder& start) {
  std::string crop = start.read("milho_CUL.txt");
  const auto at = crop.find("\n   1.25\n");
  ASSERT_NE(at, std::string::npos);
  crop.replace(at, 9, "\n   0.00\n");
  start.write("milho0_CUL.txt", crop);
}

// The opening of a command-file run up to its start.
void startCommand(ScriptFrame& f, const std::string& code) {
  f.click(5, 5);
  f.clickText("Opção 3");
  f.clickText("Opção 2: Códigos armazenados num ficheiro de comando");
  f.clickText("<aqui>");
  f.type(code);
  f.clickText("<SIM>");
}

// What a season of given dates left: its loss, its water and its calendar.
struct GivenSeason {
  float loss = -1.0f;
  float ETa = 0.0f;
  float ETm = 0.0f;
  CALENDAR_TABLES calendar;
};

// A season of given dates (scheme 3) from a command file of its own, in a
// start folder of its own; "<NÃO>" to the offer of observed moisture.
GivenSeason givenSeason(const TimeStep& step, const std::string& crop, int NATEFI,
                        const std::vector<Irrigation>& irrigations) {
  GivenSeason g;
  CommandRun r(ZORVAL_EXAMPLES_DIR);
  if (crop == "milho0") writeInsensitiveMaize(r.start);
  r.start.write("dadas_ESQ.txt", schemeText(3, NATEFI, irrigations));
  r.start.write("dadas_REG.txt", commandText(step, crop, "dadas"));
  ScriptFrame& f = r.frame;
  startCommand(f, "dadas");
  f.expect("Clique <SIM> se tiver observações da humidade (%vol.) ou <NÃO> no caso contrário");
  f.clickText("<NÃO>");
  f.clickText("Opção 9");
  f.clickText("Opção 7");
  EXPECT_EQ(runLogic(f, [&](Frame&) { r.program.run(); }, r.out), 0) << r.out.str();
  if (!r.seen) {
    ADD_FAILURE() << "no season of given dates ran";
    return g;
  }
  g.loss = r.seen->run.QUEBRA;
  g.ETa = r.seen->run.totals.SEASON_ETA;
  g.ETm = r.seen->run.totals.SEASON_ETM;
  g.calendar = r.seen->calendar;
  return g;
}

// A scheme-4 run from a command file, with each search pass recorded (its
// dates and its loss) and the screens kept as they were before each clearing.
struct SearchRun {
  CommandRun r{ZORVAL_EXAMPLES_DIR};
  std::vector<std::vector<int32_t>> dates;
  std::vector<float> losses;
  CALENDAR_TABLES calendar;

  SearchRun(const TimeStep& step, const std::string& crop, int NATEFI, const std::vector<Irrigation>& irrigations) {
    r.frame.keep = true;
    if (crop == "milho0") writeInsensitiveMaize(r.start);
    r.start.write("busca_ESQ.txt", schemeText(4, NATEFI, irrigations));
    r.start.write("busca_REG.txt", commandText(step, crop, "busca"));
    r.program.targets().simulationRun = [this](Runtime& rt, RUN_STATE& s) {
      s.run.searchPassSeen = [this](const IRRIGATION_CALENDAR& c, float loss) {
        std::vector<int32_t> d;
        for (int32_t i = 1; i <= c.NREGPR; ++i) d.push_back(c.NDREGA(i));
        dates.push_back(d);
        losses.push_back(loss);
      };
      const targets::RunExit exit = runSimulation(rt, s);
      r.seen = std::make_unique<RUN_STATE>(s);
      calendar = s.calendar;
      return exit;
    };
  }
  SearchRun(const SearchRun&) = delete;
  SearchRun& operator=(const SearchRun&) = delete;

  // Runs the command file; `answers` are the script's events while the search
  // runs (none when it asks nothing).
  int run(const std::function<void(ScriptFrame&)>& answers = {}) {
    ScriptFrame& f = r.frame;
    startCommand(f, "busca");
    if (answers) answers(f);
    f.clickText("Opção 9");
    f.clickText("Opção 7");
    return runLogic(f, [this](Frame&) { r.program.run(); }, r.out);
  }

  // The end screens of the searches, as they stood before they were cleared.
  std::vector<std::vector<std::string>> endScreens() const {
    std::vector<std::vector<std::string>> found;
    for (const auto& screen : r.frame.shown)
      for (const std::string& line : screen)
        if (line == "               CALENDARIO DE REGA DEPOIS DA OPTIMIZAÇÃO") {
          found.push_back(screen);
          break;
        }
    return found;
  }

  // The end screen names each irrigation with its date and depth, then the
  // loss in %; the report's irrigation lines hold the same dates.
  void expectChosen(const std::vector<Irrigation>& chosen, float loss) const {
    const auto screens = endScreens();
    ASSERT_EQ(screens.size(), 1u);
    const std::vector<std::string>& s = screens[0];
    const std::string report = r.start.read("busca_SAI.txt");
    char line[96];
    for (std::size_t i = 0; i < chosen.size(); ++i) {
      const Irrigation& c = chosen[i];
      std::snprintf(line, sizeof line, " %2d\xA6 rega ==> %2d/%2d ==> %6.1f mm", static_cast<int>(i + 1), c.date.day,
                    c.date.month, c.depth);
      EXPECT_NE(std::find(s.begin(), s.end(), line), s.end()) << line << "\n" << ::testing::PrintToString(s);
      std::snprintf(line, sizeof line, " %dª rega %2d/%2d", static_cast<int>(i + 1), c.date.day, c.date.month);
      EXPECT_NE(report.find(line), std::string::npos) << line;
    }
    std::snprintf(line, sizeof line, " QUEBRA DE PRODUÇÃO :%8.3f%%", loss * 100.0f);
    EXPECT_NE(std::find(s.begin(), s.end(), line), s.end()) << line << "\n" << ::testing::PrintToString(s);
    EXPECT_NE(report.find("REGA PROGRAMADA NO INICIO DA CAMPANHA"), std::string::npos);
  }
};

// The pass counter at the top of the search's screen.
std::string passCounter(int passes) {
  char text[64];
  std::snprintf(text, sizeof text, "Numero total de combinações =>%15d", passes);
  return text;
}

// The one irrigation of the N = 1 search: 80 mm from 15/4, with 97 days
// before harvest (20/9) without irrigation, so the last allowed day is 15/6.
// Early on the clay is still wet from the spring rain and part of the water
// drains away; later it is all held, and the later it comes the more of it is
// left unused when the season ends.
constexpr DayAndMonth kOneFrom{15, 4};
constexpr int kOneNATEFI = 97;
constexpr float kOneDepth = 80.0f;

}  // namespace

// One irrigation: the search tries every day from the given date to the last
// allowed one, and each pass loses what the season of given dates with that
// single irrigation loses (one season per day, each from a command file of
// its own: the very same number). The user is asked at every fifth pass
// whose loss is above the least so far (counted since the last answer), with
// the pass count on the screen. Answering "<procurar novo mínimo>" every time, the chosen day is the
// day of least loss, the later one on ties; answering "<solução encontrada>"
// at the first question ends the search there, with the best day so far.
TEST_P(CommandRunOptimisation, OneIrrigationAgainstOneGivenSeasonPerDay) {
  const TimeStep& step = GetParam();
  const GivenSeason first = givenSeason(step, "milho", kOneNATEFI, {{kOneFrom, kOneDepth}});
  const CALENDAR_TABLES cal = first.calendar;
  const int32_t D = JULIAN(kOneFrom.day, kOneFrom.month, cal);
  const int32_t last = JULIAN(20, 9, cal) - kOneNATEFI;
  ASSERT_EQ(last, JULIAN(15, 6, cal));
  std::vector<float> loss{first.loss};
  for (int32_t d = D + 1; d <= last; ++d)
    loss.push_back(givenSeason(step, "milho", kOneNATEFI, {{dateOf(cal, d), kOneDepth}}).loss);
  const int n = static_cast<int>(loss.size());

  // The questions, by the passes they follow.
  std::vector<int> askedAfter;
  float least = 2.0f;
  for (int k = 0, rises = 0; k < n; ++k) {
    if (loss[k] <= least) {
      least = loss[k];
    } else if (++rises == 5) {
      askedAfter.push_back(k + 1);
      rises = 0;
    }
  }
  ASSERT_FALSE(askedAfter.empty()) << ::testing::PrintToString(loss);
  // The later day of least loss among the first `passes` days.
  const auto bestOf = [&](int passes) {
    int best = 0;
    for (int k = 0; k < passes; ++k)
      if (loss[k] <= loss[best]) best = k;
    return best;
  };

  {
    SCOPED_TRACE("<procurar novo mínimo> at every question");
    SearchRun s(step, "milho", kOneNATEFI, {{kOneFrom, kOneDepth}});
    ASSERT_EQ(s.run([&](ScriptFrame& f) {
      for (int passes : askedAfter) {
        f.expect(passCounter(passes));
        f.expect("Foi encontrado um mínimo. A quebra de produção ten tendência para subir");
        f.clickText("<procurar novo mínimo>");
      }
    }), 0) << s.r.out.str();
    ASSERT_EQ(s.dates.size(), loss.size());
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(s.dates[k], std::vector<int32_t>{D + k});
      EXPECT_EQ(s.losses[k], loss[k]) << "day " << D + k;
    }
    const int best = bestOf(n);
    // The days differ in loss, or the search would show nothing.
    EXPECT_GT(loss[0] - loss[best], 1e-4f);
    ASSERT_TRUE(s.r.seen);
    EXPECT_EQ(s.r.seen->run.QUEBRA, loss[best]);
    s.expectChosen({{dateOf(cal, D + best), kOneDepth}}, loss[best]);
    EXPECT_EQ(s.r.seen->run.irrigations.NDREGA(1), D);  // the caller's calendar as the file gave it
  }
  {
    SCOPED_TRACE("<solução encontrada> at the first question");
    SearchRun s(step, "milho", kOneNATEFI, {{kOneFrom, kOneDepth}});
    ASSERT_EQ(s.run([&](ScriptFrame& f) {
      f.expect(passCounter(askedAfter[0]));
      f.clickText("<solução encontrada>");
    }), 0) << s.r.out.str();
    EXPECT_EQ(static_cast<int>(s.dates.size()), askedAfter[0]);
    const int best = bestOf(askedAfter[0]);
    ASSERT_TRUE(s.r.seen);
    EXPECT_EQ(s.r.seen->run.QUEBRA, loss[best]);
    s.expectChosen({{dateOf(cal, D + best), kOneDepth}}, loss[best]);
  }
}

// A crop with Ky = 0 loses nothing whatever its water: every pass ties, none
// rises, no question comes, and the last calendar tried is chosen. With two
// irrigations of 40 mm on 10/7 and 20/7 and 59 days without irrigation (slack
// 3), the passes are, by hand: (10/7, 21/7), (11/7, 21/7); (11/7, 22/7),
// (12/7, 22/7); (12/7, 23/7), (13/7, 23/7). With one on 15/7 and 60 days, the
// first irrigation walks to the last allowed day, 22/7.
TEST_P(CommandRunOptimisation, WithoutWaterSensitivityTheLastCalendarTriedIsChosen) {
  const TimeStep& step = GetParam();
  {
    SCOPED_TRACE("two irrigations");
    SearchRun s(step, "milho0", 59, {{{10, 7}, 40.0f}, {{20, 7}, 40.0f}});
    ASSERT_EQ(s.run(), 0) << s.r.out.str();
    const int32_t D1 = JULIAN(10, 7, s.calendar);
    const std::vector<std::vector<int32_t>> passes = {{D1, D1 + 11},     {D1 + 1, D1 + 11}, {D1 + 1, D1 + 12},
                                                      {D1 + 2, D1 + 12}, {D1 + 2, D1 + 13}, {D1 + 3, D1 + 13}};
    EXPECT_EQ(s.dates, passes);
    for (float l : s.losses) EXPECT_EQ(l, 0.0f);
    ASSERT_TRUE(s.r.seen);
    EXPECT_EQ(s.r.seen->run.QUEBRA, 0.0f);
    s.expectChosen({{{13, 7}, 40.0f}, {{23, 7}, 40.0f}}, 0.0f);
    // Given as scheme 3, the chosen dates lose nothing and use the same water.
    const GivenSeason given = givenSeason(step, "milho0", 59, {{{13, 7}, 40.0f}, {{23, 7}, 40.0f}});
    EXPECT_EQ(given.loss, 0.0f);
    EXPECT_NEAR(given.ETa, s.r.seen->run.totals.SEASON_ETA, 1e-3f);
  }
  {
    SCOPED_TRACE("one irrigation");
    SearchRun s(step, "milho0", 60, {{{15, 7}, 40.0f}});
    ASSERT_EQ(s.run(), 0) << s.r.out.str();
    const int32_t D = JULIAN(15, 7, s.calendar);
    std::vector<std::vector<int32_t>> passes;
    for (int32_t d = D; d <= D + 7; ++d) passes.push_back({d});
    EXPECT_EQ(s.dates, passes);
    s.expectChosen({{{22, 7}, 40.0f}}, 0.0f);
  }
}

// A slack of 0: the last irrigation already falls on the last allowed day
// (23/7, 59 days before 20/9), so no search runs. The user's calendar is the
// result, run once, and the end screen shows its own loss: the loss of the
// same calendar given as scheme 3 from a command file of its own.
TEST_P(CommandRunOptimisation, NoSlackKeepsTheUserCalendarWithItsOwnLoss) {
  const TimeStep& step = GetParam();
  const std::vector<Irrigation> own = {{{13, 7}, 40.0f}, {{23, 7}, 35.0f}};
  const GivenSeason given = givenSeason(step, "milho", 59, own);
  ASSERT_GT(given.loss, 1e-3f);  // a loss of its own, not 0
  SearchRun s(step, "milho", 59, own);
  ASSERT_EQ(s.run(), 0) << s.r.out.str();
  ASSERT_EQ(JULIAN(20, 9, s.calendar) - 59, JULIAN(23, 7, s.calendar));
  EXPECT_EQ(s.dates, (std::vector<std::vector<int32_t>>{{JULIAN(13, 7, s.calendar), JULIAN(23, 7, s.calendar)}}));
  ASSERT_EQ(s.losses.size(), 1u);
  EXPECT_EQ(s.losses[0], given.loss);
  ASSERT_TRUE(s.r.seen);
  EXPECT_EQ(s.r.seen->run.QUEBRA, given.loss);
  EXPECT_NEAR(s.r.seen->run.totals.SEASON_ETA, given.ETa, 1e-3f);
  EXPECT_NEAR(s.r.seen->run.totals.SEASON_ETM, given.ETm, 1e-3f);
  s.expectChosen(own, given.loss);
}

INSTANTIATE_TEST_SUITE_P(TimeSteps, CommandRunOptimisation,
                         ::testing::Values(TimeStep{"beja", "1995"}, TimeStep{"beja_dec", "1995"},
                                           TimeStep{"beja_dia", "2019"}),
                         [](const auto& info) { return std::string(info.param.climate); });

namespace {

// The centres of the filled ellipses drawn after the last switch to red in a
// window's graphics log: the observation marks.
std::vector<std::pair<double, double>> redMarks(const ScriptFrame& f, int win) {
  std::vector<std::pair<double, double>> marks;
  bool red = false;
  for (const std::string& e : f.graphicsLog(win)) {
    if (e.rfind("color ", 0) == 0) {
      red = e == "color 255 0 0";
      if (red) marks.clear();
      continue;
    }
    if (!red || e.rfind("ellipse fill ", 0) != 0) continue;
    std::istringstream in(e.substr(13));
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    in >> x1 >> y1 >> x2 >> y2;
    marks.emplace_back((x1 + x2) / 2, (y1 + y2) / 2);
  }
  return marks;
}

int windowTitled(const ScriptFrame& f, const std::string& title) {
  for (int w : f.openWindows())
    if (f.windowTitle(w) == title) return w;
  return -1;
}

}  // namespace

// A command-file run of the example maize on the clay under its given
// calendar, answering <SIM> and typing the example observation code: the
// reserve window marks each observation in red at its day and at the water
// the root zone holds at that moisture, the moisture window at the moisture.
// By hand, with the roots at 0.10, 0.30, 0.90 and 1.00 m on 15/4, 10/5, 20/6
// and 25/7, and 10 mm per m and per % above 18 % (first 0.4 m) and 21 %:
// 25/4: 0.18 m at 28.5 % holds 0.18 x 10.5 x 10 = 18.9 mm; 10/5: 0.3 x 11 x
// 10 = 33; 30/5: 0.30 + 0.6 x 20/41 m at 27.5 % holds 0.4 x 95 + 0.19268 x 65
// = 50.524; 20/6: 0.4 x 130 + 0.5 x 100 = 102; 15/7: 0.9 + 0.1 x 25/35 m at
// 26 % holds 0.4 x 80 + 0.57143 x 50 = 60.571; 10/8: 0.4 x 75 + 0.6 x 45 = 57.
TEST(CommandRunGraphs, TheExampleObservationsAreMarkedOnTheReserveAndMoistureWindows) {
  CommandRun r(ZORVAL_EXAMPLES_DIR);
  r.start.write("observado_REG.txt",
                "Milho em Beja, 1995, regas em datas dadas\nmilho\nargiloso\nbeja\nbeja\nobservado\n1995\ndatas\nN\nN\n");
  CALENDAR_TABLES calendar;
  r.program.targets().simulationRun = [&](Runtime& rt, RUN_STATE& s) {
    const targets::RunExit exit = runSimulation(rt, s);
    calendar = s.calendar;
    return exit;
  };
  ScriptFrame& f = r.frame;
  f.click(5, 5);
  f.clickText("Opção 3");
  f.clickText("Opção 2: Códigos armazenados num ficheiro de comando");
  f.clickText("<aqui>");
  f.type("observado");
  f.clickText("<SIM>");
  f.expect("GRAFICO COM TEOR DE HUMIDADE DO SOLO PARA A AVALIAÇÃO DA REGA");
  f.clickText("<SIM>");
  f.expect("milho_argiloso_datas");  // the list of the folder's observation files
  f.click(1, 38);
  f.type("milho_argiloso");
  f.expect("Z) NOVO BALANÇO HIDRICO ALTERANDO APENAS UM DOS SEGUINTES ELEMENTOS:");
  f.clickText("Opção 9");
  f.clickText("Opção 7");
  ASSERT_EQ(runLogic(f, [&](Frame&) { r.program.run(); }, r.out), 0) << r.out.str();

  const int reserve = windowTitled(f, "Balanco hidrico (mm)");
  const int moisture = windowTitled(f, "Balanco hidrico (% humidade)");
  ASSERT_GT(reserve, 0);
  ASSERT_GT(moisture, 0);
  EXPECT_GT(windowTitled(f, "Variáveis do balanço hídrico"), 0);
  struct Observation {
    int day, month;
    double percent, mm;
  };
  const Observation obs[] = {{25, 4, 28.5, 18.9}, {10, 5, 29.0, 33.0},  {30, 5, 27.5, 50.524},
                             {20, 6, 31.0, 102.0}, {15, 7, 26.0, 60.571}, {10, 8, 25.5, 57.0}};
  const auto onReserve = redMarks(f, reserve);
  const auto onMoisture = redMarks(f, moisture);
  ASSERT_EQ(onReserve.size(), 6u);
  ASSERT_EQ(onMoisture.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const double day = JULIAN(obs[i].day, obs[i].month, calendar);
    EXPECT_NEAR(onReserve[i].first, day, 1e-3);
    EXPECT_NEAR(onReserve[i].second, obs[i].mm, 2e-3);
    EXPECT_NEAR(onMoisture[i].first, day, 1e-3);
    EXPECT_NEAR(onMoisture[i].second, obs[i].percent, 1e-3);
  }
}

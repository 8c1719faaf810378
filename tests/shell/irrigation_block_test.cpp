// The irrigation block of a typed run, its restriction and capillary-rise
// steps, driven through the scripted frame in a data folder of the test's own.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/calendar.h"
#include "common/runtime.h"
#include "frame/script/script_frame.h"
#include "irrigation/capillary_file.h"
#include "irrigation/irrigation_block.h"
#include "irrigation/restriction_file.h"
#include "irrigation/scheme_file.h"
#include "irrigation/scheme_display.h"
#include "temp_folder.h"

using namespace zorval;

namespace {

// A crop of four stage dates from 1 April to 31 August 2001 (January water
// year) whose root zone grows, unless `flat`.
class Block {
 public:
  explicit Block(ScriptFrame& f, bool flat = false) : rt(f) {
    MUDREF(1, cal, 2001);
    const int32_t days[] = {1, 15, 15, 31}, months[] = {4, 5, 7, 8};
    const float depth[] = {0.2f, 0.6f, 1.0f, 1.0f};
    for (int i = 1; i <= 4; ++i) {
      ID(i) = days[i - 1];
      IMF(i) = months[i - 1];
      JULAN(i) = JULIAN(ID(i), IMF(i), cal);
      PROFRA(i) = depth[i - 1];
      RUTIL(i) = flat ? 150.0f : 150.0f * depth[i - 1];
    }
  }

  IRRIGATION_BLOCK args() {
    return IRRIGATION_BLOCK{IANPP, CODCUL, ISECUL, ISEC, ISEQUE, cal, RUTIL, JULAN, NFASE, ID, IMF, PROFRA,
                            FASE, RENDOP, RFUTIL, soil, CODSOL, scheme, thresholds, calendar, NR_INI, CODESQ, CODRES, CODASC, IRESTR, IASCAP,
                            IPAESQ, IPARES, IPAASC, runOnly};
  }
  int32_t blmenu() {
    IRRIGATION_BLOCK b = args();
    int32_t IERR = -1;
    BLMENU(rt, b, IERR);
    return IERR;
  }
  int32_t intreg() {
    IRRIGATION_BLOCK b = args();
    int32_t IERR = -1;
    INTREG(rt, b, IERR);
    return IERR;
  }
  int32_t ascap() {
    IRRIGATION_BLOCK b = args();
    int32_t IERR = -1;
    ASCAP(rt, b, IERR);
    return IERR;
  }

  Runtime rt;
  CALENDAR_TABLES cal;
  int32_t IANPP = 2003;
  std::string CODCUL = "milho";
  int32_t ISECUL = 1, ISEC = 1, ISEQUE = 0;
  FArray<float, 6> RUTIL{}, PROFRA{}, RENDOP{}, RFUTIL{};
  FArray<char, 6> FASE{};
  SOIL_PROFILE soil;
  std::string CODSOL = "solo";
  FArray<int32_t, 6> JULAN{}, ID{}, IMF{};
  int32_t NFASE = 4;
  SCHEME_HEADER scheme;
  SCHEME_THRESHOLDS thresholds;
  IRRIGATION_CALENDAR calendar;
  int32_t NR_INI = 0;
  std::string CODESQ = "x", CODRES = "N", CODASC = "N";
  int32_t IRESTR = 0, IASCAP = 0, IPAESQ = 0, IPARES = 0, IPAASC = 0;
  RUN_ONLY_VALUES runOnly;
};

// Rows of the menus' lines, clicked at their first clickable column.
void schemeMenu(ScriptFrame& f, int option) { f.click(7 + 2 * (option - 1), 7); }
void schemeType(ScriptFrame& f, int type) { f.click(type == 0 ? 17 : 5 + 2 * (type - 1), 2); }
void restrictionMenu(ScriptFrame& f, int option) { f.click(8 + 2 * (option - 1), 9); }
void storageMenu(ScriptFrame& f, int option) { f.click(5 + 2 * (option - 1), 9); }
void restrictionKind(ScriptFrame& f, int option) { f.click(5 + 2 * (option - 1), 2); }
void capillaryMenu(ScriptFrame& f, int option) { f.click(5 + 2 * (option - 1), 5); }
void capillaryKind(ScriptFrame& f, int option) { f.click(5 + 2 * (option - 1), 9); }

}  // namespace

TEST(BLMENU, WayBackOfTheFirstMenuReturnsOne) {
  test::TempStartFolder folder;
  ScriptFrame f;
  schemeMenu(f, 4);  // "Opção 4: Volta ao menu inicial" of the seven-line variant
  Block b(f);
  EXPECT_EQ(b.blmenu(), 1);
  EXPECT_TRUE(f.showsText(kScreenWindow, "ANO --> 2003 CULTURA--> milho"));
}

TEST(BLMENU, ThisRunOnlyTypeOneOnAGrowingRootZone) {
  test::TempStartFolder folder;
  ScriptFrame f;
  schemeMenu(f, 3);
  schemeType(f, 1);
  for (const char* r : {"80", "50", "0"}) f.type(r);
  f.clickText("<SIM>");
  restrictionMenu(f, 1);  // no restriction: no capillary-rise question for type 1
  Block b(f);
  b.IASCAP = 1;
  EXPECT_EQ(b.blmenu(), 0);
  EXPECT_EQ(b.scheme.MENUGR, 1);
  EXPECT_EQ(b.IRESTR, 0);
  EXPECT_EQ(b.IASCAP, 0);
  EXPECT_EQ(b.IPAESQ, 1);
  EXPECT_EQ(std::string(trimRight(b.CODESQ)), "N");
  MOSINI(b.rt, b.scheme, 0, 0);
  EXPECT_TRUE(f.showsText(kScreenWindow, "% da RU preenchida na zona inicial ------------------>   80.0"));
  EXPECT_TRUE(f.showsText(kScreenWindow, "% da RU nas restantes camadas de solo --------------->   50.0"));
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(BLMENU, KeepingThePreviousSchemeKeepsTypeThresholdsAndCalendar) {
  test::TempStartFolder folder;
  ScriptFrame f;
  f.expect("Opção 5: Volta ao menu inicial");
  schemeMenu(f, 4);       // "Opção 4: Não altera os valores da corrida anterior"
  restrictionMenu(f, 1);  // the restriction step runs for a kept type too
  capillaryMenu(f, 1);
  Block b(f);
  b.IPAESQ = 1;
  b.scheme.MENUGR = 3;
  b.scheme.PERSEM = 0.7f;
  b.calendar.NREGPR = 2;
  b.calendar.IDPR(1) = 3;
  b.thresholds.PERRG(2) = 0.4f;
  EXPECT_EQ(b.blmenu(), 0);
  EXPECT_EQ(b.scheme.MENUGR, 3);
  EXPECT_FLOAT_EQ(b.scheme.PERSEM, 0.7f);
  EXPECT_EQ(b.calendar.NREGPR, 2);
  EXPECT_EQ(b.calendar.IDPR(1), 3);
  EXPECT_FLOAT_EQ(b.thresholds.PERRG(2), 0.4f);
}

TEST(BLMENU, StoredFileOfTypeSevenIsReadAsTypeTwo) {
  test::TempStartFolder folder;
  folder.write("t7_ESQ.txt", "7\n0.8 0.6 10\n4\n2\n0.5\n0.4\n0.3\n3\n30\n");
  ScriptFrame f;
  schemeMenu(f, 1);
  f.clickText("<aqui>");
  f.type("t7");
  restrictionMenu(f, 1);
  capillaryMenu(f, 1);  // not type 1: the capillary rise is asked
  Block b(f);
  EXPECT_EQ(b.blmenu(), 0);
  EXPECT_EQ(b.scheme.MENUGR, 7);
  EXPECT_FLOAT_EQ(b.scheme.PERSEM, 0.8f);
  EXPECT_EQ(b.thresholds.MENUOP, 2);
  EXPECT_EQ(b.thresholds.MENUDT, 3);
  EXPECT_FLOAT_EQ(b.thresholds.DOTVOL, 30.0f);
  EXPECT_FALSE(b.rt.units.isOpen(kSchemeUnit));
}

TEST(BLMENU, BlankOrZeroAtTheStoredFilePromptGoesBackToTheMenu) {
  test::TempStartFolder folder;
  folder.write("p_ESQ.txt", "1\n1.0 1.0 0\n");
  ScriptFrame f;
  schemeMenu(f, 1);
  f.clickText("<aqui>");
  f.type("");
  f.expect("U)  FICHEIRO DE DADOS PARA ARMAZENAR O ESQUEMA DE REGA:");
  schemeMenu(f, 1);
  f.clickText("<aqui>");
  f.type("0");
  f.expect("U)  FICHEIRO DE DADOS PARA ARMAZENAR O ESQUEMA DE REGA:");
  schemeMenu(f, 4);
  Block b(f);
  EXPECT_EQ(b.blmenu(), 1);
}

TEST(BLMENU, NewSchemeFileIsWrittenOnlyWhenItsDialogueIsComplete) {
  test::TempStartFolder folder;
  const std::string old = "5\n0.5 0.5 365\n";
  folder.write("e1_ESQ.txt", old);
  ScriptFrame f;
  schemeMenu(f, 2);
  f.type("e1");
  f.clickText("<SIM>");   // write over it
  schemeType(f, 0);       // back from the type menu: the code is asked again
  f.type("0");            // and "0" goes back to the scheme-file menu
  schemeMenu(f, 2);
  f.type("e2");
  schemeType(f, 1);
  for (const char* r : {"80", "50", "0"}) f.type(r);
  f.clickText("<SIM>");
  restrictionMenu(f, 1);
  Block b(f);
  EXPECT_EQ(b.blmenu(), 0);
  EXPECT_EQ(folder.read("e1_ESQ.txt"), old);
  // The new file reads back as typed.
  ASSERT_EQ(b.rt.units.open(kSchemeUnit, "e2_ESQ.txt", FileStatus::Old), IoStatus::Ok);
  SCHEME_HEADER h;
  int32_t IERR = -1;
  readSchemeHeader(b.rt, kSchemeUnit, h, "e2", IERR);
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(h.MENUGR, 1);
  EXPECT_FLOAT_EQ(h.PERSEM, 0.8f);
  EXPECT_FLOAT_EQ(h.HUMINI, 0.5f);
  EXPECT_EQ(h.NATEFI, 0);
}

TEST(BLMENU, StoredFileOfAnUnknownTypeIsRefused) {
  test::TempStartFolder folder;
  folder.write("t9_ESQ.txt", "9\n0.8 0.6 10\n");
  ScriptFrame f;
  schemeMenu(f, 1);
  f.clickText("<aqui>");
  f.type("t9");
  f.expect("ERRO ! na leitura do ficheiro c/ o esquema de rega de rega:");
  f.click(1, 1);      // the pause
  schemeMenu(f, 4);   // the scheme-file menu again: its way back
  Block b(f);
  EXPECT_EQ(b.blmenu(), 1);
}

TEST(BLMENU, SeriesRefusesTheOptimisedCalendarWithAWarning) {
  test::TempStartFolder folder;
  ScriptFrame f;
  schemeMenu(f, 3);
  schemeType(f, 4);
  f.expect("ATENÇÃO ! Com uma sequência de anos não pode utilizar");
  f.expect("este esquema de rega. Escolha outra opção.");
  f.click(1, 1);  // the pause under the warning
  f.expect("M)          ESCOLHA DO ESQUEMA DE REGA");
  schemeType(f, 0);
  schemeMenu(f, 4);
  Block b(f);
  b.ISEQUE = 1;
  EXPECT_EQ(b.blmenu(), 1);
}

TEST(BLMENU, TypeFiveAsksNoDaysAndNoRestrictionTypeSixNeither) {
  test::TempStartFolder folder;
  {
    ScriptFrame f;
    schemeMenu(f, 3);
    schemeType(f, 5);
    f.type("60");
    f.clickText("<SIM>");
    capillaryMenu(f, 1);
    Block b(f, true);
    b.IRESTR = 1;
    EXPECT_EQ(b.blmenu(), 0);
    EXPECT_EQ(b.scheme.MENUGR, 5);
    EXPECT_EQ(b.scheme.NATEFI, 365);
    EXPECT_EQ(b.IRESTR, 1);  // type 5 leaves the restriction as it was
  }
  {
    ScriptFrame f;
    schemeMenu(f, 3);
    schemeType(f, 6);
    f.type("60");
    f.type("0");
    f.clickText("<SIM>");
    Block b(f, true);
    folder.write("g_ASC.txt", "0\n1.5\n");
    folder.write("r_RES.txt", "1\n7\n 1/ 7\n31/ 8\n");
    ASSERT_EQ(b.rt.units.open(kCapillaryUnit, "g_ASC.txt", FileStatus::Old), IoStatus::Ok);
    ASSERT_EQ(b.rt.units.open(kRestrictionUnit, "r_RES.txt", FileStatus::Old), IoStatus::Ok);
    b.IRESTR = b.IASCAP = b.IPARES = b.IPAASC = 1;
    EXPECT_EQ(b.blmenu(), 0);
    EXPECT_EQ(b.scheme.MENUGR, 6);
    EXPECT_EQ(b.IRESTR + b.IASCAP + b.IPARES + b.IPAASC, 0);
    EXPECT_FALSE(b.rt.units.isOpen(kCapillaryUnit));
    EXPECT_FALSE(b.rt.units.isOpen(kRestrictionUnit));
    EXPECT_FLOAT_EQ(b.thresholds.PEROP(3), -1.0f);
    EXPECT_FLOAT_EQ(b.thresholds.DOTVOL, 1.0f);
  }
}

TEST(BLMENU, LaterCropOfASequenceAsksNoSoilWater) {
  test::TempStartFolder folder;
  ScriptFrame f;
  schemeMenu(f, 3);
  schemeType(f, 1);
  f.type("5");  // the days: no soil-water question comes first
  f.clickText("<SIM>");
  restrictionMenu(f, 1);
  Block b(f);
  b.ISECUL = 2;
  b.ISEC = 2;
  EXPECT_EQ(b.blmenu(), 0);
  EXPECT_FLOAT_EQ(b.scheme.PERSEM, 1.0f);
  EXPECT_FLOAT_EQ(b.scheme.HUMINI, 1.0f);
  EXPECT_EQ(b.scheme.NATEFI, 5);
}

namespace {

// A new interval restriction of 7 days from 1 July to 31 July, as typed after
// the kind menu.
void intervalRestriction(ScriptFrame& f) {
  restrictionKind(f, 1);
  for (const char* r : {"7", "01/07", "31/07"}) f.type(r);
  f.clickText("<SIM>");
}

std::vector<std::string> filesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  return names;
}

}  // namespace

TEST(INTREG, NewIntervalRestrictionSavedInItsFile) {
  test::TempStartFolder folder;
  ScriptFrame f;
  restrictionMenu(f, 2);
  storageMenu(f, 2);
  f.type("r1");
  intervalRestriction(f);
  Block b(f);
  EXPECT_EQ(b.intreg(), 0);
  EXPECT_EQ(b.IRESTR, 1);
  EXPECT_EQ(std::string(trimRight(b.CODRES)), "r1");
  ASSERT_TRUE(b.rt.units.isOpen(kRestrictionUnit));
  // The kind, the interval and the two dates as (I2,'/',I2).
  const std::string text = folder.read("r1_RES.txt");
  EXPECT_NE(text.find(" 1/ 7\n31/ 7"), std::string::npos) << text;
  // The file left open is read by the run from its start.
  WATER_RESTRICTIONS r;
  int32_t IERR = -1;
  LEREST(b.rt, kRestrictionUnit, b.cal, r, IERR, 1.0f, b.CODRES);
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(r.INTERV, 7);
  EXPECT_EQ(r.INTINI, 182);  // 181 days of January to June 2001, then 1 July
  EXPECT_EQ(r.INTFIM, 212);
  MOSRES(b.rt, r, b.cal, 0, 0, 0, IERR);
  EXPECT_TRUE(f.showsText(kScreenWindow, "Intervalo mínimo entre regas ----------------->  7 dias"));
  EXPECT_TRUE(f.showsText(kScreenWindow, "Esta restrição está activa entre: ------------>  1/ 7 e 31/ 7"));
}

TEST(INTREG, NewFileAbandonedAtTheKindMenuLeavesTheOldFile) {
  test::TempStartFolder folder;
  const std::string old = "1\n10\n 1/ 6\n30/ 6\n";
  folder.write("r1_RES.txt", old);
  ScriptFrame f;
  restrictionMenu(f, 2);
  storageMenu(f, 2);
  f.type("r1");
  f.clickText("<SIM>");     // write over it
  restrictionKind(f, 3);    // back: "Opção 3: Volta ao menu anterior"
  storageMenu(f, 2);        // once more, now into the dialogue, then give up
  f.type("r1");
  f.clickText("<SIM>");
  restrictionKind(f, 1);
  f.type("0");              // an interval of 0 leaves the dialogue
  storageMenu(f, 4);        // back to the first menu
  restrictionMenu(f, 3);    // and its way back
  Block b(f);
  EXPECT_EQ(b.intreg(), 1);
  EXPECT_EQ(folder.read("r1_RES.txt"), old);
  EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"r1_RES.txt"});
}

TEST(INTREG, ThisRunOnlyIsKeptInMemoryAndLeavesNoFile) {
  test::TempStartFolder folder;
  ScriptFrame f;
  restrictionMenu(f, 2);
  storageMenu(f, 3);
  intervalRestriction(f);
  Block b(f);
  EXPECT_EQ(b.intreg(), 0);
  EXPECT_EQ(b.IRESTR, 1);
  ASSERT_FALSE(b.runOnly.restriction.empty());
  b.rt.units.close(kRestrictionUnit);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  // A later year or crop reads the same restriction again from memory.
  openRunOnlyUnit(b.rt, kRestrictionUnit, b.runOnly.restriction);
  WATER_RESTRICTIONS r;
  int32_t IERR = -1;
  LEREST(b.rt, kRestrictionUnit, b.cal, r, IERR, 1.0f, b.CODRES);
  EXPECT_EQ(IERR, 0);
  EXPECT_EQ(r.INTERV, 7);
  EXPECT_EQ(r.INTFIM, 212);
  b.rt.units.close(kRestrictionUnit);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(INTREG, KeepPreviousLineAndTheFlagOfACommandFileRun) {
  test::TempStartFolder folder;
  folder.write("r2_RES.txt", "1\n7\n 1/ 7\n31/ 7\n");
  struct Case {
    int32_t flag;
    bool stored;  // a stored file, else new values for this run
    int32_t flagAfter;
  } cases[] = {{2, true, 2}, {2, false, 1}, {1, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    ScriptFrame f;
    f.expect("Opção 3: Não altera a restrição imposta na corrida anterior");
    restrictionMenu(f, 2);
    if (c.stored) {
      storageMenu(f, 1);
      f.clickText("<aqui>");
      f.type("r2");
    } else {
      storageMenu(f, 3);
      intervalRestriction(f);
    }
    Block b(f);
    b.IPARES = c.flag;
    EXPECT_EQ(b.intreg(), 0);
    EXPECT_EQ(b.IPARES, c.flagAfter);
  }
  // Flag 0: the line is not offered; its row holds the way back.
  ScriptFrame f;
  restrictionMenu(f, 3);
  Block b(f);
  EXPECT_EQ(b.intreg(), 1);
  EXPECT_FALSE(f.showsText(kScreenWindow, "Não altera a restrição"));
}

TEST(ASCAP, NoCapillaryRiseAfterNamingANewFileLeavesItCreatedAndEmpty) {
  test::TempStartFolder folder;
  ScriptFrame f;
  capillaryMenu(f, 2);
  storageMenu(f, 2);
  f.type("g1");
  capillaryKind(f, 1);
  Block b(f);
  EXPECT_EQ(b.ascap(), 0);
  EXPECT_EQ(b.IASCAP, 0);
  EXPECT_FALSE(b.rt.units.isOpen(kCapillaryUnit));
  ASSERT_TRUE(folder.exists("g1_ASC.txt"));
  EXPECT_EQ(folder.read("g1_ASC.txt"), "");
}

TEST(ASCAP, WayBackTurnsCapillaryRiseOff) {
  test::TempStartFolder folder;
  folder.write("g_ASC.txt", "0\n1.5\n");
  ScriptFrame f;
  capillaryMenu(f, 4);  // "Opção 4: Volta ao menu anterior", the fourth line when the previous is offered
  Block b(f);
  ASSERT_EQ(b.rt.units.open(kCapillaryUnit, "g_ASC.txt", FileStatus::Old), IoStatus::Ok);
  b.IASCAP = 1;
  b.IPAASC = 1;
  EXPECT_EQ(b.ascap(), 1);
  EXPECT_EQ(b.IASCAP, 0);
  EXPECT_FALSE(b.rt.units.isOpen(kCapillaryUnit));
  EXPECT_TRUE(folder.exists("g_ASC.txt"));
}

TEST(ASCAP, StoredFileLeftOpenAndNewConstantValue) {
  test::TempStartFolder folder;
  folder.write("g_ASC.txt", "0\n1.5\n");
  {
    ScriptFrame f;
    capillaryMenu(f, 2);
    storageMenu(f, 1);
    f.clickText("<indicar nome>");
    f.type("g");
    Block b(f);
    b.IPAASC = 2;
    EXPECT_EQ(b.ascap(), 0);
    EXPECT_EQ(b.IASCAP, 1);
    EXPECT_EQ(b.IPAASC, 2);
    EXPECT_TRUE(b.rt.units.isOpen(kCapillaryUnit));
  }
  {
    // A blank reply at the stored-file prompt goes back to the storage menu.
    ScriptFrame f;
    capillaryMenu(f, 2);
    storageMenu(f, 1);
    f.clickText("<indicar nome>");
    f.type("");
    storageMenu(f, 4);
    capillaryMenu(f, 1);
    Block b(f);
    EXPECT_EQ(b.ascap(), 0);
    EXPECT_EQ(b.IASCAP, 0);
  }
}

TEST(ASCAP, StoredFileChosenFromTheList) {
  test::TempStartFolder folder;
  folder.write("g_ASC.txt", "0\n1.5\n");
  ScriptFrame f;
  capillaryMenu(f, 2);
  storageMenu(f, 1);
  f.click(3, 45);  // the last letter of "<escolher da lista>"
  f.expect("Ficheiros do tipo   *ASC.txt");
  f.clickText("<aqui>");
  f.type("g");
  Block b(f);
  EXPECT_EQ(b.ascap(), 0);
  EXPECT_EQ(b.IASCAP, 1);
  EXPECT_EQ(std::string(trimRight(b.CODASC)), "g");
}

namespace {

void timing(ScriptFrame& f, int k) { f.click(k == 0 ? 20 : 8 + 2 * k, 2); }
void depthRule(ScriptFrame& f, int k) { f.click(k == 0 ? 15 : 7 + 2 * k, 2); }  // after criteria 2 to 5
void calendarMenu(ScriptFrame& f, int k) { f.click(k == 0 ? 9 : 5 + 2 * (k - 1), 2); }

// A new type-2 scheme "limiar" up to its depth rule's confirmation, on the
// fixture's crop of four stage dates (three intervals) with a flat root zone.
void newThresholdScheme(ScriptFrame& f) {
  schemeMenu(f, 2);
  f.type("limiar");
  schemeType(f, 2);
  for (const char* r : {"100", "0"}) f.type(r);
  f.clickText("<SIM>");
}

std::vector<float> recordValues(const std::string& text) {
  std::vector<float> v;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    v.push_back(std::stof(text.substr(at, end - at)));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return v;
}

}  // namespace

TEST(BLMENU, NewThresholdSchemeWrittenWholeAfterItsDialogue) {
  test::TempStartFolder folder;
  ScriptFrame f;
  newThresholdScheme(f);
  timing(f, 4);
  for (const char* r : {"80", "70", "90"}) f.type(r);
  f.clickText("<SIM>");
  depthRule(f, 1);
  f.type("90");
  f.clickText("<SIM>");
  restrictionMenu(f, 1);
  capillaryMenu(f, 1);
  Block b(f, true);
  EXPECT_EQ(b.blmenu(), 0);
  EXPECT_EQ(f.pendingEvents(), 0u);
  EXPECT_EQ(b.scheme.MENUGR, 2);
  // Records 1 and 2, then the stage count, the criterion, three thresholds
  // as fractions of the limit, the rule and its fraction of RU.
  const std::vector<float> v = recordValues(folder.read("limiar_ESQ.txt"));
  const std::vector<float> block = {4, 4, 0.8f, 0.7f, 0.9f, 1, 0.9f};
  ASSERT_EQ(v.size(), 2u + block.size());  // the first value of each record
  EXPECT_EQ(v[0], 2);
  EXPECT_EQ(v[1], 1);  // 100 % of RU
  for (std::size_t i = 0; i < block.size(); ++i) EXPECT_NEAR(v[2 + i], block[i], 1e-6) << i;
  EXPECT_FLOAT_EQ(b.thresholds.PEROP(3), 0.9f);
  EXPECT_FLOAT_EQ(b.thresholds.DOTPER, 0.9f);
}

TEST(BLMENU, AbandonedThresholdDialogueLeavesTheOldFileAsItWas) {
  const std::string old = "5\n0.5 0.5 365\n";
  // After the new scheme's soil water: each way back out of the dialogue,
  // then the type menu's way back, "0" at the code and the menu's way back.
  const std::vector<std::pair<const char*, std::function<void(ScriptFrame&)>>> waysOut = {
      {"the thresholds", [](ScriptFrame& f) { timing(f, 4); f.type("80"); f.type("0"); f.type("0"); timing(f, 0); }},
      {"the depth menu", [](ScriptFrame& f) {
         timing(f, 5);
         depthRule(f, 0);
         timing(f, 0);
       }},
      {"<NÃO> at the confirmation, then back", [](ScriptFrame& f) {
         timing(f, 5);
         depthRule(f, 1);
         f.type("90");
         f.clickText("<NÃO>");
         depthRule(f, 0);
         timing(f, 0);
       }},
  };
  for (const auto& [name, wayOut] : waysOut) {
    SCOPED_TRACE(name);
    test::TempStartFolder folder;
    folder.write("limiar_ESQ.txt", old);
    ScriptFrame f;
    schemeMenu(f, 2);
    f.type("limiar");
    f.clickText("<SIM>");  // write over it
    schemeType(f, 2);
    for (const char* r : {"100", "0"}) f.type(r);
    f.clickText("<SIM>");
    wayOut(f);
    schemeType(f, 0);
    f.type("0");
    schemeMenu(f, 4);
    Block b(f, true);
    EXPECT_EQ(b.blmenu(), 1);
    EXPECT_EQ(f.pendingEvents(), 0u);
    EXPECT_EQ(folder.read("limiar_ESQ.txt"), old);
    EXPECT_FALSE(b.rt.units.isOpen(kSchemeUnit));
  }
}

TEST(BLMENU, CalendarConfirmedAgainAfterTheCapillaryStepIsTheFileRead) {
  test::TempStartFolder folder;
  ScriptFrame f;
  schemeMenu(f, 2);
  f.type("cal3");
  schemeType(f, 3);
  f.type("100");  // type 3 asks no days
  f.clickText("<SIM>");
  calendarMenu(f, 2);
  calendarMenu(f, 2);
  for (const char* r : {"1", "20/4", "30"}) f.type(r);
  f.clickText("<SIM>");
  capillaryMenu(f, 3);  // the way back: the calendar dialogue again
  calendarMenu(f, 2);
  calendarMenu(f, 2);
  for (const char* r : {"2", "1/5", "40", "1/6", "50"}) f.type(r);
  f.clickText("<SIM>");
  capillaryMenu(f, 1);
  Block b(f, true);
  EXPECT_EQ(b.blmenu(), 0);
  EXPECT_EQ(f.pendingEvents(), 0u);
  ASSERT_EQ(b.rt.units.open(kSchemeUnit, "cal3_ESQ.txt", FileStatus::Old), IoStatus::Ok);
  SCHEME_HEADER h;
  int32_t IERR = -1;
  readSchemeHeader(b.rt, kSchemeUnit, h, "cal3", IERR);
  ASSERT_EQ(IERR, 0);
  EXPECT_EQ(h.MENUGR, 3);
  IRRIGATION_CALENDAR read;
  LEPRO(b.rt, kSchemeUnit, b.cal, read, IERR, h.MENUGR);
  ASSERT_EQ(IERR, 0);
  ASSERT_EQ(read.NREGPR, 2);
  EXPECT_EQ(read.NDREGA(1), 121);  // 1 May: 120 + 1
  EXPECT_EQ(read.NDREGA(2), 152);  // 1 June
  EXPECT_FLOAT_EQ(read.VOLUME(1), 40);
  EXPECT_FLOAT_EQ(read.VOLUME(2), 50);
  EXPECT_EQ(b.calendar.NREGPR, 2);
  EXPECT_EQ(b.calendar.NDREGA(3), 0);
}

TEST(BLMENU, GivenCalendarForThisRunOnlyWritesNoFile) {
  test::TempStartFolder folder;
  ScriptFrame f;
  schemeMenu(f, 3);
  schemeType(f, 3);
  f.type("100");
  f.clickText("<SIM>");
  calendarMenu(f, 2);
  calendarMenu(f, 2);
  for (const char* r : {"3", "20/4", "30", "10/5", "35", "30/6", "40"}) f.type(r);
  f.clickText("<SIM>");
  capillaryMenu(f, 1);
  Block b(f, true);
  EXPECT_EQ(b.blmenu(), 0);
  EXPECT_EQ(f.pendingEvents(), 0u);
  EXPECT_EQ(b.scheme.MENUGR, 3);
  EXPECT_EQ(b.calendar.NREGPR, 3);
  EXPECT_EQ(b.calendar.NDREGA(3), 181);  // 30 June: 151 + 30
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  MOSPRO(b.rt, b.calendar, 0, 0);
  EXPECT_TRUE(f.showsText(kScreenWindow, "      3ª rega --> dia 30/ 6 ------>   40.0 mm"));
}

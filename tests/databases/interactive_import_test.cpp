// One database converted by its kind, picked in the chooser, and the lists of
// converted databases shown; the real-time kinds, which have no converter
// here, named and left.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/file_chooser.h"
#include "database_fixture.h"
#include "databases/auto_actualiza.h"
#include "databases/database_selection.h"
#include "databases/interactive_import.h"

using namespace zorval;
using zorval::test::DatabaseFolder;

namespace {

class InteractiveImport : public DatabaseFolder {
 protected:
  // The chooser of one database: its name on the first list row, then
  // confirmed on the prompt row (three rows under a one-row list).
  void pickFirst() {
    // The dump comes before the clicks, so the chooser is kept as one more screen in pauseScreens,
    // ahead of those of later pauses.
    frame_.dumpHere();
    frame_.click(4, 1);
    frame_.click(7, 30);
  }
  // Reads numbers parted by blanks until the first word that is not one, so a line can be compared
  // by its values and not by its column widths.
  static std::vector<float> numbers(const std::string& line) {
    std::istringstream in(line);
    std::vector<float> v;
    for (float x; in >> x;) v.push_back(x);
    return v;
  }
};

TEST_F(InteractiveImport, EachKindConvertsThePickedDatabase) {
  // The crop record runs over eight lines, and those after the first leave the first cell empty.
  // The row p mixes a decimal comma with decimal points.
  putDatabase("culturas_BAS.txt", "BASE DE DADOS DE CULTURAS",
              {"milho\tData de sementeira\t15\t4", "\tFases\tA\tB\tC\tD", "\tDias\t0\t30\t70\t120",
               "\tp\t0,5\t0.55\t0.6\t0.6", "\tProf\t0.2\t0.5\t1.0\t1.0", "\tDias kc\t0\t30\t70\t100\t130",
               "\tKc\t0.3\t0.3\t1.2\t1.2\t0.5", "\tKy\t1.25"});
  putDatabase("solos_BAS.txt", "BASE DE DADOS DE SOLOS", {"argiloso", "1\t0.6\t140"});
  putDatabase("esquemas_BAS.txt", "BASE DE DADOS DE ESQ. DE REGA", {"pleno\t\t1", "Io\t0.8\t0.7", "NodFim\t10"});

  const struct {
    int32_t kind;
    const char* database;
    const char* prompt;
    const char* made;  // the file the closing list names
  } cases[] = {{kDatabaseCrops, "culturas", "Base dados culturas==>", "milho_CUL.txt"},
               {kDatabaseSoils, "solos", "Base dados de solos =>", "argiloso_SOL.txt"},
               {kDatabaseSchemes, "esquemas", "Base dados esquemas=>", "pleno_ESQ.txt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // The screens of earlier cases stay in the stream, so each case looks only at those added
    // after this count.
    const std::size_t before = pauseScreens().size();
    pickFirst();
    answerPauses(1);  // the files made from it
    // Any value other than a result would do here: the check below wants it back unchanged after a
    // conversion that goes well.
    int32_t status = 3;
    BASEDADOS(rt_, c.kind, status);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    EXPECT_EQ(status, 3);
    const std::vector<std::string> screens = pauseScreens();
    // One screen comes from pickFirst and one from answerPauses, in the order they were scripted:
    // the chooser, then the list of files made.
    ASSERT_EQ(screens.size(), before + 2);
    const std::string& chooser = screens[before];
    EXPECT_TRUE(holds(chooser, "Ficheiro com a base de dados existentes na pasta corrente"));
    EXPECT_TRUE(holds(chooser, c.prompt));
    EXPECT_TRUE(holds(chooser, c.database));
    EXPECT_TRUE(holds(screens[before + 1], "Ficheiros criados a partir da base de dados"));
    EXPECT_TRUE(holds(screens[before + 1], c.made)) << screens[before + 1];
    EXPECT_FALSE(rt_.units.isOpen(kDatabaseListUnit));
    EXPECT_FALSE(rt_.units.isOpen(kDatabaseUnit));
  }

  // Crop kind 1, four stages A to D, sown on 15 April.
  const std::vector<std::string> crop = fileLines("milho_CUL.txt");
  ASSERT_GE(crop.size(), 2u);
  EXPECT_EQ(crop[0], "    1    4    A    B    C    D");
  EXPECT_EQ(crop[1], "15/ 4");
  // One layer of 0.6 m holding 140 mm/m.
  const std::vector<std::string> soil = fileLines("argiloso_SOL.txt");
  ASSERT_EQ(soil.size(), 3u);
  // Compared as numbers, so the spacing of the soil file is left open; the middle line of the
  // three is not checked.
  EXPECT_EQ(numbers(soil[0]), std::vector<float>{1});
  EXPECT_EQ(numbers(soil[2]), (std::vector<float>{0, 0.6F, 140}));
  // The older scheme converter: type 1, then 0.8 and 0.7 (F5.1) and 10 days (3X,I3).
  EXPECT_EQ(fileLines("pleno_ESQ.txt"), (std::vector<std::string>{" 1", "  0.8  0.7    10"}));
}

// A sowing table beside the crop database gives each region its crop file,
// sown on the region's date; no list of made files follows.
TEST_F(InteractiveImport, CropDatabaseWithItsSowingTable) {
  putDatabase("culturas_BAS.txt", "BASE DE DADOS DE CULTURAS",
              {"milho\tData de sementeira\t15\t4", "\tFases\tA\tB\tC\tD", "\tDias\t0\t30\t70\t120",
               "\tp\t0,5\t0.55\t0.6\t0.6", "\tProf\t0.2\t0.5\t1.0\t1.0", "\tDias kc\t0\t30\t70\t100\t130",
               "\tKc\t0.3\t0.3\t1.2\t1.2\t0.5", "\tKy\t1.25"});
  // The first row names the regions and the crop's row gives a day and a month for each, in the
  // same order: 15 and 4 for norte, 1 and 5 for sul. The table's name is the database's code
  // followed by _data_sem.txt.
  put("culturas_data_sem.txt", "norte\tsul\t\r\nmilho\t15\t4\t1\t5\r\n");
  // The region folders, each with its culturas folder, are made beforehand, as the crop files are
  // expected inside them.
  for (const char* region : {"norte", "sul"}) std::filesystem::create_directories(dir_ / region / "culturas");
  pickFirst();
  int32_t status = 0;
  BASEDADOS(rt_, kDatabaseCrops, status);
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  EXPECT_EQ(pauseScreens().size(), 1u);  // the chooser only
  // The second line of a crop file holds the sowing date, day and month two wide: 15 April for
  // norte, 1 May for sul. The date in the database itself is also 15 April, so it is sul that
  // proves the table is used.
  EXPECT_EQ(fileLines("norte/culturas/milho_CUL.txt").at(1), "15/ 4");
  EXPECT_EQ(fileLines("sul/culturas/milho_CUL.txt").at(1), " 1/ 5");
  // With a sowing table the crop file goes to the regions and not to the current folder as well.
  EXPECT_FALSE(exists("milho_CUL.txt"));
  EXPECT_FALSE(rt_.units.isOpen(kDatabaseListUnit));
}

TEST_F(InteractiveImport, ListOfTheKindOnlyAndTheWayBack) {
  putDatabase("a_BAS.txt", "BASE DE DADOS DE SOLOS", {"argiloso", "1\t0.6\t140"});
  // A crop database whose name falls between the two soil ones: if the kind were ignored, b would
  // stand between a and c on the list row.
  putDatabase("b_BAS.txt", "BASE DE DADOS DE CULTURAS", {});
  putDatabase("c_BAS.txt", "BASE DE DADOS DE SOLOS", {"franco", "1\t0.5\t120"});
  frame_.dumpHere();
  frame_.click(1, 68);  // the second <aqui>: back
  // Going back must leave the status as it came in, here 4, and convert neither of the two
  // databases.
  int32_t status = 4;
  BASEDADOS(rt_, kDatabaseSoils, status);
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  EXPECT_EQ(status, 4);
  const std::vector<std::string> screens = pauseScreens();
  ASSERT_EQ(screens.size(), 1u);
  // The two soil databases on the first list row, two columns apart.
  EXPECT_TRUE(holds(screens[0], "\na c"));
  EXPECT_FALSE(exists("argiloso_SOL.txt"));
  EXPECT_FALSE(exists("franco_SOL.txt"));
  EXPECT_FALSE(rt_.units.isOpen(kDatabaseListUnit));
}

TEST_F(InteractiveImport, NoDatabaseOfTheKindAndKindsWithoutConverter) {
  putDatabase("solos_BAS.txt", "BASE DE DADOS DE SOLOS", {"argiloso", "1\t0.6\t140"});
  // Databases of both kinds without a converter are present, so their message comes from the
  // missing converter and not from an empty list.
  putDatabase("regas_BAS.txt", "BASE DE DADOS DAS REGAS", {"grupo\t\t5"});
  putDatabase("parcelas_BAS.txt", "BASE DE DADOS DAS PARCELAS", {"P1\t2026"});
  // The status goes in as 7. It comes out as 0 when no database of the kind is found, kind 9
  // included, and stays 7 when the kind has no converter.
  const struct {
    int32_t kind;
    int32_t statusAfter;
    const char* line1;
    const char* line2;
  } cases[] = {
      {kDatabaseCrops, 0, "Não foi encontrado nenhum ficheiro com a base de dados solicitada", ""},
      {9, 0, "Não foi encontrado nenhum ficheiro com a base de dados solicitada", ""},
      {kDatabaseIrrigations, 7, "ERRO! Não existe conversão para a base de dados do tipo:", "BASE DE DADOS DAS REGAS"},
      {kDatabasePlots, 7, "ERRO! Não existe conversão para a base de dados do tipo:", "BASE DE DADOS DAS PARCELAS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::size_t before = pauseScreens().size();
    answerPauses(1);
    int32_t status = 7;
    BASEDADOS(rt_, c.kind, status);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    EXPECT_EQ(status, c.statusAfter);
    const std::vector<std::string> screens = pauseScreens();
    ASSERT_EQ(screens.size(), before + 1);
    EXPECT_TRUE(holds(screens[before], c.line1));
    EXPECT_TRUE(holds(screens[before], c.line2));
  }
  // The three databases are still the only files, so none of the four calls left a list or a
  // converted file behind.
  EXPECT_EQ(folderNames(), (std::vector<std::string>{"parcelas_BAS.txt", "regas_BAS.txt", "solos_BAS.txt"}));
}

TEST_F(InteractiveImport, DatabaseListsShownUnderTheirKind) {
  // Indices start at 1. Three names are filled in but a count of 2 is passed below, so the third
  // shows whether the count is respected.
  FArray<std::string, kMaxListedDatabases> names;
  names(1) = "culturas_norte";
  names(2) = "culturas_sul";
  names(3) = "fora_da_conta";
  const struct {
    int32_t kind;
    const char* title;
  } cases[] = {{kDatabaseCrops, "Bases de dados culturai"},  // cut to 23 characters
               {kDatabaseSoils, "Bases de dados de solos"},
               {kDatabaseIrrigations, "Bases de dados de regas"},
               {kDatabasePlots, "Bases de parcelas"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::size_t before = pauseScreens().size();
    answerPauses(1);
    MOSTRA_BASES(rt_, c.kind, 2, names);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    const std::vector<std::string> screens = pauseScreens();
    ASSERT_EQ(screens.size(), before + 1);
    EXPECT_TRUE(holds(screens[before], c.title));
    // The cut title is also the beginning of the uncut one, so the check above would pass for
    // both; this one proves the cut. The titles for soils and irrigations are exactly 23
    // characters long and fit whole.
    EXPECT_FALSE(holds(screens[before], "culturais"));
    EXPECT_TRUE(holds(screens[before], "culturas_norte"));
    EXPECT_TRUE(holds(screens[before], "culturas_sul"));
    EXPECT_FALSE(holds(screens[before], "fora_da_conta"));
    EXPECT_FALSE(rt_.units.isOpen(kDatabaseListUnit));
  }
}

// The automatic import knows no real-time kind: a plot base is a title in
// error, and the import goes on with the next database.
TEST_F(InteractiveImport, AutomaticImportNamesAPlotBaseAndGoesOn) {
  // By name the plot base comes before the soil base, which leaves the import a good database to
  // go on to after the error.
  putDatabase("a_parcelas_BAS.txt", "BASE DE DADOS DAS PARCELAS", {"P1\t2026", "Descricao\tmilho de regadio"});
  putDatabase("b_solos_BAS.txt", "BASE DE DADOS DE SOLOS", {"argiloso", "1\t0.6\t140"});
  // A single answer is scripted: the plot base may pause once, and the soil base must convert
  // without a screen.
  answerPauses(1);
  DATABASE_FILE_LISTS lists;
  AUTO_ACTUALIZA(rt_, lists);
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  const std::vector<std::string> screens = pauseScreens();
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_TRUE(holds(screens[0], "\n\n ERRO na base de dados:\na_parcelas_BAS.txt\n"
                                " Na 1ª linha o tipo de dados indicado não existe\n"));
  // The refused base adds nothing to the plot list, while the soil base is counted and its file
  // made.
  EXPECT_EQ(lists.NF_PAR, 0);
  EXPECT_EQ(lists.NF_SOL, 1);
  EXPECT_TRUE(exists("argiloso_SOL.txt"));
  EXPECT_FALSE(exists("P1_ENS.txt"));
}

}  // namespace

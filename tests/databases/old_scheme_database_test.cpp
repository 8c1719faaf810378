/*
 * Converts databases in the older scheme layout, where each scheme is a record of three lines, one
 * below the other. The helper writes the database, runs the converter and returns how many schemes
 * it counted; the tests then look at the files made and the screens kept. A faulty record is shown
 * and passed over, while a record cut short or an empty line ends the work without a screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/units.h"
#include "database_fixture.h"
#include "databases/old_scheme_database.h"
#include "irrigation/scheme_file.h"

using namespace zorval;
using zorval::test::DatabaseFolder;

namespace {

class OldSchemeDatabase : public DatabaseFolder {
 protected:
  // The status must be 0 and the list of made files empty even when records are refused, so only
  // the returned count and the screens tell the outcomes apart. Answers to expected pauses must be
  // scripted before the call.
  int32_t convert(std::initializer_list<std::string> lines) {
    putDatabase("esquemas_BAS.txt", "BASE DE DADOS DE ESQ. DE REGA", lines);
    MADE_FILES made;
    int32_t NESQ = -1, status = 0;
    LEBASESQUEMAS(rt_, NESQ, "esquemas_BAS.txt", made, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(made.names.empty());
    EXPECT_FALSE(rt_.units.isOpen(kDatabaseUnit));
    return NESQ;
  }
};

TEST_F(OldSchemeDatabase, RecordBecomesSchemeFileReadBackByTheSchemeReader) {
  EXPECT_EQ(convert({"velho\t\t3", "Io\t0.8\t0.6", "NodFim\t10"}), 1);
  // Records 1 and 2 only, a type-3 scheme included.
  EXPECT_EQ(fileLines("velho_ESQ.txt"), (std::vector<std::string>{" 3", "  0.8  0.6    10"}));
  EXPECT_TRUE(pauseScreens().empty());

  ASSERT_EQ(rt_.units.open(kSchemeUnit, "velho_ESQ.txt", FileStatus::Old), IoStatus::Ok);
  SCHEME_HEADER header;
  int32_t IERR = -1;
  readSchemeHeader(rt_, kSchemeUnit, header, "velho", IERR);
  ASSERT_EQ(IERR, 0);
  EXPECT_EQ(header.MENUGR, 3);
  EXPECT_FLOAT_EQ(header.PERSEM, 0.8f);
  EXPECT_FLOAT_EQ(header.HUMINI, 0.6f);
  EXPECT_EQ(header.NATEFI, 10);
  // The file holds no local coefficient, and the reader then gives 1.
  EXPECT_FLOAT_EQ(header.RKLOC, 1.0f);
  rt_.units.close(kSchemeUnit);
}

TEST_F(OldSchemeDatabase, FaultyRecordsAreShownAndTheNextConverted) {
  // Each faulty record is shown with its pause; the values of the others are
  // written as the database gives them, the days by their whole part.
  answerPauses(5);
  // Five records fail, one answer each: type 2, a name with a path, a text Io, an Ioo of -1 and a
  // NodFim of 400. Only bom is counted. Its 80 and 70 are not turned into fractions, and 12.7 days
  // become 12.
  EXPECT_EQ(convert({"dois\t\t2", "Io\t0.8\t0.6", "NodFim\t10",        //
                     "../y\t\t1", "Io\t0.8\t0.6", "NodFim\t10",        //
                     "letra\t\t5", "Io\tx\t0.6", "NodFim\t10",         //
                     "menos\t\t5", "Io\t0.5\t-1", "NodFim\t10",        //
                     "longo\t\t6", "Io\t0.5\t0.5", "NodFim\t400",      //
                     "bom\tTipo\t1", "Io\t80\t70", "NodFim\t12.7"}),
            1);
  const std::vector<std::string> screens = pauseScreens();
  ASSERT_EQ(screens.size(), 5u);
  const std::string head = " ERRO !!!! No ficheiro de base de dados dos esquemas de rega:\n esquemas_BAS.txt";
  const std::vector<std::pair<std::string, std::string>> shown = {
      {"só são válidos códigos 1, 3, 5 e 6.", "dois"},
      {"O código não pode conter", "../y"},
      {"reserva inicial de água no solo (Io) no esquema", "letra"},
      {"reserva inicial de água no solo (Ioo) no esquema", "menos"},
      {"antes da colheita (NodFim), no equema", "longo"},
  };
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // The screen for a name with a path has another heading, so the usual one is not looked for
    // there.
    if (i != 1) {
      EXPECT_TRUE(holds(screens[i], head)) << screens[i];
    }
    EXPECT_TRUE(holds(screens[i], shown[i].first)) << screens[i];
    EXPECT_TRUE(holds(screens[i], "\n " + shown[i].second)) << screens[i];
  }
  EXPECT_EQ(fileLines("bom_ESQ.txt"), (std::vector<std::string>{" 1", " 80.0 70.0    12"}));
  for (const char* name : {"dois", "letra", "menos", "longo"}) EXPECT_FALSE(exists(std::string(name) + "_ESQ.txt"));
  // Joined to the current folder, the name ../y would have made its file one folder up.
  EXPECT_FALSE(std::filesystem::exists(dir_.parent_path() / "y_ESQ.txt"));
}

TEST_F(OldSchemeDatabase, RecordCutShortEndsTheConversion) {
  // curto lacks its NodFim line, so it is neither counted nor written, but bom before it stays
  // converted.
  EXPECT_EQ(convert({"bom\t\t5", "Io\t0.5\t0.5", "NodFim\t0", "curto\t\t1", "Io\t0.5\t0.5"}), 1);
  EXPECT_EQ(fileLines("bom_ESQ.txt"), (std::vector<std::string>{" 5", "  0.5  0.5     0"}));
  EXPECT_FALSE(exists("curto_ESQ.txt"));
  // An empty line ends the records as well.
  EXPECT_EQ(convert({"", "bom\t\t5", "Io\t0.5\t0.5", "NodFim\t0"}), 0);
  EXPECT_TRUE(pauseScreens().empty());
}

}  // namespace

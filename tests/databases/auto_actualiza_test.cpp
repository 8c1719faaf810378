/*
 * Fills a folder with "BAS.txt" databases, runs AUTO_ACTUALIZA over it and checks what comes of
 * each one. The first line of a database decides which converters get it; its code goes into
 * lists_, and crop and soil databases become "_CUL.txt" and "_SOL.txt" files. Converters wrapped
 * by noting() record their calls in calls_, so the order can be compared too. Each error screen
 * waits for a reply, so a test queues its answers before the import and reads the screens after
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database_fixture.h"
#include "databases/auto_actualiza.h"

using namespace zorval;
using zorval::test::DatabaseFolder;

namespace {

// One crop, milho, with fields separated by tabs. Only its first line has a name in the first
// field; the others leave it empty. The p values mix a decimal comma with decimal points.
const std::vector<std::string> kCrop = {
    "milho\tData de sementeira\t15\t4", "\tFases\tA\tB\tC\tD", "\tDias\t0\t30\t70\t120",
    "\tp\t0,5\t0.55\t0.6\t0.6",         "\tProf\t0.2\t0.5\t1.0\t1.0", "\tDias kc\t0\t30\t70\t100\t130",
    "\tKc\t0.3\t0.3\t1.2\t1.2\t0.5",    "\tKy\t1.25"};

class Import : public DatabaseFolder {
 protected:
  // The title is a parameter because it alone decides the kind: the same crop records can be sent
  // to different converters. Lines end in CR LF.
  void putCropDatabase(const std::string& name, const std::string& title) {
    std::string text = title + "\r\n";
    for (const std::string& line : kCrop) text += line + "\r\n";
    put(name, text);
  }
  // Converters that note what they were called for, in order.
  DATABASE_CONVERTERS noting() {
    // The lambdas hold this, so the returned set must not be used after the fixture is gone.
    DATABASE_CONVERTERS c = defaultConverters();
    auto note = [this](const char* kind, DATABASE_CONVERTER real) {
      return [this, kind, real](Runtime& rt, const std::string& name, MADE_FILES& made, int32_t& status) {
        calls_.push_back(std::string(kind) + " " + std::string(trimmed(name)));
        // With no real converter the call is only noted, and made and status stay as they were
        // passed.
        if (real) real(rt, name, made, status);
      };
    };
    c.crops = note("crops", c.crops);
    c.soils = note("soils", c.soils);
    // An empty entry would never be called; wrapping nullptr makes it a callable one, so calls for
    // schemes and commands are seen without converting anything.
    c.schemes = note("schemes", nullptr);
    c.commands = note("commands", nullptr);
    return c;
  }
  // Names arrive padded with blanks. For a text of blanks alone, npos + 1 wraps to 0 and the
  // result is empty.
  static std::string trimmed(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }
  // Reads the first n entries only, counting from 1 as the lists do.
  static std::vector<std::string> listed(int32_t n, const FArray<std::string, kMaxListedDatabases>& list) {
    std::vector<std::string> codes;
    for (int32_t i = 1; i <= n; ++i) codes.push_back(trimmed(list(i)));
    return codes;
  }
  std::vector<std::string> calls_;
  DATABASE_FILE_LISTS lists_;
};

// Lower case titles count as well, and "CF" names two kinds, so that database goes to the crops
// and then to the commands. A kind letter that stands for nothing, a title cut short, an empty
// file and an unrelated text all get the same message.
TEST_F(Import, EachDatabaseGoesToTheConverterOfItsKindLetter) {
  putCropDatabase("a_culturas_BAS.txt", "BASE DE DADOS DE CULTURAS");
  putCropDatabase("b_minusculas_BAS.txt", "base de dados de culturas");
  putCropDatabase("c_e_comandos_BAS.txt", "BASE DE DADOS DE CF");
  putDatabase("d_solos_BAS.txt", "BASE DE DADOS DE SOLOS", {"argiloso", "1\t0.6\t140"});
  putDatabase("e_esquemas_BAS.txt", "BASE DE DADOS DE ESQ. DE REGA", {});
  putDatabase("f_regas_BAS.txt", "BASE DE DADOS DAS REGAS", {});
  putDatabase("g_curto_BAS.txt", "BASE DE DADOS", {});
  put("h_vazio_BAS.txt", "");
  putDatabase("lixo_BAS.txt", "Lista de precos 2026", {});
  // One answer for each of the four databases with a bad first line.
  answerPauses(4);
  // A count left from before, which the import has to bring back to 0.
  lists_.NF_REG = 5;
  AUTO_ACTUALIZA(rt_, lists_, noting());
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  const std::vector<std::string> calls = {
      "crops a_culturas_BAS.txt", "crops b_minusculas_BAS.txt", "crops c_e_comandos_BAS.txt",
      "commands c_e_comandos_BAS.txt", "soils d_solos_BAS.txt", "schemes e_esquemas_BAS.txt"};
  // Databases are taken in name order, and each is finished before the next begins.
  EXPECT_EQ(calls_, calls);
  EXPECT_EQ(listed(lists_.NF_CUL, lists_.NOME_FIC_CUL),
            (std::vector<std::string>{"a_culturas", "b_minusculas", "c_e_comandos"}));
  EXPECT_EQ(listed(lists_.NF_SOL, lists_.NOME_FIC_SOL), std::vector<std::string>{"d_solos"});
  EXPECT_EQ(lists_.NF_REG, 0);
  EXPECT_EQ(lists_.NF_PAR, 0);
  EXPECT_TRUE(exists("milho_CUL.txt"));
  EXPECT_TRUE(exists("argiloso_SOL.txt"));
  const std::vector<std::string> screens = pauseScreens();
  ASSERT_EQ(screens.size(), 4u);
  const char* bad[] = {"f_regas_BAS.txt", "g_curto_BAS.txt", "h_vazio_BAS.txt", "lixo_BAS.txt"};
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_TRUE(holds(screens[i], std::string("\n\n ERRO na base de dados:\n") + bad[i] +
                                      "\n Na 1ª linha o tipo de dados indicado não existe\n"))
        << screens[i];
}

// A name ending in "BAS.txt" without the "_" is looked for under the name
// less its last 8 characters + "_BAS.txt".
TEST_F(Import, NameWithoutTheUnderscoreIsLookedForOneCharacterShorter) {
  // "culturasBAS.txt" has 15 characters; less 8 it leaves "cultura", so cultura_BAS.txt is looked
  // for, does not exist and is reported. "solosxBAS.txt" leaves "solos", so solos_BAS.txt is
  // converted and listed a second time, and the bad title inside solosxBAS.txt is never read.
  putCropDatabase("culturasBAS.txt", "BASE DE DADOS DE CULTURAS");
  putDatabase("solos_BAS.txt", "BASE DE DADOS DE SOLOS", {"argiloso", "1\t0.6\t140"});
  putDatabase("solosxBAS.txt", "Lista de precos 2026", {});
  answerPauses(1);
  AUTO_ACTUALIZA(rt_, lists_, noting());
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  EXPECT_EQ(calls_, (std::vector<std::string>{"soils solos_BAS.txt", "soils solos_BAS.txt"}));
  EXPECT_EQ(listed(lists_.NF_SOL, lists_.NOME_FIC_SOL), (std::vector<std::string>{"solos", "solos"}));
  EXPECT_EQ(lists_.NF_CUL, 0);
  EXPECT_FALSE(exists("milho_CUL.txt"));
  const std::vector<std::string> screens = pauseScreens();
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_TRUE(holds(screens[0], "\n\n ERRO na base de dados:\ncultura_BAS.txt\n")) << screens[0];
}

// Known kinds with no converter are passed over silently, unlike an unknown kind, which stops at a
// message. The databases are not listed either.
TEST_F(Import, KindWithoutItsConverterIsLeftWithoutMessage) {
  putDatabase("esquemas_BAS.txt", "BASE DE DADOS DE ESQ. DE REGA", {"pleno\t1"});
  putDatabase("comandos_BAS.txt", "BASE DE DADOS DAS FICHAS", {"exemplo\tmilho"});
  AUTO_ACTUALIZA(rt_, lists_, DATABASE_CONVERTERS{});
  EXPECT_TRUE(pauseScreens().empty());
  EXPECT_EQ(lists_.NF_CUL + lists_.NF_SOL, 0);
  EXPECT_EQ(folderNames(), (std::vector<std::string>{"comandos_BAS.txt", "esquemas_BAS.txt"}));
}

// The counts are cleared even when there is nothing to import, so old entries do not stay listed.
TEST_F(Import, FolderWithoutDatabasesChangesNothing) {
  put("milho_CUL.txt", "qualquer coisa");
  lists_.NF_CUL = 3;
  lists_.NF_SOL = 2;
  AUTO_ACTUALIZA(rt_, lists_);
  EXPECT_EQ(lists_.NF_CUL + lists_.NF_SOL + lists_.NF_REG + lists_.NF_PAR, 0);
  EXPECT_EQ(folderNames(), std::vector<std::string>{"milho_CUL.txt"});
  EXPECT_EQ(fileText("milho_CUL.txt"), "qualquer coisa");
}

TEST_F(Import, SecondImportWritesTheSameBytes) {
  putCropDatabase("culturas_BAS.txt", "BASE DE DADOS DE CULTURAS");
  putDatabase("solos_BAS.txt", "BASE DE DADOS DE SOLOS",
              {"barro", "2\t0,3\t\t32\t18\t1,42", "0,8\t\t30\t17\t1,5"});
  AUTO_ACTUALIZA(rt_, lists_);
  const std::string crop = fileText("milho_CUL.txt"), soil = fileText("barro_SOL.txt");
  // Two empty texts would also compare equal, so both files must hold something before the second
  // import.
  ASSERT_FALSE(crop.empty());
  ASSERT_FALSE(soil.empty());
  AUTO_ACTUALIZA(rt_, lists_);
  EXPECT_EQ(fileText("milho_CUL.txt"), crop);
  EXPECT_EQ(fileText("barro_SOL.txt"), soil);
  // Still 1 after two imports: the lists start again each time instead of growing.
  EXPECT_EQ(lists_.NF_CUL, 1);
  EXPECT_EQ(lists_.NF_SOL, 1);
  // The exact list of names also shows that no ".novo" file is left behind.
  EXPECT_EQ(folderNames(),
            (std::vector<std::string>{"barro_SOL.txt", "culturas_BAS.txt", "milho_CUL.txt", "solos_BAS.txt"}));
}

// Files are first written under their name plus ".novo", so a folder of that name makes the
// writing fail. The first failure ends the work on that database: franco comes after argiloso and
// is not written, though nothing blocks it.
TEST_F(Import, FilesThatCannotBeWrittenShownOncePerDatabase) {
  putCropDatabase("culturas_BAS.txt", "BASE DE DADOS DE CULTURAS");
  putDatabase("solos_BAS.txt", "BASE DE DADOS DE SOLOS", {"argiloso", "1\t0.6\t140", "franco", "1\t0.6\t140"});
  // Folders in the way of the files being written.
  std::filesystem::create_directory(dir_ / "milho_CUL.txt.novo");
  std::filesystem::create_directory(dir_ / "argiloso_SOL.txt.novo");
  answerPauses(2);
  AUTO_ACTUALIZA(rt_, lists_);
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  const std::vector<std::string> screens = pauseScreens();
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_TRUE(holds(screens[0], " ERRO!!! Não foi possível criar o ficheiro:\n milho_CUL.txt\n"));
  EXPECT_TRUE(holds(screens[1], " ERRO!!! Não foi possível criar o ficheiro:\n argiloso_SOL.txt\n"));
  EXPECT_FALSE(exists("franco_SOL.txt"));
  // A database is listed by its kind, even when no file came out of it.
  EXPECT_EQ(lists_.NF_CUL, 1);
  EXPECT_EQ(lists_.NF_SOL, 1);
}

// 72 databases against room for 70: the last two are converted but not listed.
TEST_F(Import, ListsStopAtSeventyWhileEveryDatabaseIsConverted) {
  for (int i = 1; i <= 72; ++i) {
    char name[32];
    // Two digits keep name order equal to number order, so entry 70 is s70; unpadded, "s10" would
    // come before "s2".
    std::snprintf(name, sizeof name, "s%02d_BAS.txt", i);
    char soil[16];
    std::snprintf(soil, sizeof soil, "solo%02d", i);
    putDatabase(name, "BASE DE DADOS DE SOLOS", {soil, "1\t0.6\t140"});
  }
  AUTO_ACTUALIZA(rt_, lists_);
  EXPECT_EQ(lists_.NF_SOL, kMaxListedDatabases);
  EXPECT_EQ(trimmed(lists_.NOME_FIC_SOL(70)), "s70");
  EXPECT_TRUE(exists("solo72_SOL.txt"));
}

}  // namespace

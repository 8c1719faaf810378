/*
 * Checks which databases of a folder are listed for a kind. The tests write files ending in
 * _BAS.txt, ask for one kind at a time through a small helper, and compare the codes returned,
 * which are the file names without that ending. A status of 0 goes with a filled list, 1 with an
 * empty one, and the database unit must be closed afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "database_fixture.h"
#include "databases/database_files.h"
#include "databases/database_selection.h"

using namespace zorval;
using zorval::test::DatabaseFolder;

namespace {

class DatabaseSelection : public DatabaseFolder {
 protected:
  std::vector<std::string> select(int32_t kind, int32_t& status) {
    // A stale entry and a status of -1 go in, so a call that fails to empty the list or set the
    // status is noticed.
    std::vector<std::string> codes{"lixo"};
    status = -1;
    SELECCIONA_FICHEIROS_BASE(rt_, kind, codes, status);
    return codes;
  }
};

TEST_F(DatabaseSelection, KindIsTheWholeFirstCellOfTheTitle) {
  put("a_BAS.txt", "BASE DE DADOS DE SOLOS\tx\r\nargiloso\r\n");
  put("b_BAS.txt", "BASE DE DADOS DE SOLOS extra\r\n");
  put("c d_BAS.txt", "BASE DE DADOS DE SOLOS\r\n");
  // Blanks after the title, before its TAB, do not count.
  put("e_BAS.txt", "BASE DE DADOS DE ESQ. DE REGA   \t\r\n");
  put("f_BAS.txt", "BASE DE DADOS DAS PARCELAS\r\n");
  // No first line, or no file to read: left out.
  put("g_BAS.txt", "");
  std::filesystem::create_directories(dir_ / "h_BAS.txt");
  int32_t status = -1;
  EXPECT_EQ(select(kDatabaseSoils, status), (std::vector<std::string>{"a", "c d"}));
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(select(kDatabaseCrops, status).empty());
  EXPECT_EQ(status, 1);
  EXPECT_EQ(select(kDatabaseSchemes, status), (std::vector<std::string>{"e"}));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(select(kDatabasePlots, status), (std::vector<std::string>{"f"}));
  EXPECT_TRUE(select(6, status).empty());
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(rt_.units.isOpen(kDatabaseUnit));
}

TEST_F(DatabaseSelection, FolderWithoutDatabasesListsNothing) {
  // A converted crop file has no _BAS ending, so it is not listed.
  put("milho_CUL.txt", "    1    2    A    B\r\n");
  int32_t status = -1;
  EXPECT_TRUE(select(kDatabaseCrops, status).empty());
  EXPECT_EQ(status, 1);
}

}  // namespace

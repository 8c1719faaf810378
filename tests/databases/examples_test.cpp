#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "common/calendar.h"
#include "crop_soil/crop_soil_files.h"
#include "database_fixture.h"
#include "databases/auto_actualiza.h"

using namespace zorval;
using zorval::test::DatabaseFolder;

namespace {

namespace fs = std::filesystem;

class ExampleDatabases : public DatabaseFolder {};

// The example folder's databases convert without a single error screen, and
// make no file that the folder already holds: the import would otherwise
// write over an example at every start.
TEST_F(ExampleDatabases, ConvertWithoutErrorAndReadBack) {
  std::set<std::string> examples;
  for (const auto& e : fs::directory_iterator(ZORVAL_EXAMPLES)) {
    const std::string name = e.path().filename().string();
    examples.insert(name);
    if (name.ends_with("_BAS.txt")) fs::copy_file(e.path(), dir_ / name);
  }
  DATABASE_FILE_LISTS lists;
  AUTO_ACTUALIZA(rt_, lists, kImportThisSystem);
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  EXPECT_EQ(lists.NF_CUL, 1);
  EXPECT_EQ(lists.NF_SOL, 1);

  CALENDAR_TABLES cal;
  MUDREF(1, cal, 2001);
  int crops = 0, soils = 0;
  for (const std::string& name : folderNames()) {
    if (name.ends_with("_BAS.txt")) continue;
    EXPECT_EQ(examples.count(name), 0u) << name << " is an example file of its own";
    const bool crop = name.ends_with("_CUL.txt");
    const std::string code = name.substr(0, name.size() - 8);
    FILE_NAMES names;
    names(crop ? 1 : 2) = name;
    CROP_PARAMETERS cropRead;
    SOIL_PROFILE soilRead;
    int32_t IMUDA = 0, IERR = -1;
    LEFICS(rt_, {crop ? kReadCrop : kReadSoil, names, code, code, 0}, cal, cropRead, soilRead, IMUDA, IERR);
    EXPECT_EQ(IERR, 0) << name;
    (crop ? crops : soils) += 1;
  }
  EXPECT_EQ(crops, 3);
  EXPECT_EQ(soils, 3);
}

}  // namespace

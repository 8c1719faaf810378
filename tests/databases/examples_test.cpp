/*
 * Runs the automatic import over a copy of the example folder and reads back what it makes. The
 * text of each example is kept by name before the import; afterwards a name found in that map must
 * have the same text, and a new name goes to the reader its three-letter type calls for. The files
 * read are counted by type at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "common/calendar.h"
#include "common/file_names.h"
#include "common/text_field.h"
#include "crop_soil/crop_soil_files.h"
#include "database_fixture.h"
#include "databases/auto_actualiza.h"
#include "irrigation/scheme_file.h"
#include "shell/run_command_file.h"

using namespace zorval;
using zorval::test::DatabaseFolder;

namespace {

namespace fs = std::filesystem;

class ExampleDatabases : public DatabaseFolder {};

// The example folder's databases convert without a single error screen,
// leave every example file as it was (the import would otherwise write over
// an example at every start), and every file they make reads back.
TEST_F(ExampleDatabases, ConvertWithoutErrorAndReadBack) {
  std::map<std::string, std::string> examples;
  for (const auto& e : fs::directory_iterator(ZORVAL_EXAMPLES)) {
    const std::string name = e.path().filename().string();
    fs::copy_file(e.path(), dir_ / name);
    examples[name] = fileText(name);
  }
  DATABASE_FILE_LISTS lists;
  // No answer is scripted, so an error screen that pauses would run the script dry and fail the
  // test.
  AUTO_ACTUALIZA(rt_, lists);
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  EXPECT_EQ(lists.NF_CUL, 1);
  EXPECT_EQ(lists.NF_SOL, 1);

  CALENDAR_TABLES cal;
  MUDREF(1, cal, 2001);
  std::map<std::string, int> made;
  for (const std::string& name : folderNames()) {
    if (examples.count(name)) {
      EXPECT_EQ(fileText(name), examples[name]) << name << " is an example file of its own";
      continue;
    }
    // A made name ends in an underscore, three letters and .txt, eight characters in all:
    // milho_CUL.txt gives the code milho and the type CUL.
    const std::string code = name.substr(0, name.size() - 8);
    const std::string type = name.substr(name.size() - 7, 3);
    // A type without a branch below keeps -1 and so fails the check after the branches.
    int32_t IERR = -1;
    if (type == "CUL" || type == "SOL") {
      const bool crop = type == "CUL";
      FILE_NAMES names;
      // The reader finds the crop file's name in slot 1 and the soil file's in slot 2.
      names(crop ? 1 : 2) = name;
      CROP_PARAMETERS cropRead;
      SOIL_PROFILE soilRead;
      int32_t IMUDA = 0;
      LEFICS(rt_, {crop ? kReadCrop : kReadSoil, names, code, code, 0}, cal, cropRead, soilRead, IMUDA, IERR);
    } else if (type == "ESQ") {
      ASSERT_EQ(rt_.units.open(kSchemeUnit, name, FileStatus::Old), IoStatus::Ok);
      SCHEME_HEADER header;
      readSchemeHeader(rt_, kSchemeUnit, header, code, IERR);
      IRRIGATION_CALENDAR calendar;
      // Only a scheme of fixed dates is followed by a calendar, which must be read while the unit
      // still stands after the header.
      if (IERR == 0 && header.MENUGR == kSchemeFixedDates) {
        LEPRO(rt_, kSchemeUnit, cal, calendar, IERR, header.MENUGR);
        EXPECT_GT(calendar.NREGPR, 0) << name;
      }
      rt_.units.close(kSchemeUnit);
    } else if (type == "REG") {
      ASSERT_EQ(rt_.units.open(kCommandFileUnit, name, FileStatus::Old), IoStatus::Ok);
      FILE_CODE_SET codes;
      IERR = readCommandFile(rt_, codes) == CommandFileRead::Ok ? 0 : 1;
      rt_.units.close(kCommandFileUnit);
      // Every file the command names is in the folder after the import.
      for (const std::string& named : {LIMPAM(codes.CROPS(1), "CUL"), LIMPAM(codes.CODSOL, "SOL"),
                                       LIMPAM(codes.CODEVA, "ET0"), LIMPAM(codes.CODPRE, "PRE"),
                                       LIMPAM(codes.ESQS(1), "ESQ")})
        EXPECT_TRUE(exists(std::string(trimRight(named)))) << name << " names " << named;
    }
    EXPECT_EQ(IERR, 0) << name;
    ++made[type];
  }
  // The exact counts also catch a file that was not made, which the loop cannot see.
  EXPECT_EQ(made, (std::map<std::string, int>{{"CUL", 3}, {"SOL", 3}, {"ESQ", 4}, {"REG", 2}}));
}

}  // namespace

/*
 * Checks the path from a tab-separated sowing table to one crop file per region. Each test writes
 * its inputs into the fixture's folder and reads the table into the fixture's table object; the
 * later ones then convert a crop database with it and look at the resulting files and screens. The
 * order counts: table, region folders and crop database must be in place, and answers to expected
 * pauses queued, before the conversion runs. A crop or region passed over still ends with status
 * 0, so only the screens and the files present tell of it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/calendar.h"
#include "common/text_field.h"
#include "crop_soil/crop_soil_files.h"
#include "database_fixture.h"
#include "databases/crop_database.h"
#include "databases/sowing_table.h"

using namespace zorval;
using zorval::test::DatabaseFolder;

namespace {

// Two regions; the rows of spreadsheets end with a TAB, as trigo's does.
const std::string kTable = "norte\tsul\t\r\nmilho\t15\t4\t1\t5\r\ntrigo\t1\t11\t15\t11\t\r\n";

// A crop record of 8 lines: code, label and a sowing date (which the table
// replaces), stages A to D at 0, 30, 70, 120 days, Kc points at 0, 30, 70,
// 100, 130 days.
std::vector<std::string> cropRecord(const std::string& code) {
  // The date here is also milho's in norte in kTable, so that file alone cannot show whether the
  // table's date replaced the record's own; sul's 1/5 and trigo's dates can. The p line mixes a
  // decimal comma with decimal points.
  return {code + "\tData de sementeira\t15\t4",
          "\tFases\tA\tB\tC\tD",
          "\tDias após sementeira\t0\t30\t70\t120",
          "\tp\t0,5\t0.55\t0.6\t0.6",
          "\tProfundidade\t0.2\t0.5\t1.0\t1.0",
          "\tDias kc\t0\t30\t70\t100\t130",
          "\tKc\t0.3\t0.3\t1.2\t1.2\t0.5",
          "\tKy\t1.25"};
}

class SowingTable : public DatabaseFolder {
 protected:
  // Each call writes over the same file and reads into the same table_, so a test can read several
  // tables in turn; the status is left to the caller to check.
  int32_t readTable(const std::string& text) {
    put("culturas_data_sem.txt", text);
    return LEDATAS_SEM(rt_, "culturas_data_sem.txt", table_);
  }
  // One title line, then 8 lines per code in the order given: two codes make 17 lines.
  void putCrops(const std::vector<std::string>& codes) {
    std::string text = "BASE DE DADOS DE CULTURAS\r\n";
    for (const std::string& code : codes)
      for (const std::string& line : cropRecord(code)) text += line + "\r\n";
    put("culturas_BAS.txt", text);
  }
  void makeRegionFolders(const std::vector<std::string>& regions) {
    for (const std::string& r : regions) std::filesystem::create_directories(dir_ / r / "culturas");
  }
  // Expects status 0 and a closed database unit even when something was passed over. Whatever
  // answers the run will wait for must be queued before this call.
  void convert() {
    MADE_FILES made;
    int32_t status = 0;
    LEBASECULTURAS(rt_, "culturas_BAS.txt", table_, made, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(made.names.empty());
    EXPECT_FALSE(rt_.units.isOpen(kDatabaseUnit));
  }
  // The code may carry the region's path, as in norte/culturas/milho, because the file name is
  // just the code plus _CUL.txt. IERR starts at -1, so a 0 can only have been set by the reader.
  int32_t readBack(const std::string& code, CROP_PARAMETERS& crop) {
    FILE_NAMES names;
    names(1) = code + "_CUL.txt";
    CALENDAR_TABLES cal;
    MUDREF(1, cal, 2001);
    SOIL_PROFILE soil;
    int32_t IMUDA = 0, IERR = -1;
    LEFICS(rt_, {kReadCrop, names, "", code, 0}, cal, crop, soil, IMUDA, IERR);
    return IERR;
  }
  std::string screenNow() {
    std::ostringstream out;
    frame_.dump(out);
    return out.str();
  }
  SOWING_TABLE table_;
};

TEST_F(SowingTable, RegionsCropsAndDatesOfTheTable) {
  ASSERT_EQ(readTable(kTable), kSowingTableRead);
  ASSERT_EQ(table_.NUM_REGIOES, 2);
  EXPECT_EQ(table_.NOME_REGIOES(1), fitField("norte", kSowingNameLength));
  EXPECT_EQ(table_.NOME_REGIOES(2), fitField("sul", kSowingNameLength));
  ASSERT_EQ(table_.NUM_CULTURAS, 2);
  EXPECT_EQ(table_.NOME_CULTURAS(1), fitField("milho", kSowingNameLength));
  EXPECT_EQ(table_.NOME_CULTURAS(2), fitField("trigo", kSowingNameLength));
  // milho 15/4 in norte, 1/5 in sul.
  EXPECT_EQ(table_.DIA_SEMENTEIRA(1, 1), 15);
  EXPECT_EQ(table_.MES_SEMENTEIRA(1, 1), 4);
  // Indices are (crop, region), and each region takes a day and a month: region 2 reads the third
  // and fourth cells after the crop's name, here 1 and 5.
  EXPECT_EQ(table_.DIA_SEMENTEIRA(1, 2), 1);
  EXPECT_EQ(table_.MES_SEMENTEIRA(1, 2), 5);
  // trigo 1/11 and 15/11: the TAB that ends its row adds no cell.
  EXPECT_EQ(table_.DIA_SEMENTEIRA(2, 1), 1);
  EXPECT_EQ(table_.MES_SEMENTEIRA(2, 1), 11);
  EXPECT_EQ(table_.DIA_SEMENTEIRA(2, 2), 15);
  EXPECT_EQ(table_.MES_SEMENTEIRA(2, 2), 11);
}

TEST_F(SowingTable, RegionNeedsItsTabAndEmptyCellsAreSkipped) {
  // A region name counts only when a TAB ends it; empty cells of a crop line
  // are passed over, and a cell that is no number gives 0.
  ASSERT_EQ(readTable("norte\t\tsul\r\nmilho\t\t15\t4\r\n\r\nfava\tx\t3\r\n"), kSowingTableRead);
  ASSERT_EQ(table_.NUM_REGIOES, 1);
  EXPECT_EQ(table_.NOME_REGIOES(1), fitField("norte", kSowingNameLength));
  // The blank line between milho and fava counts as no crop.
  ASSERT_EQ(table_.NUM_CULTURAS, 2);
  EXPECT_EQ(table_.DIA_SEMENTEIRA(1, 1), 15);
  EXPECT_EQ(table_.MES_SEMENTEIRA(1, 1), 4);
  EXPECT_EQ(table_.NOME_CULTURAS(2), fitField("fava", kSowingNameLength));
  // Unlike an empty cell, a word keeps its place: x becomes day 0 and the 3 stays the month
  // instead of moving up to be the day.
  EXPECT_EQ(table_.DIA_SEMENTEIRA(2, 1), 0);
  EXPECT_EQ(table_.MES_SEMENTEIRA(2, 1), 3);
}

TEST_F(SowingTable, MissingTableIsNotMadeAndLongTablesAreReported) {
  EXPECT_EQ(LEDATAS_SEM(rt_, "nada_data_sem.txt", table_), kSowingTableMissing);
  // Looking for a table must not leave an empty file of that name behind.
  EXPECT_FALSE(exists("nada_data_sem.txt"));
  EXPECT_EQ(table_.NUM_REGIOES, 0);

  std::string regions;
  for (int i = 1; i <= 31; ++i) regions.append("r").append(std::to_string(i)).append("\t");
  // 31 names are one more than the 30 kept: the status reports it, yet the first 30 stay usable.
  EXPECT_EQ(readTable(regions + "\r\nmilho\t1\t1\r\n"), kSowingTableTooLong);
  EXPECT_EQ(table_.NUM_REGIOES, 30);
  EXPECT_EQ(table_.NOME_REGIOES(30), fitField("r30", kSowingNameLength));
  // The crop lines are read for the regions kept.
  ASSERT_EQ(table_.NUM_CULTURAS, 1);
  EXPECT_EQ(table_.DIA_SEMENTEIRA(1, 1), 1);
  EXPECT_EQ(table_.MES_SEMENTEIRA(1, 1), 1);

  std::string crops = "norte\t\r\n";
  for (int i = 1; i <= 31; ++i) crops.append("c").append(std::to_string(i)).append("\t1\t1\r\n");
  // The same limit for crops: c31 is dropped and c30 is the last one kept.
  EXPECT_EQ(readTable(crops), kSowingTableTooLong);
  EXPECT_EQ(table_.NUM_CULTURAS, 30);
  EXPECT_EQ(table_.NOME_CULTURAS(30), fitField("c30", kSowingNameLength));
}

TEST_F(SowingTable, EachRegionGetsItsCropFileSownOnItsDate) {
  ASSERT_EQ(readTable(kTable), kSowingTableRead);
  makeRegionFolders({"norte", "sul"});
  putCrops({"milho"});
  convert();
  EXPECT_TRUE(pauseScreens().empty());

  const std::vector<std::string> norte = fileLines("norte/culturas/milho_CUL.txt");
  ASSERT_EQ(norte.size(), 16u);
  // The sowing day is day 1, so a stage at N days falls N - 1 days after it. From 15/4, which
  // leaves 15 days in April: + 29 is 14/5, + 69 is 23/6 (15 + 31 + 23) and + 119 is 12/8 (15 + 31
  // + 30 + 31 + 12).
  EXPECT_EQ(std::vector<std::string>(norte.begin() + 1, norte.begin() + 5),
            (std::vector<std::string>{"15/ 4", "14/ 5", "23/ 6", "12/ 8"}));
  // Sown on 1/05: + 29 = 30/05; + 69: 31 + 30 = 61, 9/07; + 119: 31 + 30 +
  // 31 = 92, 28/08; the Kc point at 100 days: 8/08; the one at 130 days
  // moves to the last stage date.
  const std::vector<std::string> sul = fileLines("sul/culturas/milho_CUL.txt");
  ASSERT_EQ(sul.size(), 16u);
  EXPECT_EQ(std::vector<std::string>(sul.begin() + 1, sul.begin() + 5),
            (std::vector<std::string>{" 1/ 5", "30/ 5", " 9/ 7", "28/ 8"}));
  EXPECT_EQ(std::vector<std::string>(sul.begin() + 10, sul.begin() + 15),
            (std::vector<std::string>{" 1/ 5", "30/ 5", " 9/ 7", " 8/ 8", "28/ 8"}));
  EXPECT_EQ(sul[15], "   0.30   0.30   1.20   1.20   0.50");
  // The crop files go into the region folders only, with no copy in the database's own folder.
  EXPECT_FALSE(exists("milho_CUL.txt"));

  for (const char* code : {"norte/culturas/milho", "sul/culturas/milho"}) {
    CROP_PARAMETERS crop;
    ASSERT_EQ(readBack(code, crop), 0) << code;
    EXPECT_EQ(crop.NFASE, 4);
    EXPECT_EQ(crop.NCORTE, 5);
  }
  CROP_PARAMETERS sulCrop;
  ASSERT_EQ(readBack("sul/culturas/milho", sulCrop), 0);
  // The first and last stages come back from the written file as 1/5 and 28/8, so the blank-padded
  // dates can be read as well as shown.
  EXPECT_EQ(sulCrop.ID(1), 1);
  EXPECT_EQ(sulCrop.IMF(1), 5);
  EXPECT_EQ(sulCrop.ID(4), 28);
  EXPECT_EQ(sulCrop.IMF(4), 8);

  const std::string screen = utf8ToCp1252(screenNow());
  EXPECT_TRUE(holds(screen, "norte/culturas/milho")) << screen;
  EXPECT_TRUE(holds(screen, "sul/culturas/milho")) << screen;
}

TEST_F(SowingTable, CropTheTableLacksWaitsForEnterAndTheNextIsConverted) {
  ASSERT_EQ(readTable(kTable), kSowingTableRead);
  makeRegionFolders({"norte", "sul"});
  // fava is not in the table and comes first, so trigo's files show that the conversion went on
  // past it.
  putCrops({"fava", "trigo"});
  frame_.type("");
  convert();
  EXPECT_TRUE(pauseScreens().empty());
  const std::string screen = utf8ToCp1252(screenNow());
  EXPECT_TRUE(holds(screen, "\n Não encontro a cultura aux_cultura\n")) << screen;
  EXPECT_FALSE(exists("norte/culturas/fava_CUL.txt"));
  EXPECT_EQ(fileLines("norte/culturas/trigo_CUL.txt").at(1), " 1/11");
  EXPECT_EQ(fileLines("sul/culturas/trigo_CUL.txt").at(1), "15/11");
}

TEST_F(SowingTable, RegionThatCannotBeSownOrWrittenIsPassedOver) {
  struct Case {
    std::string table;
    std::string shown;       // on the one pause
    std::string written;     // the region still written
    std::string notWritten;  // the region passed over
    // When false, sul's folder is not made, so its file cannot be created.
    bool makeBoth;
  };
  const std::vector<Case> cases = {
      {"norte\tsul\t\r\nmilho\t0\t4\t1\t5\r\n", "norte\n Dia da sementeira não viável     0", "sul", "norte", true},
      {"norte\tsul\t\r\nmilho\t15\t4\t1\t13\r\n", "sul\n Mes da sementeira não viável    13", "norte", "sul", true},
      {kTable, " ERRO!!! Não foi possível criar o ficheiro:\n sul/culturas/milho_CUL.txt", "norte", "sul", false},
  };
  for (const Case& c : cases) {
    // The cases swap which region is written, so a file left from the case before would upset the
    // checks on the files present.
    std::filesystem::remove_all(dir_ / "norte");
    std::filesystem::remove_all(dir_ / "sul");
    ASSERT_EQ(readTable(c.table), kSowingTableRead);
    makeRegionFolders(c.makeBoth ? std::vector<std::string>{"norte", "sul"} : std::vector<std::string>{"norte"});
    putCrops({"milho"});
    // Drops the screens of earlier cases, so that exactly one pause can be counted for this one.
    screens_.str("");
    answerPauses(1);
    convert();
    const std::vector<std::string> screens = pauseScreens();
    ASSERT_EQ(screens.size(), 1u) << c.shown;
    EXPECT_TRUE(holds(screens[0], c.shown)) << screens[0];
    EXPECT_TRUE(exists(c.written + "/culturas/milho_CUL.txt")) << c.shown;
    EXPECT_FALSE(exists(c.notWritten + "/culturas/milho_CUL.txt")) << c.shown;
    EXPECT_FALSE(exists(c.notWritten + "/culturas/milho_CUL.txt.novo")) << c.shown;
  }
}

TEST_F(SowingTable, RegionLeavingTheFolderIsRefused) {
  ASSERT_EQ(readTable("../x\tnorte\t\r\nmilho\t1\t5\t15\t4\r\n"), kSowingTableRead);
  makeRegionFolders({"norte"});
  // This folder exists so that the refusal must come from the region's name and not from a missing
  // folder.
  std::filesystem::create_directories(dir_.parent_path() / "x" / "culturas");
  putCrops({"milho"});
  answerPauses(1);
  convert();
  const std::vector<std::string> screens = pauseScreens();
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_TRUE(holds(screens[0], "ERRO !!! NA BASE DE DADOS:")) << screens[0];
  EXPECT_TRUE(holds(screens[0], " ../x\n")) << screens[0];
  EXPECT_TRUE(std::filesystem::is_empty(dir_.parent_path() / "x" / "culturas"));
  // norte is the second region, so its file shows that the refusal stops only the region named.
  EXPECT_EQ(fileLines("norte/culturas/milho_CUL.txt").at(1), "15/ 4");
}

}  // namespace

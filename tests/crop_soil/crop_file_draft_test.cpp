// The draft of a crop file: records in order, cut back, committed whole over
// the crop file or dropped without a trace, and a failed commit that leaves
// the old file as it was.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "crop_soil/crop_file_draft.h"
#include "crop_soil_fixture.h"

using namespace zorval;

namespace {

class Draft : public test::DataFolder {
 protected:
  const std::string kOld = "    1    2   A   F   \n15/ 3\n30/ 9\n";
};

TEST_F(Draft, RecordsInOrderAsTheLayoutsMakeThem) {
  CropFileDraft d(rt_, "milho_CUL.txt");
  d.writeFree(1);
  d.write("(I2, \"/\", I2)", 15, 3);
  std::vector<float> kc(13, 0.5f);
  d.write("(11F7.2)", kc);  // 13 values, 11 to a record: two records
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d.records()[0], std::string(12, ' ') + "1");
  EXPECT_EQ(d.records()[1], "15/ 3");
  EXPECT_EQ(d.records()[2].size(), 77u);
  EXPECT_EQ(d.records()[3], "   0.50   0.50");
  // Nothing of the crop file yet, the records in the temporary file beside it.
  EXPECT_FALSE(exists("milho_CUL.txt"));
  EXPECT_EQ(std::filesystem::path(d.temporaryFile()).parent_path(), dir_);
  std::string inTemp;
  for (const std::string& r : d.records()) inTemp += r + "\n";
  EXPECT_EQ(fileText(std::filesystem::path(d.temporaryFile()).filename()), inTemp);
}

TEST_F(Draft, RewindAndCutBack) {
  struct Case {
    std::size_t keep, left;
  };
  for (Case c : {Case{0, 0}, Case{2, 2}, Case{5, 5}, Case{9, 5}}) {
    SCOPED_TRACE(c.keep);
    CropFileDraft d(rt_, "milho_CUL.txt");
    for (int i = 1; i <= 5; ++i) d.writeFree(i);
    d.keepFirst(c.keep);
    ASSERT_EQ(d.size(), c.left);
    d.writeFree(9);  // the next record follows the ones kept
    EXPECT_EQ(d.records().back(), std::string(12, ' ') + "9");
    if (c.left > 0) {
      EXPECT_EQ(d.records().front(), std::string(12, ' ') + "1");
    }
    std::string inTemp;
    for (const std::string& r : d.records()) inTemp += r + "\n";
    EXPECT_EQ(fileText(std::filesystem::path(d.temporaryFile()).filename()), inTemp);
    d.rewind();
    EXPECT_EQ(d.size(), 0u);
  }
}

TEST_F(Draft, CommitPutsItInPlaceOfTheCropFile) {
  put("Milho_CUL.TXT", kOld);
  CropFileDraft d(rt_, "milho_cul.txt");  // the file of the folder, whatever its case
  ASSERT_TRUE(d.loadCropFile());
  EXPECT_EQ(d.records(), (std::vector<std::string>{"    1    2   A   F   ", "15/ 3", "30/ 9"}));
  d.keepFirst(2);
  d.write("(I2, \"/\", I2)", 1, 10);
  ASSERT_TRUE(d.commit());
  EXPECT_FALSE(d.isOpen());
  EXPECT_EQ(fileText("Milho_CUL.TXT"), "    1    2   A   F   \n15/ 3\n 1/10\n");
  EXPECT_EQ(filesInFolder(), 1);
  EXPECT_THROW(d.writeFree(1), std::logic_error);
}

TEST_F(Draft, DroppedOrAbandonedLeavesTheCropFileAndNoTrace) {
  put("milho_CUL.txt", kOld);
  {
    CropFileDraft d(rt_, "milho_CUL.txt");
    d.writeFree(2);
    d.drop();
    EXPECT_FALSE(d.isOpen());
  }
  EXPECT_EQ(fileText("milho_CUL.txt"), kOld);
  EXPECT_EQ(filesInFolder(), 1);
  {
    // Still open when its owner ends, as at the end of the program.
    CropFileDraft d(rt_, "milho_CUL.txt");
    d.writeFree(2);
    EXPECT_EQ(filesInFolder(), 2);
  }
  EXPECT_EQ(fileText("milho_CUL.txt"), kOld);
  EXPECT_EQ(filesInFolder(), 1);
}

// A folder that takes no file: the commit shows the message with the crop
// file's name and pauses; the old file stays as it was.
TEST_F(Draft, FailedCommitShowsTheMessageAndKeepsTheOldFile) {
  put("milho_CUL.txt", kOld);
  CropFileDraft d(rt_, "milho_CUL.txt");
  d.writeFree(2);
  const bool root = ::geteuid() == 0;
  if (root) {
    // Permissions do not stop the superuser: the temporary file's name is
    // taken by a folder, so that nothing can be written under it.
    std::filesystem::remove(d.temporaryFile());
    std::filesystem::create_directory(d.temporaryFile());
  } else {
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
  }
  frame_.click(10, 10);  // the pause
  EXPECT_FALSE(d.commit());
  if (root)
    std::filesystem::remove(d.temporaryFile());
  else
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  EXPECT_EQ(row(3), " ERRO ! Não foi possível escrever o ficheiro com os dados da cultura:");
  EXPECT_EQ(row(4), " milho_CUL.txt");
  EXPECT_EQ(fileText("milho_CUL.txt"), kOld);
  EXPECT_EQ(filesInFolder(), 1);
  EXPECT_FALSE(d.isOpen());
}

}  // namespace

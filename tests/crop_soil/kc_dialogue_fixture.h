#pragma once
// A crop-file draft holding a crop's records up to Ky, the crop's stages on
// its own calendar (February of 29 days), and a small language for the
// scripts that drive the Kc dialogues:
//   "click:TEXT"  a click on the first cell showing TEXT
//   "type:TEXT"   a line typed ("type:" alone is ENTER)
//   "expect:TEXT" the screen shows TEXT at that point
//   "sim", "nao"  the two buttons of the confirmation

#include <memory>
#include <string>
#include <vector>

#include "common/calendar.h"
#include "common/layout.h"
#include "crop_soil/crop_file_draft.h"
#include "crop_soil/crop_soil_files.h"
#include "crop_soil/records_crop.h"
#include "crop_soil_fixture.h"

namespace zorval::test {

using Script = std::vector<std::string>;

inline Script operator+(Script a, const Script& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The lines of the Kc menu for Kc on given days and for the file's Kc kept.
inline const std::string kPickGivenDays = "click:Opção 3: Coeficientes culturais conhecidos em dias a indicar";
inline const std::string kKcKeep = "click:Opção 4: Não altera os coeficientes culturais do ficheiro";

struct StageDate {
  char letter;
  int32_t day, month;
};

class KcDialogueFolder : public DataFolder {
 protected:
  // The crop, its calendar from the month of the first stage date, and a
  // draft of its file up to Ky.
  void crop(int32_t kind, std::vector<StageDate> stages) {
    MUDREF(stages.front().month, cal_, 2000);
    crop_ = CROP_PARAMETERS{};
    crop_.ICULT = kind;
    crop_.NFASE = static_cast<int32_t>(stages.size());
    std::string header = format("(I5, I5, 3X)", kind, crop_.NFASE);
    for (int32_t i = 1; i <= crop_.NFASE; ++i) {
      const StageDate& s = stages[static_cast<std::size_t>(i - 1)];
      crop_.FASE(i) = s.letter;
      crop_.ID(i) = s.day;
      crop_.IMF(i) = s.month;
      crop_.JULAN(i) = JULIAN(s.day, s.month, cal_);
      header += std::string(1, s.letter) + "   ";
    }
    draft_ = std::make_unique<CropFileDraft>(rt_, kCropFile);
    draft_->writeRecord(header);
    for (int32_t i = 1; i <= crop_.NFASE; ++i) draft_->write("(I2, '/', I2)", crop_.ID(i), crop_.IMF(i));
    std::vector<float> p(static_cast<std::size_t>(crop_.NFASE), 50.0f);
    std::vector<float> depth(static_cast<std::size_t>(crop_.NFASE), 0.6f);
    draft_->write("(6F7.2)", p);
    draft_->write("(6F7.2)", depth);
    draft_->write("(6F7.2)", 1.0f);
    upToKy_ = draft_->records();
  }
  void kind1() {
    crop(kCropAnnual, {{'A', 15, 3}, {'B', 1, 5}, {'C', 20, 6}, {'D', 10, 7}, {'E', 10, 8}, {'F', 30, 9}});
  }
  void kind2() { crop(kCropMeadow, {{'A', 1, 4}, {'F', 30, 9}}); }

  void script(const Script& steps) {
    for (const std::string& s : steps) {
      if (s == "sim")
        frame_.clickText("<SIM>");
      else if (s == "nao")
        frame_.clickText("<NÃO>");
      else if (s.rfind("click:", 0) == 0)
        frame_.clickText(s.substr(6));
      else if (s.rfind("type:", 0) == 0)
        frame_.type(s.substr(5));
      else if (s.rfind("expect:", 0) == 0)
        frame_.expect(s.substr(7));
      else
        ADD_FAILURE() << "script step " << s;
    }
  }

  // The records the Kc dialogue added after Ky.
  std::vector<std::string> section() const {
    return std::vector<std::string>(draft_->records().begin() + static_cast<std::ptrdiff_t>(upToKy_.size()),
                                    draft_->records().end());
  }

  // Commits the draft and reads the crop file back.
  CROP_PARAMETERS readBack() {
    EXPECT_TRUE(draft_->commit());
    FILE_NAMES names;
    names(1) = kCropFile;
    CROP_PARAMETERS read;
    SOIL_PROFILE soil;
    int32_t IMUDA = 0, IERR = -1;
    LEFICS(rt_, {kReadCrop, names, "", "milho", 0}, cal_, read, soil, IMUDA, IERR);
    EXPECT_EQ(IERR, 0);
    rt_.units.close(kCropUnit);
    return read;
  }

  const std::string kCropFile = "milho_CUL.txt";
  CROP_PARAMETERS crop_;
  std::unique_ptr<CropFileDraft> draft_;
  std::vector<std::string> upToKy_;
};

// A free-form integer record: one blank, then the number in 12 columns.
inline std::string freeRecord(int v) {
  const std::string n = std::to_string(v);
  return std::string(13 - n.size(), ' ') + n;
}

}  // namespace zorval::test

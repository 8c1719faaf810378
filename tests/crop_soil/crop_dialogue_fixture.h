#pragma once
// The crop file dialogue driven through its screens, with the test doing what
// the file work does around it: a draft of the crop file, the dialogue with a
// change code, the per-period values when the Kc code is 0 (the way back from
// their step menu asks the Kc section again), the commit, and the reading back.
// Scripts use the steps of kc_dialogue_fixture.h: "click:TEXT", "type:TEXT",
// "expect:TEXT", "sim", "nao".

#include <string>
#include <vector>

#include "common/calendar.h"
#include "crop_soil/crop_dialogue.h"
#include "crop_soil/crop_file_draft.h"
#include "crop_soil/crop_soil_files.h"
#include "crop_soil/kc_period_dialogue.h"
#include "crop_soil/records_crop.h"
#include "crop_soil_fixture.h"
#include "kc_dialogue_fixture.h"

namespace zorval::test {

inline const std::string kKind1 = "click:Opção 1: Culturas anuais e pomares";
inline const std::string kKind2 = "click:Opção 2: Prados com vários cortes anuais";
inline const std::string kKind3 = "click:Opção 3: Parâmetros culturais constantes";
inline const std::string kKindBack = "click:Opção 4: Volta ao menu anterior";
inline const std::string kKcStages = "click:Opção 1: Coeficientes culturais por períodos do ciclo vegetativo";
inline const std::string kKcMeadowCuts = "click:Opção 1: Coeficientes culturais em função das datas dos cortes";
inline const std::string kPickPerPeriod = "click:Opção 2: Coeficientes culturais por período de tempo (decêndio ou mês)";
inline const std::string kKciniAutomatic =
    "click:Opção 3: Kcini variável, calculado automaticamente pelo programa para os";
inline const std::string kPause = "click:Click no mouse para continuar";
inline const std::string kStepMonth = "click:Opção 1: Mês";
inline const std::string kStepTenDay = "click:Opção 2: Decêndio";
inline const std::string kStepBack = "click:Opção 3: Volta ao menu anterior";

// The m1 crop: six stages, p and depths on two lines each, Ky 1.10, and the
// automatic initial-stage Kc with the intermediate Kc 1.15 and the final 0.60.
inline const Script kM1Dates = {kKind1,        "type:15/03", "type:01/05", "type:20/06",
                                "type:10/07",  "type:10/08", "type:30/09", "sim"};
inline const Script kM1Table = {"type:40 40 50", "type:50 60 60", "type:0.10 0.30 0.30", "type:0.80 0.80 0.80",
                                "sim"};
inline const Script kM1Kc = {kKcStages, kKciniAutomatic, "type:5", "type:8", "sim", "type:",
                             "type:1.15", "type:",    "type:0.60", "sim"};
inline const Script kM1 = kM1Dates + kM1Table + Script{"type:1.10"} + kM1Kc;

inline const std::vector<std::string> kM1Records = {
    "    1    6   A   B   C   D   E   F   ",
    "15/ 3",
    " 1/ 5",
    "20/ 6",
    "10/ 7",
    "10/ 8",
    "30/ 9",
    "  40.00  40.00  50.00  50.00  60.00  60.00",
    "   0.10   0.30   0.30   0.80   0.80   0.80",
    "   1.10",
    freeRecord(1),
    freeRecord(5),
    "15/ 3",
    " 1/ 5",
    "20/ 6",
    "10/ 8",
    "30/ 9",
    "  -5.00   8.00   1.15   1.15   0.60",
};

class CropFileWork : public DataFolder {
 protected:
  void SetUp() override {
    DataFolder::SetUp();
    MUDREF(1, january_, 2001);
  }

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

  static std::string fileOf(const std::string& code) { return code + "_CUL.txt"; }

  // The crop file read as the file work reads it before a change: the crop
  // (and, with Kc code 0, its per-period section), then the calendar rotated
  // to the month of the first stage date, February of 29 days.
  void readForChange(const std::string& code) {
    crop_ = readCrop(code);
    MUDREF(crop_.IMF(1), cal_, 0);
    for (int32_t i = 1; i <= crop_.NFASE; ++i) crop_.JULAN(i) = JULIAN(crop_.ID(i), crop_.IMF(i), cal_);
  }

  // The crop file as a run reads it (the per-period section into DKC_ and IT1_).
  CROP_PARAMETERS readCrop(const std::string& code) {
    FILE_NAMES names;
    names(1) = fileOf(code);
    CROP_PARAMETERS read;
    SOIL_PROFILE soil;
    int32_t IMUDA = 0, IERR = -1;
    LEFICS(rt_, {kReadCrop, names, "", code, 0}, january_, read, soil, IMUDA, IERR);
    EXPECT_EQ(IERR, 0);
    if (IERR == 0 && read.IESCCC == kKcPerPeriod) {
      const int32_t NC1 = 1, NC2 = CONVME(read.IMF(1), read.IMF(read.NFASE));
      int32_t IERRCC = -1;
      DKC_.fill(0.0f);
      LECCPT(rt_, IT1_, NC1, NC2, DKC_, IERRCC);
      EXPECT_EQ(IERRCC, 0);
    }
    if (rt_.units.isOpen(kCropUnit)) rt_.units.close(kCropUnit);
    return read;
  }

  // What the file work does from the crop dialogue to the commit. Returns
  // IMUDA as the dialogue left it; the crop and the calendar are left as the
  // dialogue and the per-period entry left them.
  int32_t fileWork(const std::string& code, int32_t IMUDA, const Script& steps) {
    script(steps);
    CropFileDraft draft(rt_, fileOf(code));
    IFLREF_ = 0;
    const KC_PERIOD_HELD held{IT1_};
    for (;;) {
      CLTURA(rt_, draft, IMUDA, crop_, cal_, IFLREF_, cuts_, held);
      if (crop_.ICULT == 0) {
        draft.drop();
        break;
      }
      if (crop_.IESCCC == kKcPerPeriod) {
        SOMADI(cal_, IT1_);
        const KC_PERIOD_USE use{0, CONVME(cal_.MESINI, crop_.IMF(1)), CONVME(cal_.MESINI, crop_.IMF(crop_.NFASE)),
                                kPeriodEntry, IMUDA, 1, crop_.ID(1), crop_.ID(crop_.NFASE)};
        int32_t ITEMPO = 0, IERR = -1;
        CCULPT(rt_, &draft, use, cal_, DKC_, ITEMPO, IT1_, IERR);
        if (IERR == kPeriodValuesBack) {
          IMUDA = kCropKcAgain;
          continue;
        }
      }
      EXPECT_TRUE(draft.commit());
      break;
    }
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    return IMUDA;
  }

  std::vector<std::string> records(const std::string& code) const {
    std::vector<std::string> lines;
    std::string text = fileText(fileOf(code)), line;
    for (char c : text) {
      if (c == '\n') {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        line.clear();
      } else {
        line += c;
      }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
  }

  // A crop file of our own, record by record.
  void putRecords(const std::string& code, const std::vector<std::string>& recs) const {
    std::string text;
    for (const std::string& r : recs) text += r + "\n";
    put(fileOf(code), text);
  }

  CALENDAR_TABLES january_;
  CROP_PARAMETERS crop_;
  MultiCutKcDialogue cuts_;
  FArray<float, kMaxKcPoints> DKC_{};
  int32_t IT1_ = 0;
  int32_t IFLREF_ = 0;
};

}  // namespace zorval::test

#include "shell/run_typed_codes.h"

#include <string>
#include <utility>
#include <vector>

#include "common/error_catalogue.h"
#include "common/file_chooser.h"
#include "common/file_names.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "shell/run_command_file.h"
#include "shell/run_setup.h"

namespace zorval {

namespace {

constexpr const char* kCropLabel = "Cultura =============> ";
constexpr const char* kSoilLabel = "Tipo de solo ========> ";
constexpr const char* kEt0Label = "Estação met. (ETo) ==> ";
constexpr const char* kRainLabel = "Posto  pluv. (Pe) ===> ";
constexpr const char* kOutputLabel = "Ficheiro de saída ===> ";

const std::vector<std::string> kListWords{"VARIAS", "varias"};

enum class Step { Crop, CropAgain, Soil, SoilAgain, Et0, Et0Again, Rain, RainAgain, Output, Check, Done };

void codesTitle(Runtime& rt, const char* text) {
  MENUT(rt, 2, 1, text, static_cast<int32_t>(std::string(text).size()), 1);
}

std::string shown(const std::string& code) { return std::string(trimRight(fitField(code, 60))); }

class TypedCodes {
 public:
  TypedCodes(Runtime& rt, RUN_STATE& s)
      : rt_(rt), s_(s), c_(s.codes), loop_(s.loop), consultation_(s.loop.MENUD == kFileTypeConsultation) {}

  RunFlow run() {
    loop_.IFLAG = 0;
    Step step = Step::Crop;
    for (;;) {
      switch (step) {
        case Step::Crop:
        case Step::CropAgain: {
          if (step == Step::Crop) {
            codesTitle(rt_, "INDIQUE OS SEGUINTES CODIGOS PARA IDENTIFICAÇÃO DOS FICHEIROS DE DADOS:");
            rt_.units.write(kScreenUnit, "(/)");
          }
          const Answer a = ask(c_.CODCUL, kCropLabel, "CUL", step == Step::Crop ? -1 : 0, kListWords);
          if (a == Answer::NoFile) return stopRun(rt_, s_, kStopNoCropOrSoilFile);
          c_.SOMCUL = fitField(c_.CODCUL, kCropFieldLength);
          const std::string_view reply = trimRight(c_.CODCUL);
          if (reply == "0") return RunFlow::RunTypeMenu;
          if (reply.empty()) {
            step = Step::Crop;
          } else if (reply.substr(0, kCodeLength).find('+') != std::string_view::npos) {
            step = typedList() ? afterCrop() : Step::CropAgain;
          } else if (reply == "VARIAS" || reply == "varias") {
            step = listPrompt() ? afterCrop() : Step::Crop;
          } else {
            c_.ISECUL = 1;
            c_.CROPS(1) = c_.CODCUL;
            step = afterCrop();
          }
          break;
        }
        case Step::Soil:
        case Step::SoilAgain:
          step = dataCode(step == Step::Soil, 1, c_.CODSOL, c_.CODCUL,
                          {kSoilLabel, "SOL", kStopNoCropOrSoilFile, Step::CropAgain, Step::Et0, Step::SoilAgain});
          if (step == Step::Done) return RunFlow::Stop;
          break;
        case Step::Et0:
        case Step::Et0Again:
          // The consultation has no soil: "0" goes back to the crop, and a
          // blank takes the crop code, the code given just before.
          step = dataCode(step == Step::Et0, consultation_ ? 1 : 2, c_.CODEVA, consultation_ ? c_.CODCUL : c_.CODSOL,
                          {kEt0Label, "ET0", kStopNoEt0File, consultation_ ? Step::Crop : Step::SoilAgain, Step::Rain,
                           Step::Et0Again});
          if (step == Step::Done) return RunFlow::Stop;
          break;
        case Step::Rain:
        case Step::RainAgain:
          // The consultation writes no report: the check follows the rain station.
          step = dataCode(step == Step::Rain, consultation_ ? 2 : 3, c_.CODPRE, c_.CODEVA,
                          {kRainLabel, "PRE", kStopNoRainFile, Step::Et0, consultation_ ? Step::Check : Step::Output,
                           Step::RainAgain});
          if (step == Step::Done) return RunFlow::Stop;
          break;
        case Step::Output: {
          echo(4);
          int32_t listFlag = 1;
          loop_.IERRO = 0;
          c_.EXT = "SAI";
          c_.label = fitField(kOutputLabel, kPromptLabelLength);
          PERGCODIGO(rt_, c_.CODFIC, kOutputLabel, "SAI", listFlag, 0, loop_.IERRO);
          loop_.IFLAG = listFlag;
          const std::string_view reply = trimRight(c_.CODFIC);
          if (reply == "0") {
            step = Step::Rain;
            break;
          }
          if (reply.empty()) c_.CODFIC = c_.CODPRE;
          step = Step::Check;
          break;
        }
        case Step::Check: {
          if (!consultation_) {
            codesTitle(rt_, "INDICOU OS SEGUINTES CODIGOS PARA IDENTIFICAÇÃO DOS FICHEIROS DE DADOS:");
            rt_.units.write(kScreenUnit, "(/)");
            echoCodes(5);
          }
          int32_t status = 0;
          TESTA(rt_, status);
          step = status == 0 ? Step::Done : Step::Crop;
          if (step == Step::Done) {
            c_.CODCUL = c_.CROPS(c_.ISEC);
            return RunFlow::Go;
          }
          break;
        }
        case Step::Done:
          return RunFlow::Go;
      }
    }
  }

 private:
  enum class Answer { Given, NoFile };

  // The consultation asks no soil.
  Step afterCrop() const { return consultation_ ? Step::Et0 : Step::Soil; }

  Answer ask(std::string& code, const char* label, const char* type, int32_t listFlag,
             const std::vector<std::string>& unchecked = {}) {
    c_.EXT = type;
    c_.label = fitField(label, kPromptLabelLength);
    loop_.IERRO = 0;
    PERGCODIGO(rt_, code, label, type, listFlag, 2, loop_.IERRO, unchecked);
    loop_.IFLAG = listFlag;
    return loop_.IERRO > 0 ? Answer::NoFile : Answer::Given;
  }

  // The soil, ET0 or rain prompt: what it asks, and the step each answer leads to.
  struct DataPrompt {
    const char* label;  // the prompt's text
    const char* type;   // the file type, "SOL", "ET0" or "PRE"
    int32_t stop;       // the stop of a run with no file of the type
    Step back;          // after "0"
    Step next;          // after a code
    Step again;         // after a blank whose previous code names no file of the type
  };

  // A data prompt: `shownCodes` codes echoed above it (on a fresh prompt),
  // the list opened at once; a blank takes `previous`, which must name a file
  // of the type like a typed code.
  Step dataCode(bool fresh, int32_t shownCodes, std::string& code, const std::string& previous,
                const DataPrompt& prompt) {
    const auto& [label, type, stop, back, next, again] = prompt;
    if (fresh) echo(shownCodes);
    if (ask(code, label, type, fresh ? -1 : 0) == Answer::NoFile) {
      stopRun(rt_, s_, stop);
      return Step::Done;
    }
    const std::string_view reply = trimRight(code);
    if (reply == "0") return back;
    if (reply.empty()) {
      code = previous;
      int32_t missing = 0;
      INQUER(rt_, LIMPAM(code, type), missing);
      if (missing != 0) return again;
    }
    return next;
  }

  // A list of crops typed at the crop prompt. False after SELCUL's message
  // (a missing crop file) or the refusal of more than three crops.
  bool typedList() {
    return selectCrops();
  }

  // The list prompt after "VARIAS": "?" lists the crop codes; blank or "0"
  // asks again. False never: a list that fails is asked again here.
  bool listPrompt() {
    for (;;) {
      rt_.units.write(kScreenUnit,
                      "(/, /, 1X, 'Indique um máximo de três culturas', /, "
                      "1X, 'separadas pelo sinal \"+\" ================> ', $)");
      std::string reply;
      rt_.units.readRecord(kScreenUnit, reply);
      c_.SOMCUL = codeField(reply, kCropFieldLength);
      const std::string_view r = trimRight(c_.SOMCUL);
      if (r == "?") {
        std::string listed = fitField("?", kCodeLength);
        int32_t status = 0;
        FILATES(rt_, "*CUL.txt", listed, kCropLabel, kChooserListOnly, status);
        continue;
      }
      if (r.empty() || r == "0") continue;
      if (selectCrops()) return true;
    }
  }

  bool selectCrops() {
    if (!takeTypedCropList(rt_, c_.SOMCUL, c_.CROPS, c_.ISECUL, s_.run.sequenceEnd)) return false;
    c_.CODCUL = c_.CROPS(1);
    return true;
  }

  // The title again, then the codes given so far.
  void echo(int32_t n) {
    codesTitle(rt_, "INDIQUE OS SEGUINTES CODIGOS PARA IDENTIFICAÇÃO DOS FICHEIROS DE DADOS:");
    rt_.units.write(kScreenUnit, "(/)");
    echoCodes(n);
  }

  // The first n codes given, the soil left out of the consultation's.
  void echoCodes(int32_t n) {
    std::vector<std::pair<const char*, const std::string*>> lines{{kCropLabel, &c_.SOMCUL}};
    if (!consultation_) lines.emplace_back(kSoilLabel, &c_.CODSOL);
    lines.emplace_back(kEt0Label, &c_.CODEVA);
    lines.emplace_back(kRainLabel, &c_.CODPRE);
    lines.emplace_back(kOutputLabel, &c_.CODFIC);
    for (std::size_t i = 0; i < static_cast<std::size_t>(n) && i < lines.size(); ++i)
      rt_.units.write(kScreenUnit, "(/, A23, A)", std::string(lines[i].first), shown(*lines[i].second));
  }

  Runtime& rt_;
  RUN_STATE& s_;
  FILE_CODE_SET& c_;
  MAIN_LOOP_STATE& loop_;
  bool consultation_;
};

}  // namespace

RunFlow typedCodes(Runtime& rt, RUN_STATE& state) { return TypedCodes(rt, state).run(); }

}  // namespace zorval

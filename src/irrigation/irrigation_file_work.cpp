#include "irrigation/irrigation_file_work.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <span>
#include <vector>

#include "common/calendar.h"
#include "common/dates.h"
#include "common/error_catalogue.h"
#include "common/file_chooser.h"
#include "common/file_names.h"
#include "common/screen.h"
#include "common/soil_water.h"
#include "common/text_field.h"
#include "irrigation/calendar_dialogue.h"
#include "irrigation/capillary_file.h"
#include "irrigation/crop_soil_codes.h"
#include "irrigation/restriction_file.h"
#include "irrigation/scheme_dialogue.h"
#include "irrigation/scheme_display.h"
#include "irrigation/scheme_file.h"
#include "irrigation/threshold_dialogue.h"
#include "menus/menu_codes.h"
#include "menus/menu_le_cria.h"
#include "menus/menus_irrigation.h"
#include "menus/menus_irrigation_files.h"

namespace zorval {

namespace {

constexpr int32_t kListOnly = 1;
constexpr int32_t kListAtOnce = -1;
constexpr int32_t kMustExist = 2;
constexpr int32_t kNewFileMode = 3;
// The dialogues write nothing themselves: the file is written whole here.
constexpr int32_t kKeepInMemory = 1;
constexpr const char* kStoredHeader = "(1X, 'VALORES ARMAZENADOS NO FICHEIRO:', /, 1X, A80)";
// The first date of the first restriction period, asked again after a reply
// that is not a date.
constexpr const char* kStartPrompt = "(/, 1X, 'Dia e mês do início do período (ex 05/07) ========> ', $)";

struct KindTexts {
  const char* leCria;
  const char* createTitle;
  const char* label;
  const char* type;
  int32_t unit;
};

const KindTexts& textsOf(int32_t kind) {
  static const KindTexts scheme{
      "INDICAÇÃO DO CÓDIGO PARA CRIAÇÃO/LEITURA DO FICHEIRO COM O ESQUEMA DE REGA:",
      "INDIQUE O SEGUINTE CODIGO PARA CRIAR O FICHEIRO COM O ESQUEMA DE REGA:", "Esquema de rega =====> ", "ESQ",
      kSchemeUnit};
  static const KindTexts restriction{
      "INDICAÇÃO DO CÓDIGO PARA CRIAÇÃO/LEITURA DO FICHEIRO COM AS RESTRIÇÕES:",
      "INDIQUE O SEGUINTE CODIGO PARA CRIAR O FICHEIRO COM RESTRIÇÕES:", "Restrições à rega ===> ", "RES",
      kRestrictionUnit};
  static const KindTexts capillary{
      "INDICAÇÃO DO CÓDIGO PARA CRIAÇÃO/LEITURA DO FICHEIRO COM A ASCENSÃO CAPILAR:",
      "INDIQUE O SEGUINTE CODIGO PARA CRIAR O FICHEIRO COM ASCENSÃO CAPILAR:", "Ascensão capilar ====> ", "ASC",
      kCapillaryUnit};
  return kind == 1 ? scheme : kind == 2 ? restriction : capillary;
}

bool isReply(const std::string& reply, std::string_view text) { return trimBlanks(reply) == text; }

std::string folded(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
  return text;
}

// The codes whose file name of the type is taken in the current folder by
// something that is not a file (a folder): the prompt passes them on, and
// their open fails as the open of any file that will not open.
std::vector<std::string> codesOfNonFiles(const char* type) {
  std::vector<std::string> codes;
  const std::string ending = folded(std::string("_") + type + ".txt");
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(".", ec)) {
    const std::string name = e.path().filename().string();
    if (name.size() <= ending.size() || folded(name.substr(name.size() - ending.size())) != ending) continue;
    if (!e.is_regular_file(ec)) codes.push_back(name.substr(0, name.size() - ending.size()));
  }
  return codes;
}

}  // namespace

IrrigationFileWork::IrrigationFileWork()
    : CODCUL(kCodeLength, ' '),
      CODSOL(kCodeLength, ' '),
      CODIG1(kCodeLength, ' '),
      CODIGO(kCodeLength, ' '),
      code_(kCodeLength, ' ') {}

// No year is known in the work on the files: they are read and asked on
// the calendar with 29 February, as the crop file is, so that a file holding
// 29/02 is read as a run of a year with that day reads it.
void IrrigationFileWork::startCalendar() { cal_ = datesCalendar({}); }

void IrrigationFileWork::clearCrop() {
  crop_.ID(1) = 0;
  crop_.JULAN(1) = 0;
  crop_.NFASE = 0;
}

void IrrigationFileWork::FICSRA(Runtime& rt) {
  rt_ = &rt;
  startCalendar();
  crop_.NFASE = 0;
  CODIG1 = fitField("", kCodeLength);
  for (;;) {
    int32_t code = 0;
    M_TIPO_FICHEIROS_CARACT_REGA(rt, code);
    if (code == 0) return;
    if (pass(static_cast<Kind>(code)) == Pass::Leave) return;
  }
}

IrrigationFileWork::Pass IrrigationFileWork::pass(Kind kind) {
  Runtime& rt = *rt_;
  const KindTexts& k = textsOf(static_cast<int32_t>(kind));
  for (;;) {
    // Several scheme or capillary-rise files in a row are made for the crop
    // named for the first.
    if (kind == Kind::Restriction || !lastCreate_) clearCrop();
    int32_t choice = 0;
    MENU_LE_CRIA(rt, k.leCria, choice);
    for (int32_t u : {kSchemeUnit, kRestrictionUnit, kCapillaryUnit}) rt.units.close(u);
    if (choice == kLeCriaBack) return Pass::Menu;
    const bool create = choice == kLeCriaCreate;
    lastCreate_ = create;
    std::string name;
    if (!askCode(kind, create, name)) return Pass::Menu;
    Pass next = Pass::Menu;
    if (create) {
      next = kind == Kind::Scheme        ? createScheme(name)
             : kind == Kind::Restriction ? createRestriction(name)
                                         : createCapillary(name);
    } else {
      int32_t missing = 0;
      if (!nonFile_) INQUER(rt, name, missing);
      if (missing != 0) return Pass::Menu;
      if (rt.units.open(k.unit, name, FileStatus::Old) != IoStatus::Ok) {
        next = cannotOpen();
      } else {
        // A refusal of this file's reader shows its own reason.
        why_.clear();
        next = kind == Kind::Scheme        ? readScheme(name)
               : kind == Kind::Restriction ? readRestriction(name)
                                           : readCapillary(name);
      }
      rt.units.close(k.unit);
    }
    if (next != Pass::Again) return next;
  }
}

bool IrrigationFileWork::askCode(Kind kind, bool create, std::string& name) {
  Runtime& rt = *rt_;
  const KindTexts& k = textsOf(static_cast<int32_t>(kind));
  for (;;) {
    int32_t flag = kListAtOnce;
    int32_t status = 0;
    if (create) {
      MENUT(rt, 2, 1, k.createTitle, 0, 1);
      rt.units.writeFree(kScreenUnit);
      flag = kListOnly;
      PERGCODIGO(rt, code_, k.label, k.type, flag, kNewFileMode, status);
    } else {
      const std::vector<std::string> nonFiles = codesOfNonFiles(k.type);
      PERGCODIGO(rt, code_, k.label, k.type, flag, kMustExist, status, nonFiles);
      nonFile_ = std::any_of(nonFiles.begin(), nonFiles.end(),
                             [&](const std::string& c) { return trimRight(code_) == c; });
    }
    if (status != 0 || isReply(code_, "0")) return false;
    if (trimBlanks(code_).empty()) continue;
    name = LIMPAM(code_, k.type);
    if (!create) return true;
    int32_t answer = 0;
    INQBAK(rt, name, answer);
    if (answer != 2) return true;
  }
}

// A file that exists but will not open (a folder of that name, a file the
// user may not read).
IrrigationFileWork::Pass IrrigationFileWork::cannotOpen() {
  rt_->units.write(kScreenUnit, "(/, /, 1X, 'ERRO! Não existe no disco o ficheiro de código ', A5, /, 1X, "
                                "'      com ', A40)",
                   fitField(code_, 5), std::string(40, ' '));
  VOLTA(*rt_);
  return Pass::Again;
}

// The file work's own message over the reader's, with the reader's reason
// line kept, then the correction menu below them.
IrrigationFileWork::Pass IrrigationFileWork::correction(int32_t message) {
  SUBERROS(*rt_, message, code_, why_);
  int32_t code = 0;
  M_CORRIGE_FICHEIROS_CARACT(*rt_, code);
  if (code == kCorrectLeave) return Pass::Leave;
  if (code == kCorrectBack) return Pass::Menu;
  return Pass::Again;  // the caller corrects the file
}

bool IrrigationFileWork::commit(int unit) {
  std::string failed;
  const bool ok = rt_->units.commit(std::span<const int>(&unit, 1), failed) == IoStatus::Ok;
  if (!ok) showUnwritableFile(*rt_, failed);
  rt_->units.close(unit);
  return ok;
}

// --- Scheme files ------------------------------------------------------------

namespace {

// The records of a file as they stand, from its first.
std::vector<std::string> recordsOfFile(Runtime& rt, int32_t unit) {
  std::vector<std::string> lines;
  rt.units.rewind(unit);
  std::string line;
  while (rt.units.readRecord(unit, line) == IoStatus::Ok) lines.push_back(line);
  rt.units.rewind(unit);
  return lines;
}

// Records 1 and 2 of a scheme, in the database form (type raised by 10, the
// efficiency after the days) when the stored file had it.
void writeHeader(Runtime& rt, int32_t unit, SCHEME_HEADER& h, bool raised) {
  if (!raised) {
    ESCINI(rt, unit, h);
    return;
  }
  rt.units.writeFree(unit, h.MENUGR + kRaisedTypeOffset);
  rt.units.writeFree(unit, h.PERSEM, h.HUMINI, h.NATEFI, h.RKLOC);
}

}  // namespace

IrrigationFileWork::Pass IrrigationFileWork::readScheme(const std::string& name) {
  Runtime& rt = *rt_;
  const std::vector<std::string> stored = recordsOfFile(rt, kSchemeUnit);
  int32_t IERR = 0;
  readSchemeHeader(rt, kSchemeUnit, h_, code_, IERR, &why_);
  int32_t fileNFASE = crop_.NFASE;
  if (IERR == 0) {
    if (h_.MENUGR == kSchemeThresholds) {
      if (crop_.ID(1) == 0) fileNFASE = 0;
      LEESQU(rt, kSchemeUnit, fileNFASE, t_, code_, IERR, &why_);
    } else if (h_.MENUGR == kSchemeFixedDates || h_.MENUGR == kSchemeOptimalCalendar) {
      // Outside a run each reading names its counted-on dates again.
      forgetCountedOn(rt);
      LEPRO(rt, kSchemeUnit, cal_, c_, IERR, h_.MENUGR, &why_, {crop_.ID(1), crop_.IMF(1)});
    }
  }
  rt.units.close(kSchemeUnit);
  if (IERR != 0) {
    const Pass p = correction(kMsgSchemeRead);
    return p == Pass::Again ? createScheme(name) : p;
  }
  int32_t first = 0;
  const bool raised = !stored.empty() && rt.units.readFreeFrom(stored[0], first) == IoStatus::Ok &&
                      first > kRaisedTypeOffset;
  const SCHEME_HEADER storedHeader = h_;
  const SCHEME_THRESHOLDS storedThresholds = t_;
  const IRRIGATION_CALENDAR storedCalendar = c_;
  for (;;) {
    h_ = storedHeader;
    t_ = storedThresholds;
    c_ = storedCalendar;
    SALTA(rt);
    rt.units.write(kScreenUnit, kStoredHeader, fitField(name, 80));
    MOSINI(rt, h_, 0, 0, false);
    if (h_.MENUGR == kSchemeThresholds) MOSSLR(rt, t_, crop_.ID, crop_.IMF, fileNFASE, 0, 0, soil_.IDADSO);
    if (h_.MENUGR == kSchemeFixedDates) MOSPRO(rt, c_, 0, 0);
    if (h_.MENUGR == kSchemeOptimalCalendar) MOSOPT(rt, c_, 0, 0);
    int32_t answer = 0;
    TESTA(rt, answer);
    if (answer == 0) return Pass::Menu;
    int32_t IMUDA = 0;
    M_ALTERA_FICHEIROS_ESQUEMAREGA(rt, h_.MENUGR, IMUDA);
    if (IMUDA == 0) continue;
    if (IMUDA == 1) {
      // New initial conditions: records 1 and 2 are written anew and every
      // record after them is kept as the user stored it.
      FArray<float, 6> none{};
      int32_t back = 0;
      INICIA(rt, h_, none, kInitialOnly, back, 0);
      if (back != 0) continue;
      rt.units.open(kSchemeUnit, name, FileStatus::Staged);
      writeHeader(rt, kSchemeUnit, h_, raised);
      for (std::size_t i = 2; i < stored.size(); ++i) rt.units.writeRecord(kSchemeUnit, stored[i]);
      commit(kSchemeUnit);
      return Pass::Menu;
    }
    if (IMUDA == 2) {
      if (createSchemeOnce(name)) return Pass::Menu;
      continue;
    }
    // Code 3: the type and records 1 and 2 are kept; the type's block is typed again.
    if (typeBlock(name, {stored.begin(), stored.begin() + std::min<std::size_t>(2, stored.size())}))
      return Pass::Menu;
  }
}

IrrigationFileWork::Pass IrrigationFileWork::createScheme(const std::string& name) {
  createSchemeOnce(name);
  return Pass::Menu;
}

// The type, the initial conditions and the type's block, the file put in
// place when they are complete; false when the user went back from the type menu.
bool IrrigationFileWork::createSchemeOnce(const std::string& name) {
  Runtime& rt = *rt_;
  for (;;) {
    SALTA(rt);
    int32_t IERR = 0;
    INICIA(rt, h_, limits_.RUTIL, kNewScheme, IERR, crop_.NFASE,
           [](int32_t type) { return type >= kSchemeMaximumYield && type <= kSchemeGlobalNeeds; });
    if (IERR != 0) return false;
    const int32_t type = h_.MENUGR;
    if (type == kSchemeThresholds || type == kSchemeFixedDates || type == kSchemeOptimalCalendar) {
      if (typeBlock(name, {})) return true;
      continue;
    }
    // Records 1 and 2 are the whole file of types 1, 5 and 6.
    if (type == kSchemeGlobalNeeds) PERNEC(crop_.NFASE, t_);
    rt.units.open(kSchemeUnit, name, FileStatus::Staged);
    ESCINI(rt, kSchemeUnit, h_);
    commit(kSchemeUnit);
    return true;
  }
}

bool IrrigationFileWork::loadCrop(int32_t purpose, int32_t& IERR) {
  Runtime& rt = *rt_;
  const int32_t MENCUL = purpose == kCodesForThresholds ? kReadCropAndSoil : kReadCrop;
  int32_t IMUDA = 0;
  LEFICS(rt, {MENCUL, NOMFIC, CODSOL, CODCUL, 0, false}, cal_, crop_, soil_, IMUDA, IERR);
  rt.units.close(kCropUnit);
  rt.units.close(kSoilUnit);
  if (IERR >= kCropUnreadable && IERR <= kSoilMissing) {
    clearCrop();
    return false;
  }
  IERR = 0;
  if (purpose == kCodesForThresholds)
    PARCUS(crop_.NFASE, soil_, crop_.PROFRA, crop_.RENDOP, limits_);
  else
    limits_ = STAGE_WATER_LIMITS{};
  // The calendar of the dialogues is the crop's own: from the month its
  // first stage date runs in, with 29 February unless its dates follow each
  // other only in a year without it (a sowing 29/02 harvested 28/02).
  cal_ = cropCalendar(crop_);
  crop_.JULAN = stageDays(crop_.ID, crop_.IMF, crop_.NFASE, cal_);
  return true;
}

// The crop codes (types 2 and 3) and the type's dialogue, then the file: the
// given head records (or records 1 and 2 from memory) and the block. False
// for a way back; the file is then as it was.
bool IrrigationFileWork::typeBlock(const std::string& name, const std::vector<std::string>& head) {
  Runtime& rt = *rt_;
  const int32_t type = h_.MENUGR;
  if (type == kSchemeThresholds || type == kSchemeFixedDates) {
    int32_t IERR = 0;
    for (;;) {
      int32_t IVOLTA = 0;
      int32_t MENCUL = 0;
      SOLCUL_CODES codes{CODCUL, CODSOL, CODIG1, CODIGO, MENCUL, crop_.ID, crop_.JULAN, crop_.NFASE, NOMFIC};
      SOLCUL(rt, codes, type, IERR, IVOLTA);
      if (IVOLTA == kCodesBack) return false;
      if (IVOLTA == kCodesNone) {
        clearCrop();
        limits_ = STAGE_WATER_LIMITS{};
        break;
      }
      if (loadCrop(type, IERR)) break;
    }
  }
  int32_t IERR = 0;
  int32_t NFASE = crop_.NFASE;
  if (type == kSchemeThresholds) {
    THRESHOLD_CROP crop{NFASE,          crop_.FASE,    crop_.ID,     crop_.IMF, limits_.RUTIL,
                        limits_.RFUTIL, crop_.RENDOP,  crop_.PROFRA, soil_,     CODSOL};
    PERSOL(rt, t_, crop, IERR);
  } else {
    const CALENDAR_SEASON season{cal_, crop_.JULAN, crop_.NFASE};
    if (type == kSchemeFixedDates)
      PERPRO(rt, season, c_, kKeepInMemory, IERR);
    else
      PEROPT(rt, season, c_, kKeepInMemory, IERR);
  }
  if (IERR != 0) return false;
  rt.units.open(kSchemeUnit, name, FileStatus::Staged);
  if (head.empty())
    ESCINI(rt, kSchemeUnit, h_);
  else
    for (const std::string& r : head) rt.units.writeRecord(kSchemeUnit, r);
  if (type == kSchemeThresholds)
    ESCSOL(rt, kSchemeUnit, t_, NFASE);
  else
    ESCPRO(rt, kSchemeUnit, c_);
  commit(kSchemeUnit);
  return true;
}

// --- Restriction files ---------------------------------------------------------

IrrigationFileWork::Pass IrrigationFileWork::readRestriction(const std::string& name) {
  Runtime& rt = *rt_;
  WATER_RESTRICTIONS r;
  int32_t kind = 0;
  int32_t IERR = 0;
  // The file is refused as a run refuses it, with the run's reason; a date
  // counted on is named on the file work's calendar, as a scheme's is.
  {
    rt.units.rewind(kRestrictionUnit);
    WATER_RESTRICTIONS checked;
    forgetCountedOn(rt);
    LEREST(rt, kRestrictionUnit, cal_, checked, IERR, 1.0f, code_, &why_, {crop_.ID(1), crop_.IMF(1)});
  }
  rt.units.rewind(kRestrictionUnit);
  if (IERR == 0 && rt.units.readFree(kRestrictionUnit, kind) != IoStatus::Ok) IERR = 1;
  if (IERR == 0) {
    int32_t& value = kind == kRestrictionInterval ? r.INTERV : r.NUMPER;
    if (rt.units.readFree(kRestrictionUnit, value) != IoStatus::Ok) IERR = 1;
  }
  if (IERR == 0) {
    SALTA(rt);
    rt.units.write(kScreenUnit, kStoredHeader, fitField(name, 80));
    MOSRES(rt, r, cal_, 0, 0, 1, IERR, kRestrictionUnit);
  }
  rt.units.close(kRestrictionUnit);
  if (IERR != 0) {
    const Pass p = correction(kMsgRestrictionRead);
    return p == Pass::Again ? createRestriction(name) : p;
  }
  int32_t answer = 0;
  TESTA(rt, answer);
  if (answer == 0) return Pass::Menu;
  return createRestriction(name);
}

IrrigationFileWork::Pass IrrigationFileWork::createRestriction(const std::string& name) {
  Runtime& rt = *rt_;
  SALTA(rt);
  rt.units.open(kRestrictionUnit, name, FileStatus::Staged);
  if (RESREG() == 0)
    commit(kRestrictionUnit);
  else
    rt.units.close(kRestrictionUnit);
  clearCrop();
  return Pass::Menu;
}

// A new restriction on the restriction unit: 0 written, 1 the user went back.
int32_t IrrigationFileWork::RESREG() {
  Runtime& rt = *rt_;
  int32_t kind = 0;
  M_TIPO_RESTRICAO(rt, kind);
  if (kind == 0) return 1;
  WATER_RESTRICTIONS work;
  FArray<int32_t, 6> JULAN{};
  // No crop calendar: the dates are checked as dates only.
  JULAN(1) = -1;
  int32_t IERR = 0;
  PERRES(rt, kRestrictionUnit, kind, work, cal_, RESTRICTION_SEASON{JULAN, 0}, IERR);
  if (kind == kRestrictionInterval || IERR != 0) return IERR;
  // The first period's start date sets the calendar: its month is month 1,
  // and the periods lie within a year from there, with 29 February.
  int32_t day = 0;
  int32_t month = 0;
  for (;;) {
    std::string line;
    rt.units.readRecord(kScreenUnit, line);
    if (isReply(line, "0")) return 1;
    int32_t d = 0;
    int32_t m = 0;
    const bool date = !trimBlanks(line).empty() && parseKeyboardDate(line, d, m) == 0 && m >= 1 && m <= 12 &&
                      d >= 1 && d <= longestMonth(m);
    if (date) {
      day = d;
      month = m;
      break;
    }
    rt.units.write(kScreenUnit, kStartPrompt);
  }
  cal_ = datesCalendar({day, month});
  JULAN(1) = 0;
  JULAN(2) = kLongestYearDays;
  PERRES(rt, kRestrictionUnit, kind, work, cal_, RESTRICTION_SEASON{JULAN, 2, day, month}, IERR);
  return IERR;
}

// --- Capillary-rise files ------------------------------------------------------

IrrigationFileWork::Pass IrrigationFileWork::readCapillary(const std::string& name) {
  Runtime& rt = *rt_;
  rt.units.rewind(kCapillaryUnit);
  int32_t IERR = 0;
  rise_ = CAPILLARY_RISE{};
  // No year is known: a date counted on is named, and the order checked,
  // on the calendar with 29 February (30/02 is 1 March), as the crop file's.
  forgetCountedOn(rt);
  LEASCA(rt, kCapillaryUnit, rise_, IERR, &why_, nullptr);
  rt.units.close(kCapillaryUnit);
  if (IERR != 0) {
    SALTA(rt);
    const Pass p = correction(kMsgCapillaryRead);
    return p == Pass::Again ? createCapillary(name) : p;
  }
  SALTA(rt);
  rt.units.write(kScreenUnit, kStoredHeader, fitField(name, 80));
  if (rise_.NDIAC == -1)
    rt.units.write(kScreenUnit, "(/, /, 1X, 'Potencial de ascensão capilar :', /, 1X, "
                                "'o ficheiro indica que não há ascensão capilar')");
  else
    MOSASC(rt, rise_, 0, 0);
  int32_t answer = 0;
  TESTA(rt, answer);
  if (answer == 0) return Pass::Menu;
  return createCapillary(name);
}

IrrigationFileWork::Pass IrrigationFileWork::createCapillary(const std::string& name) {
  Runtime& rt = *rt_;
  for (;;) {
    SALTA(rt);
    int32_t option = 0;
    M_TIPO_ASCENSAO_CAPILAR(rt, option);
    if (option == 0) return Pass::Menu;
    if (option == 2) {
      bool none = false;
      bool back = false;
      int32_t IERR = 0;
      for (;;) {
        int32_t IVOLTA = 0;
        int32_t MENCUL = 0;
        SOLCUL_CODES codes{CODCUL, CODSOL, CODIG1, CODIGO, MENCUL, crop_.ID, crop_.JULAN, crop_.NFASE, NOMFIC};
        SOLCUL(rt, codes, kCodesForCapillary, IERR, IVOLTA);
        if (IVOLTA == kCodesBack) back = true;
        if (IVOLTA == kCodesNone) none = true;
        if (back || none || loadCrop(kCodesForCapillary, IERR)) break;
      }
      // "0" at the crop code leaves the capillary-rise file as it was, back at the first menu.
      if (back) return Pass::Menu;
      if (none) clearCrop();
    }
    rt.units.open(kCapillaryUnit, name, FileStatus::Staged);
    int32_t IERR = 0;
    PERASC(rt, kCapillaryUnit, IERR, cal_, DIALOGUE_CROP{crop_.NFASE, crop_.JULAN, crop_.ID, crop_.PROFRA}, option);
    if (IERR != 0) {
      rt.units.close(kCapillaryUnit);
      continue;
    }
    commit(kCapillaryUnit);
    return Pass::Menu;
  }
}

}  // namespace zorval

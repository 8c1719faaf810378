#include "crop_soil/stage_dates_dialogue.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/calendar.h"
#include "common/dates.h"
#include "common/screen.h"
#include "common/units.h"
#include "crop_soil/crop_soil_files.h"
#include "menus/menu_codes.h"
#include "menus/menus_crop_soil.h"

namespace zorval {

namespace {

// The letters of the stages after A, in order; stage k (1 to 5) is TF[k - 1].
constexpr std::string_view TF = "BCDEF";
constexpr int32_t kLastStage = 5;  // F

std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The dialogue's work data, shared by the stage loop and the question of one
// stage.
class StageDates {
 public:
  StageDates(Runtime& rt, int32_t& IMUDA, CROP_PARAMETERS& crop, CALENDAR_TABLES& cal, int32_t& IFLREF)
      : rt_(rt), IMUDA_(IMUDA), c_(crop), cal_(cal), IFLREF_(IFLREF) {}

  void run();

 private:
  enum class Reply { Date, Blank, Back, NewFile, Leave };
  enum class Pass { Done, Again, Kind, NewFile };

  bool changeDisplay() const { return IMUDA_ == 1 || IMD_ != 0; }
  char letter() const { return LPC_ == 0 ? 'A' : TF[static_cast<std::size_t>(LPC_ - 1)]; }
  void screen();
  Pass datesPass();
  Reply MUDDAT();
  void prompt(bool refused);
  void removeStage();
  void insertStage();
  void nameCountedOn(int32_t day, int32_t month);
  void settleCalendar();

  Runtime& rt_;
  int32_t& IMUDA_;
  CROP_PARAMETERS& c_;
  CALENDAR_TABLES& cal_;
  int32_t& IFLREF_;
  int32_t IMD_ = 0;   // option of the change menu
  int32_t LPC_ = 0;   // stage asked: 0 A, 1 to 5 the letters of TF
  int32_t NCONT_ = 1; // where that stage is, or will be, held
  int32_t IFL_ = 0;   // 1: the stage is missing and may be added
};

void StageDates::run() {
  IMD_ = 0;
  bool askKind = true;
  for (;;) {
    if (askKind && IMUDA_ == 0) {
      M_TIPO_CULTURA(rt_, c_.ICULT);
      if (c_.ICULT == kCropKindBack) return;
    }
    askKind = false;
    switch (datesPass()) {
      case Pass::Done:
        return;
      case Pass::Again:
        break;
      case Pass::Kind:
        askKind = true;
        break;
      case Pass::NewFile:
        // The file is written again from its first record, as a new one: its
        // writer starts on an empty draft whatever the dialogue held.
        IMD_ = 0;
        IMUDA_ = 0;
        askKind = true;
        break;
    }
  }
}

void StageDates::screen() {
  IFL_ = 0;
  NCONT_ = 1;
  SALTA(rt_);
  if (c_.ICULT == kCropAnnual)
    rt_.units.write(kScreenUnit, "(1X, 'DEFINIÇÃO DAS FASES DO CICLO VEGETATIVO :', /, /)");
  else
    rt_.units.write(kScreenUnit, "(1X, 'DEFINIÇÃO DOS PARAMETROS CULTURAIS :', /, /, /)");
  rt_.units.write(kScreenUnit,
                  "(/, 1X, 'Introduza as datas referentes ao início de cada fase', /, 1X, 'Por exemplo para o dia 5 "
                  "de Abril indique --> 05/04 ', /)");
  if (c_.ICULT == kCropAnnual && IMUDA_ == 0)
    rt_.units.write(kScreenUnit, "(1X, 'Se não quiser considerar a fase pedida pressione a tecla N')");
}

// From the date screen to the confirmation of the dates.
StageDates::Pass StageDates::datesPass() {
  screen();
  LPC_ = 0;
  for (;;) {
    const Reply r = MUDDAT();
    if (r == Reply::Back) return IMUDA_ == 0 ? Pass::Kind : Pass::Again;
    if (r == Reply::NewFile) {
      // A new file from date A, as from any other stage, in the change
      // display; in the new display there is nothing to start again, and the
      // date is asked again.
      if (changeDisplay()) return Pass::NewFile;
      continue;
    }
    if (r == Reply::Date) {
      // The crop's own calendar, from the month of date A, with every day:
      // the calendar its file is read on with no year known. As a rotation
      // of the calendar, it leaves the period sums and the month names as
      // they were.
      CALENDAR_TABLES own = datesCalendar({c_.ID(1), c_.IMF(1)});
      own.ISOMA = cal_.ISOMA;
      own.MES1 = cal_.MES1;
      cal_ = own;
      IFLREF_ = 1;
      if (IMUDA_ == 0) c_.NFASE = 1;
      c_.JULAN = stageDays(c_.ID, c_.IMF, c_.NFASE, cal_);
    }
    break;
  }
  c_.FASE(NCONT_) = 'A';
  ++NCONT_;

  while (LPC_ < kLastStage) {
    ++LPC_;
    if (c_.ICULT != kCropAnnual) LPC_ = kLastStage;
    IFL_ = 0;
    if (c_.FASE(NCONT_) != letter()) {
      if (IMUDA_ == 1) continue;  // a stage the crop does not have is not asked
      if (IMD_ == kDatesChangeOnly) IFL_ = 1;
    }
    const Reply r = MUDDAT();
    switch (r) {
      case Reply::NewFile:
        return Pass::NewFile;
      case Reply::Back:
        if (c_.ICULT != kCropAnnual) return Pass::Again;
        if (IMUDA_ == 1) {
          if (NCONT_ == 2) return Pass::Again;
          --NCONT_;
          LPC_ = 0;  // walks forward to the stage held at NCONT
        } else {
          if (LPC_ == 1) return Pass::Again;
          LPC_ -= 2;
          if (c_.FASE(NCONT_ - 1) == TF[static_cast<std::size_t>(LPC_)]) --NCONT_;
        }
        break;
      case Reply::Leave:
        if (IFL_ == 0 && IMD_ == kDatesChangeOnly) removeStage();
        break;
      case Reply::Date:
      case Reply::Blank:
        if (c_.JULAN(NCONT_) > c_.JULAN(NCONT_ - 1)) {
          c_.FASE(NCONT_) = letter();
          ++NCONT_;
        }
        break;
    }
    IFL_ = 0;
  }

  c_.NFASE = NCONT_ - 1;
  if (c_.ICULT == kCropAnnual) {
    int32_t wrong = 0;
    TESTA(rt_, wrong);
    if (wrong != 0) {
      M_ALTERA_DATAS_FASES(rt_, IMUDA_, IMD_);
      if (IMD_ == kDatesChangeOnly) return Pass::Again;
      if (IMD_ == kDatesNewFile) return Pass::NewFile;
      IMUDA_ = 0;
      IMD_ = 0;
    }
  }
  if (c_.NFASE == 1) {
    rt_.units.write(kScreenUnit,
                    "(/, /, /, 1X, 'ERRO ! Indicou apenas a data da sementeira ou início do período de rega.', /, 8X, "
                    "'É necessário indicar outra data para que o período de rega fique', /, 8X, 'delimitado')");
    ENTER(rt_);
    return Pass::Again;
  }
  settleCalendar();
  return Pass::Done;
}

// A kept date that the calendar counts on (30/02, 31/04) is named with the
// words of the reader that read it from the file, on the calendar it was
// read on: the day it runs as is on the screen, not only in the file.
void StageDates::nameCountedOn(int32_t day, int32_t month) {
  const CALENDAR_TABLES cal = datesCalendar({});
  CROP_PARAMETERS taken = c_;
  taken.ID(NCONT_) = day;
  taken.IMF(NCONT_) = month;
  const DATE_PLACING placing =
      placeStageDates(taken.ID, taken.IMF, std::max(c_.NFASE, NCONT_), cal, NCONT_).placing(NCONT_);
  const std::string line =
      countedOnText(day, month, cal, "do ficheiro da cultura", NCONT_ == 1 ? nullptr : &placing);
  if (line.empty()) return;
  rt_.units.writeFree(kScreenUnit);
  for (const std::string& row : countedOnRows(line)) rt_.units.write(kScreenUnit, "(1X, A)", row);
}

// The calendar the dates taken run on is the crop's own, the one its file
// is read on (cropCalendar): with every day, unless the dates follow each
// other only in a year without 29 February. The Kc and cut dialogues count
// their dates on it. A calendar that already is that one is left as it was
// (dates kept rebuild nothing); another is rotated to it, which leaves the
// period sums and the month names as they were.
void StageDates::settleCalendar() {
  CALENDAR_TABLES own = cropCalendar(c_);
  if (own.MESINI != cal_.MESINI || own.IDIAS != cal_.IDIAS || own.IDEC != cal_.IDEC) {
    own.ISOMA = cal_.ISOMA;
    own.MES1 = cal_.MES1;
    cal_ = own;
    IFLREF_ = 1;
  }
  c_.JULAN = stageDays(c_.ID, c_.IMF, c_.NFASE, cal_);
}

// The stage held at NCONT is left out: the later ones move down.
void StageDates::removeStage() {
  for (int32_t i = NCONT_; i < c_.NFASE; ++i) {
    c_.ID(i) = c_.ID(i + 1);
    c_.IMF(i) = c_.IMF(i + 1);
    c_.FASE(i) = c_.FASE(i + 1);
  }
  --c_.NFASE;
}

// A missing stage is added at NCONT: the later ones move up, the last first.
void StageDates::insertStage() {
  ++c_.NFASE;
  for (int32_t i = c_.NFASE; i > NCONT_; --i) {
    c_.ID(i) = c_.ID(i - 1);
    c_.IMF(i) = c_.IMF(i - 1);
    c_.FASE(i) = c_.FASE(i - 1);
  }
}

void StageDates::prompt(bool refused) {
  if (changeDisplay()) {
    if (!refused) {
      if (IFL_ == 0)
        rt_.units.write(kScreenUnit, "(/, 1X, 'Para o ponto ', A1, ' indicou a data ', I2, '/', I2, '.')",
                        c_.FASE(NCONT_), c_.ID(NCONT_), c_.IMF(NCONT_));
      else
        rt_.units.write(kScreenUnit, "(/, 1X, 'Não indicou o ponto correspondente à fase ', A2, '.')",
                        std::string(" ") + letter());
    }
    rt_.units.write(kScreenUnit, "(1X, 'Pressione <ENTER> para confirmar ou indique a nova data ==> ', $)");
    return;
  }
  const bool annual = c_.ICULT == kCropAnnual;
  if (LPC_ == 0) {
    rt_.units.write(kScreenUnit, annual ? "(/, 1X, 'A --> Sementeira (ou início da rega)============> ', $)"
                                        : "(/, 1X, 'A --> Início do período de rega (ou sementeira)=> ', $)");
    return;
  }
  if (!annual) {
    rt_.units.write(kScreenUnit, "(1X, 'F --> Final do período de rega =================> ', $)");
    return;
  }
  static constexpr const char* kPrompts[] = {
      "(1X, 'B --> Início da Fase de Crescimento Vegetativo==> ', $)",
      "(1X, 'C --> Início da Fase Intermédia I -floração ====> ', $)",
      "(1X, 'D --> Início da Fase Intermédia II-form fruto ==> ', $)",
      "(1X, 'E --> Início da Fase Final - maturação =========> ', $)",
      "(1X, 'F --> Colheita (ou final da rega )==============> ', $)",
  };
  rt_.units.write(kScreenUnit, kPrompts[LPC_ - 1]);
}

// One stage: the reply, and the date checked and held at NCONT.
StageDates::Reply StageDates::MUDDAT() {
  bool refused = false;
  for (;;) {
    prompt(refused);
    std::string DAT;
    if (rt_.units.readRecord(kScreenUnit, DAT) != IoStatus::Ok) continue;
    const std::string_view reply = trimmed(std::string_view(DAT).substr(0, 80));
    int32_t ID1 = 0, IMF1 = 0;
    bool blank = reply.empty();
    if (blank) {
      if (!changeDisplay()) continue;
      if (IFL_ == 1) return Reply::Leave;  // a missing stage stays out
      ID1 = c_.ID(NCONT_);
      IMF1 = c_.IMF(NCONT_);
    } else if (reply == "N" || reply == "n") {
      if (LPC_ == 0) continue;
      if (IMUDA_ == 1) {
        rt_.units.write(kScreenUnit,
                        "(/, /, /, 1X, 'ERRO ! Não pode mudar o número de fases. Apenas é permitido alterar', /, 10X, "
                        "'as datas das fases já existentes.', /, 7X, 'A mudança do número de fases só é possível com "
                        "a construção de', /, 7X, 'um novo ficheiro.', /, /, 4X, '==> Introduza uma nova data "
                        "posterior à data apresentada ou', /, 4X, '    indique o valor -1 para construir um novo "
                        "ficheiro', /, /, /)");
        continue;
      }
      return Reply::Leave;
    } else if (reply == "0") {
      return Reply::Back;
    } else if (reply == "-1") {
      return Reply::NewFile;
    } else if (LEDAT(reply, ID1, IMF1) != kDateValid) {
      refused = true;
      continue;
    }
    // A typed day must exist in its month of a year with every day (29/02
    // does, 30/02 does not). A date held, the file's kept with ENTER, is one
    // its reader took: whatever calendar the crop runs on, it is kept.
    if (!blank && (IMF1 < 1 || IMF1 > 12 || ID1 < 1 || ID1 > storedMonthLength(IMF1, CALENDAR_TABLES{}))) {
      refused = true;
      continue;
    }
    // The dates so far follow each other where the reader of the crop file
    // asks it of the file (stageDatesFault, with no year run): in some
    // year, with 29 February or without it. A sowing 29/02 and a harvest
    // 28/02 are kept or typed, as the file that holds them is read and run
    // in a year without 29 February.
    CROP_PARAMETERS taken = c_;
    taken.ID(NCONT_) = ID1;
    taken.IMF(NCONT_) = IMF1;
    taken.NFASE = NCONT_;
    if (NCONT_ > 1) {
      if (const std::string why = stageDatesFault(taken, CALENDAR_TABLES{}); !why.empty()) {
        // A kept date refused says why: ENTER asked again without a word
        // would look ignored.
        if (blank) rt_.units.write(kScreenUnit, "(/, 1X, 'ERRO ! ', A)", why);
        refused = true;
        continue;
      }
    }
    if (blank) nameCountedOn(ID1, IMF1);
    const FArray<int32_t, 6> days = cropCalendarDays(taken);
    for (int32_t i = 1; i <= NCONT_; ++i) c_.JULAN(i) = days(i);
    if (IFL_ == 1) insertStage();
    c_.ID(NCONT_) = ID1;
    c_.IMF(NCONT_) = IMF1;
    return blank ? Reply::Blank : Reply::Date;
  }
}

}  // namespace

void DATAS(Runtime& rt, int32_t& IMUDA, CROP_PARAMETERS& crop, CALENDAR_TABLES& cal, int32_t& IFLREF) {
  StageDates(rt, IMUDA, crop, cal, IFLREF).run();
}

}  // namespace zorval

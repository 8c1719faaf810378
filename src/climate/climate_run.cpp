#include "climate/climate_run.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "climate/climate_matrix.h"
#include "climate/year_extract.h"
#include "common/calendar.h"
#include "common/click_menus.h"
#include "common/dates.h"
#include "common/error_catalogue.h"
#include "common/file_names.h"
#include "common/freeform.h"
#include "common/results_window.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "menus/run_source.h"

namespace zorval {

namespace {

using FileHeader = CLIMATE_FILE_HEADER;

// One free-form read of a header line, as the unit reads it.
template <typename... T>
IoStatus nextHeaderLine(const NextRecord& next, T&... targets) {
  const InItem items[] = {InItem(targets)...};
  return readFreeRecords(items, next, DecimalComma::Point);
}

// Lines 1 to 3 of a climate file, one free-form read per line. Values that
// would index the calendar tables are checked here, before anything uses them.
bool readHeader(const NextRecord& next, FileHeader& h) {
  if (nextHeaderLine(next, h.IT) != IoStatus::Ok) return false;
  if (nextHeaderLine(next, h.NANO, h.NCL1, h.NCL2) != IoStatus::Ok) return false;
  if (nextHeaderLine(next, h.IAN) != IoStatus::Ok) return false;
  const bool stepKnown = h.IT == kMonthlyStep || h.IT == kTenDayStep || h.IT == kDailyStep;
  const bool monthsKnown = h.NCL1 >= 1 && h.NCL1 <= 12 && h.NCL2 >= 1 && h.NCL2 <= 12;
  // Years of four digits and no more years than a climate series holds: the
  // year counts that follow (the last year, the mean year) stay in range.
  const bool yearsKnown = h.IAN >= 1 && h.IAN <= kLastClimateYear && h.NANO >= 1 &&
                          h.NANO <= CLIMATE_MATRIX::kYears && h.lastYear() <= kLastClimateYear;
  return stepKnown && monthsKnown && yearsKnown;
}

// Position of a file's last month: equal first and last months make a year
// of one month; the months cross the end of December only when the first is
// after the last.
int32_t lastPosition(int32_t firstPosition, int32_t firstMonth, int32_t lastMonth) {
  return firstPosition + CONVME(firstMonth, lastMonth) - 1;
}

// The long name of a month position; positions past 12 are months of the
// next calendar year.
const std::string& longName(const CALENDAR_TABLES& cal, int32_t position) {
  return cal.MES1(wrapMonth(position));
}

bool isDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int32_t yearAt(const std::string& field, std::size_t from) {
  return static_cast<int32_t>(std::stoi(field.substr(from, 4)));
}

// Opens one climate file of the call; false after the missing-file screen or
// the open-failure message.
bool openClimateFile(Runtime& rt, int unit, const std::string& name, int32_t openErrorCode, const std::string& code) {
  int32_t missing = 0;
  INQUER(rt, name, missing);
  if (missing != 0) return false;
  if (rt.units.open(unit, name, FileStatus::Old) != IoStatus::Ok) {
    SUBERROS(rt, openErrorCode, code);
    VOLTA(rt);
    return false;
  }
  return true;
}

// Where a call ends after an error: a run closes both files; a file shown
// alone stays open, rewound, for the caller.
void endAfterError(Runtime& rt, int32_t MENUEP) {
  if (MENUEP == kRunBothFiles) {
    rt.units.close(kEt0Unit);
    rt.units.close(kPrecipUnit);
  } else {
    rt.units.rewind(MENUEP == kEt0FileAlone ? kEt0Unit : kPrecipUnit);
  }
}

// On copies whose year holds the season of the year before it, the years
// shown are those of the seasons, the years asked (`yearShift` earlier).
void showCharacteristics(Runtime& rt, const CALENDAR_TABLES& cal, const FileHeader& e, const FileHeader& p,
                         const CLIMATE_SERIES& s, int32_t yearShift) {
  MENUT(rt, 1, 1, "    ESCOLHA DO ANO PARA A REALIZAÇÃO DO BALANÇO HIDRICO", 55, 1);
  MENUT(rt, 3, 1, "          SELECÇÃO DOS DADOS METEOROLOGICOS.", 45, 0);
  rt.units.write(kScreenUnit,
                 "(/, /, 1X, \"Características dos ficheiros meteorológicos :\", /, /, 22X, \"EVAPOTRANSPIRAÇÃO \", 19X, "
                 "\"PRECIPITAÇÃO \", /, /)");
  rt.units.write(kScreenUnit, "(1X, \"- passo de tempo ==> \", A8, 29X, A8, /)", DEFNOM(e.IT), DEFNOM(p.IT));
  rt.units.write(kScreenUnit, "(1X, \"- período anual ===> \", A9, \" a \", A9, 16X, A9, \" a \", A9, /)",
                 longName(cal, s.NCE1), longName(cal, s.NCE2), longName(cal, s.NCP1), longName(cal, s.NCP2));
  rt.units.write(kScreenUnit, "(1X, \"- primeiro ano ====> \", I4, 33X, I4, /)", e.IAN - yearShift,
                 p.IAN - yearShift);
  rt.units.write(kScreenUnit, "(1X, \"- último ano ======> \", I4, 33X, I4, /, /)", e.lastYear() - yearShift,
                 p.lastYear() - yearShift);
}

void askYears(Runtime& rt, bool oneYearOnly, int32_t first, int32_t last) {
  if (oneYearOnly) {
    rt.units.write(kScreenUnit,
                   "(/, 1X, \"Escolha um ano para realizar o balanço hídrico (ex: \", I4, \")\", /, 1X, "
                   "\"ou escreva MEDIO para trabalhar com valores do ano médio ========> \", $)",
                   first);
    return;
  }
  rt.units.write(kScreenUnit,
                 "(/, 1X, \"Escolha um ano para realizar o balanço hídrico (ex: \", I4, \")\", /, 1X, "
                 "\"ou indique uma sequência para análise frequencial (ex: \", I4, \"-\", I4, \")\", /, 1X, "
                 "\"ou pressione <enter> para escolher a maior sequência de anos\", /, 1X, "
                 "\"ou escreva MEDIO para trabalhar com valores do ano médio ========> \", $)",
                 first, first, last);
}

void showBadCommandYears(Runtime& rt, const std::string& commandFileName) {
  rt.units.write(kScreenUnit,
                 "(/, /, 1X, \"ERRO ! A sequência de anos está mal indicada no ficheiro \", '\"', A, '\"', /, 1X, "
                 "\"=====> REINTRODUZA AQUELA SEQUENCIA\", /, /)",
                 std::string(trimBlanks(commandFileName)));
  // The characteristics screen follows and clears the window: the message
  // waits for a click first.
  ENTER(rt);
}

// The shape of a years field: a year of four digits, with a blank or "-" and
// a second year of four digits, first year not after the second.
enum class YearsShape { Bad, Year, Sequence };
YearsShape yearsShape(const std::string& field) {
  const std::string f = fitField(field, 9);
  if (f[0] != '1' && f[0] != '2') return YearsShape::Bad;
  if (!isDigits(std::string_view(f).substr(0, 4))) return YearsShape::Bad;
  // One year stands alone: "1995 1997" or "1995 5 xyz" is no field to guess at.
  if (f[4] == ' ') return trimBlanks(std::string_view(f).substr(5)).empty() ? YearsShape::Year : YearsShape::Bad;
  if (f[4] != '-') return YearsShape::Bad;
  if (!isDigits(std::string_view(f).substr(5, 4))) return YearsShape::Bad;
  if (yearAt(f, 0) > yearAt(f, 5)) return YearsShape::Bad;
  return YearsShape::Sequence;
}

// The mean year read for a daily run: February keeps its 29th day only when
// both series hold a mean value there; otherwise the day
// is dropped from both and the calendar gets a February of 28 days, which
// moves the days of a file that starts after February one slot earlier.
void settleMeanFebruary(CALENDAR_TABLES& cal, int32_t NCI, CLIMATE_SERIES& s, FArray<int32_t, 2>& LVALI,
                        FArray<int32_t, 2>& LVALF) {
  FArray<float, 376>* series[2] = {&s.ET0, &s.PRECIP};
  const int32_t first[2] = {s.NCE1, s.NCP1};
  const int32_t last[2] = {s.NCE2, s.NCP2};
  int32_t febSlot[2] = {0, 0};
  bool bothHold = true;
  for (int i = 0; i < 2; ++i) {
    febSlot[i] = februarySlot(cal, first[i], last[i], LVALI(i + 1));
    if (febSlot[i] == 0 || (*series[i])(febSlot[i]) == kNoValue) bothHold = false;
  }
  if (bothHold) return;
  for (int i = 0; i < 2; ++i)
    if (febSlot[i] != 0) (*series[i])(febSlot[i]) = kNoValue;
  MUDREF(NCI, cal, kCommonStandInYear);
  SOMADI(cal, 31);
  for (int i = 0; i < 2; ++i) {
    int32_t newFirst = 0, newLast = 0, idif = 0;
    LVAL(31, first[i], std::min(last[i], 12), newFirst, newLast, cal.ISOMA, idif);
    const int32_t shift = LVALI(i + 1) - newFirst;
    if (shift > 0) {
      FArray<float, 376>& v = *series[i];
      for (int32_t k = LVALI(i + 1) + 1; k <= LVALF(i + 1); ++k) v(k - shift) = v(k);
    }
    LVALI(i + 1) = newFirst;
    LVALF(i + 1) = newLast;
  }
}

// A day that exists in one file and not in the other would put the two
// series out of step. A -77 on a day the calendar has is a missing value,
// which the run's coverage check judges, not a day the file lacks.
bool missingDaysAgree(const CLIMATE_SERIES& s, const FArray<int32_t, 2>& LVALI, const CALENDAR_TABLES& cal) {
  const int32_t from = std::max(s.NCE1, s.NCP1);
  const int32_t to = std::min({s.NCE2, s.NCP2, 12});
  for (int32_t m = from; m <= to; ++m) {
    for (int32_t d = cal.IDIAS(m) + 1; d <= 31; ++d) {
      const bool e = s.ET0(LVALI(1) + (m - s.NCE1) * 31 + d) == kNoValue;
      const bool p = s.PRECIP(LVALI(2) + (m - s.NCP1) * 31 + d) == kNoValue;
      if (e != p) return false;
    }
  }
  return true;
}

}  // namespace

bool isMeanYearWord(const std::string& CARACT) {
  const std::string_view f = trimRight(CARACT);
  return f == "medio" || f == "MEDIO" || f == "mean" || f == "MEAN";
}

namespace {

// The steps of one call of LEITUR, in the order it walks through them: open
// the files, read their headers, place their months in the water year, choose
// the years (a run) or show the file's characteristics (a file shown alone),
// read the year, then finish the run's series or show the file's listing.
// Each step that fails has shown its message and returns the status.
class ClimateCall {
 public:
  ClimateCall(Runtime& rt, const CLIMATE_FILES& files, YEAR_CHOICE& choice, CLIMATE_READING& out, int32_t& IESCR)
      : rt_(rt), files_(files), choice_(choice), out_(out), IESCR_(IESCR), MENUEP_(files.MENUEP),
        withEt0_(MENUEP_ == kRunBothFiles || MENUEP_ == kEt0FileAlone),
        withPrecip_(MENUEP_ == kRunBothFiles || MENUEP_ == kPrecipFileAlone) {}

  int32_t run() {
    int32_t IERR = kClimateOk;
    if (continuesSeries()) {
      takeKeptHeaders();
    } else {
      IERR = openFiles();
      if (IERR != kClimateOk) return IERR;
      IERR = readHeaders();
      if (IERR != kClimateOk) return failed(IERR);
    }
    placeMonths();
    if (MENUEP_ == kRunBothFiles) {
      IERR = chooseYears();
      if (IERR != kClimateOk) return failed(IERR);
    } else {
      showFileAlone();
    }
    IERR = readYear();
    if (IERR != kClimateOk) {
      rt_.units.close(kClimateListingUnit);
      return failed(IERR);
    }
    if (MENUEP_ == kRunBothFiles) return finishRun();
    showListing();
    return kClimateOk;
  }

 private:
  // How one pass of the years prompt ends.
  enum class Pass { Chosen, AskAgain, Restart, Declined };

  // A run closes both files after an error; a file shown alone stays open,
  // rewound, for the caller.
  int32_t failed(int32_t IERR) {
    endAfterError(rt_, MENUEP_);
    forgetKept();
    return IERR;
  }

  // The files a run keeps in memory, for this call: a run's call given a
  // place to keep them.
  CLIMATE_RUN_FILES* kept() const { return MENUEP_ == kRunBothFiles ? out_.kept : nullptr; }

  void forgetKept() {
    if (CLIMATE_RUN_FILES* k = kept()) *k = CLIMATE_RUN_FILES{};
  }

  // The next year of the series whose earlier year this run read last, from
  // the same files: its blocks follow where that year ended.
  bool continuesSeries() const {
    const CLIMATE_RUN_FILES* k = kept();
    const CLIMATE_YEARS& y = out_.years;
    return k != nullptr && k->nextYear != 0 && y.ISEQUE != 0 && y.IANO > y.IIANO && y.IANO == k->nextYear &&
           k->et0Name == files_.NOMFIC(3) && k->precipName == files_.NOMFIC(4);
  }

  // What opening and reading the headers leave, from the files kept. The
  // units are closed, as an open of the files would have closed them.
  void takeKeptHeaders() {
    const CLIMATE_RUN_FILES& k = *kept();
    rt_.units.close(kEt0Unit);
    rt_.units.close(kPrecipUnit);
    e_ = k.et0Header;
    p_ = k.precipHeader;
    out_.ITEMPO = e_.IT;
    out_.years.IAN1 = e_.IAN;
    continued_ = true;
  }

  // A run's file just opened: its records kept in memory, read from there on.
  void keepRecords(int unit, CLIMATE_LINES& lines) {
    const std::vector<std::string>* records = rt_.units.recordsOf(unit);
    lines.records = records ? *records : std::vector<std::string>{};
    lines.next = 0;
  }

  CLIMATE_LINES* linesOf(int unit) const {
    CLIMATE_RUN_FILES* k = kept();
    if (k == nullptr) return nullptr;
    return unit == kEt0Unit ? &k->et0 : &k->precip;
  }

  // After a run's year read well: a series with years still to come keeps
  // its files for the next one.
  void keepForNextYear() {
    CLIMATE_RUN_FILES* k = kept();
    if (k == nullptr) return;
    const CLIMATE_YEARS& y = out_.years;
    if (meanYear_ || y.ISEQUE == 0 || y.IANO >= y.IFANO) {
      forgetKept();
      return;
    }
    k->et0Header = e_;
    k->precipHeader = p_;
    k->et0Name = files_.NOMFIC(3);
    k->precipName = files_.NOMFIC(4);
    k->nextYear = y.IANO + 1;
  }

  int32_t openFiles() {
    forgetKept();
    if (withEt0_ && !openClimateFile(rt_, kEt0Unit, files_.NOMFIC(3), kMsgEt0Open, files_.CODEVA))
      return kEt0FileMissing;
    if (withPrecip_ && !openClimateFile(rt_, kPrecipUnit, files_.NOMFIC(4), kMsgRainOpen, files_.CODPRE)) {
      if (withEt0_) rt_.units.close(kEt0Unit);
      return kPrecipFileMissing;
    }
    if (CLIMATE_RUN_FILES* k = kept()) {
      keepRecords(kEt0Unit, k->et0);
      keepRecords(kPrecipUnit, k->precip);
    }
    return kClimateOk;
  }

  NextRecord recordsOf(int unit) const { return climateRecords(rt_, CLIMATE_FILE{unit, 0, 0, 0, 0, 0, {}, linesOf(unit)}); }

  int32_t readHeaders() {
    if (withEt0_) {
      if (!readHeader(recordsOf(kEt0Unit), e_)) {
        SUBERROS(rt_, kMsgEt0Read, files_.CODEVA);
        return kEt0FileUnreadable;
      }
      out_.ITEMPO = e_.IT;
      out_.years.IAN1 = e_.IAN;
    }
    if (withPrecip_) {
      if (!readHeader(recordsOf(kPrecipUnit), p_)) {
        SUBERROS(rt_, kMsgRainRead, files_.CODPRE);
        return kPrecipFileUnreadable;
      }
      if (MENUEP_ == kPrecipFileAlone) out_.ITEMPO = p_.IT;
    }
    return kClimateOk;
  }

  // The reference month (the earlier first month of the files) and the
  // positions of each file's months; the first call also names the months.
  void placeMonths() {
    CLIMATE_SERIES& series = out_.series;
    if (MENUEP_ == kRunBothFiles) {
      NCI_ = e_.NCL1;
      series.NCE1 = 1;
      series.NCP1 = p_.NCL1 - e_.NCL1 + 1;
      if (p_.NCL1 < e_.NCL1) {
        NCI_ = p_.NCL1;
        series.NCP1 = 1;
        series.NCE1 = e_.NCL1 - p_.NCL1 + 1;
      }
    } else if (MENUEP_ == kEt0FileAlone) {
      NCI_ = e_.NCL1;
      series.NCE1 = 1;
    } else {
      NCI_ = p_.NCL1;
      series.NCP1 = 1;
    }
    if (withEt0_) series.NCE2 = lastPosition(series.NCE1, e_.NCL1, e_.NCL2);
    if (withPrecip_) series.NCP2 = lastPosition(series.NCP1, p_.NCL1, p_.NCL2);

    if (out_.IREF == 0) {
      MUDREF(NCI_, out_.cal, kLeapStandInYear);
      const CALENDAR_CONSTANTS& aux = calendarConstants();
      for (int32_t i = 1; i <= 12; ++i) out_.cal.MES1(i) = aux.MES1UX(calendarMonth(NCI_, i));
      out_.IREF = 1;
    }
  }

  // The years of a run, among the years both files hold.
  int32_t chooseYears() {
    if (e_.IT != p_.IT) {
      SALTA(rt_);
      rt_.units.write(kScreenUnit,
                      "(/, /, 1X, \"ERRO ! Fic. da evapotranspiração de código \", '\"', A8, '\"', \" - passo de tempo \", "
                      "A8, /, 7X, \" \", '\"', \"    da precipitação      de código \", '\"', A8, '\"', "
                      "\" - passo de tempo \", A8)",
                      fitField(files_.CODEVA, kCodeLength), DEFNOM(e_.IT), fitField(files_.CODPRE, kCodeLength),
                      DEFNOM(p_.IT));
      return kTimeStepsDiffer;
    }
    CLIMATE_YEARS& years = out_.years;
    // On the copies, the years are the seasons they hold.
    const int32_t first = std::max(e_.IAN, p_.IAN) - copyShift();
    const int32_t last = std::min(e_.lastYear(), p_.lastYear()) - copyShift();
    fromCommandFile_ = choice_.IBATCH == kCommandFileCodes;
    for (Pass pass = Pass::Restart; pass != Pass::Chosen;) {
      if (years.ITERMI == 0) showCharacteristics(rt_, out_.cal, e_, p_, out_.series, copyShift());
      if (last < first) {
        SALTA(rt_);
        rt_.units.write(kScreenUnit,
                        "(/, 79('_'), /, /, 1X, \"ERRO ! Não há anos comuns nos ficheiros de evapotranspiração e de "
                        "precipitação\", /, /, 79('_'), /, /)");
        return kNoCommonYear;
      }
      if (last == first && onCopies()) {
        // The copies hold one season: a year asked that is not its year
        // has no season to run, and a range runs it only if it holds it.
        // Years that hold none are named and asked again, the codes kept:
        // the one season is all the files offer.
        const std::string field = fitField(choice_.CARACT, 9);
        const YearsShape shape = yearsShape(field);
        const bool yearOutside = shape == YearsShape::Year && yearAt(field, 0) != first;
        const bool rangeOutside =
            shape == YearsShape::Sequence && (yearAt(field, 0) > first || yearAt(field, 5) < first);
        if (yearOutside || rangeOutside) {
          showYearLeftOut(yearAt(field, 0), yearOutside ? yearAt(field, 0) : yearAt(field, 5), first, last);
          ENTER(rt_);
          choice_.CARACT = std::string(9, ' ');
          years.ITERMI = 0;
          fromCommandFile_ = false;
          continue;
        }
        if (shape == YearsShape::Sequence) {
          if (yearAt(field, 0) < first || yearAt(field, 5) > last) {
            showSeasonsLeftOut(yearAt(field, 0), yearAt(field, 5), first, last);
            ENTER(rt_);
          }
          rt_.units.formatTo(choice_.CARACT, "(I4, 5X)", first);
        }
      }
      if (last == first) {
        years.ISEQUE = 0;
        if (years.ITERMI == 0) {
          rt_.units.write(kScreenUnit, "(/, 1X, \"Dispõe apenas de dados referentes ao ano de \", I4)", first);
          ENTER(rt_);
        }
        years.IANO = years.IIANO = years.IFANO = first;
        break;
      }
      do {
        pass = promptPass(first, last);
        if (pass == Pass::Declined) return kYearsDeclined;
      } while (pass == Pass::AskAgain);
    }
    meanYear_ = years.IANO == last + 1;
    return kClimateOk;
  }

  // One pass of the years prompt: the question, then the field of the command
  // file or the reply typed.
  Pass promptPass(int32_t first, int32_t last) {
    CLIMATE_YEARS& years = out_.years;
    if (years.ITERMI == 0) askYears(rt_, choice_.oneYearOnly, first, last);
    if (years.ISEQUE != 0) return Pass::Chosen;  // a sequence under way: the caller has set IANO
    if (fromCommandFile_) {
      if (!isMeanYearWord(choice_.CARACT) && yearsShape(choice_.CARACT) == YearsShape::Bad) return badCommandYears();
    } else {
      const Pass typed = typedReply(first, last);
      if (typed != Pass::Chosen) return typed;
    }
    return takeYears(first, last);
  }

  // The reply at the prompt (a choice kept from the previous run is the
  // reply); Chosen when the field is one to take.
  Pass typedReply(int32_t first, int32_t last) {
    std::string& CARACT = choice_.CARACT;
    const char c0 = CARACT.empty() ? ' ' : CARACT[0];
    keptReply_ = !(c0 != '1' && c0 != '2' && c0 != 'm' && c0 != 'M');
    if (!keptReply_) {
      // The whole reply is read: one longer than the field is asked again,
      // never cut to a field that reads as other years ("1990-1991x").
      std::string reply;
      if (rt_.units.readRecord(kScreenUnit, reply) != IoStatus::Ok) return Pass::AskAgain;
      if (trimRight(reply).size() > 9) {
        CARACT = std::string(9, ' ');
        return Pass::AskAgain;
      }
      CARACT = reply;
    }
    CARACT = fitField(CARACT, 9);
    bool refused = false;
    if (trimRight(CARACT).empty() && !choice_.oneYearOnly) {
      rt_.units.formatTo(CARACT, "(I4, \"-\", I4)", first, last);
    } else if (isMeanYearWord(CARACT)) {
      // Taken as it is.
    } else if (CARACT[0] == '0') {
      if (!choice_.oneYearOnly) return Pass::Declined;
      refused = true;
    } else {
      const YearsShape shape = yearsShape(CARACT);
      refused = shape == YearsShape::Bad || (choice_.oneYearOnly && shape == YearsShape::Sequence);
    }
    if (!refused) return Pass::Chosen;
    CARACT = std::string(9, ' ');
    return Pass::AskAgain;
  }

  // The years of an accepted field: the mean year, a sequence or one year.
  Pass takeYears(int32_t first, int32_t last) {
    CLIMATE_YEARS& years = out_.years;
    std::string& CARACT = choice_.CARACT;
    CARACT = fitField(CARACT, 9);
    if (isMeanYearWord(CARACT)) {
      years.ISEQUE = 0;
      years.IANO = years.IIANO = years.IFANO = last + 1;
      return Pass::Chosen;
    }
    if (CARACT[4] == '-') {
      years.IIANO = yearAt(CARACT, 0);
      years.IFANO = yearAt(CARACT, 5);
      // A range runs the years it holds of the files (on the copies of a
      // season across the year's end, the seasons), at every prompt alike;
      // the years left out are named, with the reason.
      const bool holdsSome = years.IIANO <= last && years.IFANO >= first;
      if (holdsSome && (years.IIANO < first || years.IFANO > last)) {
        if (onCopies()) {
          showSeasonsLeftOut(years.IIANO, years.IFANO, first, last);
          for (int32_t year = years.IIANO; year <= years.IFANO; ++year)
            if ((year < first || year > last) && std::find(years.seasonsOutside.begin(), years.seasonsOutside.end(),
                                                           year) == years.seasonsOutside.end())
              years.seasonsOutside.push_back(year);
        } else
          showYearsLeftOut(years.IIANO, years.IFANO, first, last);
        ENTER(rt_);
        years.IIANO = std::max(years.IIANO, first);
        years.IFANO = std::min(years.IFANO, last);
        rt_.units.formatTo(CARACT, "(I4, \"-\", I4)", years.IIANO, years.IFANO);
      }
      if (years.IIANO < first || years.IFANO > last) {
        rt_.units.write(kScreenUnit,
                        "(/, /, 1X, \"ERRO ! A sequência de anos indicada para a análise frequencial, deve\", /, 8X, "
                        "\"estar compreendida entre \", I4, \" e \", I4, /, 1X, "
                        "\"=====> REINTRODUZA AQUELA SEQUENCIA \", /, /)",
                        first, last);
        ENTER(rt_);
        CARACT = std::string(9, ' ');
        years.ITERMI = 0;
        fromCommandFile_ = false;
        return Pass::Restart;
      }
      years.ISEQUE = 1;
      years.ITERMI = 1;
      years.IANO = years.IIANO;
      return Pass::Chosen;
    }
    years.ISEQUE = 0;
    years.IANO = years.IIANO = years.IFANO = yearAt(CARACT, 0);
    if (years.IANO >= first && years.IANO <= last) return Pass::Chosen;
    // One year asked that the files do not hold: the message names it.
    if (onCopies())
      showYearLeftOut(years.IANO, years.IANO, first, last);
    else
      showYearOutside(years.IANO, first, last);
    // A year chosen before this prompt (in the command file, or at the
    // prompt of the station's files before the copies were made) is asked
    // again at the keyboard once the message is read, the codes kept; a year
    // typed here is refused and asked again.
    if (fromCommandFile_ || (keptReply_ && onCopies())) {
      ENTER(rt_);
      CARACT = std::string(9, ' ');
      years.ITERMI = 0;
      fromCommandFile_ = false;
      keptReply_ = false;
      return Pass::Restart;
    }
    CARACT = std::string(9, ' ');
    return Pass::AskAgain;
  }

  // One year asked that the station's files do not hold, named with the
  // years they share.
  void showYearOutside(int32_t year, int32_t first, int32_t last) {
    if (out_.years.ITERMI != 0) SALTA(rt_);
    rt_.units.write(kScreenUnit,
                    "(/, 1X, \"ERRO ! O ano \", I4, \" não está nos dois ficheiros: têm os anos de \", I4, \" a \", I4)",
                    year, first, last);
  }

  // The years of a range that the station's files do not hold, and why.
  void showYearsLeftOut(int32_t from, int32_t to, int32_t first, int32_t last) {
    SALTA(rt_);
    auto years = [&](int32_t a, int32_t b) {
      std::string text;
      if (a == b)
        rt_.units.formatTo(text, "(I4)", a);
      else
        rt_.units.formatTo(text, "(I4, \"-\", I4)", a, b);
      return text;
    };
    if (from < first)
      rt_.units.write(kScreenUnit, "(/, 1X, \"Sem dados nos ficheiros: \", A, \" (começam em \", I4, \")\")",
                      years(from, first - 1), first);
    if (to > last)
      rt_.units.write(kScreenUnit, "(/, 1X, \"Sem dados nos ficheiros: \", A, \" (acabam em \", I4, \")\")",
                      years(last + 1, to), last);
    rt_.units.write(kScreenUnit, "(1X, \"Os ficheiros têm os anos de \", I4, \" a \", I4)", first, last);
  }

  // Whether the run reads the copies whose years begin at the crop's first
  // month: each of their years is a season named by the year its February
  // lies in.
  bool onCopies() const { return trimBlanks(files_.NOMFIC(3)) == kExtractEt0Name; }

  // The copies' year that holds the season of a year is that year plus this.
  int32_t copyShift() const { return onCopies() ? out_.years.window.yearShift : 0; }

  // The season's window of the year read: the copies' window applied to it,
  // none off the copies.
  SEASON_WINDOW yearWindow() const {
    return seasonWindowInYear(onCopies() ? out_.years.window : SEASON_WINDOW{}, out_.years.IANO);
  }

  // The ET0 and precipitation files as the user keeps them, which a note
  // sends them to: on the copies from the crop's first month, the station's
  // own files, whose values they hold (the copies are written anew at every
  // such run).
  std::string et0FileKept() const { return onCopies() ? LIMPAM(files_.CODEVA, "ET0") : files_.NOMFIC(3); }
  std::string precipFileKept() const { return onCopies() ? LIMPAM(files_.CODPRE, "PRE") : files_.NOMFIC(4); }

  // The line that names years of a range the copies hold no season of, and
  // why: a year before them has its season begin before the data, in the
  // copies' first month of the year before (of the same year when that month
  // is January or February); a year after them ends after the data.
  std::string seasonsLine(int32_t from, int32_t to, int32_t named, int32_t first) const {
    std::string years;
    if (from == to)
      rt_.units.formatTo(years, "(I4)", from);
    else
      rt_.units.formatTo(years, "(I4, \"-\", I4)", from, to);
    std::string line;
    if (named < first)
      rt_.units.formatTo(line,
                         "(\"Sem campanha nos ficheiros: \", A, \" (a de \", I4, \" começa em \", A, \" de \", I4, "
                         "\")\")",
                         years, named, std::string(trimRight(out_.cal.MES1(1))), NCI_ > 2 ? named - 1 : named);
    else
      rt_.units.formatTo(line, "(\"Sem campanha nos ficheiros: \", A, \" (a de \", I4, \" acaba depois dos dados)\")",
                         years, named);
    return line;
  }

  // One line per side for the years of a range that the copies hold no
  // season of; the screen is cleared first, the files' warning having had
  // its click.
  void showSeasonsLeftOut(int32_t from, int32_t to, int32_t first, int32_t last) {
    SALTA(rt_);
    if (from < first)
      rt_.units.write(kScreenUnit, "(/, 1X, A)",
                      seasonsLine(from, std::min(to, first - 1), std::min(to, first - 1), first));
    if (to > last)
      rt_.units.write(kScreenUnit, "(/, 1X, A)",
                      seasonsLine(std::max(from, last + 1), to, std::max(from, last + 1), first));
    showSeasonsOutside(first, last);
  }

  // Years asked of which the copies hold no season: a screen without the
  // question (a command file, or the choice made before the copies) is
  // cleared first.
  void showYearLeftOut(int32_t from, int32_t to, int32_t first, int32_t last) {
    if (out_.years.ITERMI != 0) SALTA(rt_);
    const char* title =
        from == to ? "ERRO ! O ano pedido não pode correr:" : "ERRO ! Os anos pedidos não podem correr:";
    rt_.units.write(kScreenUnit, "(/, 1X, A, /, 1X, A)", std::string(title),
                    seasonsLine(from, to, from < first ? to : from, first));
    showSeasonsOutside(first, last);
  }

  void showSeasonsOutside(int32_t first, int32_t last) {
    if (first == last)
      rt_.units.write(kScreenUnit, "(1X, \"Os ficheiros têm apenas a campanha de \", I4)", first);
    else
      rt_.units.write(kScreenUnit, "(1X, \"Os ficheiros têm as campanhas de \", I4, \" a \", I4)", first, last);
  }

  // A years field of the command file that cannot be taken: the user types
  // the years instead, after the characteristics screen again.
  Pass badCommandYears() {
    showBadCommandYears(rt_, choice_.commandFileName);
    choice_.CARACT = std::string(9, ' ');
    out_.years.ITERMI = 0;
    fromCommandFile_ = false;
    return Pass::Restart;
  }

  // The characteristics screen of a file shown alone, unless the dialogue
  // that has just created it asks for none.
  void showFileAlone() {
    const FileHeader& h = withEt0_ ? e_ : p_;
    if (h.NANO == 1) out_.years.IANO = h.IAN;
    std::string& otherCode = withEt0_ ? files_.CODPRE : files_.CODEVA;
    if (sameField(otherCode, kNoCharacteristics)) {
      otherCode = std::string(otherCode.size(), ' ');
      return;
    }
    if (out_.years.ITERMI != 0) return;
    SALTA(rt_);
    if (withEt0_)
      rt_.units.write(kScreenUnit,
                      "(/, 1X, \"CARACTERISTICAS DO FICHEIRO DE EVAPOTRANSPIRAÇÃO DE CODIGO \", '\"', A8, '\"', \" :\", "
                      "/, /, /)",
                      fitField(files_.CODEVA, kCodeLength));
    else
      rt_.units.write(kScreenUnit,
                      "(/, 1X, \"CARACTERISTICAS DO FICHEIRO DE PRECIPITAÇÃO DE CODIGO \", '\"', A8, '\"', \" :\", /, "
                      "/, /)",
                      fitField(files_.CODPRE, kCodeLength));
    const CLIMATE_SERIES& series = out_.series;
    const int32_t firstPos = withEt0_ ? series.NCE1 : series.NCP1;
    const int32_t lastPos = withEt0_ ? series.NCE2 : series.NCP2;
    rt_.units.write(kScreenUnit,
                    "(1X, \"- passo de tempo ==> \", A8, /, /, 1X, \"- período anual  ==> \", A9, \" a \", A9, /, /, 1X, "
                    "\"- primeiro ano   ==> \", I4, /, /, 1X, \"- último ano     ==> \", I4, /, /)",
                    DEFNOM(h.IT), longName(out_.cal, firstPos), longName(out_.cal, lastPos), h.IAN, h.lastYear());
  }

  // The calendar of the year read, then the year itself. The mean year's
  // February is settled with the values read: a daily mean is read with 29
  // days and may lose the last one; monthly and ten-day means take 28.
  int32_t readYear() {
    CALENDAR_TABLES& cal = out_.cal;
    CLIMATE_SERIES& series = out_.series;
    // The calendar of the season's window: on copies whose year holds the
    // season of the year before it, the copies' year, its February at the
    // end the next year's; the sowing counts on in the February of the year
    // named.
    if (meanYear_)
      MUDREF(NCI_, cal, out_.ITEMPO == kDailyStep ? kLeapStandInYear : kCommonStandInYear);
    else
      seasonWindowCalendar(NCI_, yearWindow(), cal);
    SOMADI(cal, out_.ITEMPO);

    rt_.units.close(kClimateListingUnit);
    // Only a file shown writes its listing.
    if (MENUEP_ != kRunBothFiles) rt_.units.open(kClimateListingUnit, "", FileStatus::Scratch);
    // Nothing of an earlier run's year may stand in for a month these files lack.
    if (MENUEP_ == kRunBothFiles) {
      series.ET0 = {};
      series.PRECIP = {};
    }

    if (withEt0_) {
      const CLIMATE_FILE file = climateFile(kEt0Unit, e_, series.NCE1, series.NCE2, files_.NOMFIC(3));
      if (!readSeries(file, e_, series.ET0, et0Span_, {kMsgEt0Read, kMsgEt0End}, files_.CODEVA))
        return kEt0FileUnreadable;
      // Dew is taken as 0, but never unseen: a sign slip looks the same. A
      // run names each value once, however often it reads the file; a file
      // shown names them at every showing.
      if (MENUEP_ == kRunBothFiles && out_.et0Held != nullptr)
        *out_.et0Held = ET0_BELOW_ZERO_HELD{et0FileKept(), et0Span_.belowZero, true};
      else if (MENUEP_ == kRunBothFiles && out_.et0Named != nullptr)
        showEt0BelowZeroOncePerRun(rt_, kEt0BelowZeroFileTitle, et0FileKept(), et0Span_.belowZero, *out_.et0Named);
      else
        showEt0BelowZero(rt_, kEt0BelowZeroFileTitle, et0FileKept(), et0Span_.belowZero);
    }
    if (withPrecip_) {
      const CLIMATE_FILE file = climateFile(kPrecipUnit, p_, series.NCP1, series.NCP2, files_.NOMFIC(4));
      if (!readSeries(file, p_, series.PRECIP, precipSpan_, {kMsgRainRead, kMsgRainEnd}, files_.CODPRE))
        return kPrecipFileUnreadable;
    }
    return kClimateOk;
  }

  // The catalogue messages of a file that cannot be read: a value that
  // cannot be read, and a file that ends early.
  struct ReadMessages {
    int32_t badValue = 0;
    int32_t endsEarly = 0;
  };

  // One file's year into `values`; false after its message.
  bool readSeries(const CLIMATE_FILE& file, const FileHeader& h, FArray<float, 376>& values, SERIES_SPAN& span,
                  ReadMessages messages, const std::string& code) {
    int32_t status = 0;
    LEMET(rt_, file, yearAsked(h), out_.cal, values, span, status);
    if (status == 0) return true;
    SUBERROS(rt_, status == 7 ? messages.badValue : messages.endsEarly, code);
    return false;
  }

  CLIMATE_FILE climateFile(int32_t unit, const FileHeader& h, int32_t NCL1, int32_t NCL2,
                           const std::string& name) const {
    return CLIMATE_FILE{unit, out_.ITEMPO, NCL1, NCL2, h.NANO, h.IAN, name, linesOf(unit)};
  }

  CLIMATE_YEAR_ASKED yearAsked(const FileHeader& h) const {
    const CLIMATE_YEARS& y = out_.years;
    // The later years of a series: the earlier years' blocks were read and
    // checked when their own year came, and every year would otherwise read
    // the whole file again.
    const int32_t checked = !meanYear_ && y.ISEQUE != 0 && y.IANO > y.IIANO ? 1 : 0;
    // A series taken up from where its year before ended: the file stands at
    // this year's block.
    const int32_t year = yearWindow().copyYear;
    const int32_t firstBlock = continued_ ? year - h.IAN + 1 : 1;
    return CLIMATE_YEAR_ASKED{MENUEP_, meanYear_ ? h.IAN + h.NANO : year, IESCR_, checked, firstBlock};
  }

  // A run's series: both files closed; a daily run checks that the files
  // miss the same days, then closes the gaps of both series.
  int32_t finishRun() {
    CLIMATE_SERIES& series = out_.series;
    rt_.units.close(kClimateListingUnit);
    rt_.units.close(kEt0Unit);
    rt_.units.close(kPrecipUnit);
    if (out_.ITEMPO != kDailyStep) {
      keepForNextYear();
      return kClimateOk;
    }
    FArray<int32_t, 2> LVALI{}, LVALF{};
    LVALI(1) = et0Span_.LVALI;
    LVALF(1) = et0Span_.LVALF;
    LVALI(2) = precipSpan_.LVALI;
    LVALF(2) = precipSpan_.LVALF;
    reportDaysDropped();
    if (meanYear_) settleMeanFebruary(out_.cal, NCI_, series, LVALI, LVALF);
    if (!missingDaysAgree(series, LVALI, out_.cal)) {
      SALTA(rt_);
      rt_.units.write(kScreenUnit,
                      "(/, /, 1X, \"ERRO!! Os ficheiros de evapotranspiração e precipitação devem ter o\", /, 8X, "
                      "\"código -77 nos mesmos períodos\")");
      rt_.units.write(kScreenUnit,
                      "(1X, \"=====> REVEJA O FICHEIRO DE EVAPOTRANSPIRAÇÃO DE CODIGO \", '\"', A30, '\"', /, 8X, "
                      "\"OU O FICHEIRO DE PRECIPITAÇÃO DE CODIGO \", '\"', A30, '\"', /, /, 1X, "
                      "\"Ambos os ficheiros devem ter \", '\"', \"-77\", '\"', \" no mesmo dia\", '\"', \" juliano\", /, /)",
                      fitField(files_.CODEVA, kCodeLength), fitField(files_.CODPRE, kCodeLength));
      forgetKept();
      return kMissingDaysDiffer;
    }
    // The values held below 0 take the places their days take in the series.
    if (out_.et0Held != nullptr && out_.et0Held->held)
      acertaPositions(series.ET0, LVALI(1), LVALF(1), series.NCE1, out_.cal.IDIAS, out_.et0Held->values.positions);
    ACERTA(series.ET0, LVALI(1), LVALF(1), series.NCE1, out_.cal.IDIAS);
    ACERTA(series.PRECIP, LVALI(2), LVALF(2), series.NCP1, out_.cal.IDIAS);
    keepForNextYear();
    return kClimateOk;
  }

  // The values of the year read that stood on days their month lacks: they
  // were dropped, and the user is told which, before the run goes on.
  void reportDaysDropped() {
    showDaysDropped(rt_, {{et0FileKept(), et0Span_.daysDropped}, {precipFileKept(), precipSpan_.daysDropped}});
  }

  // A file shown alone: its listing in a results window when asked for, and
  // the choice between going on and the bar graph.
  void showListing() {
    const int fileUnit = withEt0_ ? kEt0Unit : kPrecipUnit;
    if (IESCR_ != 1) {
      rt_.units.close(kClimateListingUnit);
      rt_.units.close(fileUnit);
      return;
    }
    rt_.units.rewind(kClimateListingUnit);
    RESULTADOS(rt_, kClimateListingUnit, kClimateListingWindowUnit, withEt0_ ? files_.NOMFIC(3) : files_.NOMFIC(4),
               1);
    rt_.units.close(kClimateListingUnit);
    rt_.units.close(fileUnit);
    MENUT(rt_, 8, 3, "Para ler o ficheiro cilk em \"Ver resultados\"  na barra de menus, em cima", 72, 1);
    int32_t answer = 1;
    MOUSECLI(rt_, fitField("Clik <aqui> para continuar ou <aqui> para análise gráfica dos dados", 80), {10, 3},
             {6, 11}, {31, 36}, {1, 1}, answer);
    if (answer != 1) IESCR_ = 2;
  }

  Runtime& rt_;
  const CLIMATE_FILES& files_;
  YEAR_CHOICE& choice_;
  CLIMATE_READING& out_;
  int32_t& IESCR_;
  const int32_t MENUEP_;
  const bool withEt0_;
  const bool withPrecip_;
  FileHeader e_, p_;
  int32_t NCI_ = 0;
  bool meanYear_ = false;
  bool fromCommandFile_ = false;
  bool keptReply_ = false;  // the reply at the prompt was the choice kept from an earlier one
  bool continued_ = false;  // the year's blocks follow where the series' year before ended
  SERIES_SPAN et0Span_, precipSpan_;
};

}  // namespace

void LEITUR(Runtime& rt, const CLIMATE_FILES& files, YEAR_CHOICE& choice, CLIMATE_READING& out, int32_t& IESCR,
            int32_t& IERR) {
  IERR = ClimateCall(rt, files, choice, out, IESCR).run();
}

}  // namespace zorval

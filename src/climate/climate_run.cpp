#include "climate/climate_run.h"

#include <algorithm>
#include <cctype>

#include "climate/climate_matrix.h"
#include "common/calendar.h"
#include "common/click_menus.h"
#include "common/error_catalogue.h"
#include "common/file_names.h"
#include "common/results_window.h"
#include "common/screen.h"
#include "common/text_field.h"

namespace zorval {

namespace {

// Calendar years handed to MUDREF when only February's length matters.
constexpr int32_t kLeapCalendarYear = 4;
constexpr int32_t kCommonCalendarYear = 1;

struct FileHeader {
  int32_t IT = 0;    // time step
  int32_t NANO = 0;  // number of years
  int32_t NCL1 = 0;  // first month
  int32_t NCL2 = 0;  // last month
  int32_t IAN = 0;   // first year
  int32_t lastYear() const { return IAN + NANO - 1; }
};

// Lines 1 to 3 of a climate file, one free-form read per line. Values that
// would index the calendar tables are checked here, before anything uses them.
bool readHeader(Runtime& rt, int unit, FileHeader& h) {
  if (rt.units.readFree(unit, h.IT) != IoStatus::Ok) return false;
  if (rt.units.readFree(unit, h.NANO, h.NCL1, h.NCL2) != IoStatus::Ok) return false;
  if (rt.units.readFree(unit, h.IAN) != IoStatus::Ok) return false;
  const bool stepKnown = h.IT == kMonthlyStep || h.IT == kTenDayStep || h.IT == kDailyStep;
  const bool monthsKnown = h.NCL1 >= 1 && h.NCL1 <= 12 && h.NCL2 >= 1 && h.NCL2 <= 12;
  return stepKnown && monthsKnown && h.NANO >= 1;
}

// Position of a file's last month: equal first and last months make a year
// of one month; the months cross the end of December only when the first is
// after the last.
int32_t lastPosition(int32_t firstPosition, int32_t firstMonth, int32_t lastMonth) {
  return firstPosition + (lastMonth - firstMonth) + (firstMonth > lastMonth ? 12 : 0);
}

// The long name of a month position; positions past 12 are months of the
// next calendar year.
const std::string& longName(const CALENDAR_TABLES& cal, int32_t position) {
  return cal.MES1((position - 1) % 12 + 1);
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

void showCharacteristics(Runtime& rt, const CALENDAR_TABLES& cal, const FileHeader& e, const FileHeader& p,
                         const CLIMATE_SERIES& s) {
  MENUT(rt, 1, 1, "    ESCOLHA DO ANO PARA A REALIZAÇÃO DO BALANÇO HIDRICO", 55, 1);
  MENUT(rt, 3, 1, "          SELECÇÃO DOS DADOS METEOROLOGICOS.", 45, 0);
  rt.units.write(kScreenUnit,
                 "(/, /, 1X, \"Características dos ficheiros meteorológicos :\", /, /, 22X, \"EVAPOTRANSPIRAÇÃO \", 19X, "
                 "\"PRECIPITAÇÃO \", /, /)");
  rt.units.write(kScreenUnit, "(1X, \"- passo de tempo ==> \", A8, 29X, A8, /)", DEFNOM(e.IT), DEFNOM(p.IT));
  rt.units.write(kScreenUnit, "(1X, \"- período anual ===> \", A9, \" a \", A9, 16X, A9, \" a \", A9, /)",
                 longName(cal, s.NCE1), longName(cal, s.NCE2), longName(cal, s.NCP1), longName(cal, s.NCP2));
  rt.units.write(kScreenUnit, "(1X, \"- primeiro ano ====> \", I4, 33X, I4, /)", e.IAN, p.IAN);
  rt.units.write(kScreenUnit, "(1X, \"- último ano ======> \", I4, 33X, I4, /, /)", e.lastYear(), p.lastYear());
}

void askYears(Runtime& rt, int32_t IPP, int32_t first, int32_t last) {
  if (IPP == 2) {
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
  if (f[4] == ' ') return YearsShape::Year;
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
  MUDREF(NCI, cal, kCommonCalendarYear);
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
// series out of step.
bool missingDaysAgree(const CLIMATE_SERIES& s, const FArray<int32_t, 2>& LVALI) {
  const int32_t from = std::max(s.NCE1, s.NCP1);
  const int32_t to = std::min({s.NCE2, s.NCP2, 12});
  for (int32_t m = from; m <= to; ++m) {
    for (int32_t d = 1; d <= 31; ++d) {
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

void LEITUR(Runtime& rt, int32_t MENUEP, const FArray<std::string, 5>& NOMFIC, std::string& CODEVA,
            std::string& CODPRE, std::string& CARACT, int32_t IBATCH, int32_t IPP,
            const std::string& commandFileName, CLIMATE_YEARS& years, int32_t& ITEMPO, CALENDAR_TABLES& cal,
            CLIMATE_SERIES& series, int32_t& IREF, int32_t& IESCR, int32_t& IERR) {
  IERR = kClimateOk;
  const bool withEt0 = MENUEP == kRunBothFiles || MENUEP == kEt0FileAlone;
  const bool withPrecip = MENUEP == kRunBothFiles || MENUEP == kPrecipFileAlone;

  // Opening.
  if (withEt0 && !openClimateFile(rt, kEt0Unit, NOMFIC(3), 18, CODEVA)) {
    IERR = kEt0FileMissing;
    return;
  }
  if (withPrecip && !openClimateFile(rt, kPrecipUnit, NOMFIC(4), 19, CODPRE)) {
    if (withEt0) rt.units.close(kEt0Unit);
    IERR = kPrecipFileMissing;
    return;
  }

  // Headers.
  FileHeader e, p;
  if (withEt0) {
    if (!readHeader(rt, kEt0Unit, e)) {
      SUBERROS(rt, 17, CODEVA);
      IERR = kEt0FileUnreadable;
      endAfterError(rt, MENUEP);
      return;
    }
    ITEMPO = e.IT;
    years.IAN1 = e.IAN;
  }
  if (withPrecip) {
    if (!readHeader(rt, kPrecipUnit, p)) {
      SUBERROS(rt, 16, CODPRE);
      IERR = kPrecipFileUnreadable;
      endAfterError(rt, MENUEP);
      return;
    }
    if (MENUEP == kPrecipFileAlone) ITEMPO = p.IT;
  }

  // Reference month and the positions of each file's months.
  int32_t NCI = 0;
  if (MENUEP == kRunBothFiles) {
    NCI = e.NCL1;
    series.NCE1 = 1;
    series.NCP1 = p.NCL1 - e.NCL1 + 1;
    if (p.NCL1 < e.NCL1) {
      NCI = p.NCL1;
      series.NCP1 = 1;
      series.NCE1 = e.NCL1 - p.NCL1 + 1;
    }
  } else if (MENUEP == kEt0FileAlone) {
    NCI = e.NCL1;
    series.NCE1 = 1;
  } else {
    NCI = p.NCL1;
    series.NCP1 = 1;
  }
  if (withEt0) series.NCE2 = lastPosition(series.NCE1, e.NCL1, e.NCL2);
  if (withPrecip) series.NCP2 = lastPosition(series.NCP1, p.NCL1, p.NCL2);

  if (IREF == 0) {
    MUDREF(NCI, cal, kLeapCalendarYear);
    const CALENDAR_CONSTANTS& aux = calendarConstants();
    for (int32_t i = 1; i <= 12; ++i) cal.MES1(i) = aux.MES1UX((NCI + i - 2) % 12 + 1);
    IREF = 1;
  }

  bool meanYear = false;
  if (MENUEP == kRunBothFiles) {
    if (e.IT != p.IT) {
      SALTA(rt);
      rt.units.write(kScreenUnit,
                     "(/, /, 1X, \"ERRO ! Fic. da evapotranspiração de código \", '\"', A8, '\"', \" - passo de tempo \", "
                     "A8, /, 7X, \" \", '\"', \"    da precipitação      de código \", '\"', A8, '\"', "
                     "\" - passo de tempo \", A8)",
                     fitField(CODEVA, kCodeLength), DEFNOM(e.IT), fitField(CODPRE, kCodeLength), DEFNOM(p.IT));
      IERR = kTimeStepsDiffer;
      endAfterError(rt, MENUEP);
      return;
    }

    // The choice of years, among the years both files hold.
    const int32_t first = std::max(e.IAN, p.IAN);
    const int32_t last = std::min(e.lastYear(), p.lastYear());
    bool fromCommandFile = IBATCH == 1;
    bool chosen = false;
    while (!chosen) {
      if (years.ITERMI == 0) showCharacteristics(rt, cal, e, p, series);
      if (last < first) {
        SALTA(rt);
        rt.units.write(kScreenUnit,
                       "(/, 79('_'), /, /, 1X, \"ERRO ! Não há anos comuns nos ficheiros de evapotranspiração e de "
                       "precipitação\", /, /, 79('_'), /, /)");
        IERR = kNoCommonYear;
        endAfterError(rt, MENUEP);
        return;
      }
      if (last == first) {
        years.ISEQUE = 0;
        if (years.ITERMI == 0) {
          rt.units.write(kScreenUnit, "(/, 1X, \"Dispõe apenas de dados referentes ao ano de \", I4)", first);
          ENTER(rt);
        }
        years.IANO = years.IIANO = years.IFANO = first;
        break;
      }

      bool restart = false;
      while (!chosen && !restart) {
        if (years.ITERMI == 0) askYears(rt, IPP, first, last);
        if (years.ISEQUE != 0) {
          chosen = true;  // a sequence under way: the caller has set IANO
          break;
        }

        if (fromCommandFile) {
          if (!isMeanYearWord(CARACT) && yearsShape(CARACT) == YearsShape::Bad) {
            showBadCommandYears(rt, commandFileName);
            years.ITERMI = 0;
            CARACT = std::string(9, ' ');
            fromCommandFile = false;
            restart = true;
            break;
          }
        } else {
          // A choice kept from the previous run is the reply.
          const char c0 = CARACT.empty() ? ' ' : CARACT[0];
          if (c0 != '1' && c0 != '2' && c0 != 'm' && c0 != 'M') {
            if (rt.units.read(kScreenUnit, "(A9)", fixedText(CARACT, 9)) != IoStatus::Ok) continue;
          }
          CARACT = fitField(CARACT, 9);
          bool refused = false;
          if (trimRight(CARACT).empty() && IPP != 2) {
            rt.units.formatTo(CARACT, "(I4, \"-\", I4)", first, last);
          } else if (isMeanYearWord(CARACT)) {
            // Taken below.
          } else if (CARACT[0] == '0') {
            if (IPP != 2) {
              IERR = kYearsDeclined;
              endAfterError(rt, MENUEP);
              return;
            }
            refused = true;
          } else {
            const YearsShape shape = yearsShape(CARACT);
            refused = shape == YearsShape::Bad || (IPP == 2 && shape == YearsShape::Sequence);
          }
          if (refused) {
            CARACT = std::string(9, ' ');
            continue;
          }
        }

        // The years of an accepted field.
        CARACT = fitField(CARACT, 9);
        if (isMeanYearWord(CARACT)) {
          years.ISEQUE = 0;
          years.IANO = years.IIANO = years.IFANO = last + 1;
          meanYear = true;
          chosen = true;
        } else if (CARACT[4] == '-') {
          years.IIANO = yearAt(CARACT, 0);
          years.IFANO = yearAt(CARACT, 5);
          if (years.IIANO < first || years.IFANO > last) {
            rt.units.write(kScreenUnit,
                           "(/, /, 1X, \"ERRO ! A sequência de anos indicada para a análise frequencial, deve\", /, 8X, "
                           "\"estar compreendida entre \", I4, \" e \", I4, /, 1X, "
                           "\"=====> REINTRODUZA AQUELA SEQUENCIA \", /, /)",
                           first, last);
            ENTER(rt);
            CARACT = std::string(9, ' ');
            years.ITERMI = 0;
            fromCommandFile = false;
            restart = true;
          } else {
            years.ISEQUE = 1;
            years.ITERMI = 1;
            years.IANO = years.IIANO;
            chosen = true;
          }
        } else {
          years.ISEQUE = 0;
          years.IANO = years.IIANO = years.IFANO = yearAt(CARACT, 0);
          if (years.IANO >= first && years.IANO <= last) {
            chosen = true;
          } else if (fromCommandFile) {
            showBadCommandYears(rt, commandFileName);
            CARACT = std::string(9, ' ');
            years.ITERMI = 0;
            fromCommandFile = false;
            restart = true;
          } else {
            CARACT = std::string(9, ' ');
          }
        }
      }
    }
    meanYear = years.IANO == last + 1;
  } else {
    // One file shown alone.
    const FileHeader& h = withEt0 ? e : p;
    if (h.NANO == 1) years.IANO = h.IAN;
    std::string& otherCode = withEt0 ? CODPRE : CODEVA;
    if (sameField(otherCode, kNoCharacteristics)) {
      otherCode = std::string(otherCode.size(), ' ');
    } else if (years.ITERMI == 0) {
      SALTA(rt);
      if (withEt0)
        rt.units.write(kScreenUnit,
                       "(/, 1X, \"CARACTERISTICAS DO FICHEIRO DE EVAPOTRANSPIRAÇÃO DE CODIGO \", '\"', A8, '\"', \" :\", "
                       "/, /, /)",
                       fitField(CODEVA, kCodeLength));
      else
        rt.units.write(kScreenUnit,
                       "(/, 1X, \"CARACTERISTICAS DO FICHEIRO DE PRECIPITAÇÃO DE CODIGO \", '\"', A8, '\"', \" :\", /, "
                       "/, /)",
                       fitField(CODPRE, kCodeLength));
      const int32_t firstPos = withEt0 ? series.NCE1 : series.NCP1;
      const int32_t lastPos = withEt0 ? series.NCE2 : series.NCP2;
      rt.units.write(kScreenUnit,
                     "(1X, \"- passo de tempo ==> \", A8, /, /, 1X, \"- período anual  ==> \", A9, \" a \", A9, /, /, 1X, "
                     "\"- primeiro ano   ==> \", I4, /, /, 1X, \"- último ano     ==> \", I4, /, /)",
                     DEFNOM(h.IT), longName(cal, firstPos), longName(cal, lastPos), h.IAN, h.lastYear());
    }
  }

  // The calendar of the year read. The mean year's February is settled with
  // the values read: a daily mean is read with 29 days and may lose the last
  // one; monthly and ten-day means take 28.
  int32_t calendarYear = years.IANO;
  if (meanYear) calendarYear = ITEMPO == kDailyStep ? kLeapCalendarYear : kCommonCalendarYear;
  MUDREF(NCI, cal, calendarYear);
  SOMADI(cal, ITEMPO);

  rt.units.close(kClimateListingUnit);
  rt.units.open(kClimateListingUnit, "", FileStatus::Scratch);

  FArray<int32_t, 2> LVALI{}, LVALF{};
  int32_t IDIF = 0, status = 0;
  if (withEt0) {
    const int32_t asked = meanYear ? e.IAN + e.NANO : years.IANO;
    LEMET(rt, ITEMPO, series.NCE1, series.NCE2, cal, kEt0Unit, e.NANO, e.IAN, MENUEP, series.ET0, LVALI(1), LVALF(1),
          IDIF, status, asked, IESCR, NOMFIC(3));
    if (status != 0) {
      SUBERROS(rt, status == 7 ? 17 : 15, CODEVA);
      IERR = kEt0FileUnreadable;
      rt.units.close(kClimateListingUnit);
      endAfterError(rt, MENUEP);
      return;
    }
  }
  if (withPrecip) {
    const int32_t asked = meanYear ? p.IAN + p.NANO : years.IANO;
    LEMET(rt, ITEMPO, series.NCP1, series.NCP2, cal, kPrecipUnit, p.NANO, p.IAN, MENUEP, series.PRECIP, LVALI(2),
          LVALF(2), IDIF, status, asked, IESCR, NOMFIC(4));
    if (status != 0) {
      SUBERROS(rt, status == 7 ? 16 : 14, CODPRE);
      IERR = kPrecipFileUnreadable;
      rt.units.close(kClimateListingUnit);
      endAfterError(rt, MENUEP);
      return;
    }
  }

  if (MENUEP == kRunBothFiles) {
    rt.units.close(kClimateListingUnit);
    rt.units.close(kEt0Unit);
    rt.units.close(kPrecipUnit);
    if (ITEMPO != kDailyStep) return;
    if (meanYear) settleMeanFebruary(cal, NCI, series, LVALI, LVALF);
    if (!missingDaysAgree(series, LVALI)) {
      SALTA(rt);
      rt.units.write(kScreenUnit,
                     "(/, /, 1X, \"ERRO!! Os ficheiros de evapotranspiração e precipitação devem ter o\", /, 8X, "
                     "\"código -77 nos mesmos períodos\")");
      rt.units.write(kScreenUnit,
                     "(1X, \"=====> REVEJA O FICHEIRO DE EVAPOTRANSPIRAÇÃO DE CODIGO \", '\"', A30, '\"', /, 8X, "
                     "\"OU O FICHEIRO DE PRECIPITAÇÃO DE CODIGO \", '\"', A30, '\"', /, /, 1X, "
                     "\"Ambos os ficheiros devem ter \", '\"', \"-77\", '\"', \" no mesmo dia\", '\"', \" juliano\", /, /)",
                     fitField(CODEVA, kCodeLength), fitField(CODPRE, kCodeLength));
      IERR = kMissingDaysDiffer;
      return;
    }
    ACERTA(series.ET0, LVALI(1), LVALF(1));
    ACERTA(series.PRECIP, LVALI(2), LVALF(2));
    return;
  }

  // One file shown alone.
  const int fileUnit = withEt0 ? kEt0Unit : kPrecipUnit;
  if (IESCR != 1) {
    rt.units.close(kClimateListingUnit);
    rt.units.close(fileUnit);
    return;
  }
  rt.units.rewind(kClimateListingUnit);
  RESULTADOS(rt, kClimateListingUnit, kClimateListingWindowUnit, withEt0 ? NOMFIC(3) : NOMFIC(4), 1);
  rt.units.close(kClimateListingUnit);
  rt.units.close(fileUnit);
  MENUT(rt, 8, 3, "Para ler o ficheiro cilk em \"Ver resultados\"  na barra de menus, em cima", 72, 1);
  int32_t answer = 1;
  MOUSECLI(rt, fitField("Clik <aqui> para continuar ou <aqui> para análise gráfica dos dados", 80), 10, 3, 6, 11, 31,
           36, 1, 1, answer);
  if (answer != 1) IESCR = 2;
}

}  // namespace zorval

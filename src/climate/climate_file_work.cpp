/*
 * Runs the climate-file menus: a file of ET0 or precipitation typed or read, its listing and bar
 * graphs, and the computation of ET0 from station data. FICHEP repeats the first menu and passes
 * control on; the Next value it gets back says whether to ask again, ask again with the visit's
 * state cleared, or leave. In fileWork the calendar is reset before each code, then LEITUR reads
 * the file into cal_ and series_. graphs comes last and relies on that reading: it takes the mean
 * from series_, and goes back to the file only for the header and one year's rows.
 */
#include "climate/climate_file_work.h"

#include <string>
#include <utility>
#include <vector>

#include "climate/climate_conversions.h"
#include "climate/climate_file_creation.h"
#include "climate/climate_matrix.h"
#include "climate/climate_run.h"
#include "common/calendar.h"
#include "common/click_menus.h"
#include "common/file_chooser.h"
#include "common/file_names.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "common/units.h"
#include "menus/menu_codes.h"
#include "menus/menu_le_cria.h"
#include "menus/menus_climate.h"

namespace zorval {

namespace {

// Codes of the climate-file menu.
constexpr int32_t kClimateMenuBack = 0;
constexpr int32_t kClimateMenuEt0Files = 1;
constexpr int32_t kClimateMenuPrecipFiles = 2;
constexpr int32_t kClimateMenuConversions = 3;
constexpr int32_t kClimateMenuEt0Computation = 6;

// Codes of the ET0 computation menu.
constexpr int32_t kEt0MenuBack = 0;
constexpr int32_t kEt0MenuStandard = 1;
constexpr int32_t kEt0MenuColumns = 2;
constexpr int32_t kEt0MenuOneDay = 3;

// Codes of the graph menu.
constexpr int32_t kGraphBack = 0;
constexpr int32_t kGraphYearAndMean = 1;
constexpr int32_t kGraphMean = 2;
// Added to the graph code for a file of one year.
constexpr int32_t kGraphOneYearShift = 2;

// The unit of the file a bar graph is drawn from.
constexpr int kGraphFileUnit = 3;

// The year the listing is read for: no file holds it, so the listing ends
// with the mean of all years, read with a February of 29 days.
constexpr int32_t kListingYear = 4;

struct KindTexts {
  const char* type;
  const char* prompt;
  const char* leCriaTitle;
  const char* createTitle;
  const char* readTitle;
  const char* graphTitle;
};

const KindTexts& kindTexts(int32_t MENUEP) {
  static const KindTexts et0{"ET0",
                             "Estação met. (ETo) ==> ",
                             "INDICAÇÃO DO CÓDIGO PARA CRIAÇÃO/LEITURA DO FICHEIRO DA EVAPOTRANSPIRAÇÃO:",
                             "INDICAÇÃO DO CODIGO PARA CRIAR O FICHEIRO DA EVAPOTRANSPIRAÇÃO:",
                             "ESCOLHA O CODIGO PARA LEITURA DO FICHEIRO DA EVAPOTRANSPIRAÇÃO:",
                             "Valores da evapotranspiração (mm/dia)"};
  static const KindTexts pre{"PRE",
                             "Posto  pluv. (Pe) ===> ",
                             "INDICAÇÃO DO CÓDIGO PARA CRIAÇÃO/LEITURA DO FICHEIRO DE PRECIPITAÇÃO:",
                             "INDICAÇÃO DO CODIGO PARA CRIAR O FICHEIRO DA PRECIPITAÇÃO:",
                             "ESCOLHA O CODIGO PARA LEITURA DO FICHEIRO DA PRECIPITAÇÃO:",
                             "Valores da precipitação (mm/dia)"};
  return MENUEP == kClimateKindEt0 ? et0 : pre;
}

void redTitle(Runtime& rt, int32_t row, int32_t col, const std::string& text) {
  MENUT(rt, row, col, text, static_cast<int32_t>(text.size()), 1);
}

bool isCode(const std::string& code, std::string_view answer) { return trimRight(code) == answer; }

// Header values of a climate file, read free-form.
template <typename... T>
bool readGraphHeaderLine(Runtime& rt, int unit, T&... values) {
  return rt.units.readFree(unit, values...) == IoStatus::Ok;
}

}  // namespace

ClimateFileWork::ClimateFileWork(CLIMATE_WORK_SERVICES services) : services_(std::move(services)) {}

void ClimateFileWork::resetVisit() {
  MGRAF_ = 0;
  IPASSA_ = 0;
}

// IREF_ 0 says the tables start in January. EVAPRE rotates cal_ to a file's first month only at
// IREF_ 0, so without this reset a file from October typed first would leave its month order to
// the next one.
void ClimateFileWork::resetCalendar() {
  IREF_ = 0;
  const CALENDAR_CONSTANTS& aux = calendarConstants();
  cal_.IDIAS = aux.IDIAUX;
  cal_.MES = aux.MESAUX;
  cal_.MES1 = aux.MES1UX;
  cal_.IDEC = aux.IDEAUX;
  cal_.MESINI = 1;
  cal_.MBIS = 2;
}

// With M_CALC_ET0 at 1 the climate menu is skipped and each round opens the ET0 menu, so a
// FirstMenu from there asks that menu again.
void ClimateFileWork::FICHEP(Runtime& rt, CLIMATE_WORK_FILES& files, int32_t& IRETURN, int32_t M_CALC_ET0) {
  resetVisit();
  for (;;) {
    Next next = Next::FirstMenu;
    if (M_CALC_ET0 == 1) {
      next = et0Computation(rt, IRETURN, M_CALC_ET0);
    } else {
      int32_t MENACL = 0;
      M_ESCOLHE_OPCOES_METEO(rt, MENACL);
      switch (MENACL) {
        case kClimateMenuEt0Files:
        case kClimateMenuPrecipFiles:
          next = fileWork(rt, files, MENACL == kClimateMenuEt0Files ? kClimateKindEt0 : kClimateKindPrecip);
          break;
        case kClimateMenuConversions: {
          int32_t M_CONV = 0, IERR = 0;
          CONVERSAO_DADOS_MET(rt, M_CONV, IERR);
          return;
        }
        case kClimateMenuEt0Computation:
          next = et0Computation(rt, IRETURN, M_CALC_ET0);
          break;
        case kClimateMenuBack:
        default:
          return;
      }
    }
    if (next == Next::Leave) return;
    // FirstMenu also comes round to the menu, but with MGRAF_ and IPASSA_ as the last graph left
    // them.
    if (next == Next::Restart) resetVisit();
  }
}

// Once a computation has run the visit ends, whatever IERR it gave; giving up the station file
// before that returns FirstMenu instead.
ClimateFileWork::Next ClimateFileWork::et0Computation(Runtime& rt, int32_t& IRETURN, int32_t M_CALC_ET0) {
  int32_t MENUET0 = 0;
  M_MENU_CALCULO_MIRTAL(rt, MENUET0);
  if (MENUET0 == kEt0MenuBack) return Next::Leave;
  int32_t IERR = 0;
  if (MENUET0 == kEt0MenuStandard || MENUET0 == kEt0MenuColumns) {
    const bool standard = MENUET0 == kEt0MenuStandard;
    redTitle(rt, 1, 2, "INDIQUE O CODIGO PARA CRIAÇÃO/LEITURA DO FICHEIRO DA ESTAÇÃO METEOROLÓGICA :");
    const char* type = standard ? "evs" : "evc";
    ButtonColumns ICOL;
    // Each pair is the first and last column of one bracketed phrase in the click line below:
    // "Clik em " takes columns 1 to 8, so <criar ficheiro> fills 9 to 24. Rewording that line
    // means counting them again.
    const int32_t spans[3][2] = {{9, 24}, {29, 47}, {52, 59}};
    for (int32_t i = 1; i <= 3; ++i) {
      ICOL(i, 1) = spans[i - 1][0];
      ICOL(i, 2) = spans[i - 1][1];
    }
    int32_t ICFLAG = 0;
    MOUSECLIN(rt, 3, fitField("Clik em <criar ficheiro> ou <escolher da lista> ou <voltar>", 80), {3, 3}, ICOL,
              {1, 1}, ICFLAG);
    if (ICFLAG == 3) return Next::FirstMenu;
    if (ICFLAG == 1) {
      int32_t ITFLAG = 0;
      if (standard)
        services_.CRIA_FICHEIRO_ESTACAO_STANDARD(rt, stationName_, stationCode_, ITFLAG);
      else
        services_.CRIA_FICHEIRO_ESTACAO_COLUNAS(rt, stationName_, stationCode_, ITFLAG);
      // ITFLAG starts at 0, so the computation goes on only when the creation has raised it;
      // INFLAG below works the same way.
      if (ITFLAG == 0) return Next::FirstMenu;
    } else {
      int32_t IIFLAG = -1, status = 0;
      PERGCODIGO(rt, stationCode_, "Ficheiro est.meteor==> ", type, IIFLAG, 2, status);
      if (status == 1 || isCode(stationCode_, "0") || isCode(stationCode_, "")) return Next::FirstMenu;
      stationName_ = LIMPAM(stationCode_, type);
      int32_t INFLAG = 0;
      if (standard)
        services_.MOSTRA_FIC_EST_STANDARD(rt, stationName_, INFLAG);
      else
        services_.MOSTRA_FIC_EST_COLUNAS(rt, stationName_, INFLAG, IERR);
      if (INFLAG == 0 || IERR != 0) return Next::FirstMenu;
    }
    if (standard)
      services_.EVAPSTANDARD(rt, stationName_, IERR);
    else
      services_.EVAPCOLUNAS(rt, stationName_, IERR);
  } else if (MENUET0 == kEt0MenuOneDay) {
    services_.EVAP1DIA(rt, IERR);
  }
  if (M_CALC_ET0 != 1) IRETURN = 0;
  return Next::Leave;
}

// Two loops nest here. A break from the inner one returns to the create-or-read question, while
// again set to true asks for the code once more; a return ends the file work.
ClimateFileWork::Next ClimateFileWork::fileWork(Runtime& rt, CLIMATE_WORK_FILES& files, int32_t MENUEP) {
  const KindTexts& t = kindTexts(MENUEP);
  std::string& code = MENUEP == kClimateKindEt0 ? files.CODEVA : files.CODPRE;
  std::string& otherCode = MENUEP == kClimateKindEt0 ? files.CODPRE : files.CODEVA;
  std::string& name = files.NOMFIC(MENUEP == kClimateKindEt0 ? 3 : 4);
  for (;;) {  // the create-or-read question
    // A one-year graph leaves MGRAF_ at 1, and the next file then starts with IESCR 0; coming back
    // from the graph menu leaves 0 there, hence IESCR 1.
    int32_t IESCR = MGRAF_ == 1 ? 0 : 1;
    int32_t answer = 0;
    MENU_LE_CRIA(rt, t.leCriaTitle, answer);
    if (answer == kLeCriaBack) return Next::FirstMenu;
    bool again = true;
    while (again) {  // the code question
      again = false;
      resetCalendar();
      if (answer == kLeCriaCreate) {
        bool left = false;
        for (;;) {
          redTitle(rt, 2, 1, t.createTitle);
          int32_t IIFLAG = 1, status = 0;
          PERGCODIGO(rt, code, t.prompt, t.type, IIFLAG, 3, status);
          if (status != 0) continue;
          if (isCode(code, "0")) {
            left = true;
            break;
          }
          if (!isCode(code, "")) break;
        }
        if (left) break;
        // ESCFEP may replace the code, when the user keeps an existing file and types another. It
        // has to run before EVAPRE, because name refers to the NOMFIC entry it fills.
        ESCFEP(rt, files.CODEVA, files.CODPRE, files.NOMFIC, 1, MENUEP);
        int32_t IERR = 0;
        EVAPRE(rt, MENUEP, name, files.CODEVA, files.CODPRE, cal_, IREF_, IERR);
        // IERR 1 means the user typed 0 for the number of years, or the file could not be opened
        // or committed; there is then nothing new to list.
        if (IERR == 1) break;
        // The file just typed is listed without its characteristics screen.
        otherCode = fitField(kNoCharacteristics, kCodeLength);
      } else {
        redTitle(rt, 2, 1, t.readTitle);
        int32_t IIFLAG = -1, status = 0;
        PERGCODIGO(rt, code, t.prompt, t.type, IIFLAG, MENUEP == kClimateKindEt0 ? 3 : 2, status);
        if (isCode(code, "0") || status == 1 || status == 3) return Next::FirstMenu;
        if (status == 2 || isCode(code, "")) {
          again = true;
          continue;
        }
        name = LIMPAM(code, t.type);
        int32_t missing = 0;
        INQUER(rt, name, missing);
        if (missing != 0) {
          again = true;
          continue;
        }
      }

      // The file shown, then its graphs when asked for.
      CLIMATE_YEARS years;
      years.IANO = kListingYear;
      years.ITERMI = 0;
      int32_t ITEMPO = 0, IERR = 0;
      const std::string noCommandFile;
      CLIMATE_FILES shown{MENUEP, files.NOMFIC, files.CODEVA, files.CODPRE};
      YEAR_CHOICE choice{CARACT_, 0, false, noCommandFile};
      CLIMATE_READING out{years, ITEMPO, cal_, series_, IREF_};
      LEITUR(rt, shown, choice, out, IESCR, IERR);
      // A file that could not be read: its message has been shown.
      if (IERR == kEt0FileMissing || IERR == kPrecipFileMissing) {
        ENTER(rt);
        again = true;
        continue;
      }
      if (IERR != 0) {
        ENTER(rt);
        return Next::Restart;
      }
      if (IESCR == 1) return Next::Restart;
      return graphs(rt, name, MENUEP);
    }
  }
}

// Each round draws one graph; a file of several years then gets the menu again. The file is opened
// anew each round because LEGRAF reads forward from just after the three header lines.
ClimateFileWork::Next ClimateFileWork::graphs(Runtime& rt, const std::string& name, int32_t MENUEP) {
  const KindTexts& t = kindTexts(MENUEP);
  const FArray<float, 376>& mean = MENUEP == kClimateKindEt0 ? series_.ET0 : series_.PRECIP;
  for (;;) {
    int32_t ITEMPO = 0, NANO = 0, NCL1 = 0, NCL2 = 0, IAN1 = 0;
    if (rt.units.open(kGraphFileUnit, name, FileStatus::Old) != IoStatus::Ok ||
        !readGraphHeaderLine(rt, kGraphFileUnit, ITEMPO) || !readGraphHeaderLine(rt, kGraphFileUnit, NANO, NCL1, NCL2) ||
        !readGraphHeaderLine(rt, kGraphFileUnit, IAN1)) {
      // The file was read whole a moment ago; one that changed since is
      // left alone.
      rt.units.close(kGraphFileUnit);
      return Next::FirstMenu;
    }
    // Stays 0 for the mean graph and for a one-year file: LEGRAF is then not called, YREG goes out
    // as zeros and only the mean array carries values.
    int32_t NANPED = 0;
    int32_t code = 0;
    if (NANO > 1) {
      bool chosen = false;
      while (!chosen) {
        M_ESCOLHE_REPRESENTACAO_GRAFICA_METEO(rt, MGRAF_);
        if (MGRAF_ == kGraphBack) {
          rt.units.close(kGraphFileUnit);
          return Next::FirstMenu;
        }
        if (MGRAF_ == kGraphMean) break;
        const int32_t lastYear = NANO + IAN1 - 1;
        for (;;) {
          rt.frame.setTextColor(kBlack);
          rt.frame.setTextPosition(18, 1);
          rt.units.write(kScreenUnit, "(1X, \"Indique um ano da série \", I4, \"-\", I4, \"====================> \", $)",
                         IAN1, lastYear);
          rt.frame.setTextPosition(18, 58);
          int32_t reply = 0;
          if (rt.units.readFree(kScreenUnit, reply) != IoStatus::Ok) continue;
          if (reply == 0) break;
          if (reply < IAN1 || reply > lastYear) continue;
          NANPED = reply;
          chosen = true;
          break;
        }
      }
      code = MGRAF_;
    } else {
      MGRAF_ = kGraphYearAndMean;
      // A one-year file skips the menu and gets code 1 + 2 = 3.
      code = MGRAF_ + kGraphOneYearShift;
    }

    const int32_t NC1 = 1;
    const int32_t NC2 = CONVME(NCL1, NCL2);
    // The series mean is drawn on the calendar its values have: February of
    // 29 days exactly when the mean holds a 29 February value.
    int32_t IANKO = NANPED != 0 ? NANPED : IAN1;
    if (MGRAF_ == kGraphMean) {
      IANKO = kCommonStandInYear;
      if (ITEMPO == kDailyStep) {
        CALENDAR_TABLES leap = cal_;
        MUDREF(NCL1, leap, kLeapStandInYear);
        SOMADI(leap, ITEMPO);
        const int32_t slot = februarySlot(leap, NC1, NC2, 0);
        // No slot above 0 means February is not among the file's months; a mean above -1 means
        // some year has a value on that day.
        if (slot > 0 && mean(slot) > -1.0f) IANKO = kLeapStandInYear;
      }
    }

    FArray<float, 376> YREG{};
    CALENDAR_TABLES cal = cal_;
    MUDREF(NCL1, cal, IANKO);
    SOMADI(cal, ITEMPO);
    int32_t LVALI = 0, LVALF = 0, IDIF = 0;
    LVAL(ITEMPO, NC1, NC2, LVALI, LVALF, cal.ISOMA, IDIF);
    if (NANPED != 0) LEGRAF(rt, kGraphFileUnit, NANPED, IAN1, ITEMPO, LVALI, LVALF, cal.IDIAS, YREG);
    rt.units.close(kGraphFileUnit);

    FArray<float, 376> XREG{};
    int32_t IRCONT = 0;
    if (ITEMPO == kDailyStep) {
      DAILY_BARS b;
      dailyBars(cal, NC2, LVALF, YREG, mean, b);
      IRCONT = b.IRCONT;
      // The spans refer to arrays of this round, so they hold only while GRAFBAR runs.
      services_.GRAFBAR(rt,
                        BAR_SERIES{1, IRCONT, IANKO, std::span<const float>(b.XREG.begin(), b.XREG.end()),
                                   std::span<const float>(b.VAUX.begin(), b.VAUX.end()),
                                   std::span<const float>(YREG.begin(), YREG.end()), code, NCL1, t.graphTitle},
                        IPASSA_);
    } else {
      // XREG holds the day on which each period starts, counted from 1, and after them the day
      // that closes the last. A monthly file from January in a common year gives 1, 32, 60 and so
      // on, with IRCONT 13 for twelve months.
      float position = 1.0f;
      XREG(1) = position;
      IRCONT = 1;
      for (int32_t i = 1; i <= NC2; ++i)
        for (int32_t k = 1; k <= ITEMPO; ++k) {
          position += static_cast<float>(ITEMPO == kMonthlyStep ? cal.IDIAS(i) : cal.IDEC(tenDayIndex(i, k)));
          XREG(++IRCONT) = position;
        }
      // A period no year holds a value in stays empty at its own place.
      FArray<float, 376> curve = mean;
      for (int32_t k = 1; k <= IRCONT; ++k)
        if (curve(k) < -1.0f) curve(k) = 0.0f;
      services_.GRAFBAR(rt,
                        BAR_SERIES{1, IRCONT, IANKO, std::span<const float>(XREG.begin(), XREG.end()),
                                   std::span<const float>(curve.begin(), curve.end()),
                                   std::span<const float>(YREG.begin(), YREG.end()), code, NCL1, t.graphTitle},
                        IPASSA_);
    }

    if (NANO <= 1) {
      MENUT(rt, 14, 1, "Para ver o gráfico click no menu \"Ver resultados\"da janela ZORVALW", 67, 1);
      ENTER(rt);
      return Next::FirstMenu;
    }
  }
}

// YREG arrives already packed to one value per calendar day, or all zeros, while mean still has a
// fixed 31 slots for each month and is packed here.
void dailyBars(const CALENDAR_TABLES& cal, int32_t NC2, int32_t LVALF, FArray<float, 376>& YREG,
               const FArray<float, 376>& mean, DAILY_BARS& out) {
  constexpr int32_t NC1 = 1;
  int32_t days = 0;
  for (int32_t i = NC1; i <= NC2; ++i) days += cal.IDIAS(i);
  const bool leap = cal.IDIAS(cal.MBIS) == 29;
  const bool withFebruary = februarySlot(cal, NC1, NC2, 0) > 0;
  // A 29 February without a value of its own takes that of 28 February.
  if (withFebruary && leap) {
    const int32_t feb28 = JULIAN(28, 2, cal);
    if (YREG(feb28 + 1) < 0.0f) YREG(feb28 + 1) = YREG(feb28);
  }
  out.IRCONT = days + 1;
  for (int32_t d = 1; d <= out.IRCONT; ++d) out.XREG(d) = static_cast<float>(d);
  // LEGRAF packs in place and leaves old values behind: for twelve months of a common year, slots
  // 366 to 372 are stale and are cleared here.
  for (int32_t k = days + 1; k <= 376; ++k) YREG(k) = 0.0f;
  // The curve follows the same days: a day no year holds a value on stays
  // empty at its own place.
  int32_t n = 0;
  for (int32_t i = NC1; i <= NC2; ++i)
    for (int32_t d = 1; d <= cal.IDIAS(i); ++d) {
      // With January first in a common year, 1 March is slot 2 x 31 + 1 = 63 of the matrix but the
      // 60th day drawn, which is what n counts.
      const int32_t k = (i - 1) * kDailyStep + d;
      if (k > LVALF || n >= 376) break;
      out.VAUX(++n) = mean(k) > -1.0f ? mean(k) : 0.0f;
    }
}

// Expects the unit to stand just after the third header line. Rows are days or periods and columns
// are months, so row J goes to slot LVALI + J and then every ITEMPO further: row 5 of a daily file
// with LVALI 0 fills slots 5, 36, 67 and so on.
void LEGRAF(Runtime& rt, int unit, int32_t NANPED, int32_t IAN1, int32_t ITEMPO, int32_t LVALI, int32_t LVALF,
            const FArray<int32_t, 12>& IDIAS, FArray<float, 376>& YREG) {
  std::string line;
  // Ten-day and daily files carry a line with the year before the rows of each year but the first,
  // whose year is in the header; monthly files have none.
  const bool yearLines = ITEMPO != kMonthlyStep;
  // To reach 1976 in a daily series from 1974, this passes the 31 rows of 1974, then the year line
  // and 31 rows of 1975; the line of 1976 is taken after the loop, 64 records in all.
  for (int32_t J = 1; J <= NANPED - IAN1; ++J) {
    if (yearLines && J > 1) rt.units.readRecord(unit, line);
    for (int32_t r = 1; r <= ITEMPO; ++r) rt.units.readRecord(unit, line);
  }
  if (yearLines && NANPED > IAN1) rt.units.readRecord(unit, line);
  for (int32_t J = 1; J <= ITEMPO; ++J) {
    if (rt.units.readRecord(unit, line) != IoStatus::Ok) break;
    std::vector<float> values;
    for (int32_t k = LVALI + J; k <= LVALF; k += ITEMPO) values.push_back(0.0f);
    // A row that cannot be read leaves its slots at what they held.
    if (rt.units.readFreeFromData(line, values) != IoStatus::Ok) continue;
    std::size_t i = 0;
    for (int32_t k = LVALI + J; k <= LVALF && i < values.size(); k += ITEMPO) YREG(k) = values[i++];
  }
  // A missing value (-77 on a day or period that exists) leaves its own place
  // empty, so that every later bar still stands at its date; only the slots
  // of the days a month lacks go.
  auto drawn = [](float v) { return v >= -1.0f ? v : 0.0f; };
  if (ITEMPO != kDailyStep) {
    for (int32_t k = LVALI + 1; k <= LVALF; ++k) YREG(k) = drawn(YREG(k));
    return;
  }
  // n never gets ahead of k - LVALI, so the values can be moved down within YREG itself.
  int32_t n = 0;
  for (int32_t k = LVALI + 1; k <= LVALF; ++k) {
    // Slot 60 with LVALI 0 has offset 59, which gives day 59 % 31 + 1 = 29 of month 59 / 31 + 1 =
    // 2; it is skipped when February, in second place, has 28 days.
    const int32_t offset = k - LVALI - 1;
    if (offset % kDailyStep + 1 > IDIAS(offset / kDailyStep + 1)) continue;
    YREG(++n) = drawn(YREG(k));
  }
}

}  // namespace zorval

#include "balance/observed_moisture.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "common/calendar.h"
#include "common/click_menus.h"
#include "common/dates.h"
#include "common/file_chooser.h"
#include "common/file_names.h"
#include "common/screen.h"
#include "common/soil_water.h"
#include "common/text_field.h"

namespace zorval {

namespace {

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }
bool isBlank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

// The next record that holds something; End when the file has none.
IoStatus nextFilledRecord(Runtime& rt, std::string& line) {
  for (;;) {
    if (IoStatus read = rt.units.readRecord(kObservedMoistureUnit, line); read != IoStatus::Ok) return read;
    if (!isBlank(line)) return IoStatus::Ok;
  }
}

struct Observation {
  int32_t day = 0, month = 0;
  float moisture = 0.0f;
  int32_t dayNumber = 0;  // the day the list's placing gives it
};

// The observations of the file are a dated list (placeDatedList): the first
// opens it, a later one follows the one before it (an observation 30/02
// after one on a sowing 29/02 runs as 2/03 in a year without 29 February).
// The dates read so far, of the `count` the file holds.
struct ObservationList {
  CALENDAR_START start;
  int32_t count = 0;
  std::vector<int32_t> days, months;
};

// A moisture is a percentage: a value beyond 0 to 100 is no observation
// (one near the largest real would make water beyond any number).
bool isMoisture(float moisture) { return moisture >= 0.0f && moisture <= 100.0f; }

// The dates of the file are stored dates: a day past its month's end, and
// 29/02 in a year without it, lie on the day the calendar counts on to.
constexpr const char* kFileWhat = "das observações";

bool isDigitChar(char c) { return c >= '0' && c <= '9'; }

// Where a date written from column `start` ends: after the day's one or two
// digits, the separators that follow them and the month's one or two digits.
std::size_t dateEnd(std::string_view line, std::size_t start) {
  std::size_t p = start;
  auto number = [&] {
    for (int digits = 0; digits < 2 && p < line.size() && isDigitChar(line[p]); ++digits) ++p;
  };
  while (p < line.size() && !isDigitChar(line[p])) ++p;
  number();
  while (p < line.size() && !isDigitChar(line[p])) ++p;
  number();
  return p;
}

// One observation from the file's current record on; `why` says what is
// wrong with a date, `countedOn` that a date's line was written. The date is
// read before it is named: its place depends on the day it counts on to.
ObservedFileFault readObservation(Runtime& rt, const CALENDAR_TABLES& cal, ObservationList& list, Observation& o,
                                  std::string& why, bool& countedOn) {
  // Placed as the list's next entry; its line and its day from that placing.
  auto name = [&] {
    list.days.push_back(o.day);
    list.months.push_back(o.month);
    const auto read = static_cast<int32_t>(list.days.size());
    const PLACED_LIST placed =
        placeDatedList(list.days, list.months, list.count, cal, list.start, ListEnd::Open, {}, read);
    o.dayNumber = placed.days.back();
    const DATE_PLACING placing = placed.placing(read);
    countedOn = readStoredDate(rt, o.day, o.month, cal, kFileWhat, &placing).countedOn || countedOn;
  };
  std::string line;
  if (nextFilledRecord(rt, line) != IoStatus::Ok) return ObservedFileFault::EndsEarly;
  std::size_t start = 0;
  while (start < line.size() && isSeparator(line[start])) ++start;
  std::size_t stop = start;
  while (stop < line.size() && !isSeparator(line[stop])) ++stop;
  const std::string_view first = std::string_view(line).substr(start, stop - start);

  if (first.find_first_of("/-") != std::string_view::npos) {
    // The date is a day and a month separated by any non-digit character,
    // as every stored date: "15/ 3", as the program writes one, is a date
    // whose month follows a blank.
    stop = std::max(stop, dateEnd(line, start));
    const std::string_view dateText = std::string_view(line).substr(start, stop - start);
    const STORED_DATE date = readStoredDate(rt, dateText, cal, "", o.day, o.month);
    if (date.status != kDateValid) {
      why = date.why;
      return ObservedFileFault::BadDate;
    }
    name();
    std::string rest = line.substr(stop);
    // The comma that ends the date ("10/05,29") separates it from the
    // moisture: read as the start of the free-form record it would stand for
    // a value left out, and the moisture would stay 0.
    const std::size_t firstFilled = rest.find_first_not_of(" \t");
    if (firstFilled != std::string::npos && rest[firstFilled] == ',') rest.erase(0, firstFilled + 1);
    if (isBlank(rest) && nextFilledRecord(rt, rest) != IoStatus::Ok) return ObservedFileFault::EndsEarly;
    // A value left out (",,29") leaves the moisture as it was: no number.
    o.moisture = std::numeric_limits<float>::quiet_NaN();
    if (rt.units.readFreeFromData(rest, o.moisture) != IoStatus::Ok || !isMoisture(o.moisture))
      return ObservedFileFault::Unreadable;
    return ObservedFileFault::None;
  }
  // Day, month and moisture on the one record: a record short of a value is
  // not the end of the file.
  o.moisture = std::numeric_limits<float>::quiet_NaN();
  if (rt.units.readFreeFromData(line, o.day, o.month, o.moisture) != IoStatus::Ok || !isMoisture(o.moisture))
    return ObservedFileFault::Unreadable;
  const STORED_DATE date = readStoredDate(rt, o.day, o.month, cal, "");
  if (date.status != kDateValid) {
    why = date.why;
    return ObservedFileFault::BadDate;
  }
  name();
  return ObservedFileFault::None;
}

// A refused file: what is wrong with it, in red on a cleared window, and a pause.
void showRefusal(Runtime& rt, const std::string& name, const ObservedFileRead& read) {
  std::string why;
  const std::string item = std::to_string(read.item);
  switch (read.fault) {
    case ObservedFileFault::Count:
      why = "A 1ª linha tem de indicar o número de observações, de 0 a 470.";
      break;
    case ObservedFileFault::Unreadable:
      why = "Não consigo ler a observação nº " + item + " (dia, mês e humidade).";
      break;
    case ObservedFileFault::BadDate:
      why = "A data da observação nº " + item + ": " + read.why + ".";
      break;
    case ObservedFileFault::EndsEarly:
      why = "O ficheiro termina antes da observação nº " + item + ".";
      break;
    case ObservedFileFault::None:
      return;
  }
  MENUT(rt, 3, 1, " ERRO ! na leitura do ficheiro com os valores observados da humidade do solo:", 80, 1);
  MENUT(rt, 4, 1, std::string(trimRight(name)), 0, 0);
  MENUT(rt, 6, 1, " " + why, 0, 0);
  MENUT(rt, 8, 1, " Os gráficos são desenhados sem as observações.", 0, 0);
  ENTER(rt);
}

}  // namespace

ObservedFileRead readObservedMoisture(Runtime& rt, const std::string& name, const ObservedSeason& season,
                                      ObservedMoisture& obs) {
  ObservedFileRead out;
  obs.NOBS = 0;
  if (rt.units.open(kObservedMoistureUnit, name, FileStatus::Old) != IoStatus::Ok) {
    out.fault = ObservedFileFault::EndsEarly;
    out.item = 1;
    return out;
  }
  int32_t N = -1;
  if (rt.units.readFree(kObservedMoistureUnit, N) != IoStatus::Ok || N < 0 || N > kMaxObservedMoisture) {
    rt.units.close(kObservedMoistureUnit);
    out.fault = ObservedFileFault::Count;
    return out;
  }
  int32_t kept = 0;
  bool countedOn = false;
  ObservationList list{season.start, N, {}, {}};
  for (int32_t i = 1; i <= N; ++i) {
    Observation o;
    // A list as every list of dates: a counted-on first observation opens
    // the season, a later one follows the one before it.
    const ObservedFileFault fault = readObservation(rt, season.calendar, list, o, out.why, countedOn);
    if (fault != ObservedFileFault::None) {
      if (countedOn) dropCountedOnScreen(rt);
      rt.units.close(kObservedMoistureUnit);
      out.fault = fault;
      out.item = i;
      out.outside = 0;
      return out;
    }
    // One counted on past the calendar's end lies on its last day, where
    // its line says it does.
    const int32_t day = o.dayNumber;
    // Outside the season there is no root zone to hold the water.
    if (day < season.JULAN(1) || day > season.JULAN(season.NFASE)) {
      ++out.outside;
      continue;
    }
    float depth = 0.0f;
    PROFUD(static_cast<float>(day), season.NFASE, season.JULAN, season.PROFRA, depth);
    ++kept;
    obs.XOBS(kept) = day;
    obs.YOBS(kept) = o.moisture;
    obs.YOBSR(kept) = INV_HUMIDA(season.soil, depth, o.moisture);
  }
  rt.units.close(kObservedMoistureUnit);
  obs.NOBS = kept;
  // The line of a date counted on stays in sight until it has been read.
  if (countedOn) pauseForCountedOn(rt);
  return out;
}

int32_t offerObservedMoisture(Runtime& rt, const ObservedSeason& season, const std::string& CODFIC,
                              ObservedMoisture& obs) {
  obs.NOBS = 0;
  const bool weight = season.soil.IDADSO == kSoilPercentWeight;
  const std::string question =
      weight ? "Clique <SIM> se tiver observações da humidade (%peso) ou <NÃO> no caso contrário"
             : "Clique <SIM> se tiver observações da humidade (%vol.) ou <NÃO> no caso contrário";
  for (;;) {
    MENUT(rt, 4, 1, "GRAFICO COM TEOR DE HUMIDADE DO SOLO PARA A AVALIAÇÃO DA REGA", 61, 1);
    int32_t answer = 0;
    MOUSECLI(rt, fitField(question, 80), {6, 1}, {8, 12}, {58, 62}, {8, 1}, answer);
    if (answer != 1) return kGraphSoilWater;

    for (;;) {
      rt.units.write(kScreenUnit, "(/,/,'Introduza o nome do ficheiro dos ')");
      std::string code(98, ' ');
      int32_t IIFLAG = -1, IERR = 0;
      PERGCODIGO(rt, code, "valores observados ==> ", "OBS", IIFLAG, 1, IERR);
      if (IERR == 1) {
        rt.units.write(kScreenUnit,
                       "(/,/,/,/,/,/,/,/,1X,'É necessário construir previamente o ficheiro com os valores "
                       "observados')");
        ENTER(rt);
        return kGraphSoilWater;
      }
      if (trimRight(code).empty()) code = fitField(CODFIC, 98);
      if (sameField(code, "0")) break;

      const std::string name = LIMPAM(code, "OBS");
      if (!dataFileExists(name)) {
        rt.units.write(kScreenUnit,
                       "(/,/,/,/,/,/,7X,65('-'),/,/,10X,'ERRO! Não existe nesta directoria o ficheiro ',A14,'.',/,/,"
                       "10X,'1) Indique o nome de outro ficheiro',/,/,10X,'2) ou pressione \"0\" para voltar ao menu "
                       "anterior',/,/,10X,'3) ou pressione  \"?\"  para obter uma lista dos ',/,/,10X,'   ficheiros "
                       "existentes na directoria ',/,/,7X,65('-'),/,/)",
                       fitField(name, 14));
        // The list clears the window: the message stays until the user has read it.
        ENTER(rt);
        continue;
      }
      const ObservedFileRead read = readObservedMoisture(rt, name, season, obs);
      if (read.fault != ObservedFileFault::None) {
        showRefusal(rt, name, read);
        return kGraphSoilWater;
      }
      if (read.outside > 0) {
        rt.units.write(kScreenUnit,
                       "(/,/,1X,I3,' observação(ões) fora do período da cultura: não são desenhadas.')",
                       read.outside);
        ENTER(rt);
      }
      return kGraphWithObservations;
    }
  }
}

}  // namespace zorval

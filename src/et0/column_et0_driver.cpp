#include "et0/column_et0_driver.h"

#include <memory>
#include <vector>

#include "common/file_names.h"
#include "common/io_items.h"
#include "common/records_calendar.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "et0/column_days.h"
#include "et0/column_periods.h"
#include "et0/column_station.h"
#include "et0/et0_report.h"
#include "et0/station_outputs.h"

namespace zorval {

namespace {

// The two matrices of one computation, cleared: nothing of an earlier
// station can reach the files of this one.
struct ColumnMatrices {
  CLIMATE_MATRIX ET0{};
  CLIMATE_MATRIX PRE{};
  DAY_TEXT_TABLE dayTexts;
};

void writeRows(Runtime& rt, int32_t unit, const CLIMATE_MATRIX& M, int32_t ITEMPO, int32_t K, bool rain) {
  const std::string_view layout = rain ? "(1X, 12(F6.1, A1))" : "(1X, 12(F6.2, A1))";
  for (int32_t L = 1; L <= ITEMPO; ++L) {
    std::vector<OutItem> items;
    items.reserve(24);
    for (int32_t C = 1; C <= 12; ++C) {
      items.emplace_back(M(L + (C - 1) * ITEMPO, K));
      items.emplace_back('\t');
    }
    rt.units.writeItems(unit, layout, items);
  }
}

// The files are put in place together, or none: a run must never read this
// station's ET0 with another station's rain, nor the partial results of
// another computation. The partial results wait staged on their unit when
// the computation wrote them.
bool writeOutputFiles(Runtime& rt, const CLIMATE_FILE_HEAD& head, const ColumnMatrices& m, bool withRain,
                      const std::string& et0Name, const std::string& rainName) {
  std::vector<int> units;
  if (rt.units.isOpen(kEt0ReportUnit)) units.push_back(kEt0ReportUnit);
  auto closeAll = [&rt, &units] {
    for (int u : units) rt.units.close(u);
  };
  if (rt.units.open(kEt0OutputUnit, et0Name, FileStatus::Staged) != IoStatus::Ok) {
    closeAll();
    showOutputNotCreated(rt, et0Name);
    return false;
  }
  units.push_back(kEt0OutputUnit);
  writeClimateMatrix(rt, kEt0OutputUnit, head, m.ET0, false);
  if (withRain) {
    if (rt.units.open(kRainOutputUnit, rainName, FileStatus::Staged) != IoStatus::Ok) {
      closeAll();
      showOutputNotCreated(rt, rainName);
      return false;
    }
    units.push_back(kRainOutputUnit);
    writeClimateMatrix(rt, kRainOutputUnit, head, m.PRE, true);
  }
  std::string failedFile;
  const IoStatus committed = rt.units.commit(units, failedFile);
  closeAll();
  if (committed != IoStatus::Ok) {
    std::string failed = et0Name;
    if (withRain && failedFile == resolveFileName(rainName).path) failed = rainName;
    if (failedFile == resolveFileName(kPartialResultsFile).path) failed = kPartialResultsFile;
    showOutputNotCreated(rt, failed);
    return false;
  }
  return true;
}

// Without a minimum temperature the mean temperature gives neither the
// humidity nor the radiation estimate nor Hargreaves: such a station needs
// both measured. False after the message naming what is missing and the pause.
bool meanTemperatureStationUsable(Runtime& rt, const COLUMN_STATION_READ& st) {
  if (st.ICOL(3) > 0 || (st.ICOL(4) > 0 && st.ICOL(6) > 0)) return true;
  SALTA(rt);
  rt.units.write(kScreenUnit,
                 "(/, /, 1X, 'ERRO!!! A estação não tem coluna da temperatura mínima:', /, 1X, "
                 "'a temperatura da coluna da máxima é tomada como a média, e a ETo precisa então', /, 1X, "
                 "'das colunas da humidade relativa e da radiação (ou insolação).')");
  ENTER(rt);
  return false;
}

}  // namespace

void writeClimateMatrix(Runtime& rt, int32_t unit, const CLIMATE_FILE_HEAD& head, const CLIMATE_MATRIX& M,
                        bool rain) {
  rt.units.write(unit, "(I2)", head.ITEMPO);
  rt.units.write(unit, "(I4, A1, I2, A1, I2)", head.NANOS, '\t', head.firstMonth, '\t', head.lastMonth);
  rt.units.write(unit, "(I4)", head.IANOINI);
  for (int32_t K = 1; K <= head.NANOS; ++K) {
    if (head.ITEMPO > kMonthlyStep && K > 1) {
      const int32_t year = head.IANOINI + K - 1;
      if (rain)
        rt.units.writeFree(unit, year);
      else
        rt.units.write(unit, "(I4)", year);
    }
    writeRows(rt, unit, M, head.ITEMPO, K, rain);
  }
}

void EVAPCOLUNAS(Runtime& rt, const std::string& NOMEST, int32_t& IERR) {
  auto matrices = std::make_unique<ColumnMatrices>();
  COLUMN_STATION_READ st;
  LEFIESTACAO(rt, NOMEST, st, IERR);
  if (IERR != 0) {
    ENTER(rt);
    IERR = 1;
    return;
  }
  if (!meanTemperatureStationUsable(rt, st)) {
    IERR = 1;
    return;
  }
  const bool daily = st.ITIPDATA == kDailyColumns;
  const int32_t IDEC = st.ITIPDATA == kTenDayColumns ? kTenDayPeriods : kMonthlyPeriods;

  // The data file, as named or with ".txt".
  int32_t missing = 0;
  INQUER_BATCH(rt, st.NOMFIC, missing);
  if (missing != 0) {
    st.NOMFIC = fitField(std::string(trimBlanks(st.NOMFIC)) + ".txt", kFileNameLength);
    INQUER_BATCH(rt, st.NOMFIC, missing);
    if (missing != 0) {
      ENTER(rt);
      IERR = 1;
      return;
    }
  }

  // Without humidity, radiation and wind the temperatures alone give ET0.
  int32_t IHARG = 1;
  for (int32_t k = 4; k <= 7; ++k)
    if (st.ICOL(k) != 0) IHARG = 0;

  COLUMN_SERIES series;
  if (daily)
    EVAPCOL_DIA(rt, st, IHARG, matrices->ET0, matrices->PRE, matrices->dayTexts, series, IERR);
  else
    EVAPCOL_MES_DEC(rt, st, IHARG, IDEC, matrices->ET0, matrices->PRE, series, IERR);
  if (IERR != 0) return;

  CLIMATE_FILE_HEAD head;
  head.NANOS = series.NANOS;
  head.IANOINI = series.IANOINI;
  if (daily) {
    // Daily files always hold whole calendar years.
    head.ITEMPO = kDailyStep;
    head.firstMonth = 1;
    head.lastMonth = 12;
  } else {
    head.ITEMPO = IDEC == kTenDayPeriods ? kTenDayStep : kMonthlyStep;
    head.firstMonth = series.MESI;
    head.lastMonth = series.MESI + 11 > 12 ? series.MESI - 1 : series.MESI + 11;
  }

  const bool withRain = st.ICOL(8) > 0;
  // The output code is a file name in the data folder.
  if (refuseCodeLeavingFolder(rt, st.CODSAI)) {
    ENTER(rt);
    IERR = 1;
    return;
  }
  const std::string et0Name = LIMPAM(st.CODSAI, "ET0");
  const std::string rainName = LIMPAM(st.CODSAI, "PRE");
  const std::string stationFile(trimBlanks(NOMEST));
  const std::string dataFile(trimBlanks(st.NOMFIC));
  // The partial results, when the computation made them, replace saida_CAL.txt without a question.
  const std::string partialResults = rt.units.isOpen(kEt0ReportUnit) ? kPartialResultsFile : "";
  const bool mayWrite = withRain
                            ? mayWriteStationOutputs(rt, {et0Name, rainName}, {stationFile, dataFile}, {partialResults})
                            : mayWriteStationOutputs(rt, {et0Name}, {stationFile, dataFile}, {partialResults});
  if (!mayWrite) {
    rt.units.close(kEt0ReportUnit);  // the partial results wait staged: dropped with the rest
    IERR = 1;
    return;
  }
  if (!writeOutputFiles(rt, head, *matrices, withRain, et0Name, rainName)) {
    IERR = 1;
    return;
  }

  const std::string title = "FICHEIROS DE DADOS CRIADOS NESTA OPÇÃO";
  MENUT(rt, 3, 1, title, static_cast<int32_t>(title.size()), 1);
  rt.units.write(kScreenUnit, "(/, /, 1X, 'Foi criado o ficheiro com dados da evapotranspiração:', /, 1X, A104)", et0Name);
  if (withRain) {
    rt.units.writeFree(kScreenUnit);
    rt.units.write(kScreenUnit, "(/, /, 1X, 'Foi criado o ficheiro com dados da precipitação:', /, 1X, A104)", rainName);
  }
  if (daily) {
    // Hargreaves days leave no partial results.
    if (IHARG != 1)
      rt.units.write(kScreenUnit, "(/, /, 1X, 'Foi criado o ficheiro saida_CAL.txt com os cálculos parciais da ET0 diária')");
  } else if (IDEC == kTenDayPeriods)
    rt.units.write(kScreenUnit,
                   "(/, /, 1X, 'Foi criado o ficheiro saida_CAL.txt com os cálculos parciais da ET0 decendial (mm/dia)')");
  else
    rt.units.write(kScreenUnit,
                   "(/, /, 1X, 'Foi criado o ficheiro saida_CAL.txt com os cálculos parciais da ET0 mensal(mm/dia)')");
  ENTER(rt);
  IERR = 0;
}

}  // namespace zorval

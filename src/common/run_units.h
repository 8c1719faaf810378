#pragma once
// The numbered units of the files a simulation run writes, named once for
// every library that opens, writes or closes them.

#include <cstdint>

namespace zorval {

inline constexpr int32_t kResultsReportUnit = 10;   // <code>_SAI.txt, the results report
inline constexpr int32_t kStageSummaryUnit = 45;    // <code>_FAS.txt, the per-stage summaries
inline constexpr int32_t kMonthSummaryUnit = 46;    // <code>_MES.txt, the per-month summaries
inline constexpr int32_t kIrrigationListUnit = 99;  // <code>_IRR.txt, the irrigation list
inline constexpr int32_t kSeriesNeedsUnit = 54;     // <code>_FRQ.txt, the needs of a series of years

// Every result file of a run: opened staged, put in place together when the
// run ends well, dropped when it fails, stops or is abandoned. The series
// needs file is among them: the series summary writes it once every year has
// been balanced and leaves it to be put in place with the report, so that a
// series that fails keeps the needs file of the last one that ended well.
inline constexpr int32_t kRunResultUnits[] = {kResultsReportUnit, kStageSummaryUnit, kMonthSummaryUnit,
                                              kIrrigationListUnit, kSeriesNeedsUnit};

// The window that shows the results report at the end of a run.
inline constexpr int32_t kResultsWindowUnit = 93;

// The diagnostic listing of observed soil moisture. It stays open from start
// to end, so it takes a unit no other file or window of the program uses (97
// is the window of a climate file's listing).
inline constexpr int32_t kDiagnosticUnit = 60;
inline constexpr const char* kDiagnosticFileName = "diagnostico_zorval.txt";

}  // namespace zorval

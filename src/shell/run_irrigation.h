#pragma once
// The middle of a simulation run: the results report and, on request, the
// per-stage, per-month and irrigation-list files; the irrigation data of the
// current crop read from its scheme, restriction and capillary-rise files;
// the capillary rise per time step; the echo of the inputs to the report and
// the heading line of the per-stage and per-month summaries.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/runtime.h"
#include "shell/run_flow.h"
#include "shell/run_state.h"

namespace zorval {

// Stop codes of the irrigation data.
inline constexpr int32_t kStopIrrigationOptions = 5;
inline constexpr int32_t kStopSchemeUnreadable = 7;
inline constexpr int32_t kStopRestrictionMissing = 8;
inline constexpr int32_t kStopCapillaryMissing = 9;

// The name the results take from an output code "N", "n" or blank.
inline constexpr const char* kDefaultResultsCode = "resultados_zorval";

// ITODOS of an output code: 1 when, without its trailing blanks, it has at
// least 7 characters and ends in exactly "_TODOS" or exactly "_todos".
int32_t ITODOS_OF(std::string_view CODFIC);

// The output code the results are named after: "resultados_zorval" for "N",
// "n" or blank, the code itself otherwise (98 characters).
std::string resultsCode(const std::string& CODFIC);

// Whether the years field asks for the mean year ("medio"), which is no year
// a message can name.
bool meanYear(const std::string& CARACT);

// The results report of a run (unit 10) on the output code, when the run is
// new or changed its output file: ITODOS, ISAI = 1, CODFIC. A report that
// cannot be created is reported by name; the run then goes back to the main
// menu.
RunFlow openResultsReport(Runtime& rt, RUN_STATE& state);

// The results report of the output code open again on unit 10, to be
// appended to, after its files were closed (a command file was written): the
// lines it holds come first. False, after the message and a pause, when the
// report cannot be opened; the run's files are then closed.
[[nodiscard]] bool reopenResultsReport(Runtime& rt, RUN_STATE& state);

// Whether the irrigation-data step echoes the run's inputs to the results
// report. A run always does; a season driven for its balance alone (the
// season tests) leaves the echo out, so that the report holds the balance's
// lines only.
enum class InputEcho { Written, LeftOut };

// The irrigation data of the current crop, the optional result files, the
// restrictions, the capillary rise and its series, the echo of the inputs and
// the summaries' heading line.
RunFlow irrigationData(Runtime& rt, RUN_STATE& state, InputEcho echo = InputEcho::Written);

// GES from the capillary-rise data of the run: a constant value everywhere
// (its two dated points take the first two stage dates), or the dated values
// fitted to the season and spread over its periods (0 everywhere when none
// falls inside it). IPT is DEFASC's answer (1 for a constant value).
void buildCapillarySeries(Runtime& rt, RUN_STATE& state);

// Writes the echo of the run's inputs to the results report.
void echoInputs(Runtime& rt, RUN_STATE& state);

}  // namespace zorval

#pragma once
// The irrigation scheme of a crop in memory: the scheme type with the soil
// water at the start of the season (SCHEME_HEADER), the thresholds and the
// depth rule of the threshold scheme (SCHEME_THRESHOLDS), and the dated
// irrigations of the calendar schemes (IRRIGATION_CALENDAR). The main program
// owns one of each per crop of a run and lends them by reference.

#include <cstdint>
#include <string>

#include "common/text_field.h"
#include "frame/farray.h"

namespace zorval {

// Scheme types.
inline constexpr int32_t kSchemeMaximumYield = 1;     // irrigation for maximum yield
inline constexpr int32_t kSchemeThresholds = 2;       // fixed timing and amount
inline constexpr int32_t kSchemeFixedDates = 3;       // irrigation on given dates
inline constexpr int32_t kSchemeOptimalCalendar = 4;  // best dates for a fixed volume
inline constexpr int32_t kSchemeNoIrrigation = 5;     // crop without irrigation
inline constexpr int32_t kSchemeGlobalNeeds = 6;      // global irrigation requirements
inline constexpr int32_t kSchemeDeficitNeeds = 7;     // read like type 2; no dialogue makes it
inline constexpr int32_t kSchemeTypes = 7;

// A scheme code above 20 handed to the season balance behaves exactly as the
// code less 20.
inline constexpr int32_t kSchemeCodeOffset = 20;
inline constexpr int32_t schemeInUse(int32_t MENUGR) {
  return MENUGR > kSchemeCodeOffset ? MENUGR - kSchemeCodeOffset : MENUGR;
}

// The titles of the scheme types, each 60 characters, blank-padded.
inline FArray<std::string, kSchemeTypes> schemeTitles() {
  FArray<std::string, kSchemeTypes> t;
  t(1) = fitField("REGA VISANDO O RENDIMENTO MÁXIMO (Esq. Tipo 1)", 60);
  t(2) = fitField("FIXAÇÃO DA OPORTUNIDADE E QUANTIDADE DE REGA (Esq. Tipo 2)", 60);
  t(3) = fitField("FIXAÇÃO DO DIA EM QUE SE REALIZA A REGA (Esq. Tipo 3)", 60);
  t(4) = fitField("CALENDARIO OPTIMO DE REGAS COM VOLUME FIXADO (Esq. Tipo 4)", 60);
  t(5) = fitField("CULTURA SEM REGA (Esq. Tipo 5)", 60);
  t(6) = fitField("CALCULO DAS NECESSIDADES GLOBAIS DE REGA (Esq. Tipo 6)", 60);
  t(7) = fitField("NECESSIDADES TEORICAS COM DEFICE (Esq. Tipo 7)", 60);
  return t;
}

struct SCHEME_HEADER {
  int32_t MENUGR = 0;    // scheme type, 1 to 7
  float PERSEM = 0;      // fraction of RU held at the start in the zone of the seed
  float HUMINI = 0;      // fraction of RU held at the start in the layers below it
  int32_t NATEFI = 0;    // days before harvest without irrigation; 0 = up to harvest
  float RKLOC = 1;       // irrigation efficiency, a fraction
  FArray<std::string, kSchemeTypes> ESQUEM = schemeTitles();
};

// Threshold intervals: one between each two consecutive stage dates.
inline constexpr int32_t kThresholdIntervals = 5;

struct SCHEME_THRESHOLDS {
  int32_t MENUOP = 0;  // timing criterion 1..5
  // Threshold per interval; only the array of the criterion holds values.
  FArray<float, kThresholdIntervals> SOLER{};  // 1: ratio ETc/ETm
  FArray<float, kThresholdIntervals> PERRG{};  // 2: fraction of RU
  FArray<float, kThresholdIntervals> HUMMI{};  // 3: soil moisture, %
  FArray<float, kThresholdIntervals> PEROP{};  // 4: fraction of the limit; -1 = at the limit (5, scheme 6)
  int32_t MENUDT = 0;  // depth rule 1..4
  float DOTPER = 0;    // rule 1: fraction of RU the irrigation fills up to
  float HUMMAI = 0;    // rule 2: moisture, %, the irrigation fills up to
  float DOTVOL = 0;    // rule 3: depth, mm; rule 4: 0.9; scheme 6: 1
};

// The values of DOTVOL that the balance reads as its own marks before a depth:
// given while the reserve is below the limit (or on the season's first day),
// a DOTVOL up to kLargestDepthMark is a day's worth of water, not millimetres.
// kGlobalNeedsMark lifts the reserve 1 mm above the limit (scheme 6 and any
// scheme that stores 1); any other mark gives one day of the current ETa, and
// kMakeUpMark is the one the make-up rule (depth rule 4) stores. A fixed depth
// typed under rule 3 within the marks runs as the mark it equals.
inline constexpr float kLargestDepthMark = 2.0f;
inline constexpr float kGlobalNeedsMark = 1.0f;
inline constexpr float kMakeUpMark = 0.9f;

// Whether a stored DOTVOL is the make-up mark, as the echo of a scheme and
// the reader of depth rule 4 tell it: less than kMakeUpMarkTolerance from it.
inline constexpr float kMakeUpMarkTolerance = 0.01f;
inline constexpr bool isMakeUpMark(float DOTVOL) {
  return DOTVOL > kMakeUpMark - kMakeUpMarkTolerance && DOTVOL < kMakeUpMark + kMakeUpMarkTolerance;
}

// Slots of the calendar: at most 349 irrigations and the zero entry that ends
// the list.
inline constexpr int32_t kCalendarSlots = 350;
inline constexpr int32_t kMaxGivenIrrigations = 349;
// The optimisation of scheme 4 moves at most this many irrigations.
inline constexpr int32_t kMaxOptimisedIrrigations = 10;

struct IRRIGATION_CALENDAR {
  int32_t NREGPR = 0;                        // number of irrigations
  FArray<int32_t, kCalendarSlots> IDPR{};    // day of the month
  FArray<int32_t, kCalendarSlots> IMPR{};    // calendar month
  FArray<int32_t, kCalendarSlots> NDREGA{};  // day number in the water year; 0 ends the list
  // Amount: 1.001 or more is mm; below, the fraction of RU filled; negative refills.
  FArray<float, kCalendarSlots> VOLUME{};
};

// The least amount of a given irrigation that is a depth in mm.
inline constexpr float kLeastGivenDepth = 1.001f;

}  // namespace zorval

#pragma once
// The numbered catalogue of the error messages of data files, for the whole
// program: a caller passes a code and a name (as a rule the code or name of
// the file concerned) and SUBERROS shows the message on a cleared window.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/runtime.h"

namespace zorval {

// The codes of the catalogue, named once for every caller.
// Irrigation schemes, water restrictions and capillary rise.
inline constexpr int32_t kMsgWaterRestrictionRead = 1;
inline constexpr int32_t kMsgThresholdRead = 2;
inline constexpr int32_t kMsgRestrictionRead = 3;
inline constexpr int32_t kMsgSchemeRead = 4;
inline constexpr int32_t kMsgCapillaryRead = 5;
// Crop and soil files.
inline constexpr int32_t kMsgCropRead = 6;
inline constexpr int32_t kMsgCropHeader = 7;
inline constexpr int32_t kMsgSoilRead = 8;
inline constexpr int32_t kMsgCropOpen = 9;
inline constexpr int32_t kMsgSoilOpen = 10;
inline constexpr int32_t kMsgSchemeOpen = 11;
inline constexpr int32_t kMsgCapillaryOpen = 12;
inline constexpr int32_t kMsgRestrictionOpen = 13;
// Reference evapotranspiration and precipitation files of a run.
inline constexpr int32_t kMsgRainEnd = 14;
inline constexpr int32_t kMsgEt0End = 15;
inline constexpr int32_t kMsgRainRead = 16;
inline constexpr int32_t kMsgEt0Read = 17;
inline constexpr int32_t kMsgEt0Open = 18;
inline constexpr int32_t kMsgRainOpen = 19;
// A scheme the soil or crop data do not fit.
inline constexpr int32_t kMsgNeedsMoistures = 51;
inline constexpr int32_t kMsgStageCount = 52;
// The file-code prompt; the name is the file type.
inline constexpr int32_t kMsgNoFileOfType = 61;
inline constexpr int32_t kMsgCapillaryEnd = 505;
// Station files of the reference evapotranspiration and their data.
inline constexpr int32_t kMsgStationOpen = 910;
inline constexpr int32_t kMsgStationRead = 920;
inline constexpr int32_t kMsgStationEnd = 921;
inline constexpr int32_t kMsgSequenceBroken = 950;
inline constexpr int32_t kMsgNoStationFile = 1010;
inline constexpr int32_t kMsgNoTmaxFile = 1017;
inline constexpr int32_t kMsgNoTminFile = 1018;
inline constexpr int32_t kMsgNoHumMaxFile = 1019;
inline constexpr int32_t kMsgNoHumMeanFile = 1020;
inline constexpr int32_t kMsgNoHumMinFile = 1021;
inline constexpr int32_t kMsgNoWindFile = 1022;
inline constexpr int32_t kMsgNoRadiationFile = 1023;
inline constexpr int32_t kMsgBadLatitude = 1024;
inline constexpr int32_t kMsgBadAltitude = 1025;
inline constexpr int32_t kMsgBadAnemometer = 1026;

// The message lines of a code (one to three, without the leading blank they
// are shown with); empty when the code is not in the catalogue.
std::vector<std::string_view> errorMessageLines(int32_t code);

// Every code of the catalogue, in increasing order.
std::vector<int32_t> errorCatalogueCodes();

// Clears the window and writes, in red, the message lines of `code` from row
// 3, each as one blank and the text, then `name` on the next row from column 1
// when it is not blank (trailing blanks written as they are). A code outside
// the catalogue shows "ERRO (código n)" as its message. Returns at once,
// without a pause; the text colour is left as it was.
// `why`, when given, names what is wrong in the file, one empty row below.
void SUBERROS(Runtime& rt, int32_t code, const std::string& name, const std::string& why = {});

}  // namespace zorval

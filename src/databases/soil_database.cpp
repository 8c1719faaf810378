#include "databases/soil_database.h"

#include <cmath>
#include <vector>

#include "common/file_names.h"
#include "common/physical_limits.h"
#include "common/records_soil.h"
#include "common/screen.h"
#include "common/tab_reader.h"
#include "common/text_field.h"
#include "crop_soil/crop_soil_files.h"

namespace zorval {

namespace {

constexpr int32_t kMaxLayers = 10;

using SOIL_LINE = DATABASE_LINE<8>;

// What is wrong with a soil.
// Past: a value the soil file's reader would refuse, with the line that
// says why.
enum class SoilFault { None, General, Depth, Percent, CcCe, U, Past };

// The record's place in the database: its name and the layer a fault is in.
struct SOIL_RECORD {
  std::string name;
  int32_t layers = 0;
  int32_t layer = 0;
  std::string why;  // of a value past the limits
};

void showSoilFault(Runtime& rt, const std::string& NOMBASE, const SOIL_RECORD& soil, SoilFault fault) {
  SALTA(rt);
  Units& u = rt.units;
  u.write(kScreenUnit, "(/, /, /, /, 1X, 'ERRO na leitura da base de dados de solos:', /, 1X, A98, /)",
          fitField(NOMBASE, kFileNameLength));
  // The layer number written in full, 1 to 10.
  const std::string number = soil.layer < 10 ? "I1" : "I2";
  const std::string where = fault == SoilFault::Depth ? "ª camada  do solo com o nome:" : "ª camada do solo com o nome:";
  u.write(kScreenUnit, "(1X, 'Na ', " + number + ", A, /, 1X, A98)", soil.layer, where,
          fitField(soil.name, kFileNameLength));
  const char* line1 = nullptr;
  const char* line2 = nullptr;
  switch (fault) {
    case SoilFault::Depth:
      line1 = "A profundidade do solo indicada nesta camada deve se maior do";
      line2 = "que a indicada para a camada anterior";
      break;
    case SoilFault::Percent:
      line1 = "Os valores da capacidade de campo (CC) e do coeficiente de emurchecimento (CE)";
      line2 = "têm que ser expressos em percentagem";
      break;
    case SoilFault::CcCe:
      line1 = "O valor da capacidade de campo (CC) ten que ser maior do que";
      line2 = "o valor do coeficiente de emurchecimento (CE)";
      break;
    case SoilFault::U:
      line1 = "Quando se introduz o valor da capacidade utilizável (U)";
      line2 = "não se podem indicar os valores de CC, CE e da";
      break;
    default:
      break;
  }
  if (line1 != nullptr) u.write(kScreenUnit, "(/, 1X, A, /, 1X, A)", line1, line2);
  if (fault == SoilFault::Past) u.write(kScreenUnit, "(/, 1X, A)", soil.why);
  ENTER(rt);
}

bool isFraction(float value) { return value > 0.0f && value < 1.0f; }

// The first layer line: the layer count, then layer 1, which decides the kind.
SoilFault firstLayer(const SOIL_LINE& line, SOIL_PROFILE& soil) {
  if (!(line.V(2) > 0.0f)) return SoilFault::General;
  soil.PROFI(1) = 0.0f;
  soil.PROFF(1) = line.V(2);
  if (line.V(3) > 0.0f) {
    soil.RU(1) = line.V(3);
    if (line.V(4) > 0.0f || line.V(5) > 0.0f || line.V(6) > 0.0f) return SoilFault::U;
    soil.IDADSO = kSoilAvailableWater;
    return SoilFault::None;
  }
  if (!(line.V(4) > 0.0f && line.V(5) > 0.0f)) return SoilFault::General;
  soil.CC(1) = line.V(4);
  soil.CE(1) = line.V(5);
  if (!(soil.CC(1) > soil.CE(1))) return SoilFault::CcCe;
  // On the first layer a fraction is refused: the kind of the whole soil is
  // decided here, and a value below 1 is taken as a slip.
  if (isFraction(soil.CC(1)) || isFraction(soil.CE(1))) return SoilFault::Percent;
  if (line.V(6) > 0.0f) {
    soil.IDADSO = kSoilPercentWeight;
    soil.DA(1) = line.V(6);
  } else {
    soil.IDADSO = kSoilPercentVolume;
  }
  return SoilFault::None;
}

SoilFault furtherLayer(const SOIL_LINE& line, int32_t k, SOIL_PROFILE& soil) {
  if (!(line.V(1) > 0.0f)) return SoilFault::General;
  soil.PROFI(k) = soil.PROFF(k - 1);
  soil.PROFF(k) = line.V(1);
  if (!(soil.PROFF(k) > soil.PROFF(k - 1))) return SoilFault::Depth;
  if (soil.IDADSO == kSoilAvailableWater) {
    if (!(line.V(2) > 0.0f)) return SoilFault::General;
    soil.RU(k) = line.V(2);
    if (line.V(3) > 0.0f || line.V(4) > 0.0f || line.V(5) > 0.0f) return SoilFault::U;
    return SoilFault::None;
  }
  if (!(line.V(3) > 0.0f && line.V(4) > 0.0f)) return SoilFault::General;
  soil.CC(k) = line.V(3);
  soil.CE(k) = line.V(4);
  if (!(soil.CC(k) > soil.CE(k))) return SoilFault::CcCe;
  if (isFraction(soil.CC(k))) soil.CC(k) *= 100.0f;
  if (isFraction(soil.CE(k))) soil.CE(k) *= 100.0f;
  if (soil.IDADSO == kSoilPercentWeight) {
    if (!(line.V(5) > 0.0f)) return SoilFault::General;
    soil.DA(k) = line.V(5);
  }
  return SoilFault::None;
}

enum class Next { NextSoil, End };

// The values of one layer line of the file, as its kind gives them.
std::vector<float> layerValues(const SOIL_PROFILE& soil, int32_t k) {
  std::vector<float> values{soil.PROFI(k), soil.PROFF(k)};
  if (soil.IDADSO == kSoilAvailableWater) {
    values.push_back(soil.RU(k));
  } else {
    values.push_back(soil.CC(k));
    values.push_back(soil.CE(k));
    if (soil.IDADSO == kSoilPercentWeight) values.push_back(soil.DA(k));
  }
  return values;
}

// Soil files carry one decimal place. A value that one place would change
// (a depth of 0.25 m, a density of 1.42) keeps two, in every layer line of
// its file: a layer boundary moved by the rounding would change the water
// the soil holds, and two boundaries rounded together would leave a layer
// without thickness.
const char* layerLayout(Runtime& rt, const SOIL_PROFILE& soil) {
  for (int32_t k = 1; k <= soil.NCAMAD; ++k) {
    for (float value : layerValues(soil, k)) {
      std::string oneDecimal;
      if (rt.units.formatTo(oneDecimal, "(F7.1)", value) != IoStatus::Ok || DETETA_NUM(oneDecimal) != value)
        return "(5F7.2)";
    }
  }
  return "(5F7.1)";
}

// The soil checked as the soil file's reader checks it, first as given and
// then as its file keeps it: a depth or a water content no soil has, a layer
// that holds more water than its own volume, a value too wide for its field,
// or a layer the file's rounding leaves without water or thickness would make
// a file that no run reads.
SoilFault pastLimits(Runtime& rt, const SOIL_PROFILE& soil, SOIL_RECORD& record) {
  auto past = [&](std::string why) {
    record.why = "Camada " + std::to_string(record.layer) + ": " + std::move(why);
    return SoilFault::Past;
  };
  // What the reader refuses in a layer's values: top, bottom, then U, or
  // CC, CE and the density.
  auto refused = [&](const std::vector<float>& v) -> std::string {
    if (!withinLimit(limits::kSoilDepth, v[1])) return limitReason(limits::kSoilDepth, v[1]);
    if (soil.IDADSO == kSoilAvailableWater)
      return withinLimit(limits::kAvailableWater, v[2]) ? "" : limitReason(limits::kAvailableWater, v[2]);
    for (float content : {v[2], v[3]})
      if (!withinLimit(limits::kWaterContent, content)) return limitReason(limits::kWaterContent, content);
    const float RU = layerAvailableWater(soil.IDADSO, v[2], v[3], soil.IDADSO == kSoilPercentWeight ? v[4] : 0.0f);
    return withinLimit(limits::kAvailableWater, RU) ? "" : limitReason(limits::kAvailableWater, RU);
  };
  for (int32_t k = 1; k <= soil.NCAMAD; ++k) {
    record.layer = k;
    if (const std::string why = refused(layerValues(soil, k)); !why.empty()) return past(why);
  }
  const char* field = std::string_view(layerLayout(rt, soil)) == "(5F7.2)" ? "(F7.2)" : "(F7.1)";
  for (int32_t k = 1; k <= soil.NCAMAD; ++k) {
    record.layer = k;
    std::vector<float> kept;
    for (float value : layerValues(soil, k)) {
      std::string text;
      if (rt.units.formatTo(text, field, value) != IoStatus::Ok || text.find('*') != std::string::npos)
        return past("o valor " + limitValueText(value) + " não cabe no ficheiro do solo");
      kept.push_back(DETETA_NUM(text));
    }
    if (const std::string why = refused(kept); !why.empty()) return past(why);
    if (!(kept[1] > kept[0])) return SoilFault::Depth;
    if (soil.IDADSO != kSoilAvailableWater && !(kept[2] > kept[3])) return SoilFault::CcCe;
    const bool weight = soil.IDADSO == kSoilPercentWeight;
    const float RU = soil.IDADSO == kSoilAvailableWater
                         ? kept[2]
                         : layerAvailableWater(soil.IDADSO, kept[2], kept[3], weight ? kept[4] : 0.0f);
    if (!(RU > 0.0f)) return SoilFault::General;
  }
  return SoilFault::None;
}

IoStatus writeSoil(Runtime& rt, int32_t unit, const SOIL_PROFILE& soil) {
  Units& u = rt.units;
  const char* layout = layerLayout(rt, soil);
  IoStatus st = u.writeFree(unit, soil.IDADSO);
  if (st == IoStatus::Ok) st = u.writeFree(unit, soil.NCAMAD);
  for (int32_t k = 1; st == IoStatus::Ok && k <= soil.NCAMAD; ++k) st = u.write(unit, layout, layerValues(soil, k));
  return st;
}

// One soil: its layer lines read and checked, its file written. The first
// faulty soil is shown and ends the database: the soils before it keep their
// files, it and the soils after it are not converted.
Next convertSoil(Runtime& rt, const std::string& NOMBASE, SOIL_RECORD& record, MADE_FILES& made) {
  SOIL_LINE line;
  if (readDatabaseLine(rt, line) != kLineRead) return Next::End;
  record.layer = 1;
  const float count = line.V(1);
  if (!(count > 0.0f) || std::trunc(count) < 1.0f || std::trunc(count) > kMaxLayers) {
    showSoilFault(rt, NOMBASE, record, SoilFault::General);
    return Next::End;
  }
  record.layers = static_cast<int32_t>(count);
  if (codeLeavesFolder(record.name)) {
    showCodeLeavesFolder(rt, NOMBASE, record.name);
    return Next::End;
  }
  SOIL_PROFILE soil;
  soil.NCAMAD = record.layers;
  SoilFault fault = firstLayer(line, soil);
  for (int32_t k = 2; fault == SoilFault::None && k <= record.layers; ++k) {
    record.layer = k;
    const int32_t status = readDatabaseLine(rt, line);
    if (status == kLineReadError) return Next::End;
    if (status != kLineRead) {
      showSoilFault(rt, NOMBASE, record, SoilFault::General);
      return Next::End;
    }
    fault = furtherLayer(line, k, soil);
  }
  if (fault == SoilFault::None) fault = pastLimits(rt, soil, record);
  if (fault != SoilFault::None) {
    showSoilFault(rt, NOMBASE, record, fault);
    return Next::End;
  }
  const std::string NOMFIC = LIMPAM(std::string_view(record.name).substr(0, kCodeLength), "SOL");
  const bool written =
      writeDataFileWhole(rt, kSoilWriteUnit, NOMFIC, [&](int32_t unit) { return writeSoil(rt, unit, soil); });
  if (!written) {
    showFileNotCreated(rt, NOMFIC);
    return Next::End;
  }
  made.names.emplace_back(trimRight(std::string_view(NOMFIC).substr(0, kCodeLength)));
  return Next::NextSoil;
}

}  // namespace

void LEBASESOLOS(Runtime& rt, const std::string& NOMBASE, MADE_FILES& made, int32_t&) {
  if (!openDatabase(rt, NOMBASE)) return;
  // Every pass reads at least the name line of a soil, or ends the database.
  while (true) {
    SOIL_LINE nameLine;
    if (readDatabaseLine(rt, nameLine) != kLineRead) break;
    SOIL_RECORD record;
    record.name = std::string(trimRight(nameLine.T(1)));
    if (record.name.empty()) break;
    if (convertSoil(rt, NOMBASE, record, made) == Next::End) break;
  }
  rt.units.close(kDatabaseUnit);
}

}  // namespace zorval

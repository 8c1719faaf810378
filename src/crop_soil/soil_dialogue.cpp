#include "crop_soil/soil_dialogue.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "common/physical_limits.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "common/units.h"
#include "crop_soil/crop_soil_files.h"
#include "menus/menus_crop_soil.h"

namespace zorval {

namespace {

namespace fs = std::filesystem;

// The unit on which the new file is written before it replaces the old one.
constexpr int32_t kNewSoilUnit = kSoilUnit;

enum class Step { Done, BackToMenu };

// A layer's value as its F7.2 field keeps it, in hundredths.
int64_t inFile(float v) { return std::llround(static_cast<double>(v) * 100.0); }
// The value an F7.2 field gives back.
float asInFile(float v) { return static_cast<float>(static_cast<double>(inFile(v)) / 100.0); }
// The widest value an F7.2 field holds is 9999.99.
constexpr float kWidestInFile = 9999.995f;

// Asks the number of layers; 0 means back to the kind menu.
int32_t askLayerCount(Runtime& rt) {
  for (;;) {
    SALTA(rt);
    rt.units.write(kScreenUnit, "(/, /, 1X, \"Quantas camadas de solo quer considerar ? ==> \", $)");
    int32_t count = -1;
    if (rt.units.readFree(kScreenUnit, count) == IoStatus::Ok && count >= 0 && count <= 10) return count;
  }
}

// One layer typed on its row; false when the reply has to be asked again.
bool readLayer(Runtime& rt, SOIL_PROFILE& soil, int32_t i) {
  IoStatus st = IoStatus::Ok;
  if (soil.IDADSO == kSoilAvailableWater)
    st = rt.units.readFree(kScreenUnit, soil.PROFF(i), soil.RU(i));
  else if (soil.IDADSO == kSoilPercentVolume)
    st = rt.units.readFree(kScreenUnit, soil.PROFF(i), soil.CC(i), soil.CE(i));
  else
    st = rt.units.readFree(kScreenUnit, soil.PROFF(i), soil.CC(i), soil.CE(i), soil.DA(i));
  if (st != IoStatus::Ok) return false;
  if (soil.IDADSO == kSoilAvailableWater && (soil.RU(i) < 0.0f || soil.RU(i) > 300.0f)) return false;
  if (soil.IDADSO != kSoilAvailableWater && soil.CE(i) >= soil.CC(i)) return false;
  // No soil weighs nothing; the file keeps two decimals, so a density that
  // rounds to 0.00 there would come back as none.
  if (soil.IDADSO == kSoilPercentWeight && !(inFile(soil.DA(i)) > 0)) return false;
  // A value too wide for its field comes back as stars.
  for (float v : {soil.PROFF(i), soil.RU(i), soil.CC(i), soil.CE(i), soil.DA(i)})
    if (!(std::fabs(v) < kWidestInFile)) return false;
  // A layer whose bottom is not below its top (the first layer's included),
  // as the file keeps them, holds no water and would not be read back.
  if (!(inFile(soil.PROFF(i)) > inFile(soil.PROFI(i)))) return false;
  // Values no soil has are refused when the file is read: asked again here.
  if (!withinLimit(limits::kSoilDepth, asInFile(soil.PROFF(i)))) return false;
  if (soil.IDADSO != kSoilAvailableWater) {
    for (float content : {soil.CC(i), soil.CE(i)})
      if (!withinLimit(limits::kWaterContent, asInFile(content))) return false;
    // The available water as the reader will compute it from the values the
    // file keeps.
    const float RU = layerAvailableWater(soil.IDADSO, asInFile(soil.CC(i)), asInFile(soil.CE(i)), asInFile(soil.DA(i)));
    if (!withinLimit(limits::kAvailableWater, RU)) return false;
    soil.RU(i) = RU;
  }
  // A soil that holds no water in any layer is refused: the last layer must
  // hold some when none above it does.
  if (i == soil.NCAMAD) {
    float total = 0.0f;
    for (int32_t k = 1; k <= soil.NCAMAD; ++k) total += soil.RU(k);
    if (!(total > 0.0f)) return false;
  }
  return true;
}

void askLayers(Runtime& rt, SOIL_PROFILE& soil) {
  rt.units.write(kScreenUnit,
                 "(/, 1X, \"Indique, no quadro seguinte, os elementos pedidos para cada camada\", /, /, /)");
  writeSoilTableHeader(rt, soil.IDADSO, true);
  soil.PROFI(1) = 0.0f;
  for (int32_t i = 1; i <= soil.NCAMAD; ++i) {
    if (i > 1) soil.PROFI(i) = soil.PROFF(i - 1);
    do {
      const std::string number = i < 10 ? "I1" : "I2";
      rt.units.write(kScreenUnit, "(1X, " + number + ", \"ª camada  \", F10.2, 6X, $)", i, soil.PROFI(i));
    } while (!readLayer(rt, soil, i));
  }
}

// The file replaced only when the whole soil is written.
bool replaceSoilFile(Runtime& rt, const std::string& NOMFIC, const SOIL_PROFILE& soil) {
  const ResolvedName target = resolveFileName(NOMFIC);
  // The units take names in the program's encoding, as NOMFIC is.
  const std::string temporary = std::string(trimRight(NOMFIC)) + ".novo";
  // The unit may still hold the old file, read by LEFICS.
  rt.units.close(kSoilUnit);
  bool ok = rt.units.open(kNewSoilUnit, temporary, FileStatus::New) == IoStatus::Ok;
  ok = ok && writeSoilFile(rt, kNewSoilUnit, soil) == IoStatus::Ok;
  ok = rt.units.close(kNewSoilUnit) == IoStatus::Ok && ok;
  std::error_code ec;
  const std::string temporaryPath = resolveFileName(temporary).path;
  if (ok) fs::rename(temporaryPath, target.path, ec);
  if (!ok || ec) {
    fs::remove(temporaryPath, ec);
    return false;
  }
  return true;
}

void showWriteFailure(Runtime& rt, const std::string& NOMFIC) {
  MENUT(rt, 3, 1, " ERRO ! Não foi possível escrever o ficheiro com os dados do solo:", 67, 1);
  MENUT(rt, 4, 1, std::string(trimRight(NOMFIC)), 104, 0);
  ENTER(rt);
}

}  // namespace

IoStatus writeSoilFile(Runtime& rt, int32_t unit, const SOIL_PROFILE& soil) {
  Units& u = rt.units;
  IoStatus st = u.writeFree(unit, soil.IDADSO);
  if (st == IoStatus::Ok) st = u.writeFree(unit, soil.NCAMAD);
  for (int32_t i = 1; st == IoStatus::Ok && i <= soil.NCAMAD; ++i) {
    if (soil.IDADSO == kSoilAvailableWater)
      st = u.write(unit, "(6F7.2)", soil.PROFI(i), soil.PROFF(i), soil.RU(i));
    else if (soil.IDADSO == kSoilPercentWeight)
      st = u.write(unit, "(6F7.2)", soil.PROFI(i), soil.PROFF(i), soil.CC(i), soil.CE(i), soil.DA(i));
    else
      st = u.write(unit, "(6F7.2)", soil.PROFI(i), soil.PROFF(i), soil.CC(i), soil.CE(i));
  }
  return st;
}

void SOLOS(Runtime& rt, int32_t& IMUDA, const std::string& NOMFIC, int32_t& IDADSO) {
  if (IMUDA == kChangeSoil) IMUDA = 0;
  // The dialogue's own layers: the caller gets back only the kind, and reads the file.
  SOIL_PROFILE soil;
  for (;;) {
    M_TIPO_PARAMETROS_SOLO(rt, IDADSO);
    if (IDADSO == 0) return;
    soil.IDADSO = IDADSO;
    soil.NCAMAD = askLayerCount(rt);
    if (soil.NCAMAD == 0) continue;
    askLayers(rt, soil);
    int32_t wrong = 0;
    TESTA(rt, wrong);
    if (wrong != 0) continue;
    if (!replaceSoilFile(rt, NOMFIC, soil)) {
      showWriteFailure(rt, NOMFIC);
      IDADSO = 0;
    }
    return;
  }
}

}  // namespace zorval

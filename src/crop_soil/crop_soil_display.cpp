// The screens that show a crop file or a soil file just read.

#include <string>
#include <vector>

#include "common/io_items.h"
#include "common/file_names.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "crop_soil/crop_soil_files.h"
#include "crop_soil/crop_summary.h"

namespace zorval {

namespace {

// The dates of Kc points a and b, as I2, "/", I2, " a ", I2, "/", I2 takes them.
std::vector<int32_t> pointPair(const CROP_PARAMETERS& c, int32_t a, int32_t b) {
  return {c.IDCORT(a), c.IMCORT(a), c.IDCORT(b), c.IMCORT(b)};
}

// Every row gives a stage seven characters, so that the columns line up: seven dashes, 6X and the
// letter, 2X and the date, or F7.1. A change to one width has to be made in all of them. The
// layouts hold six stages to a line.
void showStageTable(Runtime& rt, const CROP_PARAMETERS& crop) {
  Units& u = rt.units;
  const int32_t n = crop.NFASE;
  u.write(kScreenUnit,
          "(1X, \"A --> Fase Inicial (Sementeira) \", /, 1X, \"B --> Início da Fase de Crescimento Vegetativo \", "
          "/, 1X, \"C --> Início da Fase Intermédia I - floração \", /, 1X, "
          "\"D --> Início da Fase Intermédia II - formação do fruto\", /, 1X, "
          "\"E --> Início da Fase Final - maturação \", /, 1X, \"F --> Colheita (ou final da rega)\")");
  // One group of dashes for each stage, so the rule ends with the last column: 4 stages give 33 +
  // 4 x 7 = 61 dashes.
  const std::vector<std::string> rule(static_cast<std::size_t>(n), "-------");
  std::vector<std::string> letters;
  std::vector<int32_t> dates;
  for (int32_t i = 1; i <= n; ++i) {
    letters.emplace_back(1, crop.FASE(i));
    // Day and month alternate in one list because the layout takes them in turn: stages on 15/4
    // and 10/5 go in as 15, 4, 10, 5.
    dates.push_back(crop.ID(i));
    dates.push_back(crop.IMF(i));
  }
  u.write(kScreenUnit, "(1X, 33(\"-\"), 6A7)", rule);
  u.write(kScreenUnit, "(24X, \"FASES:\", 3X, 6(6X, A1))", letters);
  u.write(kScreenUnit, "(1X, 33(\"-\"), 6A7)", rule);
  u.write(kScreenUnit, "(1X, \"Início das fases do ciclo veget. \", 6(2X, I2, \"/\", I2))", dates);
  u.write(kScreenUnit, "(1X, \"Fracção facilm/ utilizvel, p (%) \", 6F7.1)", slice(crop.RENDOP, 1, n));
  // One decimal on the screen against two in the crop file's values layout: a depth of 1.27 m is
  // shown as 1.3.
  u.write(kScreenUnit, "(1X, \"Profundidade das raízes (m)      \", 6F7.1)", slice(crop.PROFRA, 1, n));
  if (crop.RKY > 0.0f) u.write(kScreenUnit, "(/, 1X, \"Coeficiente de sensibilidade hídrica = \", F5.2)", crop.RKY);
}

// For a meadow, RKC holds four separate values instead of one for each point: start and end of the
// period, then after and before a cut. NCORTE is the number of cuts here.
void showMeadowKc(Runtime& rt, const CROP_PARAMETERS& crop) {
  Units& u = rt.units;
  // The pause comes before SALTA so that the user can read what showCrop has already put on the
  // screen.
  ENTER(rt);
  SALTA(rt);
  u.write(kScreenUnit, "(/, 1X, \"Coeficientes culturais:\")");
  u.write(kScreenUnit, "(/, 1X, \"Coef. cultural no início do período --> \", F5.2)", crop.RKC(1));
  u.write(kScreenUnit, "(1X, \"Coef. cultural no final do período ---> \", F5.2)", crop.RKC(2));
  // Without cuts, RKC(3), RKC(4) and the cut dates have no meaning, and the screen ends after the
  // two values of the period.
  if (crop.NCORTE <= 0) return;
  u.write(kScreenUnit, "(1X, \"Coef. cultural depois do corte -------> \", F5.2)", crop.RKC(3));
  u.write(kScreenUnit, "(1X, \"Coef. cultural antes do corte  -------> \", F5.2)", crop.RKC(4));
  u.write(kScreenUnit, "(/, 1X, \"Número previsto de cortes ------------> \", I2)", crop.NCORTE);
  for (int32_t k = 1; k <= crop.NCORTE; ++k)
    u.write(kScreenUnit, "(1X, \"Data para o \", I1, \"º corte -----------------> \", I2, \"/\", I2)", k,
            crop.IDCORT(k), crop.IMCORT(k));
}

// Five points bound four phases, and NCORTE is not consulted, so points 1 to 5 must be filled.
// With RKC 0.40, 0.40, 1.15, 1.15, 0.60 the lines show 0.40, then 0.40 to 1.15, then 1.15, then
// 1.15 to 0.60. There is no pause first: the lines follow the stage table.
void showStagePointKc(Runtime& rt, const CROP_PARAMETERS& crop) {
  Units& u = rt.units;
  u.write(kScreenUnit, "(/, 1X, \"Coeficientes culturais:\")");
  if (crop.RKC(1) > 0.0f) {
    u.write(kScreenUnit,
            "(1X, \"Na fase de estabelecimento            (\", I2, \"/\", I2, \" a \", I2, \"/\", I2, "
            "\") --------> \", F4.2)",
            pointPair(crop, 1, 2), crop.RKC(1));
    u.write(kScreenUnit,
            "(1X, \"Na fase de desenvolvimento vegetativo (\", I2, \"/\", I2, \" a \", I2, \"/\", I2, "
            "\") --------> \", F4.2, \" a \", F4.2)",
            pointPair(crop, 2, 3), crop.RKC(2), crop.RKC(3));
  } else {
    // A first Kc of zero or less stands for a variable Kc. The second phase starts from that
    // variable value, so its line says "var." and RKC(2) is not shown.
    u.write(kScreenUnit,
            "(1X, \"Na fase de estabelecimento            (\", I2, \"/\", I2, \" a \", I2, \"/\", I2, "
            "\") --------> variável(var.)\")",
            pointPair(crop, 1, 2));
    u.write(kScreenUnit,
            "(1X, \"Na fase de desenvolvimento vegetativo (\", I2, \"/\", I2, \" a \", I2, \"/\", I2, "
            "\") --------> \", \"var. a \", F4.2)",
            pointPair(crop, 2, 3), crop.RKC(3));
  }
  u.write(kScreenUnit,
          "(1X, \"Na fase intermédia                    (\", I2, \"/\", I2, \" a \", I2, \"/\", I2, "
          "\") --------> \", F4.2)",
          pointPair(crop, 3, 4), crop.RKC(4));
  u.write(kScreenUnit,
          "(1X, \"Na fase final da cultura              (\", I2, \"/\", I2, \" a \", I2, \"/\", I2, "
          "\") ========> \", F4.2, \" a \", F4.2)",
          pointPair(crop, 4, 5), crop.RKC(4), crop.RKC(5));
}

// Here the NCORTE points are days of given Kc, and each line covers the interval between two
// neighbours: 4 points give 3 lines, a single point gives none.
void showGivenDaysKc(Runtime& rt, const CROP_PARAMETERS& crop) {
  Units& u = rt.units;
  ENTER(rt);
  SALTA(rt);
  u.write(kScreenUnit, "(/, 1X, \"Coeficientes culturais:\")");
  // Left open on purpose: it ends in a comma without the closing parenthesis, and each branch
  // below adds its own last items and closes the layout.
  constexpr const char* kPeriod = "(1X, \"No período ----> \", I2, \"/\", I2, \" a \", I2, \"/\", I2, ";
  for (int32_t k = 1; k <= crop.NCORTE - 1; ++k) {
    const std::vector<int32_t> dates = pointPair(crop, k, k + 1);
    // The point that starts the interval decides for the whole of it. This test has to come first,
    // since the branches below print a Kc or "var." as the start of a range.
    if (crop.RKC(k) <= 0.0f) {
      u.write(kScreenUnit, std::string(kPeriod) + "\"========> Kc variavel com a humidade do solo\")", dates);
    } else if (k == 2 && crop.RKC(1) < 0.0f) {
      // After a negative first Kc the second interval starts from a variable value, even though
      // RKC(2) is positive. With RKC -1, 0.60, 1.10 the first line says that Kc varies with soil
      // moisture and the second runs from "var." to 1.10; the 0.60 is not shown.
      u.write(kScreenUnit, std::string(kPeriod) + "\"========> Kc varia entre ---> var. e \", F4.2)", dates,
              crop.RKC(k + 1));
    } else {
      u.write(kScreenUnit, std::string(kPeriod) + "\"========> Kc varia entre ---> \", F4.2, \" e \", F4.2)", dates,
              crop.RKC(k), crop.RKC(k + 1));
    }
  }
}

}  // namespace

// Shows the crop in two steps: its stages or period by crop kind, then its Kc by kind and Kc code
// together. A pair that no branch below matches shows no Kc lines.
void showCrop(Runtime& rt, const CROP_PARAMETERS& crop, const std::string& CODCUL) {
  Units& u = rt.units;
  SALTA(rt);
  u.write(kScreenUnit, "(1X, \"VALORES ARMAZENADOS PARA A CULTURA DE CODIGO: \", /, 1X, A80, /)", fitField(CODCUL, kCodeLength));
  if (crop.ICULT == kCropAnnual) {
    showStageTable(rt, crop);
  } else {
    LEPRAD(rt, crop);
    // Only for the kinds without a stage table, since showStageTable prints this coefficient
    // itself.
    if (crop.RKY > 0.0f) u.write(kScreenUnit, "(/, 1X, \"Coeficiente de sensibilidade hídrica -> \", F5.2)", crop.RKY);
  }
  if (crop.IESCCC == kKcPerPeriod) return;
  // A meadow with Kc on given days is kept out of this branch and reaches the last one, because
  // its RKC then holds a value for each day and not the four meadow values.
  if (crop.ICULT == kCropMeadow && crop.IESCCC != kKcGivenDays) {
    showMeadowKc(rt, crop);
  } else if (crop.ICULT == kCropConstant) {
    // One value is enough, as writeConstantKc stores the Kc of such a crop as a pair.
    u.write(kScreenUnit, "(/, 1X, \"Coeficiente cultural -----------------> \", F5.2)", crop.RKC(1));
  } else if (crop.ICULT == kCropAnnual && crop.IESCCC == kKcStagePoints) {
    showStagePointKc(rt, crop);
  } else if (crop.IESCCC == kKcGivenDays) {
    showGivenDaysKc(rt, crop);
  }
}

// IDADSO decides both the header and the columns of each layer, so a new kind of soil data needs a
// branch here and in writeSoilTableHeader. With a value that matches none of the three, only the
// title appears.
void showSoil(Runtime& rt, const SOIL_PROFILE& soil, const std::string& CODSOL) {
  Units& u = rt.units;
  SALTA(rt);
  u.write(kScreenUnit, "(1X, \"VALORES ARMAZENADOS PARA O SOLO DE CODIGO \", /, 1X, A80, /)", fitField(CODSOL, kCodeLength));
  writeSoilTableHeader(rt, soil.IDADSO, false);
  for (int32_t i = 1; i <= soil.NCAMAD; ++i) {
    // The layer number in full: one digit up to the ninth layer, two for the tenth.
    const std::string number = i < 10 ? "I1" : "I2";
    // The number's width is spliced into the layout: layer 3 gives "(1X, I1, ..." and layer 10
    // gives "(1X, I2, ...".
    if (soil.IDADSO == kSoilAvailableWater)
      u.write(kScreenUnit, "(1X, " + number + ", \"ª camada  \", 3(F10.2, 6X))", i, soil.PROFI(i), soil.PROFF(i),
              soil.RU(i));
    else if (soil.IDADSO == kSoilPercentVolume)
      u.write(kScreenUnit, "(1X, " + number + ", \"ª camada  \", 4(F9.2, 5X))", i, soil.PROFI(i), soil.PROFF(i),
              soil.CC(i), soil.CE(i));
    else if (soil.IDADSO == kSoilPercentWeight)
      u.write(kScreenUnit, "(1X, " + number + ", \"ª camada  \", 5(F9.2, 5X))", i, soil.PROFI(i), soil.PROFF(i),
              soil.CC(i), soil.CE(i), soil.DA(i));
  }
}

// The row layouts in showSoil follow these column headings, so a change of width or order here has
// to be matched there. `typing` matters only for soils in percent of weight, where it picks the
// line of units.
void writeSoilTableHeader(Runtime& rt, int32_t IDADSO, bool typing) {
  Units& u = rt.units;
  if (IDADSO == kSoilAvailableWater) {
    u.write(kScreenUnit,
            "(1X, 57(\"-\"), /, 1X, \"            Profundidade   Profundidade  Capacidade \", /, 1X, "
            "\"            inicial (m)    final (m)     utilizável(mm/m)\", /, 1X, 57(\"-\"))");
  } else if (IDADSO == kSoilPercentVolume) {
    u.write(kScreenUnit,
            "(1X, 65(\"-\"), /, 1X, \"            Profundidade  Profundidade  Capacidade  Coeficiente de\", /, 1X, "
            "\"               inicial       final      de campo    emurchecimento\", /, 1X, "
            "\"                 (m)          (m)      (% volúmica)  (% volúmica) \", /, 1X, 66(\"-\"))");
  } else if (IDADSO == kSoilPercentWeight) {
    // Each text carries its own quotes because it is joined into the layout below as a literal
    // item, not passed as a value.
    const char* units = typing ? "\"                 (m)          (m)      (% ponderal)  (% ponderal)   (g/cm³) \""
                               : "\"                 (m)          (m)           (%)   (%)        (g/cm3) \"";
    u.write(kScreenUnit,
            std::string("(1X, 77(\"-\"), /, 1X, \"            Profundidade  Profundidade  Capacidade  Coeficiente "
                        "de  Densidade\", /, 1X, \"               inicial       final      de campo    "
                        "emurchecimento  aparente \", /, 1X, ") +
                units + ", /, 1X, 77(\"-\"))");
  }
}

}  // namespace zorval

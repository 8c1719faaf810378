/*
 * Prints on one screen the dates, root depths and water limits a balance takes for a crop. An
 * annual crop gets a table with one column per stage, each row fed by a list cut to NFASE entries;
 * other crops get single lines read from the first elements. The limits are printed as they come
 * in, so they must already be worked out for the same crop.
 */
#include "crop_soil/crop_summary.h"

#include <string>
#include <vector>

#include "common/io_items.h"
#include "common/screen.h"

namespace zorval {

namespace {

std::vector<std::string> stageLetters(const CROP_PARAMETERS& crop) {
  std::vector<std::string> letters;
  for (int32_t i = 1; i <= crop.NFASE; ++i) letters.emplace_back(1, crop.FASE(i));
  return letters;
}

// Day and month alternate because each column of the date row takes two integers: stages on 15/3
// and 20/4 give 15, 3, 20, 4.
std::vector<int32_t> stageDates(const CROP_PARAMETERS& crop) {
  std::vector<int32_t> dates;
  for (int32_t i = 1; i <= crop.NFASE; ++i) {
    dates.push_back(crop.ID(i));
    dates.push_back(crop.IMF(i));
  }
  return dates;
}

}  // namespace

void ESCCUL(Runtime& rt, const CROP_PARAMETERS& crop, const STAGE_WATER_LIMITS& limits) {
  Units& u = rt.units;
  SALTA(rt);
  u.write(kScreenUnit, "(1X, \"RESUMO DOS PARAMETROS NECESSARIOS PARA O BALANÇO HIDRICO:\", /, /, /)");
  if (crop.ICULT == kCropAnnual) {
    u.write(kScreenUnit,
            "(1X, \"A --> Fase inicial (Sementeira) \", /, 1X, \"B --> Início da fase de crescimento vegetativo \", "
            "/, 1X, \"C --> Início da Fase Intermédia I - floração \", /, 1X, "
            "\"D --> Início da Fase Intermédia II - formação do fruto\", /, 1X, "
            "\"E --> Início da Fase Final - maturação \", /, 1X, \"F --> Colheita (ou final da rega)\")");
    // Seven dashes per stage match the width of a value column, so the rule ends under the last
    // stage. NFASE must not be negative, since the cast would make it a huge count, and the row
    // formats hold six columns.
    const std::vector<std::string> rule(static_cast<std::size_t>(crop.NFASE), "-------");
    const int32_t n = crop.NFASE;
    u.write(kScreenUnit, "(1X, 40(\"-\"), 6A7)", rule);
    // The first letter falls in column 47 (31 + 6 + 3 + 6 + 1), over the decimal point of the F7.1
    // values, which fill columns 42 to 48.
    u.write(kScreenUnit, "(31X, \"FASES:\", 3X, 6(6X, A1))", stageLetters(crop));
    u.write(kScreenUnit, "(1X, 40(\"-\"), 6A7)", rule);
    u.write(kScreenUnit, "(1X, \"Início das fases do ciclo veget.        \", 6(2X, I2, \"/\", I2))", stageDates(crop));
    u.write(kScreenUnit, "(1X, \"Fracção facilm/ utilizável, p (%)       \", 6F7.1)", slice(crop.RENDOP, 1, n));
    u.write(kScreenUnit, "(1X, \"Profundidade das raizes  (m)            \", 6F7.1)", slice(crop.PROFRA, 1, n));
    u.write(kScreenUnit, "(1X, \"Reserva utilizável [RU]  (mm)           \", 6F7.1)", slice(limits.RUTIL, 1, n));
    u.write(kScreenUnit, "(1X, \"Limite da Reserva Fac. Utilizável (mm)  \", 6F7.1)", slice(limits.RFUTIL, 1, n));
    if (crop.RKY > 0.0f) u.write(kScreenUnit, "(/, 1X, \"Coeficiente de sensibilidade hídrica =   \", F5.2)", crop.RKY);
  } else {
    LEPRAD(rt, crop);
    u.write(kScreenUnit, "(/, 1X, \"Reserva utilizável [RU]  -------------> \", F5.1, \" mm\")", limits.RUTIL(1));
    u.write(kScreenUnit, "(1X, \"Limite da Reserva Fac. Utilizável ----> \", F5.1, \" mm\")", limits.RFUTIL(1));
    if (crop.RKY > 0.0f) u.write(kScreenUnit, "(/, 1X, \"Coeficiente de sensibilidade hídrica -> \", F5.2)", crop.RKY);
  }
  ENTER(rt);
}

// Neither clears the screen nor pauses: ESCCUL does both around it and adds the water limits
// below.
void LEPRAD(Runtime& rt, const CROP_PARAMETERS& crop) {
  Units& u = rt.units;
  u.write(kScreenUnit, "(/, 1X, \"Início do período de rega ------------> \", I2, \"/\", I2)", crop.ID(1), crop.IMF(1));
  u.write(kScreenUnit, "(1X, \"Fim do período de rega ---------------> \", I2, \"/\", I2)", crop.ID(2), crop.IMF(2));
  u.write(kScreenUnit, "(1X, \"Profundidade das raízes --------------> \", F5.1, \" m\")", crop.PROFRA(1));
  u.write(kScreenUnit, "(1X, \"Reserva facilm/ utilizável -----------> \", F5.1, \"% da R.U.\")", crop.RENDOP(1));
}

}  // namespace zorval

/*
 * Lists a crop's stage dates on a cleared screen: each stage's letter picks a ready layout, whose
 * two I2 fields take the day and the month.
 */
#include "common/stage_dates_screen.h"

#include <cctype>

#include "common/screen.h"
#include "common/units.h"

namespace zorval {

namespace {

// Null for a letter outside A to F, which makes INDICA skip that stage. The cast keeps toupper
// defined for characters with negative values.
const char* stageDateLine(char letter) {
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'A':
      // The stage-date table has always lacked the parenthesis after "rega".
      return "(1X, 'A --> Fase Inicial (sementeira ou início da rega -------> ', I2, '/', I2)";
    case 'B':
      return "(1X, 'B --> Início da Fase de Crescimento Vegetativo ---------> ', I2, '/', I2)";
    case 'C':
      return "(1X, 'C --> Início da Fase Intermédia I - floração -----------> ', I2, '/', I2)";
    case 'D':
      return "(1X, 'D --> Início da Fase Intermédia II - formação do fruto -> ', I2, '/', I2)";
    case 'E':
      return "(1X, 'E --> Início da Fase Final - maturação -----------------> ', I2, '/', I2)";
    case 'F':
      return "(1X, 'F --> Colheita (ou fim da rega) ------------------------> ', I2, '/', I2)";
    default:
      return nullptr;
  }
}

}  // namespace

void INDICA(Runtime& rt, int32_t NFASE, const FArray<char, 6>& FASE, const FArray<int32_t, 6>& ID,
            const FArray<int32_t, 6>& IMF) {
  MENUT(rt, 2, 1, "           FASES DO CICLO VEGETATIVO INDICADAS:", 47, 1);
  rt.units.writeRecord(kScreenUnit, "");
  // Six is the size of the three arrays, so a larger NFASE reads nothing past them; 0 or less
  // leaves the title alone.
  for (int32_t i = 1; i <= NFASE && i <= 6; ++i)
    if (const char* l = stageDateLine(FASE(i))) rt.units.write(kScreenUnit, l, ID(i), IMF(i));
}

}  // namespace zorval

#pragma once
// Small numeric routines on the layered soil and the crop's root depth:
// available water down to a depth, root depth on a day, water above the
// wilting point at a moisture and back, the water limits at each stage date,
// and two linear interpolations. Depths in m, water in mm, available water in
// mm per m of soil, moisture in %: one metre of soil at 1 % of volume holds
// 10 mm, hence the factor 10 below.

#include <cstdint>

#include "common/records_soil.h"
#include "frame/farray.h"

namespace zorval {

struct Runtime;

// VECT(1..N) = 0; N of 0 or less changes nothing.
template <typename T, std::size_t M>
void ZEROS(int32_t N, FArray<T, M>& VECT) {
  for (int32_t i = 1; i <= N; ++i) VECT(i) = T{};
}

// Available water held down to the depth (mm); nothing is added below the profile.
float PONDSO(const SOIL_PROFILE& soil, float depth);

// Root depth on a day (a real day number) from the root depths at the stage
// dates, linear between two stage dates. Outside the season the depth passed
// in is left as it was. A day inside the season that falls in no stage
// interval (a season of one stage date) cannot be given a depth: the caller
// shows the dump and the message and ends the program.
enum class RootDepthStatus { Done, NoStageInterval };
RootDepthStatus PROFUD(float day, int32_t NFASE, const FArray<int32_t, 6>& JULAN, const FArray<float, 6>& PROFRA,
                       float& rootDepth);

// What the caller shows before ending the program when PROFUD finds no stage
// interval: list-directed, one line with the day and NFASE, one with the six
// JULAN, one with the six PROFRA; then this layout with the day.
inline constexpr const char* kRootDepthErrorLayout =
    "(/, /, /, /, 1X, 'ERRO ! Não consegui calcular a profundidade radicular no dia nº ', F5.1)";

// The stop code of a run ended because a root depth could not be found: a
// failure, not the user's own end of the program.
inline constexpr int kRootDepthFailureStop = 1;

// PROFUD as the program runs it: a day inside the season that falls in no
// stage interval writes the dump and the message on the screen and ends the
// program at once (ProgramStop with kRootDepthFailureStop), with no pause.
void PROFUD(Runtime& rt, float day, int32_t NFASE, const FArray<int32_t, 6>& JULAN, const FArray<float, 6>& PROFRA,
            float& rootDepth);

// Water above the wilting point down to the depth at the moisture (mm).
// Moisture is % of volume, or % of weight for a soil of kind 3.
float RESERV(const SOIL_PROFILE& soil, float moisture, float depth);

// Mean moisture (%) of the root zone down to the depth that holds the water
// (mm) above the wilting point. An empty root zone (depth of 0 or less) has
// the wilting point of the top layer.
float HUMIDA(const SOIL_PROFILE& soil, float depth, float water);

// The reverse of HUMIDA: water above the wilting point (mm) down to the depth
// at the mean moisture.
float INV_HUMIDA(const SOIL_PROFILE& soil, float depth, float moisture);

// Linear interpolation through (Xa, Ya) and (Xb, Yb), extended outside them.
// With two equal abscissas and two different values the answer is their mean
// and the caller shows the two-line warning below.
struct LINEAR_VALUE {
  float Y = 0.0f;
  bool sameAbscissas = false;
};
LINEAR_VALUE interpolateLinear(float Ya, float Yb, float Xa, float Xb, float X);
inline constexpr const char* kSameAbscissasLayout =
    "(1X, 'Não posso fazer interpolação com valores de XX iguais', /, /, 1X, "
    "'Assumo o valor de Y interpolado como a média de Ya e Yb')";

// The interpolation as the program runs it: the warning goes to the screen.
float INTERL(Runtime& rt, float Ya, float Yb, float Xa, float Xb, float X);

// Linear interpolation on integer abscissas; equal abscissas give the mean
// of the two values without a word.
float INTERI(float Ya, float Yb, int32_t IXa, int32_t IXb, int32_t IX);

// Available water and the water left once the readily available part is used,
// at each of the NFASE stage dates.
void PARCUS(int32_t NFASE, const SOIL_PROFILE& soil, const FArray<float, 6>& PROFRA, const FArray<float, 6>& RENDOP,
            STAGE_WATER_LIMITS& limits);

}  // namespace zorval

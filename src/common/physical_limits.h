#pragma once
// The values that no season, soil or station can have, one limit per
// quantity, in one table. Every reader of a run's data and every typed prompt
// that takes such a quantity asks here (the one-day ET0 screen's ranges
// too), so that a file holding 2147483648 mm
// of ET0 or a Kc of 1e38 is refused with the reader's own message and a line
// that names the value and the limit it passes, never read as data.
//
// The limits are generous on purpose: no real file may be refused.
//   ET0:        up to 30 mm/day. FAO-56 gives 1 to 2 mm/day for cool humid
//               climates up to 8 to 10 for hot dry ones; a desert day of
//               44 °C, 8 % humidity and a strong wind reaches some 17. 30 is
//               well above any day a station has measured. A value typed into
//               a climate file keeps the typing rule of 15 mm/day (kTypedEt0),
//               and a computed ET0 above that rule is reported as doubtful.
//               Below 0: Penman-Monteith gives a negative ET0 when the grass
//               loses more radiation than it gets and the air is near
//               saturation (a winter night at high latitude): water
//               condenses on the grass as dew or hoar frost instead of
//               leaving it. The crop draws no water from the soil that day,
//               and the dew is not counted as water given to it: such a day's
//               ET0 is 0 on every path (et0AsTaken), computed, converted or
//               read for a run. The most a day can condense is what the
//               largest longwave loss (the net radiation limit below, -20
//               MJ m-2 day-1) evaporates: 0.408 x 20 = 8.16 mm; a value below
//               that is no dew.
//   Rain:       0 to the world records for the file's time step, rounded
//               up: 1 day 1825 mm (Foc-Foc, Réunion, 1966), 10 days about
//               5700 mm (Commerson, Réunion, 1980), 1 month 9300 mm
//               (Cherrapunji, 1861).
//   Kc:         0 to 3.2. FAO-56 tables stay below 1.4 even for the tallest
//               crops under advection, but the meadow and constant-crop
//               dialogues have always taken up to 3.2, and their files must
//               still read.
//   Root depth: 0 to 10 m (0 is the seed at sowing). FAO-56 lists at most
//               3 m for crops; 10 m leaves room for trees and alfalfa.
//   Soil depth: 0 to 10 m, the layers the roots can reach.
//   RU:         0 to 1000 mm/m: a metre of soil cannot hold more than a metre
//               of water (FAO-56 gives 50 to 250 mm/m).
//   Water content (field capacity, wilting point, observed moisture):
//               0 to 100 %.
//   Capillary rise: 0 to 15 mm/day. A water table lifts a few mm a day to
//               the roots; 15 is more than a crop takes on all but the
//               hottest, driest days.
//   Fraction of the available water: 0 to 100 %.
//   Irrigation need of a ten-day period: 0 to 1000 mm. An irrigation refills
//               the root zone, which may take far more than the period's ET0,
//               but 100 mm a day for ten days is more than any soil takes.
//   Irrigation depth of one given irrigation: 0 to 1000 mm. A metre of soil
//               holds at most some 250 mm of available water (FAO-56); 1000 mm
//               in one application is far beyond any root zone.
//   Kc per time period: the Kc limit above, 0 to 3.2.
//   Ky:         0 to 3. FAO-33 gives values of about 0.2 up to about 1.5 for
//               the whole season and its stages; twice that is room enough.
//   Relative humidity: 0 to 100 %. A sensor near saturation reads a little
//               more (100.5 %, 101 %, within its accuracy of a few %): a
//               reading up to 110 % is such a reading, taken as 100 %;
//               beyond it no sensor reads. A reading of 0 % is no reading:
//               no station air holds it at dawn or as a mean, and loggers
//               write 0 for a reading they lack.
//   Wind speed at 2 m: 0 to 100 m/s; no daily or monthly mean reaches it.
//   Anemometer height: 0.5 to 200 m. FAO-56 eq. 47 brings to 2 m a wind
//               measured in the log profile above the grass; lower, the
//               factor runs away (2.7 at 0.17 m, 15.8 at 0.10 m), and no mast
//               stands higher.
//   Net radiation: -20 to 118 MJ m-2 day-1. A longwave loss of 20 is more
//               than any sky gives; 118 is the solar constant over a whole
//               day (0.082 MJ m-2 min-1 x 1440 min), more than any ground
//               can receive.
//   Air temperature: -100 to 70 °C, beyond the world's records (-89.2 °C at
//               Vostok, 56.7 °C at Furnace Creek) with a margin.
//   Days after sowing: 0 to 1000. No season reaches it: the date message
//               that stops a run shows the days in three digits, and a cell
//               past them is a faulty record, shown with its value.
//   The one-day ET0 screen takes the day of one station typed in, within the
//               ranges it has always taken, named here beside the others
//               (kTyped...): latitude -90 to 90 degrees; altitude -5 to
//               4000 m; maximum temperature -15 to 60 °C and minimum -30 to
//               50 °C, narrower than the air's limits above, as a day's
//               station readings are; maximum humidity above 0 up to 100 %
//               and minimum humidity from 0 (the maximum is then the mean)
//               (kRelativeHumidity); wind speed 0 to 300 in the unit typed
//               with it, m/s or km/h (typedWindSpeed): the method then
//               refuses a wind above 100 m/s at 2 m (kWindAt2m); anemometer
//               height 0.5 to 100 m, or 0 for no anemometer.

#include <cstdint>
#include <string>

namespace zorval {

struct PhysicalLimit {
  const char* quantity;  // as the messages name it
  const char* unit;      // the unit shown after the value and the limits
  float lowest;
  float highest;
  const char* why;  // a few words: the reason line must keep to one screen row
  // The reason of a value below the lowest, where `why` speaks of the high
  // end; none: `why` serves both.
  const char* whyBelow = nullptr;
};

namespace limits {

inline constexpr PhysicalLimit kTypedEt0{"ET0", "mm/dia", 0.0f, 15.0f, "limite dos valores escritos"};
inline constexpr PhysicalLimit kRainDay{"Precipitação diária", "mm", 0.0f, 1900.0f, "recorde mundial: 1825 mm",
                                        "não há chuva negativa"};
inline constexpr PhysicalLimit kRainTenDays{"Precipitação decendial", "mm", 0.0f, 6000.0f,
                                            "recorde mundial: cerca de 5700 mm", "não há chuva negativa"};
inline constexpr PhysicalLimit kRainMonth{"Precipitação mensal", "mm", 0.0f, 9400.0f, "recorde mundial: 9300 mm",
                                          "não há chuva negativa"};
inline constexpr PhysicalLimit kKc{"Kc", "", 0.0f, 3.2f, "nenhuma cultura o tem"};
inline constexpr PhysicalLimit kRootDepth{"Profundidade das raízes", "m", 0.0f, 10.0f, "nenhuma cultura as tem"};
inline constexpr PhysicalLimit kSoilDepth{"Profundidade", "m", 0.0f, 10.0f, "o perfil vai até 10 m",
                                          "uma profundidade não é negativa"};
inline constexpr PhysicalLimit kAvailableWater{"RU", "mm/m", 0.0f, 1000.0f, "mais água do que o volume do solo",
                                               "não há RU negativa"};
inline constexpr PhysicalLimit kWaterContent{"Teor de água", "%", 0.0f, 100.0f, "é uma percentagem"};
inline constexpr PhysicalLimit kCapillaryRise{"Ascensão capilar", "mm/dia", 0.0f, 15.0f, "mais do que a maior ET0",
                                              "a ascensão não é negativa"};
inline constexpr PhysicalLimit kFractionFilled{"Fracção da RU preenchida", "", 0.0f, 1.0f, "é uma fracção da RU"};
inline constexpr PhysicalLimit kTenDayNeed{"Necessidade decendial", "mm", 0.0f, 1000.0f, "100 mm/dia num decêndio",
                                           "uma necessidade não é negativa"};
inline constexpr PhysicalLimit kIrrigationDepth{"Volume da rega", "mm", 0.0f, 1000.0f, "nenhum solo o recebe",
                                                "uma rega não é negativa"};
inline constexpr PhysicalLimit kKy{"Ky", "", 0.0f, 3.0f, "a FAO-33 não passa de cerca de 1.5",
                                  "o Ky não é negativo"};
inline constexpr PhysicalLimit kRelativeHumidity{"Humidade relativa", "%", 0.0f, 100.0f, "é uma percentagem"};
inline constexpr PhysicalLimit kHumidityReading{"Humidade relativa lida", "%", 0.0f, 110.0f, "nenhum sensor lê mais"};
inline constexpr PhysicalLimit kWindAt2m{"Velocidade do vento a 2 m", "m/s", 0.0f, 100.0f, "nenhuma média o atinge",
                                         "não há vento negativo"};
inline constexpr PhysicalLimit kAnemometerHeight{"Altura do anemómetro", "m", 0.5f, 200.0f,
                                                 "o vento a 2 m não se deduz"};
// The one-day screen takes heights up to 100 m, and 0 for a day without an
// anemometer (2 m/s at 2 m): the range its refusals name.
inline constexpr PhysicalLimit kTypedAnemometerHeight{"Altura do anemómetro", "m", 0.5f, 100.0f,
                                                      "0 = vento de 2 m/s a 2 m"};
// The other values the one-day screen takes (see above). The wind's unit is
// the one typed with it, m/s or km/h.
inline constexpr PhysicalLimit kTypedLatitude{"Latitude", "graus (norte positiva)", -90.0f, 90.0f,
                                              "não há latitude maior"};
inline constexpr PhysicalLimit kTypedAltitude{"Altitude", "m", -5.0f, 4000.0f, "limite do ecrã de um dia"};
inline constexpr PhysicalLimit kTypedTmax{"Temperatura máxima", "°C", -15.0f, 60.0f, "limite do ecrã de um dia"};
inline constexpr PhysicalLimit kTypedTmin{"Temperatura mínima", "°C", -30.0f, 50.0f, "limite do ecrã de um dia"};
// The wind speed typed on the one-day screen, in the unit typed with it.
inline constexpr PhysicalLimit kTypedWindSpeedMs{"Velocidade do vento", "m/s", 0.0f, 300.0f,
                                                 "limite do ecrã de um dia"};
inline constexpr PhysicalLimit kTypedWindSpeedKmh{"Velocidade do vento", "km/h", 0.0f, 300.0f,
                                                  "limite do ecrã de um dia"};
inline constexpr PhysicalLimit kNetRadiation{"Radiação líquida", "MJ/m2/dia", -20.0f, 118.0f,
                                             "além da radiação que chega ao solo",
                                             "mais perda do que o céu dá"};
}  // namespace limits

// The latent heat of vaporisation, lambda = 2.45 MJ kg-1 (FAO-56 eq. 20): the
// energy, in MJ m-2, that evaporates or condenses one millimetre of water.
// The older methods divide a radiation by it.
inline constexpr float kMJPerMmWater = 2.45f;
// The depth of water one MJ m-2 evaporates or condenses: 1 / lambda, which
// FAO-56 writes 0.408 mm. Penman-Monteith's radiation term is written with
// it, and so is the most dew a day forms.
inline constexpr float kMmWaterPerMJ = 0.408f;
static_assert(kMmWaterPerMJ * kMJPerMmWater > 0.9995f && kMmWaterPerMJ * kMJPerMmWater < 1.0005f,
              "0.408 mm per MJ is 1 / lambda as FAO-56 rounds it");

namespace limits {

inline constexpr PhysicalLimit kEt0{"ET0", "mm/dia", kMmWaterPerMJ * kNetRadiation.lowest, 30.0f,
                                    "acima de qualquer dia medido", "mais orvalho do que o céu forma"};
inline constexpr PhysicalLimit kAirTemperature{"Temperatura do ar", "°C", -100.0f, 70.0f, "além dos recordes mundiais"};
inline constexpr PhysicalLimit kDaysAfterSowing{"Dias após a sementeira", "dias", 0.0f, 1000.0f, "ciclo impossível"};

// The rain limit of a climate file's time step (1 monthly, 3 ten-day, 31 daily).
const PhysicalLimit& rainLimit(int32_t ITEMPO);

// The limit of a wind speed typed on the one-day screen in unit code IUNVEN
// (1 m/s, 2 km/h).
const PhysicalLimit& typedWindSpeed(int32_t IUNVEN);

}  // namespace limits

// The ET0 a day or period takes: one below 0 is dew or hoar frost, and the
// day's ET0 is 0 (see the ET0 limit above); others as they are.
inline float et0AsTaken(float et0) { return et0 < 0.0f ? 0.0f : et0; }

// Whether a value lies within the limit, both ends included; never for NaN or
// an infinity.
bool withinLimit(const PhysicalLimit& limit, float value);

// The line that names a refused value and why it is refused, e.g.
// "ET0 = 99999 mm/dia fora de 0 a 30 mm/dia: acima de qualquer dia medido".
std::string limitReason(const PhysicalLimit& limit, float value);

// The value as the reason line shows it: up to 6 significant digits, "NaN"
// for a value that is no number.
std::string limitValueText(float value);

}  // namespace zorval

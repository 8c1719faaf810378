#include "et0/one_day_screen.h"

#include <cmath>
#include <limits>

#include "common/calendar.h"
#include "common/click_menus.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "common/typed_reply.h"
#include "common/units.h"
#include "et0/et0_methods.h"
#include "et0/column_station.h"
#include "et0/et0_report.h"

namespace zorval {

namespace {

const std::string kFormTitle = "INDIQUE OS VALORES PARA O CÁLCULO DA ETo (-99 para voltar ao dado anterior)";
const std::string kResultTitle = "VALORES DA EVAPOTRANSPIRAÇÃO DE REFERÊNCIA:";
const std::string kAgainOrEnd = "Clik <NOVA DATA> para calcular outro dia <FIM> para terminar";

// The albedo of the reference grass the day is computed with.
constexpr float kOneDayAlbedo = kFao56Coefficients.albedo;

// The prompts in the order they are asked.
enum class Prompt {
  latitude,
  altitude,
  anemometer,
  date,
  tmax,
  tmin,
  hummax,
  hummin,
  windUnit,
  windSpeed,
  radiationCode,
  radiationValue,
};

// Where a prompt stands on the form, how many form lines are shown above it,
// and the layout that rewrites its line once a value is accepted.
struct PromptPlace {
  int32_t line;
  int32_t shown;
  const char* acceptedLayout;
};

PromptPlace placeOf(Prompt p) {
  switch (p) {
    case Prompt::latitude: return {1, 0, "('   latitude ==========================> ', F6.2)"};
    case Prompt::altitude: return {2, 1, "('   altitude ==========================> ', F7.2)"};
    case Prompt::anemometer: return {3, 2, "('   altura do anemómetro ==============> ', F6.2)"};
    case Prompt::date: return {5, 4, "('   data dos dados (dd-mm-aaaa)========> ', I2, '-', I2, '-', I4)"};
    case Prompt::tmax: return {7, 6, "('   temperatura máxima ================> ', F6.2)"};
    case Prompt::tmin: return {8, 7, "('   temperatura mínima ================> ', F6.2)"};
    case Prompt::hummax: return {9, 8, "('   humidade relativa máxima (%)=======> ', F6.2)"};
    case Prompt::hummin: return {10, 9, "('   humidade relativa mínima (%)=======> ', F6.2)"};
    case Prompt::windUnit: return {12, 11, "('   unidades do vento(0;1-m/s; 2-km/h)=> ', I6)"};
    case Prompt::windSpeed: return {13, 12, "('   velocidade do vento ===============> ', F6.2)"};
    case Prompt::radiationCode: return {20, 19, "('                               =======> ', I6)"};
    case Prompt::radiationValue: return {21, 20, "('   insolação ou radiação =============> ', F6.2)"};
  }
  return {1, 0, ""};
}

// Every line of the form back to its initial text: labels, spacers and the
// menu of radiation codes.
void resetForm(OneDayForm& form) {
  for (int32_t i = 1; i <= kOneDayFormLines; ++i) form(i) = std::string(kOneDayLineLength, ' ');
  auto set = [&form](int32_t i, std::string_view text) { form(i) = fitField(text, kOneDayLineLength); };
  set(1, "   latitude ==========================> ");
  set(2, "   altitude ==========================> ");
  set(3, "   altura do anemómetro (0 -> v=2m/s)=> ");
  set(5, "   data dos dados (dd-mm-aaaa)========> ");
  set(7, "   temperatura máxima ================> ");
  set(8, "   temperatura mínima ================> ");
  set(9, "   humidade relativa máxima (%)=======> ");
  set(10, "   humidade relativa mínima (%)=======> ");
  set(12, "   unidades vento(1-m/s; 2-km/h)======> ");
  set(13, "   velocidade do vento ===============> ");
  set(15, "   unidades de insolação ou radiação:");
  set(16, "   0- Hargreaves;   1-h de sol/dia;   2-n/N;");
  set(17, "   3-Rs MJ/m2/dia;   4-Rns MJ/m2/dia;   5-Rn MJ/m2/dia;");
  set(18, "   6-Rs kJ/m2/dia;   7-Rns kJ/m2/dia;   8-Rn kJ/m2/dia;");
  set(19, "   9-Rs W/m2;   10-Rns W/m2;   11-Rn W/m2;");
  set(20, "                            ==========> ");
  set(21, "   insolação ou radiação =============> ");
}

// Rewrites a form line from its accepted layout and value.
template <typename T>
void acceptLine(Runtime& rt, OneDayForm& form, Prompt p, const T& value) {
  const PromptPlace place = placeOf(p);
  std::string line;
  rt.units.formatTo(line, place.acceptedLayout, value);
  form(place.line) = fitField(line, kOneDayLineLength);
}

enum class Answer { again, back, accepted };

// What a numeric prompt takes, for the line that tells why a reply was
// refused: its name, its unit and the range the screen accepts.
struct Takes {
  const char* quantity;
  const char* unit;  // after the values; may be empty
};

// What a prompt of a limit of the table takes.
Takes takesOf(const PhysicalLimit& limit) { return Takes{limit.quantity, limit.unit}; }

std::string numberText(float v) { return limitValueText(v); }
std::string numberText(int32_t v) { return std::to_string(v); }

// "<quantity>: escreva de lo a hi unit", with what follows it.
template <typename T>
std::string whatItTakes(const Takes& t, T lo, T hi, const std::string& more = {}) {
  const std::string unit = *t.unit ? std::string(" ") + t.unit : std::string();
  return std::string(t.quantity) + ": escreva de " + numberText(lo) + " a " + numberText(hi) + unit + more;
}

// A numeric reply: -99 goes back; a reply that cannot be read, or a value
// outside lo..hi, is asked again, and `reason` says what the prompt takes.
template <typename T>
Answer numericAnswer(const std::string& reply, const Takes& takes, T lo, T hi, T& value, std::string& reason) {
  T v{};
  if (readTyped(reply, v) != IoStatus::Ok) {
    reason = whatItTakes(takes, lo, hi);
    return Answer::again;
  }
  if (v == static_cast<T>(-99)) return Answer::back;
  if (v < lo || v > hi) {
    reason = whatItTakes(takes, lo, hi);
    reason.insert(std::string(takes.quantity).size(), " = " + numberText(v));
    return Answer::again;
  }
  value = v;
  return Answer::accepted;
}

// The minimum temperature: as a number, and below the maximum.
Answer tminAnswer(const std::string& reply, float TMAX, float& TMIN, std::string& reason) {
  const Takes takes = takesOf(limits::kTypedTmin);
  float v = 0.0f;
  const Answer a = numericAnswer(reply, takes, limits::kTypedTmin.lowest, limits::kTypedTmin.highest, v, reason);
  if (a != Answer::accepted) return a;
  if (!(v < TMAX)) {
    reason = "Temperatura mínima = " + numberText(v) + " °C: tem de ser inferior à máxima (" + numberText(TMAX) +
             " °C)";
    return Answer::again;
  }
  TMIN = v;
  return Answer::accepted;
}

// The maximum humidity: within the relative humidity's limits and above
// their 0 (no air holds 0 %, and no minimum could follow it).
Answer hummaxAnswer(const std::string& reply, float& HUMMAX, std::string& reason) {
  const PhysicalLimit& rh = limits::kRelativeHumidity;
  float v = 0.0f;
  const bool read = readTyped(reply, v) == IoStatus::Ok;
  if (read && v == -99.0f) return Answer::back;
  if (read && withinLimit(rh, v) && v > rh.lowest) {
    HUMMAX = v;
    return Answer::accepted;
  }
  const std::string unit = std::string(" ") + rh.unit;
  reason = std::string("HRmax") + (read ? " = " + numberText(v) + unit : "") + ": escreva acima de " +
           numberText(rh.lowest) + " até " + numberText(rh.highest) + unit +
           (read && v == rh.lowest ? " (nenhum ar tem " + numberText(rh.lowest) + unit + ")" : "");
  return Answer::again;
}

// The minimum humidity: the lowest of the relative humidity's limits, 0,
// which makes the maximum the day's mean humidity, or a value above it and
// below the maximum.
Answer humminAnswer(const std::string& reply, float HUMMAX, float& HUMMIN, std::string& reason) {
  const PhysicalLimit& rh = limits::kRelativeHumidity;
  float v = 0.0f;
  const bool read = readTyped(reply, v) == IoStatus::Ok;
  if (read && v == -99.0f) return Answer::back;
  if (read && withinLimit(rh, v) && v < HUMMAX) {
    HUMMIN = v;
    return Answer::accepted;
  }
  const std::string unit = std::string(" ") + rh.unit;
  reason = std::string("HRmin") + (read ? " = " + numberText(v) + unit : "") + ": escreva " + numberText(rh.lowest) +
           " (HRmax é a humidade média) ou abaixo de " + numberText(HUMMAX) + unit;
  return Answer::again;
}

// The anemometer height: -99 goes back; 0 is no anemometer (2 m/s at 2 m);
// otherwise a height within the screen's range, 0.5 m (below it FAO-56
// eq. 47 brings no wind to 2 m) to 100 m. Every refusal says why, naming
// that range.
Answer anemometerAnswer(const std::string& reply, float& ANEM, std::string& reason) {
  const PhysicalLimit& limit = limits::kTypedAnemometerHeight;
  float v = 0.0f;
  if (readTyped(reply, v) != IoStatus::Ok) {
    reason = std::string(limit.quantity) + ": escreva 0 ou de " + limitValueText(limit.lowest) + " a " +
             limitValueText(limit.highest) + " " + limit.unit + " (" + limit.why + ")";
    return Answer::again;
  }
  if (v == -99.0f) return Answer::back;
  if (v != 0.0f && !withinLimit(limit, v)) {
    reason = limitReason(limit, v);
    return Answer::again;
  }
  ANEM = v;
  return Answer::accepted;
}

// The date reply: "0" or "-99" go back; otherwise two digits of day, any
// character, two of month, any character, four of year. A reply that does not
// read so, or is no date of the years 1900 to 3000, is asked again.
Answer dateAnswer(Runtime& rt, const std::string& reply, ONE_DAY_DATA& d, std::string& reason) {
  const std::string text = fitField(reply, 10);
  const std::string_view word = trimBlanks(text);
  if (word == "0" || word == "-99") return Answer::back;
  int32_t day = 0, month = 0, year = 0;
  const bool read = rt.units.readFrom(text, "(I2, 1X, I2, 1X, I4)", day, month, year) == IoStatus::Ok;
  if (!read || year < 1900 || year > 3000 || month < 1 || month > 12 || day < 1 || day > daysInMonth(month, year)) {
    reason = (word.empty() ? std::string("Data") : "Data " + std::string(word)) +
             ": escreva dd-mm-aaaa, um dia que exista, de 1900 a 3000";
    return Answer::again;
  }
  d.date = text;
  d.IDIA = day;
  d.IMES = month;
  d.IANO = year;
  return Answer::accepted;
}

// Whether the typed sunshine or radiation can be the day's: no more sunshine
// hours than the day has (n/N up to 1), no more radiation at the ground than
// at the top of the atmosphere (Ra of the day at the latitude typed). A net
// shortwave radiation is the solar radiation less what the grass reflects:
// Rs = Rns / (1 - 0.23) is the one compared with Ra.
// Returns why it cannot, empty when it can.
std::string radiationImpossible(const ONE_DAY_DATA& d) {
  float RA = 0.0f, N = 0.0f;
  SOLDAV(latitudeRadians(d.RLAT), RA, N, oneDayOfYear(d.IDIA, d.IMES, d.IANO), 1);
  int32_t kind = 0;
  float value = 0.0f;
  CONVERT_UNIDADES_RADIACAO(d.IUNRAD, d.RADIAC, N, kind, value);
  char text[160];
  if (!std::isfinite(value)) return "Insolação ou radiação: " + limitValueText(d.RADIAC) + " não é um valor do dia";
  if (d.IUNRAD == 1) {
    if (d.RADIAC <= N) return {};
    std::snprintf(text, sizeof text, "Insolação = %s h: o dia tem no máximo N = %.2f h de sol",
                  limitValueText(d.RADIAC).c_str(), static_cast<double>(N));
    return text;
  }
  if (kind >= 1 && kind <= 3) {
    if (value <= 1.0f) return {};
    return "n/N = " + limitValueText(value) + ": escreva de 0 a 1";
  }
  const float rs = kind == 5 ? value / (1.0f - kOneDayAlbedo) : value;
  if (rs <= RA) return {};
  if (kind == 5)
    std::snprintf(text, sizeof text, "Rns = %s MJ/m2/dia: Rs = Rns/0.77 = %.2f acima de Ra = %.2f do dia",
                  limitValueText(value).c_str(), static_cast<double>(rs), static_cast<double>(RA));
  else
    std::snprintf(text, sizeof text, "Radiação = %s MJ/m2/dia: acima de Ra = %.2f (topo da atmosfera)",
                  limitValueText(value).c_str(), static_cast<double>(RA));
  return text;
}

// The sunshine or radiation value: 0 or more, and one the day can have.
Answer radiationAnswer(const std::string& reply, ONE_DAY_DATA& d, std::string& reason) {
  float v = 0.0f;
  if (readTyped(reply, v) != IoStatus::Ok) {
    reason = "Insolação ou radiação: escreva um valor de 0 ou mais, nas unidades do código";
    return Answer::again;
  }
  if (v == -99.0f) return Answer::back;
  if (v < 0.0f) {
    reason = "Insolação ou radiação = " + numberText(v) + ": escreva um valor de 0 ou mais";
    return Answer::again;
  }
  const float kept = d.RADIAC;
  d.RADIAC = v;
  reason = radiationImpossible(d);
  if (reason.empty()) return Answer::accepted;
  d.RADIAC = kept;
  return Answer::again;
}

// The title, an empty row and form lines 1..count, as ESCREV_1_DIA draws them
// above its prompt.
void drawForm(Runtime& rt, const OneDayForm& form, int32_t count) {
  MENUT(rt, 2, 1, kFormTitle, static_cast<int32_t>(kFormTitle.size()), 1);
  rt.units.write(kScreenUnit, "(/)");  // ends the title's row and leaves one empty
  for (int32_t i = 1; i <= count; ++i) rt.units.write(kScreenUnit, "(A60)", form(i));
}

// The form as the user confirms it: every value as it was read, the last
// one too, which no later prompt has redrawn.
void showCompletedForm(Runtime& rt, const OneDayForm& form, const ONE_DAY_DATA& d) {
  const Prompt last = d.IUNRAD == 0 ? Prompt::radiationCode : Prompt::radiationValue;
  ESCREV_1_DIA(rt, form, placeOf(last).line, "");
}

std::string readReply(Runtime& rt) {
  std::string reply;
  if (rt.units.readRecord(kScreenUnit, reply) != IoStatus::Ok) reply.clear();
  return reply;
}

// Walks the prompts of the form from `p`. True when every value was
// accepted, false when the user went back from the first prompt.
bool askForm(Runtime& rt, OneDayForm& form, ONE_DAY_DATA& d, Prompt p = Prompt::latitude) {
  std::string reason;  // why the last reply was refused, shown above the prompt asked again
  for (;;) {
    const PromptPlace place = placeOf(p);
    if (reason.empty()) {
      ESCREV_1_DIA(rt, form, place.shown, form(place.line));
    } else {
      drawForm(rt, form, place.shown);
      rt.units.write(kScreenUnit, "(1X, A)", reason);
      rt.units.write(kScreenUnit, "(A40, $)", form(place.line));
      reason.clear();
    }
    const std::string reply = readReply(rt);
    Answer a = Answer::again;
    switch (p) {
      case Prompt::latitude:
        a = numericAnswer(reply, takesOf(limits::kTypedLatitude), limits::kTypedLatitude.lowest,
                          limits::kTypedLatitude.highest, d.RLAT, reason);
        if (a == Answer::back) return false;
        if (a == Answer::accepted) {
          acceptLine(rt, form, p, d.RLAT);
          p = Prompt::altitude;
        }
        break;
      case Prompt::altitude:
        a = numericAnswer(reply, takesOf(limits::kTypedAltitude), limits::kTypedAltitude.lowest,
                          limits::kTypedAltitude.highest, d.ALTIT, reason);
        if (a == Answer::back) p = Prompt::latitude;
        if (a == Answer::accepted) {
          acceptLine(rt, form, p, d.ALTIT);
          p = Prompt::anemometer;
        }
        break;
      case Prompt::anemometer:
        a = anemometerAnswer(reply, d.ANEM, reason);
        if (a == Answer::back) p = Prompt::altitude;
        if (a == Answer::accepted) {
          acceptLine(rt, form, p, d.ANEM);
          p = Prompt::date;
        }
        break;
      case Prompt::date:
        a = dateAnswer(rt, reply, d, reason);
        if (a == Answer::back) p = Prompt::anemometer;
        if (a == Answer::accepted) {
          const PromptPlace date = placeOf(p);
          std::string line;
          rt.units.formatTo(line, date.acceptedLayout, d.IDIA, d.IMES, d.IANO);
          form(date.line) = fitField(line, kOneDayLineLength);
          p = Prompt::tmax;
        }
        break;
      case Prompt::tmax:
        a = numericAnswer(reply, takesOf(limits::kTypedTmax), limits::kTypedTmax.lowest, limits::kTypedTmax.highest,
                          d.TMAX, reason);
        if (a == Answer::back) p = Prompt::date;
        if (a == Answer::accepted) {
          acceptLine(rt, form, p, d.TMAX);
          p = Prompt::tmin;
        }
        break;
      case Prompt::tmin:
        a = tminAnswer(reply, d.TMAX, d.TMIN, reason);
        if (a == Answer::back) p = Prompt::tmax;
        if (a == Answer::accepted) {
          acceptLine(rt, form, p, d.TMIN);
          p = Prompt::hummax;
        }
        break;
      case Prompt::hummax:
        a = hummaxAnswer(reply, d.HUMMAX, reason);
        if (a == Answer::back) p = Prompt::tmin;
        if (a == Answer::accepted) {
          acceptLine(rt, form, p, d.HUMMAX);
          p = Prompt::hummin;
        }
        break;
      case Prompt::hummin:
        a = humminAnswer(reply, d.HUMMAX, d.HUMMIN, reason);
        if (a == Answer::back) p = Prompt::hummax;
        if (a == Answer::accepted) {
          acceptLine(rt, form, p, d.HUMMIN);
          if (d.ANEM > 0.0f) {
            p = Prompt::windUnit;
          } else {
            // No anemometer: the standard 2 m/s at 2 m, shown on the form.
            d.IUNVEN = 1;
            d.VENTO = kMissingWindSpeed;
            acceptLine(rt, form, Prompt::windUnit, d.IUNVEN);
            acceptLine(rt, form, Prompt::windSpeed, d.VENTO);
            p = Prompt::radiationCode;
          }
        }
        break;
      case Prompt::windUnit:
        a = numericAnswer<int32_t>(reply, Takes{"Unidades do vento", "(1 m/s, 2 km/h)"}, 1, 2, d.IUNVEN, reason);
        if (a == Answer::back) p = Prompt::hummin;
        if (a == Answer::accepted) {
          acceptLine(rt, form, p, d.IUNVEN);
          p = Prompt::windSpeed;
        }
        break;
      case Prompt::windSpeed: {
        const PhysicalLimit& wind = limits::typedWindSpeed(d.IUNVEN);
        a = numericAnswer(reply, takesOf(wind), wind.lowest, wind.highest, d.VENTO, reason);
        if (a == Answer::back) p = Prompt::windUnit;
        if (a == Answer::accepted) {
          acceptLine(rt, form, p, d.VENTO);
          p = Prompt::radiationCode;
        }
        break;
      }
      case Prompt::radiationCode:
        a = numericAnswer<int32_t>(reply, Takes{"Código da insolação ou radiação", "(lista acima)"}, 0, 11, d.IUNRAD,
                                   reason);
        if (a == Answer::back) p = d.ANEM > 0.0f ? Prompt::windSpeed : Prompt::hummin;
        if (a == Answer::accepted) {
          acceptLine(rt, form, p, d.IUNRAD);
          if (d.IUNRAD == 0) return true;  // Rs from the temperature range: no value to ask
          p = Prompt::radiationValue;
        }
        break;
      case Prompt::radiationValue:
        a = radiationAnswer(reply, d, reason);
        if (a == Answer::back) p = Prompt::radiationCode;
        if (a == Answer::accepted) {
          acceptLine(rt, form, p, d.RADIAC);
          return true;
        }
        break;
    }
  }
}

// The result: the date as typed, then every record of the scratch report,
// which is then closed and so removed.
void showResult(Runtime& rt, const std::string& date) {
  MENUT(rt, 2, 1, kResultTitle, static_cast<int32_t>(kResultTitle.size()), 1);
  rt.units.write(kScreenUnit, "(/)");  // ends the title's row and leaves one empty
  rt.units.write(kScreenUnit, "(1X, 'DIA:', A10)", fitField(date, 10));
  rt.units.rewind(kEt0ReportUnit);
  std::string record;
  // Each record is read into a field of 80 characters, blank-padded on the
  // right, and shown as such.
  while (rt.units.read(kEt0ReportUnit, "(A80)", fixedText(record, 80)) == IoStatus::Ok)
    rt.units.write(kScreenUnit, "(A80)", record);
  rt.units.close(kEt0ReportUnit);
}

}  // namespace

HumidityReadings typedHumidity(const ONE_DAY_DATA& day) {
  HumidityReadings r;
  r.maxColumn = true;
  // HRmin 0 makes HRmax the day's mean humidity.
  r.minColumn = day.HUMMIN != 0.0f;
  r.withTmin = true;
  r.maxRead = day.HUMMAX;
  if (r.minColumn) r.minRead = day.HUMMIN;
  r.TMAX = day.TMAX;
  r.TMIN = day.TMIN;
  return r;
}

RadiationReadings typedRadiation(const ONE_DAY_DATA& day, float RA, float N) {
  RadiationReadings r;
  r.column = day.IUNRAD != 0;
  r.read = day.RADIAC;
  r.IUNRAD = day.IUNRAD;
  r.sky = {true, day.TMAX, day.TMIN, RA, N, kDefaultKrs};
  return r;
}

int32_t oneDayOfYear(int32_t IDIA, int32_t IMES, int32_t IANO) {
  int32_t day = IDIA;
  for (int32_t m = 1; m < IMES; ++m) day += daysInMonth(m, IANO);
  return day;
}

void ESCREV_1_DIA(Runtime& rt, const OneDayForm& VECTOR_LINHA, int32_t count, const std::string& promptLine) {
  drawForm(rt, VECTOR_LINHA, count);
  rt.units.write(kScreenUnit, "(A40, $)", promptLine);
}

Et0Status CALCULO_1DIA(Runtime& rt, const ONE_DAY_DATA& day, float* et0, Et0MonTerms* refused,
                       EstimatesNote* note) {
  const float latitude = latitudeRadians(day.RLAT);
  float RA = 0.0f, N = 0.0f;
  SOLDAV(latitude, RA, N, oneDayOfYear(day.IDIA, day.IMES, day.IANO), 1);

  Et0MonInput in;
  // Code 0 has no radiation value: the report shows 0 where it would be.
  in.RINS = 0.0f;
  in.IUNINS = 0;
  if (day.IUNRAD != 0) {
    // The form takes a value of 0 or more: decided as a station's reading,
    // it is used as typed, converted to the kind ET0MON takes; the one way
    // from that decision to the screen names an Rs or Rns of 0 as doubtful
    // in `note`, which the screen writes under its result.
    const RadiationReadings typed = typedRadiation(day, RA, N);
    const RadiationDecision radiation = decideRadiation(typed);
    EstimatesNote unused;
    routeRadiation(radiation, typed, note != nullptr ? *note : unused, RadiationRoute{});
    in.RINS = radiation.RINS;
    in.IUNINS = radiation.IUNINS;
  }
  const Et0Status wind = windSpeedFactor(day.ANEM, in.CV);
  if (wind != Et0Status::ok) return wind;
  in.RA = RA;
  in.HUMMAX = day.HUMMAX;
  in.HUMMIN = day.HUMMIN;
  in.VENTO = day.VENTO;
  in.TEMP = (day.TMAX + day.TMIN) / 2.0f;
  in.IUNVEN = day.IUNVEN;
  in.ALTIT = day.ALTIT;
  in.TMAX = day.TMAX;
  in.TMIN = day.TMIN;
  in.G = 0.0f;  // a single day stores no heat in the soil
  in.RN = N;
  in.ITEMP = 2;

  Et0Coefficients coefs;  // all 0: the method's defaults
  coefs.albedo = kOneDayAlbedo;
  Et0MonTerms terms;
  const Et0Status status = ET0MON(in, coefs, terms, refused);
  if (status != Et0Status::ok) return status;

  rt.units.write(kEt0ReportUnit, "(1X, I2, '-', I2, '-', I4)", day.IDIA, day.IMES, day.IANO);
  writeEt0MonReport(rt, kEt0ReportUnit, terms);
  if (et0) *et0 = terms.et0;
  return Et0Status::ok;
}

void EVAP1DIA(Runtime& rt, int32_t& IERR) {
  for (;;) {
    // A new day: an empty form and a new scratch report.
    OneDayForm form;
    resetForm(form);
    rt.units.open(kEt0ReportUnit, "", FileStatus::Scratch);
    ONE_DAY_DATA day;
    Prompt first = Prompt::latitude;
    for (;;) {
      if (!askForm(rt, form, day, first)) {
        rt.units.close(kEt0ReportUnit);
        IERR = 1;
        return;
      }
      showCompletedForm(rt, form, day);
      int32_t wrong = 0;
      TESTA(rt, wrong);
      if (wrong == 0) {
        ONE_DAY_DATA computed = day;
        // The 2 m/s stand for a wind at 2 m.
        if (computed.ANEM == 0.0f) computed.ANEM = kReferenceWindHeight;
        // The humidity typed is decided as a reading of a station's file is:
        // one below the 0.1 % a sensor resolves is missing, and the day
        // takes what a station's day takes in its place; a doubtful one is
        // used. Either is named under the result.
        const HumidityReadings typed = typedHumidity(day);
        const HumidityDecision humidity = decideHumidity(typed);
        computed.HUMMAX = humidity.HUMMAX;
        computed.HUMMIN = humidity.HUMMIN;
        float et0 = 0.0f;
        Et0MonTerms refused;
        EstimatesNote radiationNote;
        const Et0Status status = CALCULO_1DIA(rt, computed, &et0, &refused, &radiationNote);
        if (status == Et0Status::ok) {
          showResult(rt, day.date);
          // The remark the station computations give such a day.
          if (doubtfulEt0(et0))
            rt.units.write(kScreenUnit, "(/, A, /, 1X, 'ETo= ', F8.2, ' mm/dia: verifique os dados e as unidades')",
                           doubtfulEt0Title(), et0);
          // HRmin 0: the day's humidity is the mean one, as ET0MON takes it.
          if (humidity.equation == HumidityEquation::meanHumidity)
            rt.units.write(kScreenUnit, "(/, 1X, 'HRmin 0: HRmax (', A, ' %) tomada como a humidade relativa média.')",
                           limitValueText(day.HUMMAX));
          std::vector<std::string> note = humidityNoteLines(humidity, typed);
          // A solar radiation of 0 typed is doubtful, and used.
          for (const std::string& line : radiationNote.lines()) note.push_back(line);
          for (std::size_t i = 0; i < note.size(); ++i)
            rt.units.write(kScreenUnit, i == 0 ? "(/, A)" : "(A)", note[i]);
          writeNegativeEt0UnderResult(rt, et0);
          break;
        }
        // The method refused the day: nothing was written to the report. The
        // values typed stay on the form, which asks its last prompt again:
        // -99 walks back to the one to correct.
        if (refusedForResult(status)) {
          showComputedRefusal(rt, status, refused,
                              " Os valores escritos ficam no formulário: corrija o que estiver errado.",
                              humidityInputText(humidity));
        } else {
          const std::string detail =
              status == Et0Status::windHeightTooLow ? std::string(trimRight(form(3))) : std::string();
          showEt0Refusal(rt, status, detail);
        }
        ENTER(rt);
        first = day.IUNRAD == 0 ? Prompt::radiationCode : Prompt::radiationValue;
        continue;
      }
      // "<NÃO>": every line back to its label and every value asked again;
      // the scratch report, still empty, stays.
      resetForm(form);
      day = ONE_DAY_DATA{};
      first = Prompt::latitude;
    }
    int32_t answer = 0;
    MOUSECLI(rt, fitField(kAgainOrEnd, 80), {kRowAbovePause, 6}, {6, 16}, {42, 46}, {1, 1}, answer);
    if (answer != 1) return;
  }
}

}  // namespace zorval

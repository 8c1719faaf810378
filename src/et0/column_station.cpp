/*
 * Writes the column station file and reads it back for the ET0 computations. Values stand at fixed
 * record numbers with comment records between them, so the writer and readColumnRecords depend on
 * the same order and find values by position alone. Reading goes in stages:
 * readColumnStationRecords opens, reads and closes the file, and LEFIESTACAO then refuses unusable
 * values and warns about repeated columns. Faults travel back as StationFault values, and
 * LEFIESTACAO is where they become messages.
 */
#include "et0/column_station.h"

#include <vector>

#include "common/error_catalogue.h"
#include "common/file_names.h"
#include "common/numparse.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "common/units.h"
#include "et0/et0_methods.h"

namespace zorval {

// Filled when the program starts, so a static initialiser in another source file cannot count on
// the labels being there yet. The source array counts from 0 and the labels from 1, hence the i -
// 1.
const FArray<std::string, 13> IUNID_RAD = [] {
  FArray<std::string, 13> labels;
  const char* texts[13] = {"h de sol/mes  ", "h de sol/dia  ", "n/N           ", "Rs(MJ/m2/dia  ", "Rns(MJ/m2/dia)",
                           "Rn(MJ/m2/dia) ", "Rs(kJ/m2/dia) ", "Rns(kJ/m2/dia)", "Rn(kJ/m2/dia) ", "Rs(W/m2)      ",
                           "Rns(W/m2)     ", "Rn(W/m2)      ", "Rs(kJ/m2/mes) "};
  for (int32_t i = 1; i <= 13; ++i) labels(i) = texts[i - 1];
  return labels;
}();

namespace {

// The comment records, each in its place of the file.
const char* const kComment1 = "==Nome do ficheiro da estação==";
// The number in each name is the record it occupies. The reader skips these records without
// comparing their text, so the wording may change but the number of records may not.
const char* const kComment3 =
    "==Tipo de dados: Sequência de dados para ZORVAL: 1-diários; 2-mensais; 3-decendiais; 4-Dados avulso";
const char* const kComment5 = "==nº de linhas de cabaçalho==";
const char* const kComment7 = "==Data (ou ano e nº de mês),Tmax,Tmin,Hummax,Hummin,Radiac,Vento,Pre (Coluna nº)==";
const char* const kComment9 =
    "==codigo do formato das datas:DADOS DIÁRIOSs:1-dd/mm/aaaa; 2-aaaa/mm/dd; 3-dd/mm/aa; 4-aa/mm/dd: MENSAIS; 1-ano "
    "<tab> mes==";
// Records 11 to 13 are three comments in a row, the one place where comment and value do not
// alternate; the reader skips them in a loop.
const char* const kComment11 = "==Unidades da insolação: 0-H sol mês;  3-Rs (MJ/m2/dia);   4-Rns (MJ/m2/dia);  5- Rn (MJ/m2/dia)";
const char* const kComment12 = "==Unidades da insolação: 1-h sol/dia;  6-Rs (kJ/m2/dia);   7-Rns (kJ/m2/dia);  8- Rn (kJ/m2/dia)";
const char* const kComment13 = "==Unidades da insolação: 2-n/n;        9-Rs (W/m2);       10-Rns (W/m2);      11- Rn (W/m2)";
const char* const kComment15 = "==unidades para o vento (iunvento) 1-m/s; 2-km/h==";
const char* const kComment17 =
    "==Codigo dos ficheiros de saida c/ dados diários da evapotranspiração e precipitação ( se a coluna PRE diferente "
    "de zero)";
const char* const kComment19 = "==latitude";
const char* const kComment21 = "==altitude";
const char* const kComment23 = "==altura do anemómetro ==";
const char* const kComment25 = "== Coef. kRs no método de Hargreaves (0,16-0,19) ==";

// Types 5 to 7 are 1 to 3 with the data starting one record later.
int32_t withoutSequenceStart(int32_t type) { return type >= 5 && type <= kLastDataType ? type - 4 : type; }

// Record 8 holds a date column (daily layout) for types 1 and 4, and a year
// and a period column for the others.
bool dailyLayout(int32_t type) {
  // Type 5 becomes 1 and counts as daily; 6 and 7 become 2 and 3 and do not. A type outside 1 to 7
  // passes through unchanged and gets the layout with a year, until refusal rejects it.
  const int32_t t = withoutSequenceStart(type);
  return t == kDailyData || t == kLooseDailyData;
}

// The records of an open station file, one at a time, with the fault of a
// record that is missing or does not read as its layout says.
class StationRecords {
 public:
  StationRecords(Runtime& rt, int32_t unit) : rt_(rt), unit_(unit) {}

  // The next record; End at the end of the file.
  IoStatus next(std::string& record) {
    return rt_.units.readRecord(unit_, record);
  }
  // The first value of the next record, read free-form.
  IoStatus integer(int32_t& value) {
    std::string record;
    const IoStatus s = next(record);
    if (s != IoStatus::Ok) return s;
    // Any failure to read the value becomes Error, so that End keeps one meaning: the file has no
    // such record. faultOf picks its message on that difference, and the kRs fallback at the end
    // of readColumnRecords relies on it.
    return rt_.units.readFreeFrom(record, value) == IoStatus::Ok ? IoStatus::Ok : IoStatus::Error;
  }
  // The number at the start of the next record, with a decimal comma or point.
  IoStatus real(float& value) {
    std::string record;
    const IoStatus s = next(record);
    if (s != IoStatus::Ok) return s;
    // A copy of the first 15 characters, because MUDAPONTOS rewrites the text it is given.
    std::string text = fitField(record, 15);
    if (trimBlanks(text).empty()) return IoStatus::Error;  // no number at all
    return MUDAPONTOS(text, value) ? IoStatus::Ok : IoStatus::Error;
  }

 private:
  Runtime& rt_;
  int32_t unit_;
};

StationFault faultOf(IoStatus s, const std::string& name) {
  return {s == IoStatus::End ? kMsgStationEnd : kMsgStationRead, name};
}

// Reads records 1 to 26 from the open unit; the file is closed by the caller.
std::optional<StationFault> readColumnRecords(Runtime& rt, const std::string& name, int32_t unit, COLUMN_STATION_READ& st) {
  StationRecords in(rt, unit);
  std::string record;
  IoStatus s = IoStatus::Ok;
  // Each call below assigns `s` inside the argument, so the status that failed is still at hand
  // for faultOf.
  auto failed = [&](IoStatus status) { return status != IoStatus::Ok; };

  if (failed(s = in.next(record))) return faultOf(s, name);  // 1
  if (failed(s = in.next(record))) return faultOf(s, name);  // 2
  st.NOMFIC = fitField(record, kFileNameLength);
  if (failed(s = in.next(record))) return faultOf(s, name);  // 3
  if (failed(s = in.integer(st.ITIPDAD))) return faultOf(s, name);
  // Type 6, for example, gives type 2, ISEQ_INI 1 and ITIPDATA 4. An unknown type such as 9
  // matches none of the cases and leaves ITIPDATA at the 0 it was reset to.
  const int32_t type = withoutSequenceStart(st.ITIPDAD);
  st.ISEQ_INI = st.ITIPDAD != type ? 1 : 0;
  if (type == kDailyData || type == kLooseDailyData) st.ITIPDATA = kDailyColumns;
  if (type == kMonthlyData) st.ITIPDATA = kMonthlyColumns;
  if (type == kTenDayData) st.ITIPDATA = kTenDayColumns;
  if (failed(s = in.next(record))) return faultOf(s, name);  // 5
  if (failed(s = in.integer(st.NCABECA))) return faultOf(s, name);
  if (failed(s = in.next(record))) return faultOf(s, name);  // 7
  if (failed(s = in.next(record))) return faultOf(s, name);  // 8
  FArray<int32_t, 8>& c = st.ICOL;
  const bool daily = dailyLayout(st.ITIPDAD);
  // Record 8 has 8 numbers in the daily layout and 9 in the other, where the year comes first.
  // Taking the year into ICOLAN keeps Tmax at ICOL(2) in both; record 4 must therefore be read
  // before this one.
  const IoStatus columns =
      daily ? rt.units.readFreeFrom(record, c(1), c(2), c(3), c(4), c(5), c(6), c(7), c(8))
            : rt.units.readFreeFrom(record, st.ICOLAN, c(1), c(2), c(3), c(4), c(5), c(6), c(7), c(8));
  if (columns != IoStatus::Ok) return StationFault{kMsgStationRead, name};
  // The check vector gives both layouts the same nine places: ICOL(2) to ICOL(8) move up by one to
  // places 3 to 9, so Tmax is at place 3 whether or not there is a year.
  st.ICOLTESTE(1) = daily ? c(1) : st.ICOLAN;
  st.ICOLTESTE(2) = daily ? 0 : c(1);
  for (int32_t k = 2; k <= 8; ++k) st.ICOLTESTE(k + 1) = c(k);
  if (failed(s = in.next(record))) return faultOf(s, name);  // 9
  if (failed(s = in.integer(st.IUNDATA))) return faultOf(s, name);
  for (int32_t k = 11; k <= 13; ++k)
    if (failed(s = in.next(record))) return faultOf(s, name);
  if (failed(s = in.integer(st.IUNRAD))) return faultOf(s, name);
  if (failed(s = in.next(record))) return faultOf(s, name);  // 15
  if (failed(s = in.integer(st.IUNVENTO))) return faultOf(s, name);
  if (failed(s = in.next(record))) return faultOf(s, name);  // 17
  if (failed(s = in.next(record))) return faultOf(s, name);  // 18
  st.CODSAI = fitField(record, kCodeLength);
  if (failed(s = in.next(record))) return faultOf(s, name);  // 19
  if (failed(s = in.real(st.RRLAT))) return faultOf(s, name);
  if (failed(s = in.next(record))) return faultOf(s, name);  // 21
  if (failed(s = in.real(st.ALTIT))) return faultOf(s, name);
  if (failed(s = in.next(record))) return faultOf(s, name);  // 23
  if (failed(s = in.real(st.ANEM))) return faultOf(s, name);

  // A file that ends at record 25 or 26 is of stations whose record 24 may
  // hold kRs in place of the anemometer height.
  s = in.next(record);  // 25
  // End can come from either read: the file stops before record 25, or has that comment but no
  // record 26. A record 26 that is present but unreadable gives Error and is not replaced by the
  // fallback.
  if (s == IoStatus::Ok) s = in.real(st.RKH);
  if (s == IoStatus::End) {
    // A record 24 of 0.18 is taken as kRs 0.18; one of 2.00 is outside the range and gives 0.17.
    // ANEM keeps the value in both cases.
    st.RKH = krsWithinRange(st.ANEM);
    return std::nullopt;
  }
  if (s != IoStatus::Ok) return StationFault{kMsgStationRead, name};
  return std::nullopt;
}

std::string valueText(Runtime& rt, float value) {
  std::string text;
  (void)rt.units.formatTo(text, "(F10.2)", value);
  return text;
}

// The values no computation can use, with the message that refuses them.
std::optional<StationFault> refusal(Runtime& rt, const std::string& name, const COLUMN_STATION_READ& st) {
  // The checks run in order and the first that fails decides the message. Type, column and
  // unit-code faults share the general read message with the file name, while latitude, altitude
  // and anemometer height show the refused value.
  const StationFault unusable{kMsgStationRead, name};
  if (st.ITIPDAD < kDailyData || st.ITIPDAD > kLastDataType) return unusable;
  const bool daily = st.ITIPDATA == kDailyColumns;
  // These nine places cover ICOLAN and all of ICOL, so negative columns are already gone when the
  // tests below compare with 0.
  for (int32_t place = 1; place <= 9; ++place)
    if (st.ICOLTESTE(place) < 0 || st.ICOLTESTE(place) > kLastColumn) return unusable;
  // A station without a minimum temperature is computed from the mean one.
  if (st.ICOL(1) == 0 || st.ICOL(2) == 0) return unusable;
  if (!daily && st.ICOLAN == 0) return unusable;
  if (daily && (st.IUNDATA < 1 || st.IUNDATA > 4)) return unusable;
  // The unit code matters only with a radiation column; without one, whatever record 14 holds is
  // accepted.
  if (st.ICOL(6) > 0 && (st.IUNRAD < 0 || st.IUNRAD > kLastRadiationCode)) return unusable;
  // Written as "not inside the range" so that a NaN, which fails every comparison, is refused too.
  // The altitude test has the same form.
  if (!(st.RRLAT >= -kHighestLatitude && st.RRLAT <= kHighestLatitude))
    return StationFault{kMsgBadLatitude, valueText(rt, st.RRLAT)};
  if (!(st.ALTIT >= kLowestAltitude && st.ALTIT <= kHighestAltitude))
    return StationFault{kMsgBadAltitude, valueText(rt, st.ALTIT)};
  // A wind column is brought to 2 m from the anemometer's height.
  if (st.ICOL(7) > 0 && !withinLimit(limits::kAnemometerHeight, st.ANEM))
    return StationFault{kMsgBadAnemometer, valueText(rt, st.ANEM), limitReason(limits::kAnemometerHeight, st.ANEM)};
  return std::nullopt;
}

}  // namespace

bool MUDAPONTOS(std::string& text, float& value) {
  // Commas are replaced before the number is parsed, so `text` stays changed even when the result
  // is false: "0,17" becomes "0.17" and gives 0.17.
  const std::size_t last = trimRight(text).size();
  for (std::size_t i = 0; i < last; ++i)
    if (text[i] == ',') text[i] = '.';
  const std::optional<float> v = parseRealField(std::string_view(text).substr(0, 15), 0);
  if (!v) return false;
  value = *v;
  return true;
}

void TESTA_COL(Runtime& rt, const ColumnCheck& ICOLTESTE, int32_t N, int32_t ITIPD, int32_t& IERRCOL) {
  IERRCOL = 0;
  if (ICOLTESTE(N) == 0) return;
  // Stops at the first match. With monthly columns 1, 2, 3, 3 and N = 4, J reaches 3 and IERRCOL
  // is 3.
  for (int32_t J = 1; J < N; ++J) {
    if (J == 2 && ITIPD == kDailyData) continue;
    if (ICOLTESTE(J) != ICOLTESTE(N)) continue;
    IERRCOL = J;
    // The columns given so far; daily data have no place 2.
    std::vector<int32_t> columns;
    for (int32_t k = 1; k <= N; ++k)
      if (!(k == 2 && ITIPD == kDailyData)) columns.push_back(ICOLTESTE(k));
    // The daily layout has room for 8 numbers and the other for 9, which is what the loop above
    // gathers at N = 9.
    const char* layout =
        ITIPD == kDailyData
            ? "(/, /, /, /, 1X, 'ERRO!!! No ficheiro EVC detetei um nº de coluna repetido. Até agora tem', /, 1X, "
              "'as seguintes colunas: ', I1, ', ', 6(I1, ', '), I1)"
            : "(/, /, /, /, 1X, 'ERRO!!! No ficheiro EVC detetei um nº de coluna repetido. Até agora tem', /, 1X, "
              "'as seguintes colunas: ', 8(I1, ', '), I1)";
    rt.units.write(kScreenUnit, layout, columns);
    ENTER(rt);
    return;
  }
}

IoStatus MOSTRA_FIC_ESTACAO(Runtime& rt, const std::string& NOMEST, const COLUMN_STATION& s) {
  constexpr int32_t u = kStationWriteUnit;
  if (rt.units.open(u, NOMEST, FileStatus::Replace) != IoStatus::Ok) return IoStatus::Error;
  bool ok = true;
  // Remembers a failure without stopping: later records are still attempted and the file is still
  // closed, but the result stays Error. A failed write can therefore leave an incomplete file
  // behind.
  auto put = [&ok](IoStatus status) { ok = ok && status == IoStatus::Ok; };
  put(rt.units.write(u, "(A)", kComment1));
  put(rt.units.write(u, "(A84)", fitField(s.NOMFIC, kStationTextLength)));
  put(rt.units.write(u, "(A)", kComment3));
  put(rt.units.write(u, "(I2)", s.ITIPDAD));
  put(rt.units.write(u, "(A)", kComment5));
  put(rt.units.write(u, "(I2)", s.NUMLINHCAB));
  put(rt.units.write(u, "(A)", kComment7));
  // Has to give the count of numbers readColumnRecords expects for the type: 8 for daily data, 9
  // with the year and period.
  if (s.ITIPDAD == kDailyData)
    put(rt.units.write(u, "(I2, 7(2X, I2))", s.ICOLDATA, s.ICOLTMAX, s.ICOLTMIN, s.ICOLHRMAX, s.ICOLHRMIN,
                       s.ICOLRADIAC, s.ICOLVENTO, s.ICOLPRE));
  else
    put(rt.units.write(u, "(I2, 8(2X, I2))", s.ICOLANO, s.ICOLMES, s.ICOLTMAX, s.ICOLTMIN, s.ICOLHRMAX, s.ICOLHRMIN,
                       s.ICOLRADIAC, s.ICOLVENTO, s.ICOLPRE));
  put(rt.units.write(u, "(A)", kComment9));
  // Written for monthly and ten-day data as well, since the reader wants an integer here for every
  // type, though it checks the range for daily data alone.
  put(rt.units.write(u, "(I2)", s.IFORMDATA));
  put(rt.units.write(u, "(A)", kComment11));
  put(rt.units.write(u, "(A)", kComment12));
  put(rt.units.write(u, "(A)", kComment13));
  put(rt.units.write(u, "(I2)", s.IUNRAD));
  put(rt.units.write(u, "(A)", kComment15));
  put(rt.units.write(u, "(I2)", s.IUNVEN));
  put(rt.units.write(u, "(A)", kComment17));
  put(rt.units.write(u, "(A84)", fitField(s.CODSAI, kStationTextLength)));
  put(rt.units.write(u, "(A)", kComment19));
  put(rt.units.write(u, "(F7.2)", s.RLATITUDE));
  put(rt.units.write(u, "(A)", kComment21));
  // 10000.00, the highest altitude accepted, fills the 8 characters exactly; a higher limit would
  // need a wider field.
  put(rt.units.write(u, "(F8.2)", s.ALTITUDE));
  put(rt.units.write(u, "(A)", kComment23));
  put(rt.units.write(u, "(F6.2)", s.ALTANEM));
  put(rt.units.write(u, "(A)", kComment25));
  put(rt.units.write(u, "(F6.2)", s.RKH));
  // The status of the close counts as well, so a failure reported only there still makes the
  // result Error.
  put(rt.units.close(u));
  return ok ? IoStatus::Ok : IoStatus::Error;
}

std::optional<StationFault> readColumnStationRecords(Runtime& rt, const std::string& NOMEST, int32_t unit,
                                                     COLUMN_STATION_READ& station) {
  // Clears what an earlier station left, because the reader does not set every field for every
  // type: ICOLAN is not read for daily data.
  station = COLUMN_STATION_READ{};
  if (rt.units.open(unit, NOMEST, FileStatus::Old) != IoStatus::Ok) {
    rt.units.close(unit);
    return StationFault{kMsgStationOpen, NOMEST};
  }
  // The reading has many early returns; keeping it in its own function lets the single close below
  // serve all of them. After a fault, `station` holds just the records read up to that point.
  std::optional<StationFault> fault = readColumnRecords(rt, NOMEST, unit, station);
  rt.units.close(unit);
  return fault;
}

void LEFIESTACAO(Runtime& rt, const std::string& NOMEST, COLUMN_STATION_READ& station, int32_t& IERR) {
  std::optional<StationFault> fault = readColumnStationRecords(rt, NOMEST, kStationReadUnit, station);
  // Values are judged only after a complete reading; otherwise fields still at their defaults
  // would be refused in place of the real fault.
  if (!fault) fault = refusal(rt, NOMEST, station);
  if (fault) {
    SUBERROS(rt, fault->code, fault->text, fault->why);
    IERR = 1;
    return;
  }
  // A column given twice is only a warning: the user may mean it.
  const int32_t type = withoutSequenceStart(station.ITIPDAD);
  // Starts at Tmax, place 3. The type passed is the reduced one, so type 5 skips place 2 as type 1
  // does. IERRCOL is not used afterwards, as TESTA_COL has already shown the message and paused.
  for (int32_t N = 3; N <= 9; ++N) {
    int32_t IERRCOL = 0;
    TESTA_COL(rt, station.ICOLTESTE, N, type, IERRCOL);
  }
  IERR = 0;
}

}  // namespace zorval

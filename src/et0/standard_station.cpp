/*
 * Writes and reads a station description as 18 fixed-position text records and fills in file
 * extensions and a fallback kRs. Position alone gives a record its meaning: the writer puts a
 * fixed comment line above each group of values, and the reader skips those lines without checking
 * them. Writing gathers every status into one result, while reading stops at the first failure.
 * Station names that stand for "no file" must stay recognisable, since the kRs fallback depends on
 * them.
 */
#include "et0/standard_station.h"

#include "common/file_names.h"
#include "common/text_field.h"
#include "common/units.h"
#include "et0/column_station.h"

namespace zorval {

namespace {

// The comment records, each in its place of the file.
const char* const kComment2 = "==Nome dos ficheiros de dados (1 por linha: Tmax,Tmin,Hummax;hummin;vento;Radiacao)==";
const char* const kComment9 = "==Codigo do ficheiro de evapotranspiração para o ZORVAL==";
const char* const kComment11 = "==Latitude==";
const char* const kComment13 = "==Altitude==";
const char* const kComment15 = "==Altura do anemómetro ==";
const char* const kComment17 = "== Coeficiente kRs no método de Hargreaves ==";

// Puts ".txt" after the last non-blank character of a field that holds no
// "." among its first `searched` characters; the field keeps its length.
void addExtension(std::string& name, std::size_t searched) {
  if (name.substr(0, searched).find('.') != std::string::npos) return;
  const std::size_t length = name.size();
  // The final resize pads or cuts back to the original length: "tmax" in a field of 10 becomes
  // "tmax.txt" and two blanks, but in a field of 6 it becomes "tmax.t".
  name = std::string(trimRight(name)) + ".txt";
  name.resize(length, ' ');
}

// A number record read free-form; a blank one holds no number.
bool numberRecord(Runtime& rt, const std::string& record, float& value) {
  if (trimBlanks(record).empty()) return false;
  return rt.units.readFreeFrom(record, value) == IoStatus::Ok;
}

// Reads records 1 to 18 from the open unit.
bool readRecords(Runtime& rt, int32_t unit, STANDARD_STATION_READ& st) {
  std::string record;
  // End of file counts as failure here, which makes records 1 to 16 mandatory.
  auto next = [&](std::string& into) { return rt.units.readRecord(unit, into) == IoStatus::Ok; };
  if (!next(st.title)) return false;                                  // 1
  if (!next(record)) return false;                                    // 2
  for (int32_t k = 1; k <= kStationFiles; ++k)                        // 3 to 8
    if (!next(st.NOMFIC(k))) return false;
  if (!next(record)) return false;                                    // 9
  if (!next(st.CODSAI)) return false;                                 // 10
  // The comment record is overwritten by the value record below it; short-circuiting keeps the
  // reads in file order.
  if (!next(record) || !next(record) || !numberRecord(rt, record, st.TLAT)) return false;      // 11, 12
  if (!next(record) || !next(record) || !numberRecord(rt, record, st.ALTITUDE)) return false;  // 13, 14
  if (!next(record) || !next(record) || !numberRecord(rt, record, st.ANEM)) return false;      // 15, 16

  // Records 17 and 18 came later: a file may end before them.
  IoStatus s = rt.units.readRecord(unit, record);  // 17
  if (s == IoStatus::End) return true;
  if (s != IoStatus::Ok) return false;
  s = rt.units.readRecord(unit, record);  // 18
  // Text in record 18 that is not a number fails the whole station, unlike a blank or absent
  // record.
  if (s == IoStatus::End || (s == IoStatus::Ok && trimBlanks(record).empty())) return true;
  if (s != IoStatus::Ok || !numberRecord(rt, record, st.RKH)) return false;
  st.hasKrs = true;
  return true;
}

}  // namespace

bool isNoFile(std::string_view name) { return sameField(name, "n") || sameField(name, "N"); }

void DETETA_EXT(std::string& NOME) {
  // Sized first, because addExtension restores whatever length it receives. "n" is not exempt here
  // and becomes "n.txt".
  NOME = fitField(NOME, kFileNameLength);
  addExtension(NOME, kFileNameLength);
}

void TESTA_TXT(std::string& NOME) {
  // Tested before the extension goes on: "n.txt" would no longer be recognised as no file.
  if (isNoFile(NOME)) return;
  addExtension(NOME, trimRight(NOME).size());
}

IoStatus writeStandardStation(Runtime& rt, const std::string& NOMEST, const STANDARD_STATION& s) {
  constexpr int32_t u = kStandardStationWriteUnit;
  if (rt.units.open(u, NOMEST, FileStatus::Replace) != IoStatus::Ok) return IoStatus::Error;
  bool ok = true;
  // Later records are still attempted after a failure, but `ok` never returns to true.
  auto put = [&ok](IoStatus status) { ok = ok && status == IoStatus::Ok; };
  put(rt.units.write(u, "(A80)", fitField(s.title, kStandardRecordLength)));
  put(rt.units.write(u, "(A)", kComment2));
  for (int32_t k = 1; k <= kStationFiles; ++k)
    put(rt.units.write(u, "(A80)", fitField(s.NOMFIC(k), kStandardRecordLength)));
  put(rt.units.write(u, "(A)", kComment9));
  put(rt.units.write(u, "(A80)", fitField(s.CODSAI, kStandardRecordLength)));
  put(rt.units.write(u, "(A)", kComment11));
  put(rt.units.write(u, "(F8.2)", s.RLATITUDE));
  put(rt.units.write(u, "(A)", kComment13));
  put(rt.units.write(u, "(F8.2)", s.ALTITUDE));
  put(rt.units.write(u, "(A)", kComment15));
  put(rt.units.write(u, "(F8.2)", s.ALTANEM));
  put(rt.units.write(u, "(A)", kComment17));
  // Three decimals keep a kRs such as 0.165 distinct; two would round it.
  put(rt.units.write(u, "(F8.3)", s.RKH));
  // A failed close also makes the result Error.
  put(rt.units.close(u));
  return ok ? IoStatus::Ok : IoStatus::Error;
}

bool readStandardStation(Runtime& rt, const std::string& NOMEST, int32_t unit, STANDARD_STATION_READ& station) {
  // Clears values of an earlier read, notably `hasKrs`, which a short file leaves untouched.
  station = STANDARD_STATION_READ{};
  if (rt.units.open(unit, NOMEST, FileStatus::Old) != IoStatus::Ok) {
    rt.units.close(unit);
    return false;
  }
  // On failure the station may be partly filled.
  const bool ok = readRecords(rt, unit, station);
  rt.units.close(unit);
  return ok;
}

// Does not look at `hasKrs`, so the caller must. With neither file, ANEM 0.18 gives 0.18, while
// 2.0 gives the default.
float krsOfStationWithout(const STANDARD_STATION_READ& station) {
  // Without a radiation file the anemometer record of such a file may carry
  // kRs; with a wind file it is the anemometer's height.
  if (isNoFile(station.NOMFIC(kRadiationFile)) && isNoFile(station.NOMFIC(kWindFile)) &&
      station.ANEM >= kLowestKrs && station.ANEM <= kHighestKrs)
    return station.ANEM;
  return kDefaultKrs;
}

}  // namespace zorval

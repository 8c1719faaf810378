// One decision for every station reading, on every path: the day of Elvas,
// 17 September 2023, with one reading changed at a time, read by the daily
// column station, the monthly and ten-day column stations, the standard
// station and the one-day screen. Each row names the reading, the path, the
// line that names the reading on the screen and the ET0 worked by hand,
// FAO-56 Penman-Monteith with FAO-56's own fallback where the reading is
// missing (below, in handEt0).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "column_station_fixture.h"
#include "et0/column_et0_driver.h"
#include "et0/one_day_screen.h"
#include "et0/standard_et0.h"
#include "et0_test_support.h"

namespace zorval {
namespace {

// --- FAO-56 by hand -----------------------------------------------------------
// The day: Tmax 30.2, Tmin 14.1, RH 90 and 33 %, Rs 19.68 MJ/m2/day, wind
// 12 km/h at 2 m (u2 = 12 / 3.6 = 3.333 m/s), 38.88 N, 208 m, G 0.
constexpr double kTmax = 30.2, kTmin = 14.1, kLat = 38.88, kZ = 208.0, kU2 = 12.0 / 3.6;

double e0(double t) { return 0.6108 * std::exp(17.27 * t / (t + 237.3)); }  // eq. 11

// Ra of day J at the latitude (eqs. 21 to 25).
double handRa(int J) {
  const double pi = 3.14159265358979;
  const double phi = kLat * pi / 180.0;
  const double dr = 1.0 + 0.033 * std::cos(2.0 * pi * J / 365.0);            // eq. 23
  const double delta = 0.409 * std::sin(2.0 * pi * J / 365.0 - 1.39);        // eq. 24
  const double ws = std::acos(-std::tan(phi) * std::tan(delta));             // eq. 25
  return 24.0 * 60.0 / pi * 0.0820 * dr *
         (ws * std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::sin(ws));  // eq. 21
}

// Rs from the temperatures where the radiation is missing (eq. 50, kRs 0.17).
double handRsOfTemperatures(int J) { return 0.17 * std::sqrt(kTmax - kTmin) * handRa(J); }

// ea from RHmax and RHmin (eq. 17), from the mean (eq. 19), from Tmin as the
// dew point where the humidity is missing (eq. 48).
double eaPair(double rhmax, double rhmin) { return (e0(kTmin) * rhmax + e0(kTmax) * rhmin) / 200.0; }
double eaMean(double rhmean) { return (e0(kTmax) + e0(kTmin)) / 2.0 * rhmean / 100.0; }
double eaDewPointTmin() { return e0(kTmin); }

// ET0 (eq. 6) from ea and the net radiation Rn.
double handEt0OfRn(double ea, double rn) {
  const double P = 101.3 * std::pow((293.0 - 0.0065 * kZ) / 293.0, 5.26);  // eq. 7
  const double gamma = 0.665e-3 * P;                                      // eq. 8
  const double T = (kTmax + kTmin) / 2.0;                                 // eq. 9
  const double es = (e0(kTmax) + e0(kTmin)) / 2.0;                        // eq. 12
  const double delta = 4098.0 * e0(T) / ((T + 237.3) * (T + 237.3));     // eq. 13
  return (0.408 * delta * rn + gamma * 900.0 / (T + 273.0) * kU2 * (es - ea)) / (delta + gamma * (1.0 + 0.34 * kU2));
}

// ET0 of day J (eq. 6) from ea and Rs.
double handEt0(int J, double ea, double rs) {
  const double rso = (0.75 + 2e-5 * kZ) * handRa(J);                      // eq. 37
  const double rns = 0.77 * rs;                                           // eq. 38
  const double sigmaT4 = 4.903e-9 * (std::pow(kTmax + 273.16, 4) + std::pow(kTmin + 273.16, 4)) / 2.0;
  const double rnl = sigmaT4 * (0.34 - 0.14 * std::sqrt(ea)) * (1.35 * std::fmin(rs / rso, 1.0) - 0.35);  // eq. 39
  return handEt0OfRn(ea, rns - rnl);                                      // eq. 40
}

// The day of the year of each path: the daily ones take 17 September (260);
// a month takes its middle day, a ten-day period its fifth (both 243 + 15 =
// 258 for September and its second period).
constexpr int kDay = 260, kMiddle = 258;

enum class Path { daily, monthly, tenDay, standard, typed };

const char* pathName(Path p) {
  switch (p) {
    case Path::daily: return "daily";
    case Path::monthly: return "monthly";
    case Path::tenDay: return "ten-day";
    case Path::standard: return "standard";
    case Path::typed: return "typed";
  }
  return "";
}

struct Row {
  const char* reading;
  Path path;
  const char* hrmax;  // the cells as written (typed: as typed)
  const char* hrmin;  // "n": the station gives the mean humidity alone
  const char* rs;
  std::vector<std::string> shown;  // the lines that name the readings
  double et0;                      // by hand
};

// A standard station's variable file of 2023: its head, September's value
// and the value of every other month.
std::vector<std::string> standardVariableFile(const std::string& head, const std::string& sept, const std::string& rest) {
  std::string row;
  for (int m = 1; m <= 12; ++m) row += (m > 1 ? "\t" : "") + (m == 9 ? sept : rest);
  return std::vector<std::string>{head, "1 1 12", "2023", row};
}

class StationReadingTable : public ColumnStationFolder {
 protected:
  // The reports of a run, clicked through; the lines of each collected.
  std::vector<std::string> seen_;
  void collectAt(int waits) {
    for (int i = 0; i < waits; ++i) {
      frame_.atWait([this] {
        for (const std::string& l : lines()) seen_.push_back(l);
      });
      frame_.click(10, 10);
    }
  }
  int reportsOf(const Row& r) const { return static_cast<int>(r.shown.size() > 0 ? 1 : 0); }

  double runDaily(const Row& r) {
    std::filesystem::copy_file(example("elvas_EVC.txt"), dir_ / "elvas_EVC.txt",
                               std::filesystem::copy_options::overwrite_existing);
    writeFile("elvas_diarios.txt", {"Data\tTmax\tTmin\tHRmax\tHRmin\tRs\tVento\tPrec",
                                    std::string("17/09/2023\t30,2\t14.1\t") + r.hrmax + "\t" + r.hrmin + "\t" + r.rs +
                                        "\t12.0\t0.0"});
    removeEarlierOutputs("elvas");
    collectAt(reportCount_ + 1);  // the reports and the closing screen
    int32_t IERR = -1;
    EVAPCOLUNAS(rt_, "elvas_EVC.txt", IERR);
    EXPECT_EQ(IERR, 0);
    // Day 17 of September: row 17, column 9 of year 1.
    const auto recs = records("elvas_ET0.txt");
    return std::stod(cellsOf(recs.at(3 + 16).substr(1)).at(8));
  }

  double runPeriods(const Row& r, bool tenDay) {
    const bool mean = std::string(r.hrmin) == "n";
    std::vector<std::string> st{"==nome", "dados.txt", "==tipo", tenDay ? " 3" : " 2", "==linhas", " 1",
                                "==colunas", mean ? " 1 2 3 4 5 0 6 7 8" : " 1 2 3 4 5 9 6 7 8",
                                "==datas", " 1", "==rad 1", "==rad 2", "==rad 3", " 3", "==vento", " 2",
                                "==saida", "per", "==lat", "  38.88", "==alt", "  208.00", "==anem", "  2.00",
                                "==krs", "  0.17"};
    writeFile("st_EVC.txt", st);
    // Every period the same day, so that no period stores heat (G 0); the
    // second ten-day period of September (26), or September, as the row
    // writes it. Rs 10 elsewhere: no winter sky gives 19.68.
    std::vector<std::string> d{"Ano\tPer\tTmax\tTmin\tHRmax\tRs\tVento\tPrec\tHRmin"};
    const int periods = tenDay ? 36 : 12, changed = tenDay ? 26 : 9;
    for (int p = 1; p <= periods; ++p) {
      const bool it = p == changed;
      d.push_back(joinTabs({"2023", std::to_string(p), "30.2", "14.1", it ? r.hrmax : "90", it ? r.rs : "10", "12",
                            "0", it ? (mean ? "" : r.hrmin) : "33"}));
    }
    writeFile("dados.txt", d);
    removeEarlierOutputs("per");
    collectAt(reportCount_ + 1);
    int32_t IERR = -1;
    EVAPCOLUNAS(rt_, "st_EVC.txt", IERR);
    EXPECT_EQ(IERR, 0);
    const auto recs = records("per_ET0.txt");
    // September: column 9 of the year's row; period 26: row 2, column 9.
    const std::string row = recs.at(tenDay ? 4 : 3);
    return std::stod(cellsOf(row.substr(1)).at(8));
  }

  double runStandard(const Row& r) {
    const bool mean = std::string(r.hrmin) == "n";
    writeFile("tmax.txt", standardVariableFile("1", "30.2", "30.2"));
    writeFile("tmin.txt", standardVariableFile("1", "14.1", "14.1"));
    writeFile("hrmax.txt", standardVariableFile("1", r.hrmax, "90"));
    if (!mean) writeFile("hrmin.txt", standardVariableFile("1", r.hrmin, "33"));
    writeFile("vento.txt", standardVariableFile("1 2", "12", "12"));
    writeFile("sol.txt", standardVariableFile("1 3", r.rs, "10"));
    writeFile("st_EVS.txt", {"Elvas", "==nomes", "tmax", "tmin", "hrmax", mean ? "n" : "hrmin", "vento", "sol",
                             "==codigo", "std", "==lat", "38.88", "==alt", "208", "==anem", "2", "==krs", "0.17"});
    removeEarlierOutputs("std");
    collectAt(reportCount_ + 1);
    int32_t IERR = -1;
    STANDARD_ET0_METHOD method{-1, -1, -1, -1, -1};
    EVAPSTANDARD(rt_, "st_EVS.txt", IERR, method);
    EXPECT_EQ(IERR, 0);
    return std::stod(cellsOf(records("std_ET0.txt").at(3)).at(8));
  }

  double runTyped(const Row& r) {
    for (const char* reply : {"38.88", "208", "2", "17-09-2023", "30.2", "14.1", r.hrmax, r.hrmin, "2", "12", "3",
                              r.rs})
      frame_.type(reply);
    frame_.click(28, 11);  // <SIM>
    int32_t IERR = 0;
    EXPECT_THROW(EVAP1DIA(rt_, IERR), ScriptExhausted);  // the result, and its question
    for (const std::string& l : lines()) seen_.push_back(l);
    for (const std::string& l : lines()) {
      const std::size_t at = l.find("ETo=");
      if (at != std::string::npos && l.find("C.ra") != std::string::npos) return std::stod(l.substr(at + 4));
    }
    ADD_FAILURE() << "no result";
    return 0.0;
  }

  double run(const Row& r) {
    reportCount_ = reportsOf(r);
    switch (r.path) {
      case Path::daily: return runDaily(r);
      case Path::monthly: return runPeriods(r, false);
      case Path::tenDay: return runPeriods(r, true);
      case Path::standard: return runStandard(r);
      case Path::typed: return runTyped(r);
    }
    return 0.0;
  }
  int reportCount_ = 0;
};

const std::string kRsMissing = " Radiação em falta: Rs = kRs x raiz(Tmax - Tmin) x Ra (FAO-56, eq. 50):";

TEST_F(StationReadingTable, EachReadingDecidedOnceOnEveryPath) {
  const Row rows[] = {
      // Item 1: a radiation written -60 is missing on every path, named, and
      // the day or period takes eq. 50.
      {"Rs -60", Path::daily, "90", "33", "-60", {" Radiação lida: -60.0: tomada como em falta.", kRsMissing},
       handEt0(kDay, eaPair(90, 33), handRsOfTemperatures(kDay))},
      {"Rs -60", Path::monthly, "90", "33", "-60", {" Radiação lida: -60.0: tomada como em falta.", kRsMissing},
       handEt0(kMiddle, eaPair(90, 33), handRsOfTemperatures(kMiddle))},
      {"Rs -60", Path::tenDay, "90", "33", "-60", {" Radiação lida: -60.0: tomada como em falta.", kRsMissing},
       handEt0(kMiddle, eaPair(90, 33), handRsOfTemperatures(kMiddle))},
      {"Rs -60", Path::standard, "90", "33", "-60", {" Radiação lida: -60.0: tomada como em falta.", kRsMissing},
       handEt0(kMiddle, eaPair(90, 33), handRsOfTemperatures(kMiddle))},
      {"Rs -77", Path::standard, "90", "33", "-77", {" Radiação lida: -77.0: tomada como em falta.", kRsMissing},
       handEt0(kMiddle, eaPair(90, 33), handRsOfTemperatures(kMiddle))},
      {"Rs blank", Path::daily, "90", "33", "", {" Radiação lida: branco: tomada como em falta.", kRsMissing},
       handEt0(kDay, eaPair(90, 33), handRsOfTemperatures(kDay))},
      // Item 1: an RHmin of 0.1 % is doubtful and used, named alike on every path.
      {"RHmin 0.1", Path::daily, "90", "0.1", "19.68", {" HRmin lida: 0.1 %: fora de 2 a 100 %; usada."},
       handEt0(kDay, eaPair(90, 0.1), 19.68)},
      {"RHmin 0.1", Path::monthly, "90", "0.1", "19.68", {" HRmin lida: 0.1 %: fora de 2 a 100 %; usada."},
       handEt0(kMiddle, eaPair(90, 0.1), 19.68)},
      {"RHmin 0.1", Path::tenDay, "90", "0.1", "19.68", {" HRmin lida: 0.1 %: fora de 2 a 100 %; usada."},
       handEt0(kMiddle, eaPair(90, 0.1), 19.68)},
      {"RHmin 0.1", Path::standard, "90", "0.1", "19.68", {" HRmin lida: 0.1 %: fora de 2 a 100 %; usada."},
       handEt0(kMiddle, eaPair(90, 0.1), 19.68)},
      {"RHmin 0.1", Path::typed, "90", "0.1", "19.68", {" HRmin lida: 0.1 %: fora de 2 a 100 %; usada."},
       handEt0(kDay, eaPair(90, 0.1), 19.68)},
      // Item 2: a typed HRmax of 0.05 % (HRmin 0: the mean) is missing, as a
      // file's reading is, and the day takes Tmin as the dew point.
      {"RHmean 0.05", Path::typed, "0.05", "0", "19.68",
       {" HRméd lida: 0.05 %: nenhum ar tem 0 %; tomada como em falta.",
        " Humidade em falta: ea = e°(Tmin) (temperatura mínima como ponto de orvalho)."},
       handEt0(kDay, eaDewPointTmin(), 19.68)},
      {"RHmean 0.05", Path::daily, "0.05", "", "19.68",
       {" HRmax lida: 0.05 %: nenhum ar tem 0 %; tomada como em falta."},
       handEt0(kDay, eaDewPointTmin(), 19.68)},
      // Item 3: a cell that holds no number is named by its text in the
      // heading and in the note; a doubtful reading with its own decimals.
      {"RHmean \"+5\"", Path::monthly, "+5", "n", "19.68",
       {"valor lido: \"+5\"", " HRméd lida: \"+5\" (não é um número): tomada como em falta."},
       handEt0(kMiddle, eaDewPointTmin(), 19.68)},
      {"RHmean \"15-25\"", Path::tenDay, "15-25", "n", "19.68",
       {"valor lido: \"15-25\"", " HRméd lida: \"15-25\" (não é um número): tomada como em falta."},
       handEt0(kMiddle, eaDewPointTmin(), 19.68)},
      {"RHmean 9.96", Path::standard, "9.96", "n", "19.68", {" HRméd lida: 9.96 %: fora de 10 a 100 %; usada."},
       handEt0(kMiddle, eaMean(9.96), 19.68)},
      {"RHmean 9.99", Path::monthly, "9.99", "n", "19.68", {" HRméd lida: 9.99 %: fora de 10 a 100 %; usada."},
       handEt0(kMiddle, eaMean(9.99), 19.68)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.reading) + ", " + pathName(r.path));
    seen_.clear();
    const double et0 = run(r);
    EXPECT_EQ(frame_.pendingEvents(), 0u) << "pauses left unanswered";
    for (const std::string& line : r.shown) {
      bool found = false;
      for (const std::string& l : seen_) found = found || l.find(trimmed(line)) != std::string::npos;
      EXPECT_TRUE(found) << line;
    }
    EXPECT_NEAR(et0, r.et0, 0.02);
  }
}

// --- The radiation of every kind and unit ---------------------------------------
// Elvas, 17 September 2023, with the radiation unit code and the day's (or
// September's) radiation cell changed, on every path. A negative cell is
// judged as written, before its unit, and is missing in every unit: the day
// takes eq. 50, 5.56 mm/day. A cell that holds no number is missing too, but
// on the standard station, whose files are read free-form, where it stops
// the computation with the file, the year and the row. An Rs or Rns of 0 is
// named doubtful and used; a sunshine or a net radiation of 0 is silent. A
// value no day can have is refused once, never "usada" before.

constexpr double kNoEt0 = -77.0;   // the file keeps -77 for the day
constexpr double kStops = -1000.0; // the computation stops: no file

struct RadiationRow {
  const char* what;
  Path path;
  int code;          // the radiation unit code of the station
  const char* cell;  // the day's (or September's) cell as written
  int reports;       // pauses before the closing screen
  std::vector<std::string> shown;
  double et0;        // by hand, or kNoEt0, or kStops
  int32_t IERR = 0;  // the status when it stops
};

// A plausible reading of the other periods in each unit: Rs 10 MJ, n/N 0.5,
// 5 h of sun, Rns 7.7 MJ, Rn 5 MJ; the same in kJ and W/m2.
std::string otherReading(int code) {
  switch (code) {
    case 1: return "5";
    case 2: return "0.5";
    case 4: return "7.7";
    case 5: return "5";
    case 6: return "10000";
    case 7: return "7700";
    case 8: return "5000";
    case 9: return "100";
    case 10: return "80";
    case 11: return "50";
    default: return "10";
  }
}

std::string codeRecord(int code) {
  char text[8];
  std::snprintf(text, sizeof text, "%2d", code);
  return text;
}

class RadiationReadingTable : public StationReadingTable {
 protected:
  int32_t IERR_ = 0;

  // The ET0 file's cell of the day, or nothing when no file was written.
  std::string runDailyCode(const RadiationRow& r, int waits) {
    std::vector<std::string> evc = records(example("elvas_EVC.txt"));
    evc.at(13) = codeRecord(r.code);
    writeFile("elvas_EVC.txt", evc);
    writeFile("elvas_diarios.txt", {"Data\tTmax\tTmin\tHRmax\tHRmin\tRs\tVento\tPrec",
                                    std::string("17/09/2023\t30,2\t14.1\t90\t33\t") + r.cell + "\t12.0\t0.0"});
    removeEarlierOutputs("elvas");
    collectAt(waits);
    EVAPCOLUNAS(rt_, "elvas_EVC.txt", IERR_);
    if (!exists("elvas_ET0.txt")) return {};
    return cellsOf(records("elvas_ET0.txt").at(3 + 16).substr(1)).at(8);
  }

  std::string runPeriodsCode(const RadiationRow& r, bool tenDay, int waits) {
    writeFile("st_EVC.txt", {"==nome", "dados.txt", "==tipo", tenDay ? " 3" : " 2", "==linhas", " 1", "==colunas",
                             " 1 2 3 4 5 9 6 7 8", "==datas", " 1", "==rad 1", "==rad 2", "==rad 3",
                             codeRecord(r.code), "==vento", " 2", "==saida", "per", "==lat", "  38.88", "==alt",
                             "  208.00", "==anem", "  2.00", "==krs", "  0.17"});
    std::vector<std::string> d{"Ano\tPer\tTmax\tTmin\tHRmax\tRs\tVento\tPrec\tHRmin"};
    const int periods = tenDay ? 36 : 12, changed = tenDay ? 26 : 9;
    for (int p = 1; p <= periods; ++p)
      d.push_back(joinTabs({"2023", std::to_string(p), "30.2", "14.1", "90",
                            p == changed ? r.cell : otherReading(r.code), "12", "0", "33"}));
    writeFile("dados.txt", d);
    removeEarlierOutputs("per");
    collectAt(waits);
    EVAPCOLUNAS(rt_, "st_EVC.txt", IERR_);
    if (!exists("per_ET0.txt")) return {};
    return cellsOf(records("per_ET0.txt").at(tenDay ? 4 : 3).substr(1)).at(8);
  }

  std::string runStandardCode(const RadiationRow& r, int waits) {
    writeFile("tmax.txt", standardVariableFile("1", "30.2", "30.2"));
    writeFile("tmin.txt", standardVariableFile("1", "14.1", "14.1"));
    writeFile("hrmax.txt", standardVariableFile("1", "90", "90"));
    writeFile("hrmin.txt", standardVariableFile("1", "33", "33"));
    writeFile("vento.txt", standardVariableFile("1 2", "12", "12"));
    writeFile("sol.txt", standardVariableFile("1 " + std::to_string(r.code), r.cell, otherReading(r.code)));
    writeFile("st_EVS.txt", {"Elvas", "==nomes", "tmax", "tmin", "hrmax", "hrmin", "vento", "sol", "==codigo", "std",
                             "==lat", "38.88", "==alt", "208", "==anem", "2", "==krs", "0.17"});
    removeEarlierOutputs("std");
    collectAt(waits);
    STANDARD_ET0_METHOD method{-1, -1, -1, -1, -1};
    EVAPSTANDARD(rt_, "st_EVS.txt", IERR_, method);
    if (!exists("std_ET0.txt")) return {};
    return cellsOf(records("std_ET0.txt").at(3)).at(8);
  }

  std::string runTypedCode(const RadiationRow& r) {
    for (const char* reply : {"38.88", "208", "2", "17-09-2023", "30.2", "14.1", "90", "33", "2", "12"})
      frame_.type(reply);
    frame_.type(std::to_string(r.code));
    frame_.type(r.cell);
    frame_.click(28, 11);  // <SIM>
    EXPECT_THROW(EVAP1DIA(rt_, IERR_), ScriptExhausted);  // the result, and its question
    std::string et0;
    for (const std::string& l : lines()) {
      seen_.push_back(l);
      const std::size_t at = l.find("ETo=");
      if (at != std::string::npos && l.find("C.ra") != std::string::npos) et0 = l.substr(at + 4);
    }
    return et0;
  }

  std::string run(const RadiationRow& r) {
    IERR_ = -1;
    const int waits = r.reports + (r.et0 == kStops ? 0 : 1);
    switch (r.path) {
      case Path::daily: return runDailyCode(r, waits);
      case Path::monthly: return runPeriodsCode(r, false, waits);
      case Path::tenDay: return runPeriodsCode(r, true, waits);
      case Path::standard: return runStandardCode(r, waits);
      case Path::typed: IERR_ = 0; return runTypedCode(r);
    }
    return {};
  }
};

TEST_F(RadiationReadingTable, EveryKindAndUnitOnEveryPath) {
  const Path stations[] = {Path::daily, Path::monthly, Path::tenDay, Path::standard};
  auto dayOf = [](Path p) { return p == Path::daily || p == Path::typed ? kDay : kMiddle; };
  const double ea = eaPair(90, 33);
  const std::string missingLine = " Radiação lida: -77.0: tomada como em falta.";
  std::vector<RadiationRow> rows;
  for (Path p : stations) {
    const int J = dayOf(p);
    const double estimated = handEt0(J, ea, handRsOfTemperatures(J));
    // A negative cell of every kind (sunshine, Rs, Rns, Rn) in every unit
    // (hours, n/N, MJ, kJ, W/m2): missing, eq. 50.
    for (int code = 1; code <= 11; ++code)
      rows.push_back({"-77", p, code, "-77", 1, {missingLine, kRsMissing}, estimated});
    // The marks the issue met: -999 in Rn of every unit, -77000 kJ of Rn.
    for (int code : {5, 8, 11})
      rows.push_back({"-999", p, code, "-999", 1, {" Radiação lida: -999.0: tomada como em falta."}, estimated});
    rows.push_back({"-77000", p, 8, "-77000", 1, {" Radiação lida: -77000.0: tomada como em falta."}, estimated});
    // A cell that is not a number: missing in a column file; a free-form
    // station file cannot be read past it, and says where.
    if (p == Path::standard) {
      rows.push_back({"\"x\"", p, 3, "x", 1, {"ERRO na leitura do ficheiro", "sol.txt", "ano nº    1     linha nº    1"},
                      kStops, 4});
      rows.push_back({"\"+5\"", p, 3, "+5", 0, {}, handEt0(J, ea, 5.0)});
    } else {
      rows.push_back({"\"x\"", p, 3, "x", 1, {" Radiação lida: \"x\" (não é um número): tomada como em falta.", kRsMissing},
                      estimated});
    }
    // 0 of each kind: a solar radiation is doubtful and used; sunshine and
    // net radiation are silent.
    rows.push_back({"Rs 0", p, 3, "0", 1, {" Radiação lida: 0.0: Rs de 0 com Ra ="}, handEt0(J, ea, 0.0)});
    rows.push_back({"Rs 0 W/m2", p, 9, "0", 1, {" Radiação lida: 0.0: Rs de 0 com Ra ="}, handEt0(J, ea, 0.0)});
    rows.push_back({"Rns 0", p, 4, "0", 1, {" Radiação lida: 0.0: Rns de 0 com Ra ="}, handEt0(J, ea, 0.0)});
    rows.push_back({"sunshine 0 h", p, 1, "0", 0, {}, handEt0(J, ea, 0.25 * handRa(J))});  // eq. 35, n = 0
    rows.push_back({"n/N 0", p, 2, "0", 0, {}, handEt0(J, ea, 0.25 * handRa(J))});
    rows.push_back({"Rn 0", p, 5, "0", 0, {}, handEt0OfRn(ea, 0.0)});
    rows.push_back({"Rs 5", p, 3, "5", 0, {}, handEt0(J, ea, 5.0)});
    // No day has these: refused once.
    rows.push_back({"Rs 6000000", p, 3, "6000000", 1, {"ERRO!!! Radiação superior à radiação extraterrestre (Ra)"},
                    kNoEt0});
    rows.push_back({"n/N 1.5", p, 2, "1.5", 1, {"ERRO!!! Insolação superior à duração máxima do dia (n/N > 1)"},
                    kNoEt0});
  }
  // Sunshine hours above N (12.4 h at Elvas in September) stop the standard
  // station: the file's unit is wrong.
  rows.push_back({"15 h", Path::standard, 1, "15", 1, {"O valor da insolação relativa indicado:", "é > 1"}, kStops, 1});
  // Typed: the same 0s on the one-day screen.
  rows.push_back({"Rs 0", Path::typed, 3, "0", 0, {" Radiação lida: 0.0: Rs de 0 com Ra ="}, handEt0(kDay, ea, 0.0)});
  rows.push_back({"Rns 0", Path::typed, 4, "0", 0, {" Radiação lida: 0.0: Rns de 0 com Ra ="}, handEt0(kDay, ea, 0.0)});
  rows.push_back({"sunshine 0 h", Path::typed, 1, "0", 0, {}, handEt0(kDay, ea, 0.25 * handRa(kDay))});
  rows.push_back({"Rn 0", Path::typed, 5, "0", 0, {}, handEt0OfRn(ea, 0.0)});

  for (const RadiationRow& r : rows) {
    SCOPED_TRACE(std::string(r.what) + ", code " + std::to_string(r.code) + ", " + pathName(r.path));
    seen_.clear();
    std::string cell;
    try {
      cell = run(r);
    } catch (const ScriptExhausted&) {
      ADD_FAILURE() << "more pauses than " << r.reports;
    }
    EXPECT_EQ(frame_.pendingEvents(), 0u) << "fewer pauses than " << r.reports;
    frame_.finishScript();  // a row that fails leaves the next its own script
    EXPECT_EQ(IERR_, r.et0 == kStops ? r.IERR : 0);
    for (const std::string& line : r.shown) {
      bool found = false;
      for (const std::string& l : seen_) found = found || l.find(trimmed(line)) != std::string::npos;
      EXPECT_TRUE(found) << line;
    }
    bool saidUsed = false, saidDoubtful = false;
    for (const std::string& l : seen_) {
      saidUsed = saidUsed || l.find("usada") != std::string::npos;
      saidDoubtful = saidDoubtful || l.find("de 0 com Ra") != std::string::npos;
    }
    // "usada" only where a reading is used: never before a refusal.
    EXPECT_EQ(saidUsed, saidDoubtful);
    if (r.et0 == kStops) {
      EXPECT_TRUE(cell.empty()) << "a file was written";
    } else if (r.et0 == kNoEt0) {
      EXPECT_EQ(cell, "-77.00");
    } else {
      ASSERT_FALSE(cell.empty());
      EXPECT_NEAR(std::stod(cell), r.et0, 0.02);
    }
  }
}

// The standard station with a negative radiation cell (Rs and Rn, as the
// build before the decision left such a month without ET0): September is
// estimated by eq. 50 and every other month is computed as with September
// measured.
TEST_F(RadiationReadingTable, StandardStationEstimatesTheCellAndKeepsTheOthers) {
  for (int code : {3, 5}) {
    SCOPED_TRACE("code " + std::to_string(code));
    auto yearRow = [&](const char* cell, int reports) {
      seen_.clear();
      const RadiationRow r{"", Path::standard, code, cell, reports, {}, 0.0};
      runStandardCode(r, reports + 1);
      EXPECT_EQ(IERR_, 0);
      EXPECT_EQ(frame_.pendingEvents(), 0u);
      frame_.finishScript();
      return cellsOf(records("std_ET0.txt").at(3));
    };
    const std::vector<std::string> measured = yearRow("5", 0);
    const std::vector<std::string> missing = yearRow("-77", 1);
    ASSERT_EQ(measured.size(), 12u);
    ASSERT_EQ(missing.size(), 12u);
    for (std::size_t m = 0; m < 12; ++m)
      if (m != 8) {
        EXPECT_EQ(missing[m], measured[m]) << "month " << m + 1;
      }
    EXPECT_NEAR(std::stod(missing[8]), handEt0(kMiddle, eaPair(90, 33), handRsOfTemperatures(kMiddle)), 0.02);
  }
}

}  // namespace
}  // namespace zorval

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
#include "et0/radiation_decision.h"
#include "et0/standard_et0.h"
#include "et0_test_support.h"

namespace zorval {
namespace {

// --- FAO-56 by hand -----------------------------------------------------------
// The day: Tmax 30.2, Tmin 14.1, RH 90 and 33 %, Rs 19.68 MJ/m2/day, wind
// 12 km/h at 2 m (u2 = 12 / 3.6 = 3.333 m/s), 38.88 N, 208 m, G 0.
constexpr double kTmax = 30.2, kTmin = 14.1, kLat = 38.88, kZ = 208.0, kU2 = 12.0 / 3.6;

double e0(double t) { return 0.6108 * std::exp(17.27 * t / (t + 237.3)); }  // eq. 11

// Ra of day J at a latitude in degrees (eqs. 21 to 25).
double handRaAt(double latitude, int J) {
  const double pi = 3.14159265358979;
  const double phi = latitude * pi / 180.0;
  const double dr = 1.0 + 0.033 * std::cos(2.0 * pi * J / 365.0);            // eq. 23
  const double delta = 0.409 * std::sin(2.0 * pi * J / 365.0 - 1.39);        // eq. 24
  const double ws = std::acos(-std::tan(phi) * std::tan(delta));             // eq. 25
  return 24.0 * 60.0 / pi * 0.0820 * dr *
         (ws * std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::sin(ws));  // eq. 21
}
double handRa(int J) { return handRaAt(kLat, J); }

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
      // note, under the period's head; a doubtful reading with its own decimals.
      {"RHmean \"+5\"", Path::monthly, "+5", "n", "19.68",
       {" coluna: \"Humi.Max\"  ano: 2023   mes: 9", " HRméd lida: \"+5\" (não é um número): tomada como em falta."},
       handEt0(kMiddle, eaDewPointTmin(), 19.68)},
      {"RHmean \"15-25\"", Path::tenDay, "15-25", "n", "19.68",
       {" coluna: \"Humi.Max\"  ano: 2023   mes:26", " HRméd lida: \"15-25\" (não é um número): tomada como em falta."},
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
// judged as written, before its unit, and is missing in every unit (but a
// period's net radiation, below): the day takes eq. 50, 5.56 mm/day. A cell that holds no number is missing too, but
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
    // A month's or ten-day period's net radiation above the least one a
    // period can have (-77 kJ, -77 W/m2, -999 kJ) is a reading: the table
    // of NegativeNetRadiationTable. The standard station's files are of the
    // climate matrix layout, where -77 is the mark of no value in any unit.
    const bool columnPeriods = p == Path::monthly || p == Path::tenDay;
    for (int code = 1; code <= 11; ++code)
      if (!(columnPeriods && (code == 8 || code == 11)))
        rows.push_back({"-77", p, code, "-77", 1, {missingLine, kRsMissing}, estimated});
    for (int code : {5, 8, 11})
      if (p == Path::daily || code != 8)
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
  // The day's own Rs, typed as the file has it: used as typed, nothing named.
  rows.push_back({"Rs 19.68", Path::typed, 3, "19.68", 0, {}, handEt0(kDay, ea, 19.68)});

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

// --- A negative net radiation of a month or ten-day period ----------------------
// Évora's monthly station (examples/evora_mensal_EVC.txt: mean humidity,
// wind in m/s at 2 m, 309 m) moved to 65 N, where the long-wave loss of a
// December exceeds its short-wave gain (FAO-56 eq. 40), with the net
// radiation of December 2019 as the row writes it: November 16.9 / 8.4 C,
// December 14.8 / 5.4 C, RH 79 %, wind 2.8 m/s. Above the least net radiation
// a period can have (Rns 0, Tmax 50 C, ea 0, Rs/Rso 1: -sigma 323.16^4 x 0.34
// = -18.18 MJ/m2/dia) the cell is a reading, reported once and used; below
// it it is missing and December takes eq. 50 (a negative Rs, which no
// period has, is missing in the table above: -60 and -77 on every path).

constexpr double kNorth = 65.0, kEvoraZ = 309.0, kEvoraU2 = 2.8, kEvoraRh = 79.0;
constexpr double kDecTmax = 14.8, kDecTmin = 5.4, kNovTmax = 16.9, kNovTmin = 8.4;

// ET0 of December (eq. 6) from Rn and G; ea from the mean humidity (eq. 19).
double decemberEt0OfRn(double rn, double G) {
  const double P = 101.3 * std::pow((293.0 - 0.0065 * kEvoraZ) / 293.0, 5.26);  // eq. 7
  const double gamma = 0.665e-3 * P;                                           // eq. 8
  const double T = (kDecTmax + kDecTmin) / 2.0;                                // 10.1
  const double es = (e0(kDecTmax) + e0(kDecTmin)) / 2.0;
  const double ea = es * kEvoraRh / 100.0;
  const double delta = 4098.0 * e0(T) / ((T + 237.3) * (T + 237.3));
  return (0.408 * delta * (rn - G) + gamma * 900.0 / (T + 273.0) * kEvoraU2 * (es - ea)) /
         (delta + gamma * (1.0 + 0.34 * kEvoraU2));
}

// ET0 of December with Rs of eq. 50 on day J: Rs = 0.17 sqrt(9.4) Ra, Rso
// (eq. 37), Rns (eq. 38), Rnl (eq. 39), Rn = Rns - Rnl (eq. 40): at 65 N
// Ra is 0.29 MJ/m2/dia on day 349 and Rn -3.53.
double decemberEt0Estimated(int J, double G) {
  const double ra = handRaAt(kNorth, J);
  const double rs = 0.17 * std::sqrt(kDecTmax - kDecTmin) * ra;
  const double rso = (0.75 + 2e-5 * kEvoraZ) * ra;
  const double ea = (e0(kDecTmax) + e0(kDecTmin)) / 2.0 * kEvoraRh / 100.0;
  const double sigmaT4 = 4.903e-9 * (std::pow(kDecTmax + 273.16, 4) + std::pow(kDecTmin + 273.16, 4)) / 2.0;
  const double rnl = sigmaT4 * (0.34 - 0.14 * std::sqrt(ea)) * (1.35 * std::fmin(rs / rso, 1.0) - 0.35);
  return decemberEt0OfRn(0.77 * rs - rnl, G);
}

// The soil heat of December: a month's from the month before it (eq. 44),
// 0.14 (10.1 - 12.65) = -0.357; the standard station's last month of a
// one-year series takes the same; a ten-day period none (G 0).
constexpr double kDecemberG = 0.14 * ((kDecTmax + kDecTmin) / 2.0 - (kNovTmax + kNovTmin) / 2.0);
// The middle day of December (334 + 31 / 2) and of its third ten-day period
// (334 + 10 + 10 + 11 / 2).
constexpr int kDecemberDay = 349, kLastTenDayDay = 359;

struct NetRow {
  const char* what;
  Path path;
  int code;
  const char* cell;
  const char* pauses;  // c: a click, e: the Enter key; the closing screen's click last
  std::vector<std::string> shown;
  bool missing;        // the screens say "tomada como em falta"
  double et0;          // by hand
};

class NegativeNetRadiationTable : public RadiationReadingTable {
 protected:
  void script(const char* pauses) {
    for (const char* p = pauses; *p; ++p) {
      frame_.atWait([this] {
        for (const std::string& l : lines()) seen_.push_back(l);
      });
      if (*p == 'e')
        frame_.type("");
      else
        frame_.click(10, 10);
    }
  }
  // The twelve months of 2019 of one variable: November's, December's and
  // every other month's value.
  static std::vector<std::string> monthly(const std::string& nov, const std::string& dec, const std::string& rest) {
    std::vector<std::string> v(12, rest);
    v[10] = nov;
    v[11] = dec;
    return v;
  }
  // The other months' Rn: 0 in every unit, silent.
  std::string runColumns(const NetRow& r) {
    const bool tenDay = r.path == Path::tenDay;
    writeFile("st_EVC.txt", {"==nome", "dados.txt", "==tipo", tenDay ? " 3" : " 2", "==linhas", " 1", "==colunas",
                             " 1 2 3 4 5 0 6 7 8", "==datas", " 1", "==rad 1", "==rad 2", "==rad 3",
                             codeRecord(r.code), "==vento", " 1", "==saida", "per", "==lat", "  65.00", "==alt",
                             "  309.00", "==anem", "  2.00", "==krs", "  0.17"});
    std::vector<std::string> d{"Ano\tPer\tTmax\tTmin\tHR\tRadiac\tVento\tPrec"};
    const int periods = tenDay ? 36 : 12, last = periods;
    for (int p = 1; p <= periods; ++p) {
      const bool november = tenDay ? (p >= 31 && p <= 33) : p == 11;
      d.push_back(joinTabs({"2019", std::to_string(p), november ? "16,9" : "14,8", november ? "8,4" : "5,4", "79",
                            p == last ? r.cell : "0", "2,8", "0"}));
    }
    writeFile("dados.txt", d);
    removeEarlierOutputs("per");
    script(r.pauses);
    EVAPCOLUNAS(rt_, "st_EVC.txt", IERR_);
    EXPECT_EQ(IERR_, 0);
    if (!exists("per_ET0.txt")) return {};
    // December: column 12 of the year's row; its third period: row 3.
    return cellsOf(records("per_ET0.txt").at(tenDay ? 5 : 3).substr(1)).at(11);
  }
  std::string runStandard(const NetRow& r) {
    auto file = [](const std::string& head, const std::vector<std::string>& months) {
      return std::vector<std::string>{head, "1 1 12", "2019", joinTabs(months)};
    };
    writeFile("tmax.txt", file("1", monthly("16.9", "14.8", "14.8")));
    writeFile("tmin.txt", file("1", monthly("8.4", "5.4", "5.4")));
    writeFile("hr.txt", file("1", monthly("79", "79", "79")));
    writeFile("vento.txt", file("1 1", monthly("2.8", "2.8", "2.8")));
    writeFile("sol.txt", file("1 " + std::to_string(r.code), monthly("0", r.cell, "0")));
    writeFile("st_EVS.txt", {"Evora a 65 N", "==nomes", "tmax", "tmin", "hr", "n", "vento", "sol", "==codigo", "std",
                             "==lat", "65", "==alt", "309", "==anem", "2", "==krs", "0.17"});
    removeEarlierOutputs("std");
    script(r.pauses);
    STANDARD_ET0_METHOD method{-1, -1, -1, -1, -1};
    EVAPSTANDARD(rt_, "st_EVS.txt", IERR_, method);
    EXPECT_EQ(IERR_, 0);
    if (!exists("std_ET0.txt")) return {};
    return cellsOf(records("std_ET0.txt").at(3)).at(11);
  }
};

TEST_F(NegativeNetRadiationTable, AReadingAboveTheLeastAPeriodCanHaveIsUsedBelowItMissing) {

  const std::string estimatedLine = kRsMissing;
  std::vector<NetRow> rows;
  for (Path p : {Path::monthly, Path::tenDay, Path::standard}) {
    const double G = p == Path::tenDay ? 0.0 : kDecemberG;
    const int J = p == Path::tenDay ? kLastTenDayDay : kDecemberDay;
    // The monthly and ten-day columns report a value outside the plausible
    // range once (SUBERR, then the Enter key); the standard station names
    // it in the note of the values named, at the end.
    const char* usedPauses = p == Path::standard ? "cc" : "cec";
    std::vector<std::string> usedHead;
    // SUBERR's heading: the year and the period number (December, or its
    // third ten-day period, 36).
    if (p != Path::standard)
      usedHead.push_back(std::string("ERRO no coluna da: \"radiação\"  ano: 2019   mes:") +
                         (p == Path::tenDay ? "36" : "12") + "   valor lido:");
    auto used = [&](const char* what, int code, const char* cell, const std::string& line, double rn) {
      std::vector<std::string> shown = usedHead;
      shown.push_back(line);
      rows.push_back({what, p, code, cell, usedPauses, shown, false, decemberEt0OfRn(rn, G)});
    };
    // -1.0 MJ: monthly 0.644 by hand (0.408 x 0.721 x (-1.0 + 0.357) + ...);
    // -1000 kJ is -1.0 MJ; -11.6 W/m2 is -11.6 x 0.0864 = -1.002 MJ.
    used("Rn -1.0 MJ", 5, "-1,0", " Radiação lida: -1.0: Rn de -1.00 MJ/m2/dia, possível no inverno; usada.", -1.0);
    used("Rn -1000 kJ", 8, "-1000", " Radiação lida: -1000.0: Rn de -1.00 MJ/m2/dia", -1.0);
    used("Rn -11.6 W/m2", 11, "-11,6", " Radiação lida: -11.6: Rn de -1.00 MJ/m2/dia", -11.6 * 0.0864);
    // -999 kJ is -0.999 MJ, a reading on every period path.
    used("Rn -999 kJ", 8, "-999", " Radiação lida: -999.0: Rn de -1.00 MJ/m2/dia", -0.999);
    // Below the least: -77 and -999 MJ, -999 W/m2 (-86.31 MJ): missing, eq. 50.
    // The line names the reading as written, in its unit, and the floor as
    // it is compared in that unit: -18.18 MJ, -18180 kJ (x 1000), -210.42
    // W/m2 (-18.18 / 0.0864 = -210.4167, to the hundredth).
    const double estimated = decemberEt0Estimated(J, G);
    // (-77 in a standard station's file is its layout's mark of no value.)
    std::vector<std::string> minus77{" Radiação lida: -77.0: tomada como em falta.", estimatedLine};
    if (p != Path::standard)
      minus77.push_back(" Rn de -77.0 MJ/m2/dia: abaixo de -18.18 MJ/m2/dia, a menor que um período pode ter.");
    rows.push_back({"Rn -77 MJ", p, 5, "-77", "cc", minus77, true, estimated});
    rows.push_back({"Rn -999 MJ", p, 5, "-999", "cc",
                    {" Radiação lida: -999.0: tomada como em falta.",
                     " Rn de -999.0 MJ/m2/dia: abaixo de -18.18 MJ/m2/dia, a menor que um período pode ter."},
                    true, estimated});
    rows.push_back({"Rn -999 W/m2", p, 11, "-999", "cc",
                    {" Radiação lida: -999.0: tomada como em falta.",
                     " Rn de -999.0 W/m2: abaixo de -210.42 W/m2, a menor que um período pode ter."},
                    true, estimated});
    // Just below the floor in each unit: -18.19 MJ, -18190 kJ, -211 W/m2
    // (-18.23 MJ); missing, as before the floor was named as compared.
    rows.push_back({"Rn -18.19 MJ", p, 5, "-18.19", "cc",
                    {" Radiação lida: -18.19: tomada como em falta.",
                     " Rn de -18.19 MJ/m2/dia: abaixo de -18.18 MJ/m2/dia, a menor que um período pode ter.",
                     estimatedLine},
                    true, estimated});
    rows.push_back({"Rn -18190 kJ", p, 8, "-18190", "cc",
                    {" Radiação lida: -18190.0: tomada como em falta.",
                     " Rn de -18190.0 kJ/m2/dia: abaixo de -18180 kJ/m2/dia, a menor que um período pode ter."},
                    true, estimated});
    rows.push_back({"Rn -211 W/m2", p, 11, "-211", "cc",
                    {" Radiação lida: -211.0: tomada como em falta.",
                     " Rn de -211.0 W/m2: abaixo de -210.42 W/m2, a menor que um período pode ter."},
                    true, estimated});
    // -77 kJ (-0.077 MJ): a reading in a column file; in the climate matrix
    // layout of the standard station's files, the mark of no value.
    if (p == Path::standard)
      rows.push_back({"Rn -77 kJ", p, 8, "-77", "cc", {" Radiação lida: -77.0: tomada como em falta.", estimatedLine},
                      true, estimated});
    else
      used("Rn -77 kJ", 8, "-77", " Radiação lida: -77.0: Rn de -0.08 MJ/m2/dia", -0.077);
  }
  // The issue's own figures: December 2019 with Rn -1.0 used, and by eq. 50.
  EXPECT_NEAR(decemberEt0OfRn(-1.0, kDecemberG), 0.644, 0.001);
  EXPECT_NEAR(decemberEt0Estimated(kDecemberDay, kDecemberG), 0.237, 0.002);

  for (const NetRow& r : rows) {
    SCOPED_TRACE(std::string(r.what) + ", " + pathName(r.path));
    seen_.clear();
    IERR_ = -1;
    std::string cell;
    try {
      cell = r.path == Path::standard ? runStandard(r) : runColumns(r);
    } catch (const ScriptExhausted&) {
      ADD_FAILURE() << "more pauses than " << r.pauses;
    }
    EXPECT_EQ(frame_.pendingEvents(), 0u) << "fewer pauses than " << r.pauses;
    frame_.finishScript();
    for (const std::string& line : r.shown) {
      bool found = false;
      for (const std::string& l : seen_) found = found || l.find(trimmed(line)) != std::string::npos;
      EXPECT_TRUE(found) << line;
    }
    // One line per cell: a cell taken as missing is never an "ERRO" first;
    // one used is never "tomada como em falta".
    bool erro = false, missing = false, usedSaid = false;
    for (const std::string& l : seen_) {
      erro = erro || l.find("ERRO") != std::string::npos;
      missing = missing || l.find("tomada como em falta") != std::string::npos;
      usedSaid = usedSaid || l.find("usada") != std::string::npos;
    }
    EXPECT_EQ(missing, r.missing);
    EXPECT_EQ(usedSaid, !r.missing);
    if (r.missing) {
      EXPECT_FALSE(erro);
    }
    ASSERT_FALSE(cell.empty());
    EXPECT_NEAR(std::stod(cell), r.et0, 0.02);
  }
}

// The least net radiation a period can have, from the constants it stands
// for: sigma (4.903e-9) x 323.16^4 x 0.34 = 18.18 MJ/m2/dia lost.
TEST(LeastNetRadiation, IsTheLongWaveLossOfTheHottestDriestClearSky) {
  EXPECT_NEAR(leastNetRadiation(), -18.18, 0.01);
  RadiationReadings r;
  r.column = true;
  r.negativeNet = NegativeNet::reading;
  r.sky = {true, 30.0f, 10.0f, 20.0f, 12.0f, 0.17f};
  // The floor as compared, in the unit the cell is written in: the least
  // to the hundredth of a MJ, -18.18; x 1000 in kJ; / 0.0864 in W/m2
  // (86400 s of 1 W/m2 are 0.0864 MJ/m2): -210.4167, to the hundredth.
  EXPECT_EQ(netRadiationFloor(5), -18.18f);
  EXPECT_EQ(netRadiationFloor(8), -18180.0f);
  EXPECT_EQ(netRadiationFloor(11), -210.42f);
  EXPECT_EQ(netRadiationFloorText(5), "-18.18 MJ/m2/dia");
  EXPECT_EQ(netRadiationFloorText(8), "-18180 kJ/m2/dia");
  EXPECT_EQ(netRadiationFloorText(11), "-210.42 W/m2");
  // Around the floor in each unit: a reading equal to it is used, one a
  // hundredth (a unit in kJ) below it is missing, and so is one between the
  // floor and the least unrounded (-18.1805 MJ, -18180.5 kJ: above -18.1807).
  const struct {
    int code;
    float read;
    bool reading;
  } cases[] = {{5, -18.1f, true},      {5, -18.3f, false},     {5, -18.18f, true},     {5, -18.19f, false},
               {8, -18100.0f, true},   {8, -18300.0f, false},  {8, -18180.0f, true},   {8, -18181.0f, false},
               {11, -210.0f, true},    {11, -211.0f, false},   {11, -210.42f, true},   {11, -210.43f, false},
               {5, -18.1805f, false},  {8, -18180.5f, false},
               {5, 0.0f, true},        {3, -0.1f, false},      {4, -0.1f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.read));
    r.IUNRAD = c.code;
    r.read = c.read;
    const RadiationDecision d = decideRadiation(r);
    EXPECT_EQ(d.equation == RadiationEquation::asRead, c.reading);
    EXPECT_EQ(d.missing, !c.reading);
    // The daily rule: every negative cell is missing.
    RadiationReadings day = r;
    day.negativeNet = NegativeNet::missing;
    EXPECT_EQ(decideRadiation(day).missing, c.read < 0.0f);
  }
}

}  // namespace
}  // namespace zorval

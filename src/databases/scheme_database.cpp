#include "databases/scheme_database.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/file_names.h"
#include "common/screen.h"
#include "common/tab_reader.h"
#include "common/text_field.h"
#include "irrigation/records_irrigation.h"
#include "irrigation/scheme_file.h"

namespace zorval {

namespace {

// Lines 2 to 6 skip the spreadsheet's margin; the irrigation table keeps
// its empty leading cells, so that every group stays in its columns.
const CELL_LINE_FORMAT kHeaderCells{'\t', kDatabaseCellLength, 0};
const CELL_LINE_FORMAT kTableCells{'\t', kDatabaseCellLength, 1};

// A coefficient of 0.99991 or less is written beside the type raised by 10;
// above it the scheme is taken as uncorrected.
constexpr float kLocalCoefficientBound = 0.99991f;

// A corrected depth must fit its (F7.1) record.
constexpr double kLargestDepth = 99999.9;

// A time text is hours, a colon and minutes, in at most five characters.
constexpr std::size_t kTimeTextLength = 5;

// Days of each month; 29 February stands, as a run of a leap year has it.
constexpr std::array<int32_t, 12> kMonthDays{{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

const char* faultText(SchemeFault fault) {
  switch (fault) {
    case SchemeFault::RepeatedName: return "tem dois ou mais esquemas com o nome:";
    case SchemeFault::Io: return "Tem um erro na indicação da reserva inicial de água no solo (Io) no esquema";
    case SchemeFault::Ioo: return "Tem um erro na indicação da reserva inicial de água no solo (Ioo) no esquema";
    case SchemeFault::Efficiency: return "Na indicação da eficiência de rega no esquema:";
    case SchemeFault::NodFim:
      return "Tem um erro na indicação d0 nº de dias sem rega antes da colheita (NodFim), no equema";
    case SchemeFault::Type:
      return "Na indicação dos códigos que identifica o tipo de esquema só são válidos códigos 1, 3, 5 e 6.";
    case SchemeFault::Irrigations:
      return "Tem um erro na indicação das datas ou dotações de rega no esquema de rega";
    default: return "";
  }
}

struct DATED_IRRIGATION {
  int32_t day = 0;
  int32_t month = 0;
  double depth = 0.0;  // mm, before the efficiency and the local coefficient
};

// One scheme of the database, as read and checked.
struct SCHEME_RECORD {
  std::string name;
  float VDOT = 0.0f;
  float RI0 = 0.0f;
  float RI00 = 0.0f;
  float RKLOC = 1.0f;
  float EFIC = 1.0f;
  int32_t NODFIM = 0;
  int32_t ICODIGO = 0;
  std::vector<DATED_IRRIGATION> irrigations;
  // A scheme refused stays out of the writing; its file is left as it was.
  bool refused = false;
};

void refuse(Runtime& rt, const std::string& NOMBASE, SCHEME_RECORD& scheme, SchemeFault fault) {
  scheme.refused = true;
  showSchemeFault(rt, NOMBASE, scheme.name, fault);
}

// Field 3g-2, 3g-1 or 3g of scheme g.
std::size_t nameColumn(std::size_t g) { return 3 * g - 2; }
std::size_t middleColumn(std::size_t g) { return 3 * g - 1; }
std::size_t lastColumn(std::size_t g) { return 3 * g; }

// The local coefficient and the efficiency: a value above 1 (the efficiency
// from 1) is a percentage; none, or not above 0, means no correction.
float localCoefficient(float value) {
  if (value > 1.0f) return value / 100.0f;
  return value > 0.0f ? value : 1.0f;
}
float efficiency(float value) {
  if (value >= 1.0f) return value / 100.0f;
  return value > 0.0f ? value : 1.0f;
}

// The schemes named on line 2, up to the first group whose name cell is a
// number of 0 or more, or empty.
std::vector<SCHEME_RECORD> schemeList(const DATABASE_CELLS& line2) {
  std::vector<SCHEME_RECORD> schemes;
  for (std::size_t g = 1;; ++g) {
    if (!(line2.value(nameColumn(g)) < 0.0f)) break;
    // A blank cell would name a file "_ESQ.txt".
    const std::string name(trimRight(line2.text(nameColumn(g))));
    if (name.empty()) break;
    SCHEME_RECORD scheme;
    scheme.name = name;
    scheme.VDOT = line2.value(lastColumn(g));
    schemes.push_back(scheme);
  }
  return schemes;
}

// The checks of lines 3 to 6, in the order of the lines; the first that
// fails is the scheme's fault.
SchemeFault checkHeader(const std::array<DATABASE_CELLS, 4>& lines, std::size_t g, SCHEME_RECORD& scheme) {
  const DATABASE_CELLS& line3 = lines[0];
  const DATABASE_CELLS& line4 = lines[1];
  const DATABASE_CELLS& line5 = lines[2];
  const DATABASE_CELLS& line6 = lines[3];
  scheme.RI0 = line3.value(middleColumn(g));
  if (scheme.RI0 < 1.0f || scheme.RI0 > 100.0f) return SchemeFault::Io;
  scheme.RI00 = line4.value(middleColumn(g));
  if (scheme.RI00 < 1.0f || scheme.RI00 > 100.0f) return SchemeFault::Ioo;
  if (line4.value(lastColumn(g)) > 100.0f) return SchemeFault::Efficiency;
  scheme.RKLOC = localCoefficient(line4.value(lastColumn(g)));
  const float nodFim = line5.value(middleColumn(g));
  // A run refuses a file whose days before harvest pass a year.
  if (nodFim < 0.0f || nodFim >= kLongestNodFim + 1.0f) return SchemeFault::NodFim;
  scheme.NODFIM = static_cast<int32_t>(nodFim);
  if (line5.value(lastColumn(g)) > 100.0f) return SchemeFault::Efficiency;
  scheme.EFIC = efficiency(line5.value(lastColumn(g)));
  const float type = line6.value(middleColumn(g));
  if (type != 1.0f && type != 3.0f && type != 5.0f && type != 6.0f) return SchemeFault::Type;
  scheme.ICODIGO = static_cast<int32_t>(type);
  return SchemeFault::None;
}

// The number of a time text "h:mm": the colon read as a decimal point, so
// that 2:30 is 2.30. False when the text holds no colon or is not made of
// digits around it.
bool timeTextNumber(std::string_view cell, double& D) {
  std::string text(trimBlanks(cell));
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos || text.size() > kTimeTextLength) return false;
  text[colon] = '.';
  const bool digitsOnly = std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
  const bool someDigit = std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digitsOnly || !someDigit) return false;
  D = DETETA_NUM(text);
  return true;
}

// The whole part of a day or month cell; values far out stay far out.
int32_t wholePart(float value) { return static_cast<int32_t>(std::trunc(std::clamp(value, -1000.0f, 1000.0f))); }

// One group of one table line for a sound scheme: its irrigation, if any,
// added to the scheme; false when the date or the depth is faulty.
bool takeIrrigation(const DATABASE_CELLS& line, std::size_t g, SCHEME_RECORD& scheme) {
  const int32_t day = wholePart(line.value(nameColumn(g)));
  const int32_t month = wholePart(line.value(middleColumn(g)));
  if (day < 1 || month < 1) return true;
  if (month > 12 || day > kMonthDays.at(static_cast<std::size_t>(month - 1))) return false;

  const float cell = line.value(lastColumn(g));
  double D = cell;
  bool timeText = false;
  if (!(cell > -0.5f)) {
    if (!timeTextNumber(line.text(lastColumn(g)), D)) return false;
    timeText = true;
  }
  double depth = 0.0;
  if (scheme.VDOT > 0.0f) {
    // Hours and minutes: 2.30 is 2 h 30 min, and 2.5 is 2 h 50 min.
    const double hours = std::trunc(D);
    const double minutes = (D - hours) * 100.0;
    depth = hours * scheme.VDOT + minutes * scheme.VDOT / 60.0;
  } else {
    // Without a rate a time cannot become a depth.
    if (timeText) return true;
    depth = cell;
  }
  if (depth < 0.0) return true;
  if (depth * scheme.EFIC / scheme.RKLOC > kLargestDepth) return false;
  // Only a scheme of dated irrigations keeps them; the others are checked alike.
  if (scheme.ICODIGO != kSchemeFixedDates) return true;
  if (static_cast<int32_t>(scheme.irrigations.size()) >= kMaxGivenIrrigations) return false;
  scheme.irrigations.push_back({day, month, depth});
  return true;
}

// Whether any scheme's day cell on the line holds a day.
bool holdsADay(const DATABASE_CELLS& line, std::size_t schemes) {
  for (std::size_t g = 1; g <= schemes; ++g)
    if (line.value(nameColumn(g)) >= 1.0f) return true;
  return false;
}

IoStatus writeScheme(Runtime& rt, int32_t unit, const SCHEME_RECORD& scheme) {
  Units& u = rt.units;
  const float PERSEM = scheme.RI0 / 100.0f;
  const float HUMINI = scheme.RI00 / 100.0f;
  IoStatus s = IoStatus::Ok;
  auto keep = [&s](IoStatus written) {
    if (s == IoStatus::Ok) s = written;
  };
  if (scheme.RKLOC <= kLocalCoefficientBound) {
    keep(u.write(unit, "(I2)", scheme.ICODIGO + kRaisedTypeOffset));
    keep(u.write(unit, "(F7.2, A1, F7.2, A1, I3, A1, F4.2)", PERSEM, '\t', HUMINI, '\t', scheme.NODFIM, '\t',
                 scheme.RKLOC));
  } else {
    keep(u.write(unit, "(I2)", scheme.ICODIGO));
    keep(u.write(unit, "(F7.2, A1, F7.2, A1, I3, A1)", PERSEM, '\t', HUMINI, '\t', scheme.NODFIM, '\t'));
  }
  if (scheme.ICODIGO != kSchemeFixedDates) return s;
  // A scheme of dated irrigations always states its count, 0 included: a
  // run reads the count whatever it is.
  keep(u.write(unit, "(I3)", static_cast<int32_t>(scheme.irrigations.size())));
  for (const DATED_IRRIGATION& irrigation : scheme.irrigations) {
    keep(u.write(unit, "(I2, '/', I2)", irrigation.day, irrigation.month));
    keep(u.write(unit, "(F7.1)", irrigation.depth * scheme.EFIC / scheme.RKLOC));
  }
  return s;
}

// Reads lines 2 to 6; false when one of them is missing or empty.
bool readHeader(Runtime& rt, DATABASE_CELLS& line2, std::array<DATABASE_CELLS, 4>& lines) {
  if (readDatabaseCells(rt, kHeaderCells, line2) != kLineRead) return false;
  for (DATABASE_CELLS& line : lines)
    if (readDatabaseCells(rt, kHeaderCells, line) != kLineRead) return false;
  return true;
}

void convertSchemes(Runtime& rt, const std::string& NOMBASE) {
  DATABASE_CELLS line2;
  std::array<DATABASE_CELLS, 4> header;
  if (!readHeader(rt, line2, header)) return;
  std::vector<SCHEME_RECORD> schemes = schemeList(line2);

  // Which of two schemes of one name was meant is not known: both are left,
  // and the name is shown once.
  for (std::size_t g = 0; g < schemes.size(); ++g) {
    const std::string& name = schemes[g].name;
    const auto same = [&](const SCHEME_RECORD& s) { return s.name == name; };
    if (std::count_if(schemes.begin(), schemes.end(), same) < 2) continue;
    const bool shown = std::any_of(schemes.begin(), schemes.begin() + static_cast<std::ptrdiff_t>(g), same);
    schemes[g].refused = true;
    if (!shown) showSchemeFault(rt, NOMBASE, name, SchemeFault::RepeatedName);
  }
  for (std::size_t g = 1; g <= schemes.size(); ++g) {
    SCHEME_RECORD& scheme = schemes[g - 1];
    if (scheme.refused) continue;
    if (codeLeavesFolder(scheme.name)) {
      scheme.refused = true;
      showCodeLeavesFolder(rt, NOMBASE, scheme.name);
      continue;
    }
    const SchemeFault fault = checkHeader(header, g, scheme);
    if (fault != SchemeFault::None) refuse(rt, NOMBASE, scheme, fault);
  }

  // The irrigation table, after its heading line. Each pass reads a line or
  // ends the table.
  DATABASE_CELLS line;
  if (readDatabaseCells(rt, kTableCells, line) != kLineReadError) {
    while (readDatabaseCells(rt, kTableCells, line) == kLineRead && holdsADay(line, schemes.size())) {
      for (std::size_t g = 1; g <= schemes.size(); ++g) {
        SCHEME_RECORD& scheme = schemes[g - 1];
        if (!scheme.refused && !takeIrrigation(line, g, scheme)) refuse(rt, NOMBASE, scheme, SchemeFault::Irrigations);
      }
    }
  }

  for (const SCHEME_RECORD& scheme : schemes) {
    if (scheme.refused) continue;
    const std::string NOMFIC = LIMPAM(std::string_view(scheme.name).substr(0, kCodeLength), "ESQ");
    if (!writeDataFileWhole(rt, kSchemeWriteUnit, NOMFIC,
                            [&](int32_t unit) { return writeScheme(rt, unit, scheme); })) {
      showFileNotCreated(rt, NOMFIC);
      return;
    }
  }
}

}  // namespace

void showSchemeFault(Runtime& rt, const std::string& NOMBASE, const std::string& name, SchemeFault fault) {
  SALTA(rt);
  rt.units.write(kScreenUnit,
                 "(1X, /, /, /, /, 1X, 'ERRO !!!! No ficheiro de base de dados dos esquemas de rega:', /, 1X, A98, "
                 "/, /, 1X, A, /, 1X, A98)",
                 fitField(NOMBASE, kCodeLength), faultText(fault), fitField(name, kCodeLength));
  ENTER(rt);
}


void LEBASESQUEMAS_ZORVAL(Runtime& rt, const std::string& NOMBASE, MADE_FILES&, int32_t&) {
  if (!openDatabase(rt, NOMBASE)) return;
  convertSchemes(rt, NOMBASE);
  rt.units.close(kDatabaseUnit);
}

}  // namespace zorval

#include "databases/scheme_database.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "common/calendar.h"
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
};

// The first fault of a database and the scheme it is in (from 1).
struct SCHEME_FAULT {
  SchemeFault fault = SchemeFault::None;
  std::size_t scheme = 0;
  explicit operator bool() const { return fault != SchemeFault::None; }
};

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

// The checks of header line 3, 4, 5 or 6, scheme by scheme; the first that
// fails is the database's fault. Lines 4 and 5 check their middle cells for
// every scheme before their last.
SCHEME_FAULT checkHeaderLine(int32_t lineNo, const DATABASE_CELLS& line, std::vector<SCHEME_RECORD>& schemes) {
  const std::size_t n = schemes.size();
  auto each = [&](const std::function<SchemeFault(std::size_t, SCHEME_RECORD&)>& check) {
    for (std::size_t g = 1; g <= n; ++g)
      if (const SchemeFault f = check(g, schemes[g - 1]); f != SchemeFault::None) return SCHEME_FAULT{f, g};
    return SCHEME_FAULT{};
  };
  switch (lineNo) {
    case 3:
      return each([&](std::size_t g, SCHEME_RECORD& s) {
        s.RI0 = line.value(middleColumn(g));
        return s.RI0 < 1.0f || s.RI0 > 100.0f ? SchemeFault::Io : SchemeFault::None;
      });
    case 4:
      if (SCHEME_FAULT f = each([&](std::size_t g, SCHEME_RECORD& s) {
            s.RI00 = line.value(middleColumn(g));
            return s.RI00 < 1.0f || s.RI00 > 100.0f ? SchemeFault::Ioo : SchemeFault::None;
          }))
        return f;
      return each([&](std::size_t g, SCHEME_RECORD& s) {
        if (line.value(lastColumn(g)) > 100.0f) return SchemeFault::Efficiency;
        s.RKLOC = localCoefficient(line.value(lastColumn(g)));
        return SchemeFault::None;
      });
    case 5:
      if (SCHEME_FAULT f = each([&](std::size_t g, SCHEME_RECORD& s) {
            const float nodFim = line.value(middleColumn(g));
            // A run refuses a file whose days before harvest pass a year.
            if (nodFim < 0.0f || nodFim >= kLongestNodFim + 1.0f) return SchemeFault::NodFim;
            s.NODFIM = static_cast<int32_t>(nodFim);
            return SchemeFault::None;
          }))
        return f;
      return each([&](std::size_t g, SCHEME_RECORD& s) {
        if (line.value(lastColumn(g)) > 100.0f) return SchemeFault::Efficiency;
        s.EFIC = efficiency(line.value(lastColumn(g)));
        return SchemeFault::None;
      });
    default:
      return each([&](std::size_t g, SCHEME_RECORD& s) {
        const float type = line.value(middleColumn(g));
        if (type != 1.0f && type != 3.0f && type != 5.0f && type != 6.0f) return SchemeFault::Type;
        s.ICODIGO = static_cast<int32_t>(type);
        return SchemeFault::None;
      });
  }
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

// A cell that holds nothing for the table: empty, or 0.
bool holdsNothing(const DATABASE_CELLS& line, std::size_t column) {
  return trimBlanks(line.text(column)).empty() || line.value(column) == 0.0f;
}

bool groupHoldsNothing(const DATABASE_CELLS& line, std::size_t g) {
  return holdsNothing(line, nameColumn(g)) && holdsNothing(line, middleColumn(g)) && holdsNothing(line, lastColumn(g));
}

// One group of one table line: its irrigation, if any, added to the scheme;
// false when the group's cells are faulty. A group without a date gives no
// irrigation only when its cells are all empty: a depth without its date, a
// date without its month or a cell that is not a number would otherwise be
// an irrigation lost without a word.
bool takeIrrigation(const DATABASE_CELLS& line, std::size_t g, SCHEME_RECORD& scheme) {
  const int32_t day = wholePart(line.value(nameColumn(g)));
  const int32_t month = wholePart(line.value(middleColumn(g)));
  if (day < 1 || month < 1) return groupHoldsNothing(line, g);
  // 29 February stands, as a run of a leap year has it.
  if (month > 12 || day > longestMonth(month)) return false;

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
    if (timeText) return false;
    depth = cell;
  }
  if (depth < 0.0) return false;
  if (depth * scheme.EFIC / scheme.RKLOC > kLargestDepth) return false;
  // Only a scheme of dated irrigations keeps them; the others are checked alike.
  if (scheme.ICODIGO != kSchemeFixedDates) return true;
  if (static_cast<int32_t>(scheme.irrigations.size()) >= kMaxGivenIrrigations) return false;
  scheme.irrigations.push_back({day, month, depth});
  return true;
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
  // Only a scheme of dated irrigations that has some holds a calendar.
  if (scheme.irrigations.empty()) return s;
  keep(u.write(unit, "(I3)", static_cast<int32_t>(scheme.irrigations.size())));
  for (const DATED_IRRIGATION& irrigation : scheme.irrigations) {
    keep(u.write(unit, "(I2, '/', I2)", irrigation.day, irrigation.month));
    keep(u.write(unit, "(F7.1)", irrigation.depth * scheme.EFIC / scheme.RKLOC));
  }
  return s;
}

// The schemes named on line 2, checked for names that cannot name their own
// file; true when one cannot, after its message.
bool refusedName(Runtime& rt, const std::string& NOMBASE, const std::vector<SCHEME_RECORD>& schemes) {
  for (std::size_t g = 1; g <= schemes.size(); ++g) {
    const std::string& name = schemes[g - 1].name;
    if (codeLeavesFolder(name)) {
      showCodeLeavesFolder(rt, NOMBASE, name);
      return true;
    }
    // Names that differ in letter case only name one file.
    for (std::size_t e = 1; e < g; ++e)
      if (equalsFolded(schemes[e - 1].name, name)) {
        showSchemeFault(rt, NOMBASE, name, SchemeFault::RepeatedName);
        return true;
      }
  }
  return false;
}

// The irrigation table: every line up to the end of the data (an empty
// line or the end of the file). A line without a day is no end of the table:
// a row left empty holds nothing for any scheme, and one that holds something
// without its date is a faulty row, not irrigations left behind.
SCHEME_FAULT readIrrigationTable(Runtime& rt, std::vector<SCHEME_RECORD>& schemes) {
  DATABASE_CELLS line;
  int32_t status = kLineRead;
  // Each pass reads a line or ends the table.
  while ((status = readDatabaseCells(rt, kTableCells, line)) == kLineRead) {
    for (std::size_t g = 1; g <= schemes.size(); ++g)
      if (!takeIrrigation(line, g, schemes[g - 1])) return {SchemeFault::Irrigations, g};
  }
  // A table cut by a line that cannot be read (the reader has said so) is
  // not a table whose irrigations can be trusted.
  if (status == kLineReadError) return {SchemeFault::Irrigations, 0};
  return {};
}

// The whole database read and checked before any file is written: the first
// fault is shown and no scheme file of the database changes.
void convertSchemes(Runtime& rt, const std::string& NOMBASE) {
  DATABASE_CELLS line2;
  if (readDatabaseCells(rt, kHeaderCells, line2) != kLineRead) return;
  std::vector<SCHEME_RECORD> schemes = schemeList(line2);
  if (refusedName(rt, NOMBASE, schemes)) return;

  for (int32_t lineNo = 3; lineNo <= 6; ++lineNo) {
    DATABASE_CELLS line;
    if (readDatabaseCells(rt, kHeaderCells, line) != kLineRead) return;
    if (const SCHEME_FAULT f = checkHeaderLine(lineNo, line, schemes)) {
      showSchemeFault(rt, NOMBASE, schemes[f.scheme - 1].name, f.fault);
      return;
    }
  }

  // The heading of the irrigation table, whatever it holds; a database may
  // end before it.
  std::string heading;
  if (rt.units.readRecord(kDatabaseUnit, heading) == IoStatus::Ok) {
    if (const SCHEME_FAULT f = readIrrigationTable(rt, schemes)) {
      if (f.scheme != 0) showSchemeFault(rt, NOMBASE, schemes[f.scheme - 1].name, f.fault);
      return;
    }
  }

  for (const SCHEME_RECORD& scheme : schemes) {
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

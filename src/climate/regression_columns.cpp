// One or two climate matrix files of the same time step laid out as dated
// columns for regression work: the whole series, the months April to
// September and the months October to March, in three files of fixed names.
// Two files are paired by date, so that each record holds the values of one
// date; the three files are put in place together, or none is.

#include <map>
#include <string>
#include <vector>

#include "climate/climate_conversions.h"
#include "climate/conversion_prompts.h"
#include "climate/matrix_blocks.h"
#include "climate/records_climate.h"
#include "common/click_menus.h"
#include "common/file_chooser.h"
#include "common/file_names.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "common/units.h"

namespace zorval {

namespace {

constexpr int kRegressionInputUnit = 21;
constexpr int kWholeSeriesUnit = 21;
constexpr int kSpringSummerUnit = 22;
constexpr int kAutumnWinterUnit = 23;

constexpr const char* kWholeSeriesFile = "output_v.txt";
constexpr const char* kSpringSummerFile = "output_prim_ver.txt";
constexpr const char* kAutumnWinterFile = "output_out_inv.txt";

constexpr int32_t kKindEt0 = 1;
constexpr int32_t kKindPrecip = 2;
constexpr int32_t kKindOther = 3;

// Spring-summer is April to September; the other months are autumn-winter.
bool springSummer(int32_t month) { return month >= 4 && month <= 9; }

// A value needs a wider field than F6.2 from 1000 on (or below -99.99).
constexpr int32_t kValueWidth = 6;
constexpr int32_t kWidestValue = 48;  // a float's largest value, with its sign and decimals

struct DATED_VALUE {
  int32_t day = 0;  // the day, the ten-day period, or 1 for a month
  int32_t month = 0;
  int32_t year = 0;
  float value = 0.0f;
  int64_t key() const { return (static_cast<int64_t>(year) * 100 + month) * 100 + day; }
};

struct REGRESSION_RECORD {
  DATED_VALUE date;
  std::vector<float> values;  // one per input file
};

// The values of a file in its own order (block by block, month by month,
// row by row), without the -77 slots. A block's dates carry the block's year.
std::vector<DATED_VALUE> datedValues(const MATRIX_BLOCKS& in) {
  std::vector<DATED_VALUE> out;
  for (int32_t J = 1; J <= in.NANOS; ++J)
    for (int32_t m = 1; m <= in.nMonths; ++m)
      for (int32_t row = 1; row <= in.ITEMPO; ++row) {
        const float v = in.value(J, row, m);
        if (v == kNoValue) continue;
        out.push_back({row, in.month(m), in.IANO_I + J - 1, v});
      }
  return out;
}

// One record for each value of the first file; with two files, for each date
// of the first file that the second also holds, with its value beside.
std::vector<REGRESSION_RECORD> pairedRecords(const std::vector<std::vector<DATED_VALUE>>& files) {
  std::vector<REGRESSION_RECORD> out;
  if (files.size() == 1) {
    for (const DATED_VALUE& d : files[0]) out.push_back({d, {d.value}});
    return out;
  }
  std::map<int64_t, float> second;
  for (const DATED_VALUE& d : files[1]) second.emplace(d.key(), d.value);
  for (const DATED_VALUE& d : files[0]) {
    const auto found = second.find(d.key());
    if (found != second.end()) out.push_back({d, {d.value, found->second}});
  }
  return out;
}

// A value in F6.2, or in the narrowest wider field that holds it.
std::string fittedValue(Runtime& rt, float value) {
  std::string field;
  for (int32_t w = kValueWidth; w <= kWidestValue; ++w) {
    rt.units.formatTo(field, "(F" + std::to_string(w) + ".2)", value);
    if (field.find('*') == std::string::npos) break;
  }
  return field;
}

std::string recordText(Runtime& rt, const REGRESSION_RECORD& r) {
  std::string text;
  rt.units.formatTo(text, "(I2, \"-\", I2, \"-\", I4)", r.date.day, r.date.month, r.date.year);
  for (float v : r.values) {
    text += '\t';
    text += fittedValue(rt, v);
  }
  return text;
}

struct REGRESSION_CHOICE {
  int32_t NPER = 1;
  int32_t ITIPO = kKindEt0;
  std::vector<std::string> NOMEF;
};

// The questions of the option, from the start screen to the file names.
// False starts them again.
bool askChoice(Runtime& rt, REGRESSION_CHOICE& c) {
  MENUT(rt, 2, 1, "CRIAÇÃO DOS FICHEIRO EM COLUNA A PARTIR DE DADOS MENSAIS EM FORMATO ZORVAL", 73, 1);
  c.NPER = askInRange(rt, "(/, /, 5X, \"Indique o número de ficheirtos (1 ou 2) ===> \", $)", 1, 2);
  c.ITIPO = askInRange(rt,
                       "(/, /, 5X, \"Escolha o tipo de ficheiros :\", /, /, 5X, \"ficheiros da evapotranspiração ==> 1\", "
                       "/, /, 5X, \"ficheiros da precipitação =======> 2\", /, /, 5X, \"outro tpo de ficheiros "
                       "==========> 3\", /, /, 5X, \"Indique a sua opção =============> \", $)",
                       kKindEt0, kKindOther);
  int32_t answer = 0;
  MOUSECLI(rt, fitField("Clik <SIM> se os dados estão correctos <NÃO> para alterar", 80), {24, 6}, {6, 10}, {40, 44},
           {1, 1}, answer);
  if (answer != 1) return false;

  const std::string type = c.ITIPO == kKindEt0 ? "ET0" : c.ITIPO == kKindPrecip ? "PRE" : "*  ";
  c.NOMEF.assign(static_cast<std::size_t>(c.NPER), std::string());
  for (int32_t k = 1; k <= c.NPER; ++k) {
    std::string& name = c.NOMEF[static_cast<std::size_t>(k - 1)];
    if (c.ITIPO == kKindOther) {
      // A blank name names no file: asked again.
      for (;;) {
        rt.units.write(kScreenUnit, "(/, /, 5X, \"Nome do \", I1, \"º ficheiro => \", $)", k);
        std::string reply;
        if (rt.units.readRecord(kScreenUnit, reply) != IoStatus::Ok) continue;
        name = fitField(trimBlanks(reply), kCodeLength);
        if (!trimBlanks(name).empty()) break;
      }
    } else {
      std::string label;
      rt.units.formatTo(label, "(\"Nome do \", I1, \"º ficheiro => \")", k);
      SALTA(rt);
      std::string code = fitField("", kCodeLength);
      int32_t listFlag = -1, IERR = 0;
      PERGCODIGO(rt, code, label, type, listFlag, 1, IERR);
      const std::string_view picked = trimBlanks(code);
      if (IERR == 1 || picked.empty() || picked == "0" || picked == "?") return false;
      name = LIMPAM(code, type);
    }
    std::string stem;
    int32_t flag = 0;
    TESTA_ACRESCENTA_TXT(name, stem, flag);
  }
  return true;
}

void writeColumnFile(Runtime& rt, int unit, const std::vector<const REGRESSION_RECORD*>& records) {
  rt.units.writeFree(unit, static_cast<int32_t>(records.size()));
  for (const REGRESSION_RECORD* r : records) rt.units.writeRecord(unit, recordText(rt, *r));
}

// The three files, put in place together; false after the message of a file
// the disk would not take (each file then keeps what it held).
bool writeColumnFiles(Runtime& rt, const std::vector<REGRESSION_RECORD>& records) {
  std::vector<const REGRESSION_RECORD*> all, springSummerRecords, autumnWinterRecords;
  for (const REGRESSION_RECORD& r : records) {
    all.push_back(&r);
    (springSummer(r.date.month) ? springSummerRecords : autumnWinterRecords).push_back(&r);
  }
  const struct {
    int unit;
    const char* name;
    const std::vector<const REGRESSION_RECORD*>& records;
  } outputs[] = {{kWholeSeriesUnit, kWholeSeriesFile, all},
                 {kSpringSummerUnit, kSpringSummerFile, springSummerRecords},
                 {kAutumnWinterUnit, kAutumnWinterFile, autumnWinterRecords}};
  const int units[] = {kWholeSeriesUnit, kSpringSummerUnit, kAutumnWinterUnit};
  bool opened = true;
  std::string failed;
  for (const auto& o : outputs) {
    if (rt.units.open(o.unit, o.name, FileStatus::Staged) != IoStatus::Ok) {
      opened = false;
      failed = o.name;
      break;
    }
    writeColumnFile(rt, o.unit, o.records);
  }
  const bool written = opened && rt.units.commit(units, failed) == IoStatus::Ok;
  for (int unit : units) rt.units.close(unit);
  if (!written) showUnwritableFile(rt, failed);
  return written;
}

// The three names are fixed: an input of one of those names is refused (it
// would be replaced by its own columns), and an existing file is replaced
// only after <SIM>. False: nothing is to be written.
bool mayWriteOutputs(Runtime& rt, const std::vector<std::string>& NOMEF) {
  const char* outputs[] = {kWholeSeriesFile, kSpringSummerFile, kAutumnWinterFile};
  for (const char* output : outputs) {
    if (!sameDataFile(output, NOMEF.front()) && !sameDataFile(output, NOMEF.back())) continue;
    SALTA(rt);
    (void)mayWriteOutput(rt, output, {NOMEF.front(), NOMEF.back()});
    ENTER(rt);
    return false;
  }
  for (const char* output : outputs) {
    if (!dataFileExists(output)) continue;
    SALTA(rt);
    if (!mayWriteOutput(rt, output, {})) return false;
  }
  return true;
}

void showClosingScreen(Runtime& rt, int32_t ITIPO) {
  MENUT(rt, 3, 6, "FICHEIROS CRIADOS NESTA OPÇÃO", 29, 1);
  if (ITIPO == kKindEt0)
    rt.units.write(kScreenUnit,
                   "(/, /, 5X, \"Foram criados os seguintes ficheiros com os dados em coluna da evapotranspiração:\")");
  else if (ITIPO == kKindPrecip)
    rt.units.write(kScreenUnit,
                   "(/, /, 5X, \"Foram criados os seguintes ficheiros com os dados em coluna da precipitação:\")");
  else
    rt.units.write(kScreenUnit, "(/, /, 5X, \"Foram criados os seguintes ficheiros com os dados em coluna:\")");
  rt.units.write(kScreenUnit,
                 "(/, 5X, \"output_v        - com a(s) série(s) completa(s)\", /, 5X, \"output_prim_ver - série(s) com "
                 "os meses de primavera-verão\", /, 5X, \"output_out_inv  - série(s) com os meses de outono-inverno\")");
  ENTER(rt);
}

}  // namespace

void PREPARA_REGRESSAO(Runtime& rt) {
  REGRESSION_CHOICE c;
  // Each pass asks the questions once; the script of a test or the user answers them.
  while (!askChoice(rt, c)) {
  }

  std::vector<MATRIX_BLOCKS> files(c.NOMEF.size());
  for (std::size_t k = 0; k < c.NOMEF.size(); ++k) {
    SALTA(rt);
    int32_t missing = 0, answer = 0;
    EXISTE(rt, c.NOMEF[k], missing, answer, 1);
    if (missing != 0) {
      ENTER(rt);
      return;
    }
    if (!readMatrixBlocks(rt, kRegressionInputUnit, c.NOMEF[k], files[k])) return;
  }
  if (files.size() == 2 && files[0].ITEMPO != files[1].ITEMPO) {
    SALTA(rt);
    rt.units.write(kScreenUnit, "(5X, \"ERRO!!!!! Os dois ficheiros meteo devem ter o mesmo paso de tempo\")");
    ENTER(rt);
    return;
  }

  std::vector<std::vector<DATED_VALUE>> values;
  for (const MATRIX_BLOCKS& f : files) values.push_back(datedValues(f));
  const std::vector<REGRESSION_RECORD> records = pairedRecords(values);
  // Two files of different years give three empty files, which would look
  // like a conversion done: it is refused, and nothing is written.
  if (files.size() == 2 && records.empty()) {
    SALTA(rt);
    rt.units.write(kScreenUnit, "(5X, \"ERRO!!!!! Os dois ficheiros meteo não têm nenhuma data em comum\")");
    ENTER(rt);
    return;
  }
  if (!mayWriteOutputs(rt, c.NOMEF)) return;
  if (!writeColumnFiles(rt, records)) return;
  showClosingScreen(rt, c.ITIPO);
}

}  // namespace zorval

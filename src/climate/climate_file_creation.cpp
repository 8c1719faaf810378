#include "climate/climate_file_creation.h"

#include <optional>
#include <span>
#include <string>

#include "common/calendar.h"
#include "common/file_chooser.h"
#include "common/file_names.h"
#include "common/physical_limits.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "common/typed_reply.h"
#include "common/units.h"
#include "menus/menus_crop_soil.h"

namespace zorval {

namespace {

constexpr float kMissingDay = -77.0f;
constexpr int32_t kMostYears = 70;
constexpr int32_t kFirstYearAccepted = 1900;
constexpr int32_t kLastYearAccepted = 3000;

// A new code for a file the user does not want written over: read whole and
// checked as every code prompt checks it; "?" lists the codes of the kind.
std::string askNewCode(Runtime& rt, const char* type) {
  for (;;) {
    rt.units.write(kScreenUnit, "(/, /, /, 1X, \"Indique um novo código para o ficheiro ==> \", $)");
    std::string reply;
    if (rt.units.readRecord(kScreenUnit, reply) != IoStatus::Ok) continue;
    const std::string typed(trimRight(reply));
    if (typed == "?") {
      std::string shown = fitField("?", kCodeLength);
      int32_t status = 0;
      FILATES(rt, std::string("*") + type + ".txt", shown, "Novo código do fich.=> ", kChooserListOnly, status);
      continue;
    }
    // A blank code names no file of its own, and a longer one would lose
    // the end of its file name.
    if (trimBlanks(typed).empty()) continue;
    if (refuseCodeLeavingFolder(rt, typed)) continue;
    if (!codeFitsFileName(typed)) {
      const Rgb kept = rt.frame.setTextColor(kRed);
      rt.units.write(kScreenUnit, "(/, 1X, A)", "ERRO ! O código não pode ter mais de 96 caracteres.");
      rt.frame.setTextColor(kept);
      continue;
    }
    return fitField(typed, kCodeLength);
  }
}

void namePart(Runtime& rt, std::string& code, std::string& name, const char* type, const char* what, int32_t IFLAG) {
  for (;;) {
    name = LIMPAM(code, type);
    if (IFLAG != 1) return;
    int32_t answer = 0;
    INQBAK(rt, name, answer);
    if (answer == 2) {
      code = askNewCode(rt, type);
      continue;
    }
    if (answer == 1) BAK(rt, 8, code, name);
    MENUT(rt, 4, 1, "FICHEIRO DE DADOS CRIADO NESTA OPÇÃO:", 37, 1);
    rt.units.write(kScreenUnit,
                   std::string("(/, /, /, 1X, \"") + what +
                       "\", /, 3X, \"NOME -------------------------------------> \", A14)",
                   name);
    return;
  }
}

std::string monthHeadingLayout(int32_t n) { return "(/, 9X, " + std::to_string(n) + "(2X, A3))"; }

void writeMonthHeading(Runtime& rt, const FArray<std::string, 12>& MES, int32_t NC1, int32_t NC2) {
  std::vector<OutItem> items;
  for (int32_t i = NC1; i <= NC2; ++i) items.emplace_back(MES(i));
  rt.units.writeItems(kScreenUnit, monthHeadingLayout(NC2 - NC1 + 1), items);
}

void rowUnreadable(Runtime& rt) {
  rt.units.write(kScreenUnit,
                 "(/, /, 1X, 79(\"-\"), /, 1X, \"ATENÇÃO =============> Cometeu um erro na introdução de "
                 "dadosnesta linha\", /, 23X, \"Repita todos os valores indicados na linha\", /, 1X, 79(\"-\"), /)");
}

void rowTooHigh(Runtime& rt) {
  rt.units.write(kScreenUnit,
                 "(/, /, 1X, 79(\"-\"), /, 1X, \"ATENÇÃO ========> Lembra-se que os valores de ETo devem ser "
                 "expressos em mm/dia\", /, 19X, \"e que apenas aceito valores inferiores a 15\", /, 19X, \"Repita "
                 "todos os valores indicados na linha anterior\", /, 1X, 79(\"-\"), /)");
}

void rowNegative(Runtime& rt) {
  rt.units.write(kScreenUnit,
                 "(/, /, 1X, 79(\"-\"), /, 1X, \"ATENÇÃO ========> Apenas aceito valores não negativos, e -77 nos "
                 "dias\", /, 19X, \"que não existem no calendário (ex: 30 de Fevereiro, 31 de Abril)\", /, 19X, "
                 "\"Repita todos os valores indicados na linha anterior\", /, 1X, 79(\"-\"), /)");
}

// A rain past the world record of its time step: the value and its limit
// named, and the row asked again.
void rowPastLimit(Runtime& rt, const std::string& reason) {
  rt.units.write(kScreenUnit,
                 "(/, /, 1X, 79(\"-\"), /, 1X, \"ATENÇÃO ========> Valor impossível nesta linha:\", /, 1X, A, /, 19X, "
                 "\"Repita todos os valores indicados na linha anterior\", /, 1X, 79(\"-\"), /)",
                 reason);
}

// The first value of a row past its limit; -77 on a day the month lacks
// is no value.
std::optional<float> firstPastLimit(const PhysicalLimit& limit, const FArray<float, 12>& V, int32_t NC1, int32_t NC2) {
  for (int32_t i = NC1; i <= NC2; ++i)
    if (V(i) != kMissingDay && !withinLimit(limit, V(i))) return V(i);
  return std::nullopt;
}

// A value typed at a prompt: Ok, or asked again after a reply that cannot be read.
template <typename... T>
void askValues(Runtime& rt, const char* layout, T&... values) {
  for (;;) {
    rt.units.write(kScreenUnit, layout);
    if (rt.units.readFree(kScreenUnit, values...) == IoStatus::Ok) return;
  }
}

}  // namespace

bool calendarDayExists(int32_t day, int32_t month, int32_t year) { return day <= daysInMonth(month, year); }

bool climateRowAcceptable(int32_t ITEMPO, int32_t day, int32_t year, const FArray<float, 12>& V,
                          const FArray<int32_t, 12>& months, int32_t NC2) {
  for (int32_t i = 1; i <= NC2; ++i) {
    const bool dayMissing = ITEMPO == kDailyStep && !calendarDayExists(day, months(i), year);
    if (dayMissing) {
      if (V(i) != kMissingDay) return false;
    } else if (V(i) < 0.0f) {
      return false;
    }
  }
  return true;
}

void ESCFEP(Runtime& rt, std::string& CODEVA, std::string& CODPRE, FArray<std::string, 5>& NOMFIC, int32_t IFLAG,
            int32_t selector) {
  if (selector == kBothClimateFiles || selector == kClimateKindEt0)
    namePart(rt, CODEVA, NOMFIC(3), "ET0", "- ficheiro com os valores da evapotranspiração:", IFLAG);
  if (selector == kBothClimateFiles || selector == kClimateKindPrecip)
    namePart(rt, CODPRE, NOMFIC(4), "PRE", "- ficheiro com os valores da precipitação:", IFLAG);
}

void EVAPRE(Runtime& rt, int32_t MENUEP, const std::string& NOMFIC, const std::string& CODEVA,
            const std::string& CODPRE, CALENDAR_TABLES& cal, int32_t& IREF, int32_t& IERR) {
  IERR = 0;
  int32_t ITEMPO = kMonthlyStep;
  M_DEFINE_PASSO_TEMPO(rt, ITEMPO);
  SALTA(rt);
  if (MENUEP == kClimateKindEt0)
    rt.units.write(kScreenUnit, "(/, 1X, \"INTRODUÇÃO DOS VALORES DA EVAPOTRANSPIRAÇÃO DA ESTAÇÃO DE CODIGO \", A8)",
                   fitField(CODEVA, kCodeLength));
  else
    rt.units.write(kScreenUnit, "(/, 1X, \"INTRODUÇÃO DOS VALORES DA PRECIPITAÇÃO DO POSTO DE CODIGO \", A8)",
                   fitField(CODPRE, kCodeLength));

  int32_t NANOS = 0, NCL1 = 0, NCL2 = 0, IANO1 = 0;
  enum class Ask { Years, Months, FirstYear, Check, Done } ask = Ask::Years;
  while (ask != Ask::Done) {
    switch (ask) {
      case Ask::Years:
        askValues(rt, "(/, /, 1X, \"Nº anos que pretende considerar =====================> \", $)", NANOS);
        // Nothing has been written yet: "0" leaves without a file.
        if (NANOS == 0) {
          IERR = 1;
          return;
        }
        if (NANOS >= 1 && NANOS <= kMostYears) ask = Ask::Months;
        break;
      case Ask::Months:
        askValues(rt, "(/, /, 1X, \"1º e último mês de valores em cada ano (Ex: 1 12) ===> \", $)", NCL1, NCL2);
        if (NCL1 == 0 || NCL2 == 0)
          ask = Ask::Years;
        else if (NCL1 >= 1 && NCL1 <= 12 && NCL2 >= 1 && NCL2 <= 12)
          ask = Ask::FirstYear;
        break;
      case Ask::FirstYear:
        askValues(rt, "(/, /, 1X, \"Indique o 1º ano da série (Ex: 1974) ================> \", $)", IANO1);
        if (IANO1 == 0)
          ask = Ask::Months;
        else if (IANO1 >= kFirstYearAccepted && IANO1 <= kLastYearAccepted)
          ask = Ask::Check;
        break;
      case Ask::Check: {
        int32_t status = 0;
        TESTA(rt, status);
        ask = status == 0 ? Ask::Done : Ask::Years;
        break;
      }
      case Ask::Done:
        break;
    }
  }

  const int32_t NC1 = 1;
  int32_t NC2 = NCL2;
  if (NCL1 > 1) {
    if (IREF == 0) {
      MUDREF(NCL1, cal, kLeapStandInYear);  // the month headings of a year with 29 February
      const CALENDAR_CONSTANTS& aux = calendarConstants();
      for (int32_t i = 1; i <= 12; ++i) {
        int32_t k = NCL1 + i - 1;
        if (k > 12) k -= 12;
        cal.MES1(i) = aux.MES1UX(k);
      }
      IREF = 1;
    }
    NC2 = CONVME(NCL1, NCL2);
  } else {
    cal.MESINI = 1;
    cal.MBIS = 2;
    IREF = 1;
  }

  // The file is written whole after its last row: until then it is held
  // apart, and an existing file keeps what it held.
  const int unit = MENUEP;
  if (rt.units.open(unit, NOMFIC, FileStatus::Staged) != IoStatus::Ok) {
    showUnwritableFile(rt, NOMFIC);
    IERR = 1;
    return;
  }
  rt.units.write(unit, "(3I5)", ITEMPO);
  rt.units.write(unit, "(3I5)", NANOS, NCL1, NCL2);
  rt.units.write(unit, "(I4)", IANO1);

  SALTA(rt);
  rt.units.write(kScreenUnit,
                 "(2X, 76(\"-\"), /, 7X, \"Os dados meteorológicos são armazenados numa matriz de dados em que as\", /, "
                 "3X, \"colunas representam meses e as linhas representam anos, decêndios ou dias,\", /, 3X, "
                 "\"conforme o passo de tempo considerado.\", /, /, 7X, \"Escreva na mesma linha, separados por "
                 "vírgula ou espaços embranco, os\", /, 3X, \"valores dos vários meses, que correspondem a um mesmo "
                 "ano, decêndio ou dia.\", /, 3X, \"Pressione a tecla <ENTER> para introduzir os valores da linha "
                 "seguinte.\", /, /, 3X, \"NOTA :\", /, 3X, \"a) Se tem valores diários excreva \", '\"', \"-77.\", "
                 "'\"', \" nas posições que não  correspondem\", /, 3X, \"a dias do calendário (EX: 30 de Fevereiro, "
                 "31 de Abril, etc...).\", /, 3X, \"b) Os valores da evapotranspiração são sempre expressos em mm/dia "
                 "e os da\", /, 3X, \"precipitação em mm/período (mês, decêndio ou dia)\", /, 2X, 76(\"-\"))");
  if (MENUEP == kClimateKindEt0)
    rt.units.write(kScreenUnit, "(1X, \"Indique os valores da EVAPOTRANSPIRAÇÃO (mm/dia)\")");
  else if (ITEMPO == kDailyStep)
    rt.units.write(kScreenUnit, "(1X, \"Indique os valores da PRECIPITAÇÃO (mm/dia)\", /, /)");
  else if (ITEMPO == kTenDayStep)
    rt.units.write(kScreenUnit, "(1X, \"Indique os valores da PRECIPITAÇÃO (mm/decêndio)\")");
  else
    rt.units.write(kScreenUnit, "(1X, \"Indique os valores da PRECIPITAÇÃO (mm/mês)\")");

  PERTEM(rt, CLIMATE_FILE_PERIOD{NANOS, ITEMPO, IANO1, NC1, NC2, NCL1}, cal.MES, unit);

  std::string failed;
  const int units[] = {unit};
  if (rt.units.commit(units, failed) != IoStatus::Ok) {
    rt.units.close(unit);
    showUnwritableFile(rt, NOMFIC);
    IERR = 1;
    return;
  }
  rt.units.close(unit);
}

void PERTEM(Runtime& rt, const CLIMATE_FILE_PERIOD& period, const FArray<std::string, 12>& MES, int32_t unit) {
  const int32_t NANOS = period.NANOS, ITEMPO = period.ITEMPO, firstYear = period.firstYear;
  const int32_t NC1 = period.NC1, NC2 = period.NC2, NCL1 = period.NCL1;
  FArray<int32_t, 12> months{};
  for (int32_t i = 1; i <= 12; ++i) months(i) = calendarMonth(NCL1, i);
  if (ITEMPO == kMonthlyStep) writeMonthHeading(rt, MES, NC1, NC2);
  FArray<float, 12> V{};
  const std::string rowLayout = unit == kClimateKindEt0 ? "(12F7.2)" : "(12F7.1)";
  for (int32_t J = 1; J <= NANOS; ++J) {
    const int32_t year = J + firstYear - 1;
    if (ITEMPO != kMonthlyStep) {
      rt.units.write(kScreenUnit, "(/, /, 1X, \"ANO DE \", I4)", year);
      writeMonthHeading(rt, MES, NC1, NC2);
      if (J > 1) rt.units.write(unit, "(I4)", year);
    }
    for (int32_t K = 1; K <= ITEMPO; ++K) {
      for (;;) {
        if (ITEMPO == kMonthlyStep)
          rt.units.write(kScreenUnit, "(1X, I4, \"===> \", $)", year);
        else if (ITEMPO == kTenDayStep)
          rt.units.write(kScreenUnit, "(1X, I1, \"º dec.=> \", $)", K);
        else
          rt.units.write(kScreenUnit, "(1X, \"dia \", I2, \"==> \", $)", K);
        const std::span<float> row(&V(NC1), static_cast<std::size_t>(NC2 - NC1 + 1));
        // The screen asks for the months separated by commas or blanks: here
        // a comma always separates ("2,5" is two months), and a row that does
        // not read whole is typed again.
        const InItem rowItem(row);
        const NextRecord keyboard = [&rt](std::string& line) { return rt.units.readRecord(kScreenUnit, line); };
        if (readTypedRecords(std::span<const InItem>(&rowItem, 1), keyboard, TypedComma::Separator) != IoStatus::Ok) {
          rowUnreadable(rt);
          continue;
        }
        // A negative value would run as a negative ET0 or rain, and a -77 on
        // a day that exists is refused by the run's reader.
        if (!climateRowAcceptable(ITEMPO, K, year, V, months, NC2)) {
          rowNegative(rt);
          continue;
        }
        // Values the run's reader refuses are not written: an ET0 past its
        // limit gets the ET0 message, a rain past the world record of the
        // time step its own; both name the value. The limits also keep every
        // value within its field (F7.2, F7.1).
        const PhysicalLimit& limit = unit == kClimateKindEt0 ? limits::kTypedEt0 : limits::rainLimit(ITEMPO);
        if (const std::optional<float> past = firstPastLimit(limit, V, NC1, NC2)) {
          if (unit == kClimateKindEt0) {
            rowTooHigh(rt);
            rt.units.write(kScreenUnit, "(1X, A, /)", limitReason(limit, *past));
          } else {
            rowPastLimit(rt, limitReason(limit, *past));
          }
          continue;
        }
        break;
      }
      std::vector<OutItem> items;
      for (int32_t i = NC1; i <= NC2; ++i) items.emplace_back(V(i));
      rt.units.writeItems(unit, rowLayout, items);
    }
  }
}

}  // namespace zorval

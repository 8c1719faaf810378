#include "et0/standard_station_screens.h"

#include <optional>

#include "common/click_menus.h"
#include "common/error_catalogue.h"
#include "common/file_chooser.h"
#include "common/file_names.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "common/units.h"
#include "et0/column_station.h"
#include "et0/et0_methods.h"
#include "et0/standard_station.h"

namespace zorval {

namespace {

const std::string kCodeTitle =
    "INDIQUE O CODIGO PARA O FICHEIRO CARACTERÍSTICO DA ESTAÇÃO METEOROLÓGICA (*_EVS):";
const std::string kFormTitle =
    "CRIAÇÃO DO FICHEIRO DA ESTACAO METEOROLÓGICA (escreva 0 para voltar ao dado anterior)";
const std::string kShowTitle = "DADOS INCLUÍDOS NO FICHEIRO DA ESTAÇÃO METEOROLÓGICA:";
const std::string kCreatedQuestion = "Clik <SIM> para passar ao cálculo da ET0 <NÃO> para gravar e voltar";
const std::string kShownQuestion = "Clik <SIM> para passar ao cálculo da ET0 <NÃO> para voltar";

constexpr int32_t kQuestionRowCreated = 25;
constexpr int32_t kQuestionRowShown = 20;
constexpr ButtonSpan kYesButton{6, 10};
constexpr ButtonSpan kNoButton{42, 46};
constexpr int32_t kShowUnit = 1;
// The display reads the title, the names and the code in 60 characters.
constexpr std::size_t kShownTextLength = 60;

// The prompts of the form, in the order they are asked.
constexpr int32_t kTitleItem = 1;
constexpr int32_t kFirstNameItem = 2;  // names 1 to 6 are items 2 to 7
constexpr int32_t kLastNameItem = 7;
constexpr int32_t kLatitudeItem = 8;
constexpr int32_t kAltitudeItem = 9;
constexpr int32_t kAnemometerItem = 10;
constexpr int32_t kKrsItem = 11;
constexpr int32_t kCodeItem = 12;

const char* promptOf(int32_t item) {
  switch (item) {
    case kTitleItem:
      return "(1X, '1ª linha para caracterizar estação. <Enter> para ficar linha em branco', /, 1X, '====> ', $)";
    case 2: return "(1X, 'Nome do ficheiro com Tmax ======================> ', $)";
    case 3: return "(1X, 'Nome do ficheiro com Tmin ======================> ', $)";
    case 4: return "(1X, 'Nome do ficheiro com HRmax (\"n\" se não houver)==> ', $)";
    case 5: return "(1X, 'Nome do ficheiro com HRmin (\"n\" se não houver)==> ', $)";
    case 6: return "(1X, 'Nome do ficheiro com Vento (\"n\" se não houver)==> ', $)";
    case 7: return "(1X, 'Nome do ficheiro com Radiac (\"n\" se não houver)=> ', $)";
    case kLatitudeItem: return "(1X, 'Latitude (graus decimal) ====> ', $)";
    case kAltitudeItem: return "(1X, 'Altitude (m)=================> ', $)";
    case kAnemometerItem: return "(1X, 'Altura do anemómetro (m) ====> ', $)";
    case kKrsItem: return "(1X, 'Coef. Hargreaves 0.16-0.19 ==> ', $)";
    default:
      return "(1X, 'Nome do ficheiro a criar, com formato ZORVAL, com os valores da ET0', /, 1X, "
             "'===========================> ', $)";
  }
}

// The form's ranges. The latitude stays within the band where the ET0
// methods hold; the altitude and anemometer ranges are the computation's,
// which the file's numbers (F8.2) hold.
constexpr float kLatitudeOnForm = 70.0f;

// Whether a prompt is asked for the station as it stands.
bool asked(int32_t item, const STANDARD_STATION& s) {
  if (item == kAnemometerItem) return !isNoFile(s.NOMFIC(kWindFile));
  if (item == kKrsItem) return isNoFile(s.NOMFIC(kRadiationFile));
  return true;
}

std::string readReply(Runtime& rt) {
  std::string reply;
  if (rt.units.readRecord(kScreenUnit, reply) != IoStatus::Ok) reply.clear();
  return reply;
}

bool isWord(const std::string& reply, std::string_view word) { return trimBlanks(reply) == word; }

// A reply that does not fit its 80-character field.
bool tooLong(const std::string& reply) { return trimRight(reply).size() > kStandardRecordLength; }

// A number of up to 15 characters, decimal comma or point; nothing when it is
// blank or not a number.
std::optional<float> realReply(const std::string& reply) {
  std::string text = fitField(reply, 15);
  if (trimBlanks(text).empty()) return std::nullopt;
  float v = 0.0f;
  if (!MUDAPONTOS(text, v)) return std::nullopt;
  return v;
}

enum class Next { again, back, accepted };

// A variable file name: "0" goes back; a blank name, or one that with its
// ".txt" would not fit its record, is asked again.
Next nameReply(const std::string& reply, std::string& name) {
  if (isWord(reply, "0")) return Next::back;
  if (trimBlanks(reply).empty() || tooLong(reply)) return Next::again;
  std::string typed = fitField(reply, kFileNameLength);
  TESTA_TXT(typed);
  if (trimRight(typed).size() > kStandardRecordLength) return Next::again;
  name = typed;
  return Next::accepted;
}

// A number in lo..hi: 0 goes back (so 0 itself cannot be given).
Next numberReply(const std::string& reply, float lo, float hi, float& value) {
  const std::optional<float> v = realReply(reply);
  if (!v) return Next::again;
  if (*v == 0.0f) return Next::back;
  if (!(*v >= lo && *v <= hi)) return Next::again;
  value = *v;
  return Next::accepted;
}

Next answerItem(Runtime& rt, const std::string& reply, int32_t item, STANDARD_STATION& s) {
  switch (item) {
    case kTitleItem:
      // Any text, a blank line or "0" included: there is nothing before it.
      if (tooLong(reply)) return Next::again;
      s.title = fitField(reply, kStandardRecordLength);
      return Next::accepted;
    case kLatitudeItem: return numberReply(reply, -kLatitudeOnForm, kLatitudeOnForm, s.RLATITUDE);
    case kAltitudeItem: return numberReply(reply, kLowestAltitude, kHighestAltitude, s.ALTITUDE);
    case kAnemometerItem: {
      // The one range of every station's anemometer, refused with its reason.
      const std::optional<float> v = realReply(reply);
      if (!v) return Next::again;
      if (*v == 0.0f) return Next::back;
      if (!withinLimit(limits::kAnemometerHeight, *v)) {
        rt.units.write(kScreenUnit, "(1X, A)", limitReason(limits::kAnemometerHeight, *v));
        return Next::again;
      }
      s.ALTANEM = *v;
      return Next::accepted;
    }
    case kKrsItem: return numberReply(reply, kLowestKrs, kHighestKrs, s.RKH);
    case kCodeItem:
      if (isWord(reply, "0")) return Next::back;
      if (trimBlanks(reply).empty() || tooLong(reply)) return Next::again;
      // The code names the ET0 file written in the data folder.
      if (refuseCodeLeavingFolder(rt, reply)) return Next::again;
      s.CODSAI = fitField(reply, kFileNameLength);
      return Next::accepted;
    default: return nameReply(reply, s.NOMFIC(item - 1));
  }
}

// Asks the prompts of the form in order; "0" goes back to the last prompt
// asked before (the first name prompt is asked again). Every pass either
// asks a prompt or moves to another, and the replies come from the user.
STANDARD_STATION askStation(Runtime& rt) {
  STANDARD_STATION s;
  int32_t item = kTitleItem;
  while (item <= kCodeItem) {
    rt.units.write(kScreenUnit, promptOf(item));
    switch (answerItem(rt, readReply(rt), item, s)) {
      case Next::again: break;
      case Next::back:
        if (item == kFirstNameItem) break;
        do --item;
        while (!asked(item, s));
        break;
      case Next::accepted:
        do ++item;
        while (item <= kCodeItem && !asked(item, s));
        break;
    }
  }
  // Prompts passed over take what the computation takes in their place.
  if (!asked(kAnemometerItem, s)) s.ALTANEM = kReferenceWindHeight;  // no wind file
  if (!asked(kKrsItem, s)) s.RKH = kDefaultKrs;
  return s;
}

}  // namespace

void CRIA_FICHEIRO_ESTACAO_STANDARD(Runtime& rt, std::string& NOMEST, std::string& CODEST, int32_t& ITFLAG) {
  std::string code;
  for (;;) {
    MENUT(rt, 2, 2, kCodeTitle, static_cast<int32_t>(kCodeTitle.size()), 1);
    int32_t listMode = 1;  // "?" lists the station files; the prompt comes again under the list
    int32_t status = 0;
    PERGCODIGO(rt, code, "Estação met. (ETo) ==> ", kStandardStationType, listMode, 1, status);
    if (isWord(code, "0") || isWord(code, "-99")) {
      ITFLAG = 0;
      return;
    }
    // No code from the list, or none typed (it would name "_EVS.txt"): asked again.
    if (status != 0 || trimBlanks(code).empty()) continue;
    NOMEST = LIMPAM(code, kStandardStationType);
    int32_t answer = 0;
    INQBAK(rt, NOMEST, answer);
    if (answer != 2) break;
  }
  CODEST = fitField(code, kCodeLength);

  MENUT(rt, 1, 2, kFormTitle, static_cast<int32_t>(kFormTitle.size()), 1);
  MENUT(rt, 2, 2, fitField(NOMEST, 80), 80, 0);
  rt.units.write(kScreenUnit, "(/)");  // ends the name's row and leaves one empty
  const STANDARD_STATION station = askStation(rt);

  // The file is written only now, whole: leaving the form before its end
  // leaves a station that was there as it was.
  if (writeStandardStation(rt, NOMEST, station) != IoStatus::Ok) {
    showUnwritableFile(rt, NOMEST);
    ITFLAG = 0;
    return;
  }
  int32_t button = 0;
  MOUSECLI(rt, fitField(kCreatedQuestion, 80), {kQuestionRowCreated, 1}, kYesButton, kNoButton, {1, 1}, button);
  ITFLAG = button == 1 ? 1 : 0;
}

void MOSTRA_FIC_EST_STANDARD(Runtime& rt, const std::string& NOMEST, int32_t& INFLAG) {
  STANDARD_STATION_READ st;
  if (!readStandardStation(rt, NOMEST, kShowUnit, st)) {
    SUBERROS(rt, kMsgStationRead, NOMEST);
    ENTER(rt);
    INFLAG = 0;
    return;
  }
  auto shown = [](const std::string& text) { return fitField(text, kShownTextLength); };

  constexpr int32_t u = kScreenUnit;
  MENUT(rt, 1, 1, kShowTitle, static_cast<int32_t>(kShowTitle.size()), 1);
  MENUT(rt, 2, 1, fitField(NOMEST, 80), 80, 0);
  rt.units.write(u, "(/)");  // ends the name's row and leaves one empty
  rt.units.write(u, "(1X, A80, /)", fitField(shown(st.title), 80));
  rt.units.write(u, "(1X, 'Ficheiro Tmax ===> ', A60)", shown(st.NOMFIC(kTmaxFile)));
  rt.units.write(u, "(1X, 'Ficheiro Tmin ===> ', A60)", shown(st.NOMFIC(kTminFile)));
  bool anyOther = false;
  for (int32_t k = kHumMaxFile; k <= kRadiationFile; ++k) anyOther = anyOther || !isNoFile(st.NOMFIC(k));
  if (anyOther) {
    if (isNoFile(st.NOMFIC(kHumMinFile))) {
      rt.units.write(u, "(1X, 'Ficheiro HRmed ==> ', A60)", shown(st.NOMFIC(kHumMaxFile)));
    } else {
      rt.units.write(u, "(1X, 'Ficheiro HRmax ==> ', A60)", shown(st.NOMFIC(kHumMaxFile)));
      rt.units.write(u, "(1X, 'Ficheiro HRmin ==> ', A60)", shown(st.NOMFIC(kHumMinFile)));
    }
    rt.units.write(u, "(1X, 'Ficheiro Vento ==> ', A60)", shown(st.NOMFIC(kWindFile)));
    rt.units.write(u, "(1X, 'Ficheiro Radiac => ', A60)", shown(st.NOMFIC(kRadiationFile)));
  }
  rt.units.write(u, "(1X, 'Código Fic. ETo => ', A60)", shown(st.CODSAI));
  rt.units.write(u, "(1X, 'Latitude ========> ', F6.2)", st.TLAT);
  rt.units.write(u, "(1X, 'Altitude ========> ', F7.2)", st.ALTITUDE);
  rt.units.write(u, "(1X, 'Alt. Anemómetro => ', F6.2)", st.ANEM);
  // A file without a coefficient shows the one the computation will take.
  rt.units.write(u, "(1X, 'Coefic. Hargreav > ', F6.2)", st.hasKrs ? st.RKH : krsOfStationWithout(st));

  int32_t button = 0;
  MOUSECLI(rt, fitField(kShownQuestion, 80), {kQuestionRowShown, 1}, kYesButton, kNoButton, {1, 1}, button);
  INFLAG = button == 1 ? 1 : 0;
  SALTA(rt);
}

}  // namespace zorval

/*
 * Drives two screens with typed lines and clicks queued beforehand on a scripted frame: one asks
 * for a column station and writes its *_EVC.txt file, the other shows such a file. A call runs
 * until the screen returns or the queue runs dry; ScriptExhausted then ends it at the input it was
 * waiting for, and the test reads the rows still on the screen. Replies must therefore be queued
 * before the call, in the order the screen takes them. Where a station is written, its records are
 * read back, in one test through LEFIESTACAO too. The fixtures work in an emptied folder made the
 * current one, so bare file names land there.
 */
#include "et0/column_station_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "column_station_fixture.h"
#include "common/units.h"
#include "et0_test_support.h"

namespace zorval {
namespace {

// The prompts, each 75 characters, so that the answer starts at column 76.
const std::string kTypePrompt = "Tipo de dados meteorológicos: 1-diários; 2-mensais; 3-decediais==========> ";
// The redrawn form shows this line once the type is answered. Its word for ten-day data is one
// letter longer than in kTypePrompt and it has one "=" less, so the width stays 75.
const std::string kTypeEcho = "Tipo de dados meteorológicos: 1-diários; 2-mensais; 3-decendiais=========> ";
const std::string kHeaderPrompt = "Número de linhas do cabeçalho ===========================================> ";
const std::string kDatePrompt = "   a data ===============================================================> ";
const std::string kFormatPrompt = "   Formato das datas:1-dd/mm/aaaa; 2-aaaa/mm/dd;3-dd/mm/aa; 4-aa/mm/dd ==> ";
const std::string kYearPrompt = "   o ano ================================================================> ";
const std::string kMonthPrompt = "   o mês ================================================================> ";
const std::string kTmaxPrompt = "   a temperatura máxima =================================================> ";
const std::string kTminPrompt = "   a temperatura mínima =================================================> ";
const std::string kHumMaxPrompt = "   a humidade relatima máxima ou média ==================================> ";
const std::string kHumMinPrompt = "   a humidade relatima mínima (0 se só hover HRmédia) ===================> ";
const std::string kRadPrompt = "   a radiação ===========================================================> ";
const std::string kWindPrompt = "   a velocidade do vento ================================================> ";
const std::string kRainPrompt = "   a precipitação (0 se não houver) =====================================> ";
const std::string kWindUnitPrompt = "Unidades vento(1-m/s; 2-km/h)============================================> ";
const std::string kLatitudePrompt = "Latitude ================================================================> ";
const std::string kAltitudePrompt = "Altitude ================================================================> ";
const std::string kAnemometerPrompt = "Altura do anemómetro ====================================================> ";
const std::string kKrsPrompt = "Coeficiente kRs na fórmula de de Hargreaves (0.16 - 0.19)================> ";
const std::string kRadiationCodePrompt = "         9-Rs (W/m2); 10-Rns (W/m2); 11-Rn (W/m2) =======================> ";

// The daily station of the walk: code "elvas", daily data, one header line,
// date 1 (dd/mm/aaaa), Tmax 2, Tmin 3, humidity 4 and 0, radiation 0, wind 5
// in km/h, rain 6; 38,5 N, 120 m, anemometer at 10 m, kRs 0,17.
const std::vector<std::string> kUpToRain = {"elvas", "dados_elvas.txt", "1", "1", "1", "1", "2",
                                            "3",     "4",               "0", "0", "5", "6"};
// Follows kUpToRain: wind unit, latitude, altitude, anemometer, kRs and output code. It holds no
// radiation unit because the radiation column in kUpToRain is 0; one more or one less reply here
// would shift the later ones to the wrong prompts.
const std::vector<std::string> kRestOfElvas = {"2", "38,5", "120", "10", "0,17", "elvas_col"};

// A queued click counts only where the question is drawn, so these rows must follow the screens'
// layout. The tests that click there or nearby compare the text of both rows, so a moved question
// shows up as a text mismatch.
constexpr int kCreatedQuestionRow = 29;
constexpr int kShownQuestionRow = 27;
// Columns within "<SIM>" and "<NÃO>" of the questions.
constexpr int kSimButton = 7;
// Columns count from 1. In "Clik <SIM> para passar ao cálculo da ET0 <NÃO>" the "<" of SIM is
// column 6, so 7 is its S; the "<" of NÃO is column 42, so 44 is its middle letter. Both questions
// begin with this same text, so the columns serve both.
constexpr int kNaoButton = 44;

// Keeps the creation screen's out arguments as members, so that a test can look at them after
// run() whether the screen returned or stopped halfway.
class ColumnStationCreation : public ColumnStationFolder {
 protected:
  std::string NOMEST, CODEST;
  // Starts at -1, which is neither of the answers 0 and 1, so a test that expects one of them also
  // proves that the screen set it.
  int32_t ITFLAG = -1;
  // The text of ScriptExhausted, which tells whether the screen was waiting for "a typed line" or
  // "a click". It is printed when a run stops where a test expected it to end.
  std::string dryReason;

  void typeAll(const std::vector<std::string>& replies) {
    for (const std::string& r : replies) frame_.type(r);
  }
  // Runs the screen: true when it returned, false when the script ran dry.
  bool run() {
    // Running dry is the normal way to stop at a chosen prompt: the exception leaves the screen's
    // call, but frame_ keeps its rows and text position for the checks that follow.
    try {
      CRIA_FICHEIRO_ESTACAO_COLUNAS(rt_, NOMEST, CODEST, ITFLAG);
      return true;
    } catch (const ScriptExhausted& e) {
      dryReason = e.what();
      return false;
    }
  }
  // The prompt the screen waits on, once the replies ran out.
  std::string waitingPrompt() {
    // Runs the screen itself, so replies must be queued before and run() must not be called as
    // well.
    EXPECT_FALSE(run());
    // A screen stopped at a message's pause or at a question waits for a click, and the row of the
    // text position would then be no prompt. This check tells the two apart.
    EXPECT_NE(dryReason.find("a typed line"), std::string::npos) << dryReason;
    return row(frame_.textPosition().row);
  }
};

// The count comes from size(), which is in bytes, so it holds only if an accented letter takes one
// byte in the compiled strings. kLatitudePrompt has no accent and kMonthPrompt has one, yet both
// must give 75.
TEST_F(ColumnStationCreation, PromptsAreSeventyFiveCharacters) {
  for (const std::string* p : {&kTypePrompt, &kTypeEcho, &kHeaderPrompt, &kDatePrompt, &kFormatPrompt, &kYearPrompt,
                               &kMonthPrompt, &kTmaxPrompt, &kTminPrompt, &kHumMaxPrompt, &kHumMinPrompt, &kRadPrompt,
                               &kWindPrompt, &kRainPrompt, &kWindUnitPrompt, &kLatitudePrompt, &kAltitudePrompt,
                               &kAnemometerPrompt, &kKrsPrompt, &kRadiationCodePrompt})
    EXPECT_EQ(p->size(), 75u) << *p;
}

TEST_F(ColumnStationCreation, CodePromptUnderTheRedTitles) {
  // Nothing is queued, so the run stops at the first thing the screen asks.
  EXPECT_FALSE(run());
  EXPECT_EQ(row(1), " CRIAÇÃO D0 FICHEIRO DA ESTACAO METEOROLÓGICA COM OS DADOS EM COLUNA:");
  EXPECT_EQ(row(2), " ESTE FICHEIR0 CARACTERIZA A ESTAÇÃO METEOROLÓGICA  TEM IDENTIFICADOR (*_EVC):");
  // Column 2 is looked at because column 1 of the title is a blank.
  EXPECT_EQ(frame_.textColorAt(kScreenWindow, 1, 2), kRed);
  EXPECT_EQ(frame_.textColorAt(kScreenWindow, 2, 2), kRed);
  EXPECT_EQ(row(3), "Nome para o ficheiro=>");
}

TEST_F(ColumnStationCreation, DailyStationAsksWindUnitAnemometerAndKrsNotRadiationUnit) {
  // Each run replays the replies so far on a new screen and stops at the next prompt.
  struct Step {
    std::vector<std::string> more;
    std::string prompt;
  };
  // The replies add up from step to step: step 1 stops after the rain column, step 3 adds latitude
  // and altitude together and so skips the check of the altitude prompt. The last prompt is the
  // one of the output code.
  const Step steps[] = {{{}, kWindUnitPrompt},
                        {{"2"}, kLatitudePrompt},  // no radiation column: no radiation unit
                        {{"38,5", "120"}, kAnemometerPrompt},
                        {{"10"}, kKrsPrompt},
                        {{"0,17"}, "===> "}};
  std::vector<std::string> replies = kUpToRain;
  for (const Step& s : steps) {
    replies = replies + s.more;
    // A frame whose script ran dry cannot be taken up again in the middle of the screen, as the
    // exception has ended the call. A new frame replays the form from the station code.
    ScriptFrame frame;
    Runtime rt(frame);
    for (const std::string& r : replies) frame.type(r);
    EXPECT_THROW(CRIA_FICHEIRO_ESTACAO_COLUNAS(rt, NOMEST, CODEST, ITFLAG), ScriptExhausted);
    // Rows come back without trailing blanks while the prompts end in one, hence trimmed().
    EXPECT_EQ(frame.rowText(kScreenWindow, frame.textPosition().row), trimmed(s.prompt));
    // Every redraw: the title in red on row 1, the station file on row 2.
    EXPECT_EQ(frame.rowText(kScreenWindow, 1),
              " CRIAÇÃO DE UM FICHEIRO DA ESTACAO METEOROLÓGICA [-99 para corrigir dado anterior]");
    EXPECT_EQ(frame.textColorAt(kScreenWindow, 1, 2), kRed);
    EXPECT_EQ(frame.rowText(kScreenWindow, 2), " elvas_EVC.txt");
  }
}

TEST_F(ColumnStationCreation, FormBeforeTheOutputCode) {
  typeAll(kUpToRain + std::vector<std::string>{"2", "38,5", "120", "10", "0,17"});
  EXPECT_EQ(waitingPrompt(), "===>");
  EXPECT_EQ(row(1), " CRIAÇÃO DE UM FICHEIRO DA ESTACAO METEOROLÓGICA [-99 para corrigir dado anterior]");
  EXPECT_EQ(frame_.textColorAt(kScreenWindow, 1, 2), kRed);
  EXPECT_EQ(row(2), " elvas_EVC.txt");
  EXPECT_EQ(row(3), "");
  // The form as redrawn with the answers in their own format: whole numbers two wide, so 1 becomes
  // " 1", and reals seven wide with two decimals, so the typed "38,5" becomes "  38.50". An answer
  // follows the 75 characters of its prompt.
  const std::vector<std::string> form = {
      "Estação met. (ETo) ==> elvas",
      "Indique a identificação do ficheiro com os dados em coluna (EX: /home/utilizador/dados/dados.txt)",
      "===>dados_elvas.txt",
      kTypeEcho + " 1",
      kHeaderPrompt + " 1",
      "INDICAÇÃO DA COLUNA DO FICHEIRO DE DADOS ONDE SE ENCONTRAM:",
      kDatePrompt + " 1",
      kFormatPrompt + " 1",
      kTmaxPrompt + " 2",
      kTminPrompt + " 3",
      kHumMaxPrompt + " 4",
      kHumMinPrompt + " 0",
      kRadPrompt + " 0",
      kWindPrompt + " 5",
      kRainPrompt + " 6",
      kWindUnitPrompt + " 2",
      kLatitudePrompt + "  38.50",
      kAltitudePrompt + " 120.00",
      kAnemometerPrompt + "  10.00",
      kKrsPrompt + "   0.17",
      "Codigo dos ficheiros de saida c/ dados diários da ETo e da Precipitação",
      "===>",
  };
  // The form begins on row 4, below the title, the file name and an empty row. Its 22 entries
  // cover rows 4 to 25, so an entry added in the middle moves those after it.
  for (std::size_t i = 0; i < form.size(); ++i) EXPECT_EQ(row(4 + static_cast<int>(i)), form[i]) << "row " << 4 + i;
}

TEST_F(ColumnStationCreation, WritesTheStationAndAsksWhetherToGoOn) {
  struct Case {
    int column;
    int32_t ITFLAG;
  };
  for (const Case c : {Case{kSimButton, 1}, Case{kNaoButton, 0}}) {
    // The second pass uses the same code. With the file of the first pass still there, the screen
    // would ask whether to replace it, and the queued replies would no longer fit.
    std::filesystem::remove(dir_ / "elvas_EVC.txt");
    typeAll(kUpToRain + kRestOfElvas);
    // The click is queued after the last reply because the question comes up once the output code
    // is taken.
    frame_.click(kCreatedQuestionRow, c.column);
    ASSERT_TRUE(run()) << dryReason;
    EXPECT_EQ(ITFLAG, c.ITFLAG);
    EXPECT_EQ(trimmed(NOMEST), "elvas_EVC.txt");
    // CODEST comes back padded with blanks to 98 characters, 5 of the code and 93 blanks, so it is
    // compared untrimmed.
    EXPECT_EQ(CODEST, "elvas" + std::string(93, ' '));
    EXPECT_EQ(row(kCreatedQuestionRow), "Clik <SIM> para passar ao cálculo da ET0 <NÃO> para gravar e voltar");

    const std::vector<std::string> r = records("elvas_EVC.txt");  // written whatever the answer
    // The values stand at odd indexes, each after its comment record; r[n] is record n + 1. The
    // radiation unit has three comment records, at 10 to 12, and so stands at 13.
    ASSERT_EQ(r.size(), 26u);
    EXPECT_EQ(trimmed(r[1]), "dados_elvas.txt");
    EXPECT_EQ(r[3], " 1");
    EXPECT_EQ(r[5], " 1");
    // The order is date, Tmax, Tmin, highest and lowest humidity, radiation, wind, rain. A 0 means
    // that the data file has no such column, here for the lowest humidity and the radiation.
    EXPECT_EQ(r[7], " 1   2   3   4   0   0   5   6");
    EXPECT_EQ(r[9], " 1");
    // The radiation unit was not asked, since there is no radiation column; its record is written
    // all the same, as 0, so that the records after it keep their places.
    EXPECT_EQ(r[13], " 0");
    EXPECT_EQ(r[15], " 2");
    EXPECT_EQ(trimmed(r[17]), "elvas_col");
    EXPECT_EQ(r[19], "  38.50");
    EXPECT_EQ(r[21], "  120.00");
    EXPECT_EQ(r[23], " 10.00");
    EXPECT_EQ(r[25], "  0.17");

    COLUMN_STATION_READ st;
    int32_t IERR = -1;
    // Reading the file with the program's own reader shows that writer and reader agree on the
    // layout, which the text comparisons above cannot show.
    LEFIESTACAO(rt_, NOMEST, st, IERR);
    EXPECT_EQ(IERR, 0);
    const int32_t columns[8] = {1, 2, 3, 4, 0, 0, 5, 6};
    // ICOL counts from 1 and the array from 0, hence k - 1.
    for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(st.ICOL(k), columns[k - 1]);
    EXPECT_EQ(st.ITIPDATA, 1);
    EXPECT_EQ(st.NCABECA, 1);
    EXPECT_EQ(st.IUNDATA, 1);
    EXPECT_EQ(st.IUNRAD, 0);
    EXPECT_EQ(st.IUNVENTO, 2);
    EXPECT_EQ(trimmed(st.CODSAI), "elvas_col");
    EXPECT_FLOAT_EQ(st.RRLAT, 38.5f);
    EXPECT_FLOAT_EQ(st.ALTIT, 120.0f);
    EXPECT_FLOAT_EQ(st.ANEM, 10.0f);
    EXPECT_FLOAT_EQ(st.RKH, 0.17f);
  }
}

TEST_F(ColumnStationCreation, RepeatedColumnIsAskedAgainAfterItsMessage) {
  typeAll({"elvas", "dados.txt", "1", "1", "1", "1", "3", "3"});
  // The place of the click does not matter here: the pause takes a click, not a button. Without it
  // the run would stop at the message instead of at the prompt.
  frame_.click(10, 10);  // the pause of the message
  EXPECT_EQ(waitingPrompt(), trimmed(kTminPrompt));
  // The message was shown before the redraw; the pause was taken.
  EXPECT_EQ(frame_.pendingEvents(), 0u);
}

TEST_F(ColumnStationCreation, RepeatedColumnMessageLines) {
  typeAll({"elvas", "dados.txt", "1", "1", "1", "1", "3", "3"});
  // The same replies as in the test before but no click, so the run stops with the message still
  // on the screen, before the redraw wipes it.
  EXPECT_FALSE(run());  // waits for the click of the message
  EXPECT_NE(dryReason.find("a click"), std::string::npos) << dryReason;
  EXPECT_TRUE(showsLine(" ERRO!!! No ficheiro EVC detetei um nº de coluna repetido. Até agora tem"));
  // The list holds the columns given so far, the refused one included: 1 for the date, 3 for Tmax
  // and 3 again for Tmin.
  EXPECT_TRUE(showsLine(" as seguintes colunas: 1, 3, 3, "));
}

// Where a reply sends the form: the prompt waited on after the replies.
TEST_F(ColumnStationCreation, WayBackAndRefusals) {
  // Answers up to the month column: code, path, type 2, no header line, year in column 1, month in
  // column 2. The screen then waits for Tmax.
  const std::vector<std::string> monthly = {"mensal", "dados.txt", "2", "0", "1", "2"};
  // Radiation in column 6, wind 0, rain in column 7. Without wind no wind unit is asked, so the
  // reply added next goes to the radiation code.
  const std::vector<std::string> radiationNoWind = {"rad", "dados.txt", "1", "0", "1", "1", "2",
                                                    "3",   "4",         "5", "6", "0", "7"};
  struct Case {
    const char* what;
    std::vector<std::string> replies;
    std::string prompt;
  };
  // -99 and 0 are not the same reply everywhere: at the anemometer 0 goes back to the altitude
  // while -99 asks again. Going back can also jump: from the output code of a station with wind,
  // -99 passes over kRs to the anemometer. Limits are tried on both sides, such as column 99 taken
  // and 100 refused. The path and the output code both wait on "===>", so for those cases the
  // replies tell which one is meant.
  const std::vector<Case> cases = {
      {"-99 at Tmax of monthly data goes back to the year column", monthly + std::vector<std::string>{"-99"},
       kYearPrompt},
      {"0 at the anemometer goes back to the altitude", kUpToRain + std::vector<std::string>{"2", "38,5", "120", "0"},
       kAltitudePrompt},
      {"-99 at the anemometer is asked again", kUpToRain + std::vector<std::string>{"2", "38,5", "120", "-99"},
       kAnemometerPrompt},
      {"-99 at the latitude goes back to the wind unit", kUpToRain + std::vector<std::string>{"2", "-99"},
       kWindUnitPrompt},
      {"radiation code 11 is taken", radiationNoWind + std::vector<std::string>{"11"}, kLatitudePrompt},
      {"radiation code 12 is asked again", radiationNoWind + std::vector<std::string>{"12"}, kRadiationCodePrompt},
      {"latitude 75 is asked again", kUpToRain + std::vector<std::string>{"2", "75"}, kLatitudePrompt},
      {"latitude -75 is taken", kUpToRain + std::vector<std::string>{"2", "-75"}, kAltitudePrompt},
      {"latitude -90 is taken", kUpToRain + std::vector<std::string>{"2", "-90"}, kAltitudePrompt},
      {"latitude -91 is asked again", kUpToRain + std::vector<std::string>{"2", "-91"}, kLatitudePrompt},
      {"latitude 70 is taken", kUpToRain + std::vector<std::string>{"2", "70"}, kAltitudePrompt},
      {"a latitude that is no number", kUpToRain + std::vector<std::string>{"2", "norte"}, kLatitudePrompt},
      // One range of every anemometer, 0.5 to 200 m.
      {"anemometer 0.3 is asked again", kUpToRain + std::vector<std::string>{"2", "38", "120", "0,3"},
       kAnemometerPrompt},
      {"anemometer 0.09 is asked again", kUpToRain + std::vector<std::string>{"2", "38", "120", "0,09"},
       kAnemometerPrompt},
      {"anemometer 0.5 is taken", kUpToRain + std::vector<std::string>{"2", "38", "120", "0,5"}, kKrsPrompt},
      {"anemometer 200 is taken", kUpToRain + std::vector<std::string>{"2", "38", "120", "200"}, kKrsPrompt},
      {"anemometer 200.5 is asked again", kUpToRain + std::vector<std::string>{"2", "38", "120", "200.5"},
       kAnemometerPrompt},
      {"kRs 0.25 is taken", kUpToRain + std::vector<std::string>{"2", "38", "120", "10", "0.25"}, "===>"},
      {"kRs 0.15 is taken", kUpToRain + std::vector<std::string>{"2", "38", "120", "10", "0,15"}, "===>"},
      {"kRs -0.17 is asked again", kUpToRain + std::vector<std::string>{"2", "38", "120", "10", "-0,17"}, kKrsPrompt},
      {"kRs 1.5 is asked again", kUpToRain + std::vector<std::string>{"2", "38", "120", "10", "1.5"}, kKrsPrompt},
      {"0 at kRs goes back to the anemometer", kUpToRain + std::vector<std::string>{"2", "38", "120", "10", "0"},
       kAnemometerPrompt},
      {"altitude below -500 is asked again", kUpToRain + std::vector<std::string>{"2", "38", "-501"}, kAltitudePrompt},
      {"altitude -430 (the Dead Sea's shore) is taken", kUpToRain + std::vector<std::string>{"2", "38", "-430"},
       kAnemometerPrompt},
      {"column 100 is asked again", {"elvas", "dados.txt", "1", "1", "1", "1", "100"}, kTmaxPrompt},
      {"column 99 is taken", {"elvas", "dados.txt", "1", "1", "1", "1", "99"}, kTminPrompt},
      {"a path of 85 characters is asked again", {"elvas", std::string(85, 'd')}, "===>"},
      {"a path of 84 characters is taken", {"elvas", std::string(84, 'd')}, kTypePrompt},
      {"data type 4 is asked again", {"elvas", "dados.txt", "4"}, kTypePrompt},
      {"a data type that is no number", {"elvas", "dados.txt", "diario"}, kTypePrompt},
      {"0 at the data type goes back to the path", {"elvas", "dados.txt", "0"}, "===>"},
      {"date format 5 is asked again", {"elvas", "dados.txt", "1", "1", "1", "5"}, kFormatPrompt},
      {"date column 0 is asked again", {"elvas", "dados.txt", "1", "1", "0"}, kDatePrompt},
      {"Tmax column 0 is asked again", {"elvas", "dados.txt", "1", "1", "1", "1", "0"}, kTmaxPrompt},
      {"-99 at the output code without wind, with radiation, asks it again",
       radiationNoWind + std::vector<std::string>{"11", "38", "120", "-99"}, "===>"},
      {"-99 at the output code with a wind column goes back to the anemometer",
       kUpToRain + std::vector<std::string>{"2", "38", "120", "10", "0,17", "-99"}, kAnemometerPrompt},
      {"-99 at the radiation code without a wind column asks it again",
       radiationNoWind + std::vector<std::string>{"-99"}, kRadiationCodePrompt},
      {"an output code with \"/\" is asked again",
       kUpToRain + std::vector<std::string>{"2", "38", "120", "10", "0,17", "/etc/passwd"}, "===>"},
      {"an output code leaving the folder is asked again",
       kUpToRain + std::vector<std::string>{"2", "38", "120", "10", "0,17", "../fora/ec"}, "===>"},
      {"an output code with \"\\\" is asked again",
       kUpToRain + std::vector<std::string>{"2", "38", "120", "10", "0,17", "fora\\ec"}, "===>"},
  };
  for (const Case& c : cases) {
    ScriptFrame frame;
    Runtime rt(frame);
    for (const std::string& r : c.replies) frame.type(r);
    try {
      CRIA_FICHEIRO_ESTACAO_COLUNAS(rt, NOMEST, CODEST, ITFLAG);
      // None of the cases has enough replies to finish the form, so a return means that some reply
      // was taken in an unexpected way.
      ADD_FAILURE() << c.what << ": the screen returned";
    } catch (const ScriptExhausted&) {
    }
    // The text position is where the screen waited for typing, so its row is the prompt in
    // question wherever the form or a message has put it.
    EXPECT_EQ(frame.rowText(kScreenWindow, frame.textPosition().row), trimmed(c.prompt)) << c.what;
  }
}

TEST_F(ColumnStationCreation, AnAnemometerOutsideItsRangeIsRefusedWithItsReason) {
  typeAll(kUpToRain + std::vector<std::string>{"2", "38,5", "120", "0,3"});
  EXPECT_EQ(waitingPrompt(), trimmed(kAnemometerPrompt));
  // The row is taken from the text position and not fixed, as the message has to stand directly
  // above the prompt asked again.
  const int prompt = frame_.textPosition().row;
  EXPECT_EQ(row(prompt - 1), " Altura do anemómetro = 0.3 m fora de 0.5 a 200 m: o vento a 2 m não se deduz");
}

TEST_F(ColumnStationCreation, AnOutputCodeLeavingTheFolderIsRefusedAboveThePromptAskedAgain) {
  typeAll(kUpToRain + std::vector<std::string>{"2", "38,5", "120", "10", "0,17", "../fora/ec"});
  EXPECT_EQ(waitingPrompt(), "===>");
  const int prompt = frame_.textPosition().row;
  EXPECT_EQ(row(prompt - 2), " ERRO ! O código não pode conter \"/\", \"\\\" nem \"..\":");
  EXPECT_EQ(row(prompt - 1), " ../fora/ec");
  EXPECT_EQ(frame_.textColorAt(kScreenWindow, prompt - 2, 2), kRed);
  // The station file is written only after an output code is accepted, so a refused one leaves no
  // file behind.
  EXPECT_FALSE(exists("elvas_EVC.txt"));
}

TEST_F(ColumnStationCreation, AfterARefusedOutputCodeTheCodeTypedNextIsWritten) {
  typeAll(kUpToRain + std::vector<std::string>{"2", "38,5", "120", "10", "0,17", "/etc/passwd", "elvas_col"});
  frame_.click(kCreatedQuestionRow, kNaoButton);
  ASSERT_TRUE(run()) << dryReason;
  EXPECT_EQ(ITFLAG, 0);
  const std::vector<std::string> r = records("elvas_EVC.txt");
  ASSERT_EQ(r.size(), 26u);
  // The record holds the second code alone, with nothing left of the refused one.
  EXPECT_EQ(trimmed(r[17]), "elvas_col");
}

TEST_F(ColumnStationCreation, RadiationMenuAboveItsPrompt) {
  // Radiation in column 6 and wind in column 7, in m/s.
  typeAll({"rad", "dados.txt", "1", "0", "1", "1", "2", "3", "4", "5", "6", "7", "8", "1"});
  // The waiting prompt is itself the last line of the unit menu, codes 9 to 11; the three rows
  // above it hold codes 0 to 8. The wind unit comes before the menu, so it stands on the fourth
  // row above and the rain column on the fifth.
  EXPECT_EQ(waitingPrompt(), trimmed(kRadiationCodePrompt));
  const int prompt = frame_.textPosition().row;
  EXPECT_EQ(row(prompt - 4), kWindUnitPrompt + " 1");
  EXPECT_EQ(row(prompt - 3), "Unidades de radiação: 0-h de sol/mes; 1-h de sol/dia; 2-n/N");
  EXPECT_EQ(row(prompt - 2), "         3-Rs (MJ/m2/dia); 4-Rns (MJ/m2/dia); 5-Rn (MJ/m2/dia)");
  EXPECT_EQ(row(prompt - 1), "         6-Rs (kJ/m2/dia); 7-Rns (kJ/m2/dia); 8-Rn (kJ/m2/dia)");
  EXPECT_EQ(row(prompt - 5), kRainPrompt + " 8");
}

TEST_F(ColumnStationCreation, RadiationWithoutWindTakesWindUnitAnemometerAndKrsUnasked) {
  // After the altitude "120" comes the output code at once: without a wind column and with a
  // radiation column the screen asks neither the anemometer nor kRs.
  typeAll({"rad", "dados.txt", "1", "0", "1", "1", "2", "3", "4", "5", "6", "0", "7", "11", "38", "120", "rad_col"});
  frame_.click(kCreatedQuestionRow, kNaoButton);
  ASSERT_TRUE(run()) << dryReason;
  const std::vector<std::string> r = records("rad_EVC.txt");
  ASSERT_EQ(r.size(), 26u);
  EXPECT_EQ(r[7], " 1   2   3   4   5   6   0   7");
  // The code fills its two places, so no blank precedes it as it does in " 0".
  EXPECT_EQ(r[13], "11");
  EXPECT_EQ(r[15], " 0");
  // Values that were not asked are still written: wind unit 0, anemometer at 2 m and kRs 0.17.
  EXPECT_EQ(r[23], "  2.00");
  EXPECT_EQ(r[25], "  0.17");
}

// Format 3 is typed while the data are daily. The three -99 then lead from the Tmax prompt back to
// the data type, where 2 is given. With neither radiation nor wind the form asks kRs but no
// anemometer, so "0,18" follows the altitude.
TEST_F(ColumnStationCreation, MonthlyDataKeepDateFormatOne) {
  // Daily first with format 3, then back to the data type and monthly.
  typeAll({"mensal", "dados.txt", "1", "0", "1", "3", "-99", "-99", "-99", "2", "0", "1", "2", "3", "4", "5", "0", "0",
           "0", "0", "40", "200", "0,18", "mensal_col"});
  frame_.click(kCreatedQuestionRow, kNaoButton);
  ASSERT_TRUE(run()) << dryReason;
  const std::vector<std::string> r = records("mensal_EVC.txt");
  ASSERT_EQ(r.size(), 26u);
  EXPECT_EQ(r[3], " 2");
  // Monthly data have nine columns, with year and month in place of the date: 1 and 2, then Tmax
  // 3, Tmin 4, humidity 5, and 0 for the four that are absent.
  EXPECT_EQ(r[7], " 1   2   3   4   5   0   0   0   0");
  // The 3 given earlier must not stay in the file once the data are monthly.
  EXPECT_EQ(r[9], " 1");
  EXPECT_EQ(r[25], "  0.18");
}

TEST_F(ColumnStationCreation, LeavingAtTheCodeWritesNothing) {
  for (const char* reply : {"-99", "0"}) {
    ScriptFrame frame;
    Runtime rt(frame);
    frame.type(reply);
    // Reset for each reply; otherwise the 0 left by "-99" would let the second check pass without
    // the screen setting anything.
    ITFLAG = -1;
    CRIA_FICHEIRO_ESTACAO_COLUNAS(rt, NOMEST, CODEST, ITFLAG);
    EXPECT_EQ(ITFLAG, 0) << reply;
  }
  // SetUp made the folder empty and current, so any file the screen had created would be found
  // here.
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

TEST_F(ColumnStationCreation, GoingBackFromThePathAsksTheCodeAgain) {
  typeAll({"elvas", "-99"});
  EXPECT_FALSE(run());
  EXPECT_EQ(row(3), "Nome para o ficheiro=>");
  // Row 1 shows the title of the code screen again, not the one of the form, so the whole first
  // screen was redrawn.
  EXPECT_EQ(row(1), " CRIAÇÃO D0 FICHEIRO DA ESTACAO METEOROLÓGICA COM OS DADOS EM COLUNA:");
}

TEST_F(ColumnStationCreation, ExistingCodeThenNaoAsksTheCodeAgain) {
  writeFile("elvas_EVC.txt", dailyStationRecords());
  frame_.type("elvas");
  // The button is found by its text, as the row of this question is not one of the constants
  // above.
  frame_.clickText("<NÃO>");
  EXPECT_FALSE(run());
  EXPECT_EQ(row(3), "Nome para o ficheiro=>");
  // The whole file is compared, so opening it for writing before the answer would be noticed.
  EXPECT_EQ(records("elvas_EVC.txt"), dailyStationRecords());  // left as it was
}

TEST_F(ColumnStationCreation, ExistingCodeThenSimWritesOverIt) {
  writeFile("elvas_EVC.txt", dailyStationRecords());
  frame_.type("elvas");
  frame_.clickText("<SIM>");
  // The code is left out because it was typed before the question about the existing file; the
  // queue then goes on with the path.
  typeAll(std::vector<std::string>(kUpToRain.begin() + 1, kUpToRain.end()) + kRestOfElvas);
  frame_.click(kCreatedQuestionRow, kSimButton);
  ASSERT_TRUE(run()) << dryReason;
  EXPECT_EQ(ITFLAG, 1);
  // The old file had columns 1 to 8 in this record, so the zeros can only come from the new
  // answers.
  EXPECT_EQ(records("elvas_EVC.txt")[7], " 1   2   3   4   0   0   5   6");
}

TEST_F(ColumnStationCreation, AFileThatCannotBeWrittenIsSaidAndNotTakenOn) {
  // A folder where the station file should go: nothing can be written there.
  std::filesystem::create_directory(dir_ / "elvas_EVC.txt");
  // No click is queued for a replace question: a folder of that name does not bring it up. The one
  // click below is for the pause after the error message.
  typeAll(kUpToRain + kRestOfElvas);
  frame_.click(10, 10);  // the pause after the message
  ITFLAG = -1;
  ASSERT_TRUE(run()) << dryReason;
  // The screen returns without the question of going on to the ET0, and 0 tells the caller not to
  // continue with a station that is not there.
  EXPECT_EQ(ITFLAG, 0);
  EXPECT_EQ(row(3), " ERRO ! Não foi possível gravar o ficheiro da estação:");
  EXPECT_EQ(frame_.textColorAt(kScreenWindow, 3, 2), kRed);
  EXPECT_EQ(row(4), " elvas_EVC.txt");
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "elvas_EVC.txt"));
}

// --- The display ------------------------------------------------------------------------

std::vector<std::string> with(std::vector<std::string> recs, int record, const std::string& text) {
  // Records count from 1 here, so record 8 is index 7; at() throws on a number outside the file.
  // The records are passed by value, so the caller's own stay unchanged and calls can be nested.
  recs.at(static_cast<std::size_t>(record - 1)) = text;
  return recs;
}

// The station of the walk above, written by hand.
std::vector<std::string> elvasRecords() {
  std::vector<std::string> r = dailyStationRecords();
  // Two records differ from dailyStationRecords: the columns, without lowest humidity and
  // radiation, and the radiation unit, which becomes 0 to go with them.
  r = with(r, 8, " 1   2   3   4   0   0   5   6");
  r = with(r, 14, " 0");
  return r;
}

// For the display screen, with out arguments that start at -1 so that a 0 or 1 proves they were
// set.
class ColumnStationDisplay : public ColumnStationFolder {
 protected:
  int32_t INFLAG = -1;
  int32_t IERR = -1;
  std::string dryReason;
  // Writes the file anew and then displays it; true when the screen returned, false when it
  // stopped for input, with the reason in dryReason. Clicks must be queued before the call.
  bool show(const std::vector<std::string>& recs) {
    writeFile("elvas_EVC.txt", recs);
    try {
      MOSTRA_FIC_EST_COLUNAS(rt_, "elvas_EVC.txt", INFLAG, IERR);
      return true;
    } catch (const ScriptExhausted& e) {
      dryReason = e.what();
      return false;
    }
  }
  // The rows shown, empty ones left out.
  std::vector<std::string> shownLines() const {
    std::vector<std::string> out;
    for (const std::string& l : lines())
      if (!l.empty()) out.push_back(l);
    return out;
  }
};

TEST_F(ColumnStationDisplay, ShowsTheStation) {
  EXPECT_FALSE(show(elvasRecords()));  // waits at the question
  EXPECT_EQ(frame_.textColorAt(kScreenWindow, 1, 2), kRed);
  EXPECT_EQ(row(1), " DADOS INCLUÍDOS NO FICHEIRO DA ESTAÇÃO METEOROLÓGICA:");
  EXPECT_EQ(row(2), " elvas_EVC.txt");
  // The empty rows are checked one by one because shownLines() drops them and could not tell where
  // they stand.
  EXPECT_EQ(row(3), "");
  EXPECT_EQ(row(5), "");
  // The list is compared whole, so a missing line counts too: columns given as 0 have no line of
  // their own. With no column for the lowest humidity, column 4 is labelled HRmed and not HRmax.
  const std::vector<std::string> expected = {
      " DADOS INCLUÍDOS NO FICHEIRO DA ESTAÇÃO METEOROLÓGICA:",
      " elvas_EVC.txt",
      " Nome do ficheiro onde estão os dados meteorológicos:",
      " dados_elvas.txt",
      " nº de linhasdo cabeçalho ==>  1",
      " Ficheiro com dados diários",
      " Coluna com as datas =======>  1",
      " Coluna com a Tmax =========>  2",
      " Coluna com a Tmin =========>  3",
      " Coluna com a HRmed ========>  4",
      " Coluna com o Vento ========>  5",
      " Coluna com a Precipitação =>  6",
      " Unidades da radiação ======>  --",
      " Unidades do vento =========>  km/h",
      " Latitude ========>   38.50",
      " Altitude ========>  120.00",
      " Alt. Anemómetro =>   10.00",
      " Coefic. Hargreav >    0.17",
      " Codigo dos ficheiros da evapotranspiração e da precipitação a criar com formato ZORVAL",
      " elvas_col",
      "Clik <SIM> para passar ao cálculo da ET0 <NÃO> para volar",
  };
  EXPECT_EQ(shownLines(), expected);
  EXPECT_EQ(row(6), " Nome do ficheiro onde estão os dados meteorológicos:");
  EXPECT_EQ(row(kShownQuestionRow), "Clik <SIM> para passar ao cálculo da ET0 <NÃO> para volar");
}

TEST_F(ColumnStationDisplay, QuestionSetsInflagAndClears) {
  struct Case {
    int column;
    int32_t INFLAG;
  };
  for (const Case c : {Case{kSimButton, 1}, Case{kNaoButton, 0}}) {
    // Queued before show(), which waits for it at the question. The loop uses one frame, so the
    // second pass also shows that the screen can start again after it has cleared itself.
    frame_.click(kShownQuestionRow, c.column);
    ASSERT_TRUE(show(elvasRecords())) << dryReason;
    EXPECT_EQ(INFLAG, c.INFLAG);
    EXPECT_EQ(IERR, 0);
    EXPECT_TRUE(lines().empty());
  }
}

TEST_F(ColumnStationDisplay, VariantsOfTheLines) {
  const std::vector<std::string> base = elvasRecords();
  struct Case {
    const char* what;
    std::vector<std::string> recs;
    std::vector<std::string> shown;
    std::vector<std::string> notShown;
  };
  // Most cases change one or a few records of the base and list the lines that must and must not
  // appear. Radiation code 0 shows why the column matters: with column 6 it reads "h de sol/mes",
  // while the base, with code 0 but no column, shows "--". In the monthly case the nine numbers
  // put the year in column 9 and the month in column 1, and two humidity columns bring back the
  // HRmax label.
  const std::vector<Case> cases = {
      {"no rain column", with(base, 8, " 1   2   3   4   0   0   5   0"),
       {" Codigo do ficheiro da evapotranspiração a criar com formato ZORVAL"},
       {" Coluna com a Precipitação =>  0",
        " Codigo dos ficheiros da evapotranspiração e da precipitação a criar com formato ZORVAL"}},
      {"type 5 read as daily", with(base, 4, " 5"),
       {" Coluna com a Tmax =========>  2", " Coluna com a Precipitação =>  6"},
       {" Ficheiro com dados diários", " Coluna com as datas =======>  1"}},
      // Record 24 in the range of kRs is the kRs, whatever record 26 holds.
      {"complete file with an anemometer of 0.18", with(with(base, 24, "  0.18"), 26, "  0.16"),
       {" Alt. Anemómetro =>    0.18", " Coefic. Hargreav >    0.18"}, {" Coefic. Hargreav >    0.16"}},
      {"24 records, anemometer at 10 m", std::vector<std::string>(base.begin(), base.begin() + 24),
       {" Coefic. Hargreav >    0.17"}, {}},
      {"monthly", with(with(with(base, 4, " 2"), 8, " 9   1   2   3   4   5   6   7   8"), 14, " 3"),
       {" Ficheiro com dados mensais", " Coluna com o ano ==========>  9", " Coluna com o nº de mês ====>  1",
        " Coluna com a HRmax ========>  4", " Coluna com a HRmin ========>  5", " Coluna com a Radiação =====>  6",
        " Unidades da radiação ======> Rs(MJ/m2/dia", " Unidades do vento =========>  km/h"},
       {" Coluna com a HRmed ========>  4"}},
      {"ten-day", with(with(base, 4, " 3"), 8, " 9   1   2   3   4   5   6   7   8"),
       {" Ficheiro com dados decendiais", " Coluna com o nº do decendio>  1"}, {}},
      {"radiation code without a label", with(with(base, 8, " 1   2   3   4   0   6   5   0"), 14, "13"),
       {" Unidades da radiação ======> código  13"}, {}},
      {"radiation code 0", with(base, 8, " 1   2   3   4   0   6   5   0"),
       {" Unidades da radiação ======> h de sol/mes"}, {}},
      {"wind in m/s", with(base, 16, " 1"), {" Unidades do vento =========>  m/s"}, {}},
      {"no wind column", with(base, 8, " 1   2   3   4   0   0   0   6"),
       {" Unidades do vento =========>  --"}, {" Coluna com o Vento ========>  0"}},
  };
  for (const Case& c : cases) {
    ScriptFrame frame;
    Runtime rt(frame);
    writeFile("elvas_EVC.txt", c.recs);
    try {
      MOSTRA_FIC_EST_COLUNAS(rt, "elvas_EVC.txt", INFLAG, IERR);
      // The queue is empty, so the display has to stop at its question; the rows are read while
      // they are still up, since answering would clear them.
      ADD_FAILURE() << c.what << ": the screen returned";
    } catch (const ScriptExhausted&) {
    }
    const std::vector<std::string> shown = frame.screenLines(kScreenWindow);
    auto has = [&shown](const std::string& l) {
      for (const std::string& s : shown)
        if (s == l) return true;
      return false;
    };
    // The call was cut short at the question and IERR is 0 nonetheless, so the screen sets it
    // before it asks.
    EXPECT_EQ(IERR, 0) << c.what;
    for (const std::string& l : c.shown) EXPECT_TRUE(has(l)) << c.what << ": " << l;
    for (const std::string& l : c.notShown) EXPECT_FALSE(has(l)) << c.what << ": " << l;
  }
}

TEST_F(ColumnStationDisplay, UnreadableOrMissingFile) {
  const std::vector<std::string> base = elvasRecords();
  struct Case {
    const char* what;
    std::vector<std::string> recs;  // empty: no file
  };
  // The cases fail in different ways: no file, records ending at the latitude (the 24 of the test
  // above are enough), text where a number belongs, and four column numbers where monthly data
  // need nine.
  const std::vector<Case> cases = {
      {"missing", {}},
      {"20 records", std::vector<std::string>(base.begin(), base.begin() + 20)},
      {"latitude not a number", with(base, 20, "norte")},
      {"monthly columns cut short", with(with(base, 4, " 2"), 8, " 1   2   3   4")},
  };
  for (const Case& c : cases) {
    ScriptFrame frame;
    Runtime rt(frame);
    // Clears the file of the case before, so that an empty list of records really means no file.
    std::filesystem::remove(dir_ / "elvas_EVC.txt");
    if (!c.recs.empty()) writeFile("elvas_EVC.txt", c.recs);
    frame.click(10, 10);  // the pause
    // -5 is no value the screen gives, so finding it afterwards proves that INFLAG was left alone
    // on a failed read.
    INFLAG = -5;
    IERR = -1;
    // Called without a catch: after the pause the screen must return by itself, and waiting for
    // more input would fail the test with ScriptExhausted.
    MOSTRA_FIC_EST_COLUNAS(rt, "elvas_EVC.txt", INFLAG, IERR);
    EXPECT_EQ(IERR, 1) << c.what;
    EXPECT_EQ(INFLAG, -5) << c.what;  // not set
    EXPECT_EQ(frame.rowText(kScreenWindow, 3), " ERRO !! Na leitura do ficheiro que define a estação meteorológica")
        << c.what;
    EXPECT_EQ(frame.rowText(kScreenWindow, 4), "elvas_EVC.txt") << c.what;
    EXPECT_EQ(frame.pendingEvents(), 0u) << c.what;  // the pause took its click
  }
}

}  // namespace
}  // namespace zorval

/*
 * Reads small crop files put in a data folder, or crops filled in by hand, and compares the rows
 * then shown with the exact text expected. A scripted frame stands for the user: clicks and typed
 * replies are queued before the routine runs and taken in order, so they must match the sequence
 * of pauses and questions. The crop tests share a fixture whose IMUDA_ carries the change chosen,
 * and they also check whether the crop unit stays open for further reading. The remaining tests
 * call the two menus, the summary ESCCUL and the file-name routine ESCFIC directly. Screen rows
 * count from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/file_names.h"
#include "common/soil_water.h"
#include "common/text_field.h"
#include "crop_soil/crop_soil_files.h"
#include "crop_soil/crop_soil_names.h"
#include "crop_soil/crop_summary.h"
#include "crop_soil_fixture.h"
#include "menus/menus_crop_soil.h"

using namespace zorval;
using zorval::test::DataFolder;
using zorval::test::kMaize;

namespace {

// Keeps the crop, soil and change code between calls, so a test that shows two files in a row
// starts the second with what the first left.
class CropScreens : public DataFolder {
 protected:
  // Shows the crop file of this code and returns the error code of the read. The file must already
  // be in the folder and the replies already queued. The name goes in slot 1, the crop's; IERR
  // starts at -1 so that an untouched value is not taken for the 0 of success.
  int32_t showCropFile(const std::string& code) {
    FILE_NAMES names;
    names(1) = code + "_CUL.txt";
    int32_t IERR = -1;
    LEFICS(rt_, {kReadCrop, names, "", code, 1}, cal_, crop_, soil_, IMUDA_, IERR);
    return IERR;
  }
  CROP_PARAMETERS crop_;
  SOIL_PROFILE soil_;
  // Goes in and out of the read: it keeps its value when the crop is accepted and takes the code
  // of the change when one is chosen.
  int32_t IMUDA_ = 0;
};

TEST_F(CropScreens, StagePointCropShownThenAccepted) {
  put("milho_CUL.txt", kMaize);
  frame_.clickText("<SIM>");
  // A value other than the default, so that accepting the crop can be seen to leave it alone.
  IMUDA_ = 4;
  ASSERT_EQ(showCropFile("milho"), 0);
  EXPECT_EQ(IMUDA_, 4);  // left as it came
  // Accepting a crop with its Kc in the file closes the unit; a change, or a Kc code of 0, leaves
  // it open.
  EXPECT_FALSE(rt_.units.isOpen(kCropUnit));
  EXPECT_EQ(row(1), " VALORES ARMAZENADOS PARA A CULTURA DE CODIGO:");
  EXPECT_EQ(row(2), " milho");
  EXPECT_EQ(row(4), " A --> Fase Inicial (Sementeira)");
  // The rule: 33 dashes and 7 per stage.
  EXPECT_EQ(row(10), " " + std::string(33 + 6 * 7, '-'));
  EXPECT_EQ(row(11), "                        FASES:         A      B      C      D      E      F");
  EXPECT_EQ(row(13), " Início das fases do ciclo veget.   15/ 4  10/ 5  20/ 6  25/ 7  25/ 8  20/ 9");
  EXPECT_EQ(row(14), " Fracção facilm/ utilizvel, p (%)    50.0   50.0   55.0   55.0   60.0   60.0");
  EXPECT_EQ(row(15), " Profundidade das raízes (m)          0.1    0.3    0.9    1.0    1.0    1.0");
  EXPECT_EQ(row(17), " Coeficiente de sensibilidade hídrica =  1.25");
  EXPECT_EQ(row(19), " Coeficientes culturais:");
  // Four periods between five dates. Stage D (25/ 7) starts no line here: the intermediate period
  // runs through it, from 20/ 6 to 25/ 8.
  EXPECT_EQ(row(20), " Na fase de estabelecimento            (15/ 4 a 10/ 5) --------> 0.35");
  EXPECT_EQ(row(21), " Na fase de desenvolvimento vegetativo (10/ 5 a 20/ 6) --------> 0.35 a 1.20");
  EXPECT_EQ(row(22), " Na fase intermédia                    (20/ 6 a 25/ 8) --------> 1.20");
  EXPECT_EQ(row(23), " Na fase final da cultura              (25/ 8 a 20/ 9) ========> 1.20 a 0.60");
}

TEST_F(CropScreens, AutomaticInitialKcShownAsVariable) {
  // After the stage dates, p and root depths come Ky (0), the Kc code (1), the number of points
  // (5), their dates and their Kc. The first Kc, -10, is negative and marks the initial Kc as
  // automatic, so neither it nor the 4 after it is shown as a coefficient.
  put("tomate_CUL.txt",
      "    1    5   A   B   C   E   F\n01/05\n25/05\n30/06\n15/08\n10/09\n50 45 40 40 50\n0.15 0.4 0.8 0.8 0.8\n0\n1\n"
      "5\n01/05\n25/05\n30/06\n15/08\n10/09\n-10 4 1.15 1.15 0.80\n");
  frame_.clickText("<SIM>");
  ASSERT_EQ(showCropFile("tomate"), 0);
  // Two rows higher than in the six-stage crop, where this line is on row 20: one legend line
  // fewer without stage D, and one row fewer without the Ky line.
  EXPECT_EQ(row(18), " Na fase de estabelecimento            ( 1/ 5 a 25/ 5) --------> variável(var.)");
  EXPECT_EQ(row(19), " Na fase de desenvolvimento vegetativo (25/ 5 a 30/ 6) --------> var. a 1.15");
  EXPECT_FALSE(frame_.showsText(kScreenWindow, "sensibilidade"));  // Ky 0: no line
}

TEST_F(CropScreens, GivenDaysShowEachPeriodAfterAPause) {
  // Kc code 2 with 4 points, which make 3 periods. The first two points carry the automatic coding
  // -10 and 4, so the first period is variable, the second starts from "var." and the third has a
  // number at both ends.
  put("dias_CUL.txt",
      "    1    2   A   F\n01/04\n01/09\n50 50\n0.2 0.8\n0\n2\n4\n01/04\n01/05\n01/07\n01/09\n-10 4 1.1 0.5\n");
  frame_.click(1, 1);  // the pause before the Kc screen
  frame_.clickText("<SIM>");
  ASSERT_EQ(showCropFile("dias"), 0);
  EXPECT_EQ(row(2), " Coeficientes culturais:");
  EXPECT_EQ(row(3), " No período ---->  1/ 4 a  1/ 5========> Kc variavel com a humidade do solo");
  EXPECT_EQ(row(4), " No período ---->  1/ 5 a  1/ 7========> Kc varia entre ---> var. e 1.10");
  EXPECT_EQ(row(5), " No período ---->  1/ 7 a  1/ 9========> Kc varia entre ---> 1.10 e 0.50");
}

TEST_F(CropScreens, MeadowShowsItsCutsAndAChangeKeepsTheFileOpen) {
  // Kc code 3 with 2 cuts. The four Kc are, in file order, those at the start of the period, at
  // its end, after a cut and before a cut.
  put("prado_CUL.txt",
      "    2    2   A   F\n01/04\n30/09\n50 50\n0.4 0.4\n1\n3\n2\n15/05\n10/07\n0.9 0.95 0.4 1.05\n");
  // Three replies for three stops: the pause between the two screens, the refusal of the values
  // shown, and the line of the change menu.
  frame_.click(1, 1);
  frame_.clickText("<NÃO>");
  frame_.clickText("Datas dos cortes e coef. culturais");
  ASSERT_EQ(showCropFile("prado"), 0);
  EXPECT_EQ(IMUDA_, 4);
  EXPECT_TRUE(rt_.units.isOpen(kCropUnit));
  // The change left the unit open, so it is closed here before the same file is put and read a
  // second time.
  rt_.units.close(kCropUnit);
  // The first screen, before the pause, gave the irrigation period.
  put("prado_CUL.txt",
      "    2    2   A   F\n01/04\n30/09\n50 50\n0.4 0.4\n1\n3\n2\n15/05\n10/07\n0.9 0.95 0.4 1.05\n");
  frame_.click(1, 1);
  frame_.clickText("<SIM>");
  ASSERT_EQ(showCropFile("prado"), 0);
  // The first and third values of the file, 0.90 and 0.40; the second and fourth are checked in
  // MeadowShowsTheKcBeforeACut.
  EXPECT_EQ(row(4), " Coef. cultural no início do período -->  0.90");
  EXPECT_EQ(row(6), " Coef. cultural depois do corte ------->  0.40");
  EXPECT_EQ(row(9), " Número previsto de cortes ------------>  2");
  EXPECT_EQ(row(11), " Data para o 2º corte -----------------> 10/ 7");
}

TEST_F(CropScreens, ConstantKcCropShowsTheShortFormAndItsKc) {
  // Kc code 5, with the same Kc written twice and shown once. A single reply is queued, because
  // the Kc comes under the short form on the same screen, with no pause between.
  put("relva_CUL.txt", "    3    2   A   F\n01/04\n30/09\n40 40\n0.3 0.3\n0.8\n5\n1.05 1.05\n");
  frame_.clickText("<SIM>");
  ASSERT_EQ(showCropFile("relva"), 0);
  // The irrigation period of the short form, Ky with its "->" label, then the Kc.
  EXPECT_EQ(row(5), " Início do período de rega ------------>  1/ 4");
  EXPECT_EQ(row(6), " Fim do período de rega ---------------> 30/ 9");
  EXPECT_EQ(row(7), " Profundidade das raízes -------------->   0.3 m");
  EXPECT_EQ(row(8), " Reserva facilm/ utilizável ----------->  40.0% da R.U.");
  EXPECT_EQ(row(10), " Coeficiente de sensibilidade hídrica ->  0.80");
  EXPECT_EQ(row(12), " Coeficiente cultural ----------------->  1.05");
}

TEST_F(CropScreens, MeadowShowsTheKcBeforeACut) {
  put("prado_CUL.txt",
      "    2    2   A   F\n01/04\n30/09\n50 50\n0.4 0.4\n1\n3\n2\n15/05\n10/07\n0.9 0.95 0.4 1.05\n");
  frame_.click(1, 1);
  frame_.clickText("<SIM>");
  ASSERT_EQ(showCropFile("prado"), 0);
  EXPECT_EQ(row(2), " Coeficientes culturais:");
  // The second and fourth values of the file. The Kc before the cut stands below the one after it,
  // as in the file.
  EXPECT_EQ(row(5), " Coef. cultural no final do período --->  0.95");
  EXPECT_EQ(row(7), " Coef. cultural antes do corte  ------->  1.05");
  EXPECT_EQ(row(10), " Data para o 1º corte -----------------> 15/ 5");
}

TEST_F(CropScreens, ChangeMenuOffersTheKcLineOnlyForKcCodesAboveZero) {
  // Kc code 0: the last record, 1 3 7, belongs to the section of Kc per period, which this read
  // does not reach.
  put("batata_CUL.txt", "    1    2   A   F\n01/03\n31/07\n50 50\n0.2 0.6\n0\n0\n1 3 7\n");
  frame_.clickText("<NÃO>");
  frame_.clickText("Nenhum valor a alterar");
  ASSERT_EQ(showCropFile("batata"), 0);
  // The menu line itself has code 7, as CodesOfTheLines shows, but comes out of the crop display
  // as 0, no change.
  EXPECT_EQ(IMUDA_, 0);
  // Looked for on the change menu, the last screen drawn; a Kc code of 0 leaves out the line that
  // would lead to the Kc.
  EXPECT_FALSE(frame_.showsText(kScreenWindow, "Coeficientes culturais"));
  EXPECT_EQ(row(2), "H)  ALTERAÇÃO DOS PARAMETROS CULTURAIS:");
  EXPECT_EQ(row(6), "        Datas do ciclo vegetativo");
  EXPECT_EQ(row(12), "        Coeficiente de sensibilidade hídrica");
  EXPECT_TRUE(rt_.units.isOpen(kCropUnit));  // Kc code 0: the section is read next
}

// A crop whose Kc-per-period section cannot be used, read as the file work
// reads it: the crop is shown and accepted, then the section is read. The
// yes/no line leaves the cursor at the top left and the section's messages
// follow their own blank lines from there, on the crop shown, which stays:
// each message line must read whole on its row, the title and the code above
// it and the legend lines between the messages unchanged.
TEST_F(CropScreens, PerPeriodSectionMessagesFallOnTheCropShown) {
  // Ends with the Kc code 0, so that the section of each case follows it directly in the file.
  const char* head = "    1    6   A   B   C   D   E   F   \n15/ 4\n10/ 5\n20/ 6\n25/ 7\n25/ 8\n20/ 9\n"
                     "  50.00  50.00  55.00  55.00  60.00  60.00\n   0.10   0.30   0.90   1.00   1.00   1.00\n"
                     "   1.25\n 0\n";
  // The legend of the six stages fills rows 4 to 9. In the first case the messages take rows 4 and
  // 6, over A and C, and leave B and D; in the second they take rows 6, 7 and 9, over C, D and F,
  // and leave B and E.
  struct Case {
    const char* what;
    const char* section;
    std::vector<std::pair<int, std::string>> rows;  // rows and what they show at the pause
  } cases[] = {
      {"a value short",
       " 1 4 9\n   0.40   0.70\n",
       {{1, " VALORES ARMAZENADOS PARA A CULTURA DE CODIGO:"},
        {2, " curto"},
        {4, " ERRO ! No ficheiro de dados com os coeficientes culturais por período de tempo"},
        {5, " B --> Início da Fase de Crescimento Vegetativo"},
        {6, " =====> REVEJA O FICHEIRO DE DADOS COM ESTES COEFICIENTES"},
        {7, " D --> Início da Fase Intermédia II - formação do fruto"},
        {29, std::string(44, ' ') + "Click no mouse para continuar"}}},
      {"a daily step",
       " 31 4 9\n",
       {{1, " VALORES ARMAZENADOS PARA A CULTURA DE CODIGO:"},
        {5, " B --> Início da Fase de Crescimento Vegetativo"},
        {6, " ERRO ! O programa só admite coeficientes culturais indicados por período"},
        {7, "        de tempo, quando se faz o balanço decendial ou diário"},
        {8, " E --> Início da Fase Final - maturação"},
        {9, " =======> INDIQUE OUTRA CULTURA, OU REVEJA OS COEFICIENTES CULTURAIS"},
        {29, std::string(44, ' ') + "Click no mouse para continuar"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put("curto_CUL.txt", std::string(head) + c.section);
    frame_.clickText("<SIM>");
    // The display succeeds although the section is bad: the section is not judged until LECCPT
    // reads it. The unit has to be open here, because LECCPT goes on from where the display
    // stopped.
    ASSERT_EQ(showCropFile("curto"), 0);
    ASSERT_TRUE(rt_.units.isOpen(kCropUnit));
    // Answers the pause after the messages. Column 45 is where its text begins, after 44 blanks.
    frame_.click(29, 45);
    FArray<float, kMaxKcPoints> DKC{};
    int32_t ITEMPO = 0, IERRCC = -1;
    // Months 4 and 9 agree with those in both sections, so the error comes from the missing value
    // or the daily step and not from the season.
    LECCPT(rt_, ITEMPO, 4, 9, DKC, IERRCC);
    rt_.units.close(kCropUnit);
    EXPECT_EQ(IERRCC, 1);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    // Nothing is written after the pause: the rows are still those it showed.
    for (const auto& [r, text] : c.rows) EXPECT_EQ(row(r), text) << "row " << r;
    // The rows stay after the error, so they are cleared to keep the second case from matching
    // text left by the first.
    frame_.clearScreen(false);
  }
}

TEST(ChangeMenu, CodesOfTheLines) {
  struct Case {
    int32_t NCORTE, IESCCC;
    const char* line;
    int32_t code;
  };
  // Root depth is 3, Kc 4, Ky 5, the whole file 6 and no change 7. The Kc line keeps code 4 under
  // both of its wordings.
  const Case cases[] = {{0, 4, "Coeficientes culturais", 4},     {3, 3, "Datas dos cortes e coef. culturais", 4},
                        {0, 0, "Todo o ficheiro", 6},            {3, 3, "Coeficiente de sensibilidade", 5},
                        {0, 0, "Profundidade radicular", 3},     {5, 1, "Nenhum valor a alterar", 7}};
  for (const Case& c : cases) {
    // A new frame and runtime for each case, so that no click or text passes from one to the next.
    ScriptFrame frame;
    Runtime rt(frame);
    frame.clickText(c.line);
    int32_t code = -9;
    // The crop display words the Kc line by the cut dates (Kc code 3) and
    // offers it for Kc codes above 0.
    M_ALTERACAO_PARAMETROS_CULTURAIS(rt, code, c.IESCCC == 3 ? 1 : 0, c.IESCCC);
    EXPECT_EQ(code, c.code) << c.line;
  }
}

TEST(SoilKindMenu, BothLinesOfAnOptionGiveItsCode) {
  // Options 2 and 3 are clicked on a line that does not bear the option number, and going back
  // gives 0.
  const std::pair<const char*, int32_t> cases[] = {{"Opção 1: Capacidade utilizável", 1},
                                                   {"expressos em % volumétrica", 2},
                                                   {"expressos em % ponderal", 3},
                                                   {"Opção 4: Volta ao menu anterior", 0}};
  for (const auto& [line, want] : cases) {
    ScriptFrame frame;
    Runtime rt(frame);
    frame.clickText(line);
    int32_t code = -9;
    M_TIPO_PARAMETROS_SOLO(rt, code);
    EXPECT_EQ(code, want) << line;
    EXPECT_EQ(frame.rowText(kScreenWindow, 2), "        I) PARAMETROS PEDOLOGICOS:");
  }
}

// --- The crop summary -------------------------------------------------------------

TEST(CropSummary, KindOneTableWithFourStages) {
  // The stages are A, B, E and F: with C and D left out, the table must take its columns from the
  // crop's own stages and not from a fixed set of six.
  ScriptFrame frame;
  Runtime rt(frame);
  CROP_PARAMETERS crop;
  crop.ICULT = 1;
  crop.NFASE = 4;
  const int32_t day[] = {1, 20, 15, 30}, month[] = {4, 4, 6, 8};
  const float p[] = {50, 50, 55, 60}, roots[] = {0.1f, 0.3f, 0.85f, 0.85f};
  for (int32_t i = 1; i <= 4; ++i) {
    // Takes one letter of the literal per stage; i counts from 1, hence i - 1.
    crop.FASE(i) = "ABEF"[i - 1];
    crop.ID(i) = day[i - 1];
    crop.IMF(i) = month[i - 1];
    crop.RENDOP(i) = p[i - 1];
    crop.PROFRA(i) = roots[i - 1];
  }
  crop.RKY = 1.1f;
  // One layer of 150 mm/m: RUTIL = 150 x depth, RFUTIL = RUTIL x (1 - p/100).
  SOIL_PROFILE soil;
  soil.IDADSO = 1, soil.NCAMAD = 1, soil.PROFF(1) = 2.0f, soil.RU(1) = 150.0f;
  STAGE_WATER_LIMITS limits;
  // PARCUS has to come before ESCCUL, which shows the limits it is handed.
  PARCUS(crop.NFASE, soil, crop.PROFRA, crop.RENDOP, limits);
  // Answers the pause that ends the summary, and has to be queued before the call.
  frame.click(1, 1);
  ESCCUL(rt, crop, limits);
  EXPECT_EQ(frame.pendingEvents(), 0u);
  EXPECT_EQ(frame.rowText(kScreenWindow, 1), " RESUMO DOS PARAMETROS NECESSARIOS PARA O BALANÇO HIDRICO:");
  EXPECT_EQ(frame.rowText(kScreenWindow, 5), " A --> Fase inicial (Sementeira)");
  // 40 dashes for the labels and 7 for each of the 4 stages: 40 + 28 = 68.
  EXPECT_EQ(frame.rowText(kScreenWindow, 11), " " + std::string(68, '-'));
  EXPECT_EQ(frame.rowText(kScreenWindow, 12), "                               FASES:         A      B      E      F");
  EXPECT_EQ(frame.rowText(kScreenWindow, 13), " " + std::string(68, '-'));
  EXPECT_EQ(frame.rowText(kScreenWindow, 14), std::string(" Início das fases do ciclo veget.        ") + "   1/ 4" + "  20/ 4" + "  15/ 6" + "  30/ 8");
  EXPECT_EQ(frame.rowText(kScreenWindow, 15), std::string(" Fracção facilm/ utilizável, p (%)       ") + "   50.0" + "   50.0" + "   55.0" + "   60.0");
  // Rounded for display alone: 0.85 m shows as 0.9, while the reserve on the next row comes from
  // 0.85 (127.5 mm, where 0.9 would give 135).
  EXPECT_EQ(frame.rowText(kScreenWindow, 16), std::string(" Profundidade das raizes  (m)            ") + "    0.1" + "    0.3" + "    0.9" + "    0.9");
  // 150 x 0.1 = 15, x 0.3 = 45, x 0.85 = 127.5; readily available limits 7.5, 22.5, 57.4 (127.5 x 0.45), 51.0.
  EXPECT_EQ(frame.rowText(kScreenWindow, 17), std::string(" Reserva utilizável [RU]  (mm)           ") + "   15.0" + "   45.0" + "  127.5" + "  127.5");
  EXPECT_EQ(frame.rowText(kScreenWindow, 18), std::string(" Limite da Reserva Fac. Utilizável (mm)  ") + "    7.5" + "   22.5" + "   57.4" + "   51.0");
  EXPECT_EQ(frame.rowText(kScreenWindow, 20), " Coeficiente de sensibilidade hídrica =    1.10");
}

TEST(CropSummary, OtherKindsTheShortFormWithoutKy) {
  ScriptFrame frame;
  Runtime rt(frame);
  CROP_PARAMETERS crop;
  crop.ICULT = 2;
  crop.NFASE = 2;
  crop.ID(1) = 1, crop.IMF(1) = 4, crop.ID(2) = 30, crop.IMF(2) = 9;
  // Depth, p and the limits are set for the first stage alone, since the short form shows one
  // value of each; the second stage gives the end of the period.
  crop.PROFRA(1) = 0.4f, crop.RENDOP(1) = 50.0f;
  STAGE_WATER_LIMITS limits;
  // Set by hand, without a soil or PARCUS, so the rows depend on ESCCUL alone.
  limits.RUTIL(1) = 60.0f, limits.RFUTIL(1) = 30.0f;
  frame.click(1, 1);
  ESCCUL(rt, crop, limits);
  const std::vector<std::string> want = {
      " RESUMO DOS PARAMETROS NECESSARIOS PARA O BALANÇO HIDRICO:", "", "", "", "",
      " Início do período de rega ------------>  1/ 4", " Fim do período de rega ---------------> 30/ 9",
      " Profundidade das raízes -------------->   0.4 m", " Reserva facilm/ utilizável ----------->  50.0% da R.U.", "",
      " Reserva utilizável [RU]  ------------->  60.0 mm", " Limite da Reserva Fac. Utilizável ---->  30.0 mm"};
  // Compares the blank rows too, so a line that moved would be noticed; r counts from 0 and rows
  // from 1.
  for (std::size_t r = 0; r < want.size(); ++r)
    EXPECT_EQ(frame.rowText(kScreenWindow, static_cast<int>(r) + 1), want[r]) << r + 1;
  EXPECT_FALSE(frame.showsText(kScreenWindow, "sensibilidade"));
}

// --- File names -------------------------------------------------------------------

class FileNames : public DataFolder {
 protected:
  // Codes are held at the fixed length kCodeLength, and ESCFIC may replace them with what is
  // typed, so comparisons trim the blanks on the right.
  std::string CODCUL_ = fitField("milho", kCodeLength), CODSOL_ = fitField("barro", kCodeLength);
  FILE_NAMES names_;
};

// With ICODIG 0 the names are built from the codes without a question, even though the crop file
// exists. A last argument of 0 builds both names.
TEST_F(FileNames, NamesOnlyShowNothing) {
  put("milho_CUL.txt", "x");
  int32_t ICODIG = 0;
  ESCFIC(rt_, CODCUL_, CODSOL_, names_, ICODIG, 0);
  EXPECT_EQ(std::string(trimRight(names_(1))), "milho_CUL.txt");
  EXPECT_EQ(std::string(trimRight(names_(2))), "barro_SOL.txt");
  EXPECT_EQ(ICODIG, 0);
  EXPECT_TRUE(frame_.screenLines(kScreenWindow).empty());

  // A last argument of 2 leaves the crop name alone, so the marker must come back unchanged.
  names_(1) = "fica";
  ESCFIC(rt_, CODCUL_, CODSOL_, names_, ICODIG, 2);
  EXPECT_EQ(names_(1), "fica");
}

// No reply is queued and no file of that code exists; a question here would end in
// ScriptExhausted.
TEST_F(FileNames, NewFileNeedsNoQuestion) {
  int32_t ICODIG = kNamesForCreation;
  ESCFIC(rt_, CODCUL_, CODSOL_, names_, ICODIG, 1);
  EXPECT_EQ(ICODIG, kNamesForCreation);
  EXPECT_EQ(std::string(trimRight(names_(1))), "milho_CUL.txt");
}

TEST_F(FileNames, ExistingFileRefusedThenCancelled) {
  put("milho_CUL.txt", "x");
  // Refuses to use the name of the existing file; the 0 typed as the new code then gives up.
  frame_.clickText("<NÃO>");
  frame_.type("0");
  int32_t ICODIG = kNamesForCreation;
  names_(2) = "igual";
  ESCFIC(rt_, CODCUL_, CODSOL_, names_, ICODIG, 0);
  EXPECT_EQ(ICODIG, kNamesCancelled);
  EXPECT_EQ(std::string(trimRight(CODCUL_)), "0");
  // The name built before the cancel stays, so a caller has to go by ICODIG and not by the name.
  EXPECT_EQ(std::string(trimRight(names_(1))), "milho_CUL.txt");
  EXPECT_EQ(names_(2), "igual");  // the soil half skipped
}

TEST_F(FileNames, RefusedCodesAreAskedAgainAndTheListShowsTheFiles) {
  put("milho_CUL.txt", "x");
  put("trigo_CUL.txt", "x");
  put("barro_SOL.txt", "x");
  // One pass through every way back to the prompt: the list, a blank code, a code too long and a
  // code already in use. With _CUL.txt added, 97 letters make a name of 105 characters and are
  // refused, while 90 make 98 and are accepted.
  frame_.clickText("<NÃO>");
  frame_.type("?");                         // the list, then the prompt again
  frame_.type("");                          // blank: refused
  frame_.type(std::string(97, 'c'));        // too long for its name: refused
  frame_.type("trigo");                     // exists too: the question again
  frame_.clickText("<NÃO>");
  const std::string longCode(90, 'n');      // longer than 8 characters, read whole
  frame_.type(longCode);
  int32_t ICODIG = kNamesForCreation;
  ESCFIC(rt_, CODCUL_, CODSOL_, names_, ICODIG, 1);
  // Shows that each refused code took one reply and no more.
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  EXPECT_EQ(ICODIG, kNamesForCreation);
  EXPECT_EQ(std::string(trimRight(CODCUL_)), longCode);
  EXPECT_EQ(std::string(trimRight(names_(1))), longCode + "_CUL.txt");
}

TEST_F(FileNames, QuestionMarkListsTheCropFilesByTheirCodes) {
  put("milho_CUL.txt", "x");
  put("trigo_CUL.txt", "x");
  put("barro_SOL.txt", "x");
  frame_.clickText("<NÃO>");
  frame_.type("?");
  // The script runs out at the prompt that follows the list, and the exception leaves the screen
  // as it stood there, which lets the list be looked at.
  EXPECT_THROW(
      {
        int32_t ICODIG = kNamesForCreation;
        ESCFIC(rt_, CODCUL_, CODSOL_, names_, ICODIG, 1);
      },
      ScriptExhausted);
  // This code is in no reply and in no argument, so it can come only from the list of files.
  EXPECT_TRUE(frame_.showsText(kScreenWindow, "trigo"));
  EXPECT_FALSE(frame_.showsText(kScreenWindow, "barro"));
  EXPECT_TRUE(frame_.showsText(kScreenWindow, "Novo código para o ficheiro =>"));
}

}  // namespace

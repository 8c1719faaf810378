/*
 * Asks at the screen for the crop code and, for the thresholds purpose, the soil code, and accepts
 * them once their files are found. A loop over steps carries the dialogue: explanation, crop,
 * soil, confirmation, acceptance; a step left unchanged is asked again. Replies wait in CODIGO and
 * CODIG1 and reach CODCUL and CODSOL, the codes in memory, only at acceptance, so a blank reply
 * keeps the code already there. The caller learns the outcome from IVOLTA, and the IERR it passes
 * in decides where the dialogue starts.
 */
#include "irrigation/crop_soil_codes.h"

#include "common/error_catalogue.h"
#include "common/file_chooser.h"
#include "common/file_names.h"
#include "common/screen.h"
#include "common/text_field.h"

namespace zorval {

namespace {

constexpr int32_t kTypedPrompt = 0;
constexpr int32_t kNewFileMode = 3;

// Replies come through fitField, so blanks are trimmed before comparing. The whole reply must
// match: "0" goes back, while "01" is taken as a code.
bool isReply(const std::string& reply, std::string_view text) { return trimBlanks(reply) == text; }

void explain(Runtime& rt, int32_t purpose, const std::string& CODCUL, const std::string& CODSOL) {
  SALTA(rt);
  // The crop code alone decides between the introduction and the display of the codes in memory; a
  // soil code without a crop code still gets the introduction.
  const bool inMemory = ULTIMO_CARACTER(CODCUL, kCodeLength) > 0;
  if (!inMemory) {
    if (purpose == kCodesForThresholds)
      rt.units.write(kScreenUnit,
                     "(/, /, /, /, /, 1X, 'No preenchimento de ficheiros com o esquema de rega TIPO 2 é', /, 1X, "
                     "'importante conhecer as fases do ciclo cultural e as caracte-', /, 1X, 'rísticas do solo.', /, "
                     "/, 1X, 'O nº de fases deve ser igual ao referido no ficheiro de cultura', /, 1X, 'a usar.', /, "
                     "/, 1X, 'O conhecimento do solo evita a indicação de valores do teor de', /, 1X, 'humidade fora "
                     "da sua Capacidade Utilizável.', /, /, 1X, 'Tecle <ENTER> para continuar sem conhecer os dados "
                     "culturais', /, 1X, 'e pedológicos, ou indique os código da cultura e do solo', /, /)");
    else if (purpose == kCodesForCalendar)
      rt.units.write(kScreenUnit,
                     "(/, /, /, /, /, 1X, 'No preenchimento de ficheiros com o esquema de rega TIPO 3 é', /, 1X, "
                     "'importante garantir que as datas a indicar para as regas estão', /, 1X, 'dentro do período de "
                     "simulação contido no ficheiro cultural.', /, /, 1X, 'Tecle <ENTER> para continuar sem conhecer "
                     "os dados culturais', /, 1X, 'ou indique o código da cultura', /, /)");
    else
      rt.units.write(kScreenUnit,
                     "(/, /, /, /, /, 1X, 'No preenchimento de ficheiros com ascensão capilar variável é', /, 1X, "
                     "'importante garantir que as datas em que se indica o valor de', /, 1X, 'G estejam dentro do "
                     "período de simulação contido no ficheiro', /, 1X, 'cultural.', /, /, 1X, 'Tecle <ENTER> para "
                     "continuar sem conhecer os dados culturais', /, 1X, 'ou indique o código da cultura', /, /)");
    return;
  }
  if (purpose == kCodesForThresholds)
    rt.units.write(kScreenUnit,
                   "(/, /, /, /, /, 1X, 'A IDENTIFICAÇÃO DO SOLO E DA CULTURA VISA A CONSTRUÇÃO DE FICHEIROS', /, 1X, "
                   "'COM DADOS CONSISTENTES. EM MEMORIA TEM OS DADOS REFERENTES A:', /, /, 1X, 'Código da cultura "
                   "----> ', A8, /, 1X, 'Código do solo -------> ', A8, /, /, 1X, 'Tecle <RETURN> para confirmar ou "
                   "indique novos códigos', /, /)",
                   fitField(CODCUL, 8), fitField(CODSOL, 8));
  else
    rt.units.write(kScreenUnit,
                   "(/, /, /, /, /, 1X, 'A IDENTIFICAÇÃO DA CULTURA VISA A CONSTRUÇÃO DE FICHEIROS', /, 1X, 'COM "
                   "DADOS CONSISTENTES. EM MEMORIA TEM OS DADOS REFERENTES A:', /, /, 1X, 'Código da cultura ----> ', "
                   "A8, /, /, /, 1X, 'Tecle <RETURN> para confirmar ou indique novos códigos', /, /)",
                   fitField(CODCUL, 8));
}

std::string readReply(Runtime& rt) {
  std::string line;
  rt.units.readRecord(kScreenUnit, line);
  return fitField(line, kCodeLength);
}

// A list asked for in a folder without files of the type: the list's message
// and a pause, and the prompt comes again (rather than ending the program).
void noFileToList(Runtime& rt, const char* type) {
  SUBERROS(rt, kMsgNoFileOfType, type);
  ENTER(rt);
}

}  // namespace

// IERR is read as well as written: on entry it tells which code failed before, and it stays set
// while the steps run because the crop step consults it. Leaving with kCodesNone or kCodesBack
// does not reset it, so the caller should look at IVOLTA first.
void SOLCUL(Runtime& rt, SOLCUL_CODES& c, int32_t purpose, int32_t& IERR, int32_t& IVOLTA) {
  enum class Step { Explain, Crop, Soil, Confirm, Accept };
  Step step = Step::Explain;
  // After a failure the explanation is skipped and only the code at fault is asked for again.
  if (IERR == kCropUnreadable || IERR == kCropMissing) step = Step::Crop;
  if (IERR == kSoilUnreadable || IERR == kSoilMissing) step = Step::Soil;
  c.MENCUL = purpose == kCodesForThresholds ? kReadCropAndSoil : kReadCrop;
  for (;;) {
    switch (step) {
      case Step::Explain:
        explain(rt, purpose, c.CODCUL, c.CODSOL);
        step = Step::Crop;
        break;
      case Step::Crop: {
        rt.units.write(kScreenUnit, "(/, /, 1X, 'Código para a cultura ? ==================> ', $)");
        c.CODIGO = readReply(rt);
        if (isReply(c.CODIGO, "?")) {
          int32_t flag = kTypedPrompt;
          int32_t status = 0;
          PERGCODIGO(rt, c.CODIGO, "Ficheiro da cultura => ", "CUL", flag, kNewFileMode, status);
          if (status == 3) {
            noFileToList(rt, "CUL");
            break;
          }
          // With status 2, or a "?" still in the field, no code was chosen; leaving the switch
          // here repeats the crop prompt.
          if (status == 2 || isReply(c.CODIGO, "?")) break;
        }
        // Both codes must be blank for a blank reply to mean working without a crop. With a crop
        // in memory, the same reply confirms it.
        const bool nothingInMemory =
            ULTIMO_CARACTER(c.CODCUL, kCodeLength) == 0 && ULTIMO_CARACTER(c.CODSOL, kCodeLength) == 0;
        if (trimBlanks(c.CODIGO).empty() && nothingInMemory) {
          // Zeros in ID(1) and JULAN(1) mark that no crop is known, so dates typed later are not
          // held against an earlier crop's season.
          c.ID(1) = 0;
          c.JULAN(1) = 0;
          c.NFASE = 0;
          IVOLTA = kCodesNone;
          return;
        }
        if (isReply(c.CODIGO, "0")) {
          // The typed "0" is cleared so that it cannot be taken for a crop code later; CODCUL
          // keeps its value.
          c.CODIGO = fitField("", kCodeLength);
          IVOLTA = kCodesBack;
          return;
        }
        // Purposes without a soil go straight to acceptance, with no confirmation. For thresholds,
        // a crop asked again after kCropMissing goes from here to Confirm, leaving the soil code
        // as it was; with IERR 0 the soil prompt follows.
        if (purpose != kCodesForThresholds)
          step = Step::Accept;
        else
          step = (IERR == kCropUnreadable || IERR == kCropMissing) ? Step::Confirm : Step::Soil;
        break;
      }
      case Step::Soil: {
        rt.units.write(kScreenUnit, "(/, /, 1X, 'Código para o solo ? =====================> ', $)");
        c.CODIG1 = readReply(rt);
        if (isReply(c.CODIG1, "?")) {
          int32_t found = 0;
          FILATES(rt, "*SOL.txt", c.CODIG1, "Código do solo ======> ", kChooserPick, found);
          if (found == 1) {
            noFileToList(rt, "SOL");
            break;
          }
        }
        if (isReply(c.CODIG1, "0")) {
          // Going back from the soil returns to the crop prompt, not to the caller; blanking
          // CODIG1 keeps "0" out of CODSOL.
          c.CODIG1 = fitField("", kCodeLength);
          step = Step::Crop;
          break;
        }
        step = Step::Confirm;
        break;
      }
      case Step::Confirm: {
        int32_t answer = 0;
        TESTA(rt, answer);
        // Answer 1 starts over from the explanation, which still shows the old codes in memory
        // since the replies have not been stored yet.
        step = answer == 1 ? Step::Explain : Step::Accept;
        break;
      }
      case Step::Accept: {
        // A blank reply leaves the stored code alone: with CODCUL "MILHO" and an empty CODIGO, the
        // file looked for is still that of MILHO.
        if (!trimBlanks(c.CODIGO).empty()) c.CODCUL = c.CODIGO;
        if (!trimBlanks(c.CODIG1).empty()) c.CODSOL = c.CODIG1;
        c.NOMFIC(1) = LIMPAM(c.CODCUL, "CUL");
        int32_t missing = 0;
        INQUER(rt, c.NOMFIC(1), missing);
        if (missing != 0) {
          // The code without a file is dropped from memory, so a blank reply at the next prompt
          // cannot bring it back.
          c.CODCUL = fitField("", kCodeLength);
          step = Step::Crop;
          break;
        }
        if (purpose == kCodesForThresholds) {
          c.NOMFIC(2) = LIMPAM(c.CODSOL, "SOL");
          INQUER(rt, c.NOMFIC(2), missing);
          if (missing != 0) {
            // The crop file has been found by now, so an earlier crop failure is over. Were IERR
            // left at kCropMissing, going back from the soil to the crop would then skip the soil
            // prompt.
            IERR = 0;
            step = Step::Soil;
            break;
          }
        }
        IERR = 0;
        IVOLTA = kCodesAccepted;
        return;
      }
    }
  }
}

}  // namespace zorval

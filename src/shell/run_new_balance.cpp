#include "shell/run_new_balance.h"

#include <string>
#include <string_view>

#include "climate/climate_file_creation.h"
#include "common/dates.h"
#include "common/error_catalogue.h"
#include "common/file_chooser.h"
#include "common/file_names.h"
#include "common/results_window.h"
#include "common/run_units.h"
#include "common/screen.h"
#include "common/text_field.h"
#include "crop_soil/crop_soil_files.h"
#include "crop_soil/crop_soil_names.h"
#include "menus/menus_main.h"
#include "shell/run_balance.h"
#include "shell/run_command_file.h"
#include "shell/run_files.h"
#include "shell/run_irrigation.h"

namespace zorval {

namespace {

bool isNoReply(std::string_view code) {
  const std::string_view c = trimRight(code);
  return c == "N" || c == "n";
}

void balanceTitle(Runtime& rt, int32_t row, const std::string& text, int32_t clear) {
  MENUT(rt, row, 1, text, static_cast<int32_t>(text.size()), clear);
}

// The lines that say why no command file can be made of this run, and the pause.
void refuse(Runtime& rt) {
  rt.units.write(kScreenUnit,
                 "(/, /, /, 1X, 64('-'), /, 1X, 'ERRO ! Só posso criar um ficheiro de comando quando os esquemas', /, "
                 "7X, 'de rega estão armazenados em ficheiro', /, 8X, 64('-'), /, /)");
  ENTER(rt);
}

// Whether crop k of the run took its scheme, restriction and capillary rise
// from files that a command file can name.
bool cropFromFiles(const RUN_STATE& s, int32_t k, const std::string& scheme) {
  return !isNoReply(scheme) && s.run.runOnlyCrop(k) == 0;
}

void closeRunFiles(Runtime& rt, RUN_STATE& s) { FECHA(rt, s.run.ISAI, s.flags.IRESTR, s.flags.IASCAP); }

// The comment of the command file: at most 70 characters, on the line of its prompt.
void askComment(Runtime& rt, FILE_CODE_SET& c) {
  balanceTitle(rt, 1, "Escreva um comentário (máx. 70 car.) para posterior entificação do ficheiro", 1);
  balanceTitle(rt, 2, "=====>", 0);
  std::string reply;
  if (rt.units.readRecord(kScreenUnit, reply) != IoStatus::Ok) reply.clear();
  c.comment = fitField(reply, kCommentLength);
}

// The command file written whole beside its name and put in place only once
// every line is written, so an earlier file of the code is never left half
// overwritten. False, after the message, when the disk would not take it.
bool putCommandFile(Runtime& rt, const FILE_CODE_SET& c, const std::string& name) {
  const int u = kCommandFileUnit;
  if (rt.units.open(u, name, FileStatus::Staged) != IoStatus::Ok) {
    showUnwritableFile(rt, name);
    return false;
  }
  rt.units.write(u, "(A70)", fitField(c.comment, kCommentLength));
  if (c.ISECUL == 1)
    rt.units.write(u, "(A98)", fitField(c.CODCUL, kCodeLength));
  else
    rt.units.write(u, "(A296)", fitField(c.SOMCUL, kCropFieldLength));
  for (const std::string* code : {&c.CODSOL, &c.CODEVA, &c.CODPRE, &c.CODFIC})
    rt.units.write(u, "(A98)", fitField(*code, kCodeLength));
  rt.units.write(u, "(A9)", fitField(c.CARACT, kYearsFieldLength));
  auto triple = [&](const std::string& scheme, const std::string& restriction, const std::string& rise) {
    for (const std::string* code : {&scheme, &restriction, &rise})
      rt.units.write(u, "(A98)", fitField(*code, kCodeLength));
  };
  if (c.ISECUL == 1)
    triple(c.CODESQ, c.CODRES, c.CODASC);
  else
    for (int32_t k = 1; k <= c.ISECUL; ++k) triple(c.ESQS(k), c.RESTRS(k), c.ASCAPS(k));
  const int units[] = {u};
  std::string failed;
  const bool kept = rt.units.commit(units, failed) == IoStatus::Ok;
  rt.units.close(u);
  if (!kept) showUnwritableFile(rt, name);
  return kept;
}

// The menu "Z)" after a run of one crop in one year, and the new code of the
// element the user changes.
class NewBalance {
 public:
  NewBalance(Runtime& rt, RUN_STATE& s) : rt_(rt), s_(s), c_(s.codes), run_(s.run), loop_(s.loop) {}

  RunFlow run() {
    bool resultsWindow = true;
    // Each pass waits for the user's choice in the menu; only a choice that
    // has its new code leaves the loop.
    for (;;) {
      if (resultsWindow) {
        RESULTADOS(rt_, kResultsReportUnit, kResultsWindowUnit, "Resultados", 0);
        // A crop of a sequence in one year whose later crops are still to come.
        if (run_.years.ISEQUE == 0 && c_.ISECUL > 1 && c_.ISEC < c_.ISECUL) ENTER(rt_);
      }
      resultsWindow = true;
      int32_t code = kNewRun;
      M_ALTERA_1ELEMENTO_NOVOBAL(rt_, code);
      run_.IPABAL = code;
      if (code == kNewRun) {
        closeRunFiles(rt_, s_);
        c_.CARACT = fitField("", kYearsFieldLength);
        loop_.stopCode = 0;
        return RunFlow::MainMenu;
      }
      if (code == kNewBalanceCommandFile) {
        closeRunFiles(rt_, s_);
        (void)writeCommandFile(rt_, s_);
        // The report is shown again, and a new balance chosen next adds its
        // report to it as every other new balance does.
        (void)reopenResultsReport(rt_, s_);
        continue;
      }
      if (code < kNewBalanceIrrigation || code > kNewBalanceOutputName) continue;
      asTypedRun();
      if (!newElement(code)) {
        resultsWindow = false;
        continue;
      }
      if (code != kNewBalanceOutputName && !reopenResultsReport(rt_, s_)) continue;
      // The requirements of the years of a run start empty: a new balance on
      // another station may become a series of years.
      s_.requirements = SEASON_REQUIREMENTS{};
      run_.IANK = 1;
      run_.newBalance = 1;
      // A new balance is a new run: its files name their dates and their
      // ET0 values below 0 again.
      forgetCountedOn(rt_);
      run_.et0Named.clear();
      return RunFlow::Go;
    }
  }

 private:
  // A run from a command file goes on as a run with typed codes; the
  // restriction and capillary-rise data it read count as the previous data.
  void asTypedRun() {
    if (loop_.IBATCH == kTypedCodes) return;
    s_.flags.IPARES = 2;
    s_.flags.IPAASC = 2;
    loop_.ITERMI = 0;
    loop_.IBATCH = kTypedCodes;
  }

  // The element's new code and what it renews. False to show the menu again.
  bool newElement(int32_t code) {
    switch (code) {
      case kNewBalanceIrrigation:
        return true;
      case kNewBalanceYear:
        c_.CARACT = fitField("", kYearsFieldLength);
        return true;
      case kNewBalanceCrop: {
        if (!askCode(c_.CODCUL, kNewCropLabel, "CUL")) return false;
        if (c_.ISECUL == 1) c_.CROPS(1) = c_.CODCUL;
        if (c_.ISECUL > 1) asSequence();
        int32_t namesOnly = 0;
        ESCFIC(rt_, c_.CODCUL, c_.CODSOL, c_.NOMFIC, namesOnly, kReadCrop);
        return true;
      }
      case kNewBalanceSoil: {
        if (!askCode(c_.CODSOL, kNewSoilLabel, "SOL")) return false;
        int32_t namesOnly = 0;
        ESCFIC(rt_, c_.CODCUL, c_.CODSOL, c_.NOMFIC, namesOnly, kReadSoil);
        return true;
      }
      case kNewBalanceEt0Station:
        if (!askCode(c_.CODEVA, kNewEt0Label, "ET0")) return false;
        ESCFEP(rt_, c_.CODEVA, c_.CODPRE, c_.NOMFIC, 0, kClimateKindEt0);
        c_.CARACT = fitField("", kYearsFieldLength);
        return true;
      case kNewBalanceRainStation:
        if (!askCode(c_.CODPRE, kNewRainLabel, "PRE")) return false;
        ESCFEP(rt_, c_.CODEVA, c_.CODPRE, c_.NOMFIC, 0, kClimateKindPrecip);
        c_.CARACT = fitField("", kYearsFieldLength);
        return true;
      default:
        return newOutputCode();
    }
  }

  // The new code of a data file, which must exist. "0" keeps the code the
  // run had and shows the menu again (false); a blank asks again from the
  // title.
  bool askCode(std::string& field, const char* label, const char* type) {
    const std::string before = field;
    bool withTitle = true;
    for (;;) {
      if (withTitle) {
        balanceTitle(rt_, 2, "INDIQUE O CODIGO PARA IDENTIFICAÇÃO DO FICHEIRO DE DADOS:", 1);
        rt_.units.writeFree(kScreenUnit);
      }
      withTitle = true;
      c_.EXT = type;
      c_.label = fitField(label, kPromptLabelLength);
      // "?" opens the list to pick from, whatever list the prompt before showed.
      int32_t listFlag = 0;
      loop_.IERRO = 0;
      PERGCODIGO(rt_, field, label, type, listFlag, 2, loop_.IERRO);
      loop_.IFLAG = listFlag;
      const std::string_view reply = trimRight(field);
      if (loop_.IERRO > 0 || reply == "0") {
        field = before;
        return false;
      }
      if (reply.empty()) {
        field = before;
        continue;
      }
      // A list of crops joined by "+" makes the new balance a sequence of
      // those crops in the year of the run; each crop file must exist.
      if (std::string_view(type) == "CUL" && reply.find('+') != std::string_view::npos) {
        if (cropList(reply)) return true;
        field = before;
        withTitle = false;
        continue;
      }
      // The prompt lets a crop list through unchecked; one element is one file.
      int32_t missing = 0;
      INQUER(rt_, LIMPAM(field, type), missing);
      if (missing == 0) return true;
      field = before;
      withTitle = false;
    }
  }

  // The crops of a list typed at the new crop's prompt: SELCUL's check of
  // every crop file, and the end of the sequence from the last one's. False,
  // after the message, when the list cannot be run.
  bool cropList(std::string_view reply) {
    const std::string field = codeField(reply, kCropFieldLength);
    FArray<std::string, 3> crops = c_.CROPS;
    int32_t count = 0;
    SEQUENCE_END end = run_.sequenceEnd;
    // In the years of the run, on the calendar it has built.
    if (!takeTypedCropList(rt_, field, crops, count, end, meanYear(c_.CARACT) ? "" : c_.CARACT, &s_.calendar))
      return false;
    c_.SOMCUL = field;
    c_.CROPS = crops;
    c_.ISECUL = count;
    run_.sequenceEnd = end;
    c_.CODCUL = c_.CROPS(1);
    return true;
  }

  // The new balance of a list of crops starts at its first crop, which takes
  // the irrigation data of the run; the later crops ask for theirs.
  void asSequence() {
    c_.ISEC = 1;
    c_.ESQS(1) = c_.CODESQ;
    c_.RESTRS(1) = c_.CODRES;
    c_.ASCAPS(1) = c_.CODASC;
    run_.irrigationSource = kIrrigationOfTheRun;
  }

  // The new output code. "0" is the way back, as at every other prompt of
  // the menu: the run keeps its output file and the menu is shown again
  // (false). The report of the old code is closed only once a new code is given.
  bool newOutputCode() {
    const std::string before = c_.CODFIC;
    balanceTitle(rt_, 2, "CRIAR UM FICHEIRO DE SAÍDA COM OS RESLTADOS DAÚLTIMA EXECUÇÃO DO PROGRAMA", 1);
    balanceTitle(rt_, 3, "(Escreva N se não quizer construir o ficheiro)", 0);
    c_.EXT = "SAI";
    c_.label = fitField(kNewOutputLabel, kPromptLabelLength);
    int32_t listFlag = 1;
    loop_.IERRO = 0;
    PERGCODIGO(rt_, c_.CODFIC, kNewOutputLabel, "SAI", listFlag, 0, loop_.IERRO);
    loop_.IFLAG = listFlag;
    if (trimRight(c_.CODFIC) == "0") {
      c_.CODFIC = before;
      return false;
    }
    if (!isNoReply(before)) {
      rt_.units.close(kResultsReportUnit);
      rt_.units.close(kIrrigationListUnit);
    }
    return true;
  }

  Runtime& rt_;
  RUN_STATE& s_;
  FILE_CODE_SET& c_;
  SIMULATION_RUN& run_;
  MAIN_LOOP_STATE& loop_;
};

}  // namespace

CommandFileWriting writeCommandFile(Runtime& rt, RUN_STATE& s) {
  FILE_CODE_SET& c = s.codes;
  MAIN_LOOP_STATE& loop = s.loop;
  if (c.ISECUL > 1)
    for (int32_t k = 1; k <= c.ISECUL; ++k)
      if (!cropFromFiles(s, k, c.ESQS(k))) {
        SALTA(rt);
        refuse(rt);
        return CommandFileWriting::Refused;
      }
  // Each pass ends in a file written, declined or refused, or waits for the
  // user's next reply.
  for (;;) {
    balanceTitle(rt, 2, "CRIAR UM FICHEIRO DE COMANDO COM OS CODIGOS DA ULTIMA EXECUÇÃO DO PROGRAMA", 1);
    balanceTitle(rt, 3, "(Escreva N se não quizer construir o ficheiro.)", 0);
    balanceTitle(rt, 4, "Depois de inserir o nome do ficheiro pressione <ENTER> para continuar", 0);
    rt.units.writeFree(kScreenUnit);
    c.EXT = "REG";
    c.label = fitField(kCommandFileLabel, kPromptLabelLength);
    int32_t listFlag = 1;
    loop.IERRO = 0;
    PERGCODIGO(rt, c.CODREG, kCommandFileLabel, "REG", listFlag, 3, loop.IERRO);
    loop.IFLAG = listFlag;
    if (loop.IERRO == 2) continue;  // <NÃO>: another code
    const std::string_view reply = trimRight(c.CODREG);
    if (isNoReply(reply)) return CommandFileWriting::Declined;
    if (reply.empty() || reply == "0") continue;
    if (c.ISECUL == 1 && !cropFromFiles(s, 1, c.CODESQ)) {
      refuse(rt);
      return CommandFileWriting::Refused;
    }
    const std::string name = LIMPAM(c.CODREG, "REG");
    int32_t missing = 0, answer = 0;
    EXISTE(rt, name, missing, answer, 0);
    if (answer == 2) continue;
    askComment(rt, c);
    if (s.flags.IRESTR == 0) c.CODRES = fitField("N", kCodeLength);
    if (s.flags.IASCAP == 0) c.CODASC = fitField("N", kCodeLength);
    return putCommandFile(rt, c, name) ? CommandFileWriting::Written : CommandFileWriting::Refused;
  }
}

RunFlow endOfRun(Runtime& rt, RUN_STATE& s) {
  if (!keepResultFiles(rt))
    return s.loop.IBATCH == kCommandFileCodes ? stopRun(rt, s, kStopResultsUnwritable) : leaveRun(rt, s);
  return NewBalance(rt, s).run();
}

RunFlow commandFileAfterSeries(Runtime& rt, RUN_STATE& s) {
  s.run.IPABAL = kNewBalanceCommandFile;
  closeRunFiles(rt, s);
  (void)writeCommandFile(rt, s);
  s.codes.CARACT = fitField("", kYearsFieldLength);
  s.loop.stopCode = 0;
  return RunFlow::MainMenu;
}

}  // namespace zorval

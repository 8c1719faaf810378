/*
 * Shows the user the current data folder, lets it be changed, and keeps the choice with the graph
 * window size in a small file of the start folder. DEFEIT runs the dialogue and hands each typed
 * path to enterFolder, which really changes the current folder and reads back its absolute path.
 * Only an accepted path reaches DIRET and then ALTERA_DIR, so a refused one leaves the setting and
 * the file as they were. ALTERA_DIR takes both values at each call, since it replaces the whole
 * file.
 */
#include "shell/folder_settings.h"

#include "common/click_menus.h"
#include "common/screen.h"
#include "common/text_field.h"

namespace zorval {

namespace {

void writeAt(Runtime& rt, int row, int col, const std::string& text) {
  rt.frame.setTextPosition(static_cast<int16_t>(row), static_cast<int16_t>(col));
  rt.frame.outText(text);
}

// Enters a typed folder; its absolute path, when it fits the folder field.
// Otherwise the message that says why, and the folder is left as it was.
bool enterFolder(Runtime& rt, const std::string& typed, std::string& absolute, std::string& refusal) {
  const char* const kTooLong = "ERRO ! O caminho da pasta tem mais de 264 caracteres";
  // Refused before the folder is touched. The length is tested again after the change, because a
  // relative name can grow.
  if (typed.size() > kFolderLength) {
    refusal = kTooLong;
    return false;
  }
  // Needed for the way back: the absolute length is known only once the folder is entered. From a
  // current folder of 262 characters, "dados" gives 262 + 1 + 5 = 268, over the limit of 264.
  const std::string before = rt.frame.currentDir();
  DirChange why = DirChange::Done;
  if (!rt.frame.changeDir(typed, &why)) {
    refusal = why == DirChange::NameNotHeld
                  ? "ERRO ! O nome da pasta tem caracteres que o programa não pode representar"
                  : "ERRO ! A pasta indicada não existe ou não pode ser aberta";
    return false;
  }
  absolute = rt.frame.currentDir();
  if (absolute.size() <= kFolderLength) return true;
  rt.frame.changeDir(before);
  refusal = kTooLong;
  return false;
}

}  // namespace

void ALTERA_DIR(Runtime& rt, const std::string& DIRET, const std::string& DIRET0, const GRAPH_WINDOW_SIZE& size) {
  const std::string name = folderSettingsFileName(DIRET0);
  bool written = rt.units.open(kFolderFileUnit, name, FileStatus::Replace) == IoStatus::Ok;
  if (written) {
    written = rt.units.writeRecord(kFolderFileUnit, fitField(DIRET, kFolderLength)) == IoStatus::Ok &&
              rt.units.write(kFolderFileUnit, "(I5, A1, I5)", size.NXPIXEL, '\t', size.NYPIXEL) == IoStatus::Ok;
    // The close stands before `&& written` so that the unit is closed even after a failed write; a
    // close that fails counts as a failed save too.
    written = rt.units.close(kFolderFileUnit) == IoStatus::Ok && written;
  }
  if (!written) {
    // The choice still holds for this session; only the next start loses it.
    MENUT(rt, 26, 2, "ERRO ! Não foi possível gravar o ficheiro diretoria.dat na pasta inicial", 72, 0);
    ENTER(rt);
  }
}

void DEFEIT(Runtime& rt, const std::string& DIRET0, std::string& DIRET, const GRAPH_WINDOW_SIZE& size) {
  Frame& f = rt.frame;
  // The outer loop draws the whole dialogue again; the inner one repeats only the typed path.
  for (;;) {
    MENUT(rt, 2, 10, "ALTERAR A LOCALIZAÇÃO DOS FICHEIROS DE DADOS", 44, 1);
    f.setTextColor(kBlack);
    writeAt(rt, 6, 4, "Atualmente o programa irá procurar os ficheiros de dados:");
    writeAt(rt, 8, 4, "no disco ---------->");
    f.setTextColor(kBlue);
    writeAt(rt, 8, 25, std::string(2, ' '));  // the drive
    f.setTextColor(kBlack);
    writeAt(rt, 10, 4, "e na directoria --->");
    f.setTextColor(kBlue);
    writeAt(rt, 10, 25, std::string(trimRight(DIRET)));
    f.setTextColor(kBlack);

    int32_t answer = 0;
    MOUSECLI(rt, fitField("Clik <SIM> para alterar ou <NÃO> para manter a pasta atual", 80), {12, 4}, {6, 10}, {28, 32},
             {42, 1}, answer);
    if (answer != 1) return;

    for (;;) {
      writeAt(rt, 15, 2, "Indique a nova área de trabalho para leitura dos dados");
      writeAt(rt, 23, 56, "Pressione <ENTER> para continuar");
      writeAt(rt, 15, 56, "(Ex: /home/utilizador/dados)");
      writeAt(rt, 16, 2, "===> ");
      std::string reply;
      rt.units.readRecord(kScreenUnit, reply);
      const std::string typed(trimRight(reply));
      if (typed == "0") break;  // the dialogue again, from its question
      if (typed.empty()) return;
      std::string absolute, refusal;
      if (enterFolder(rt, typed, absolute, refusal)) {
        // By now the folder is already the current one; DIRET is padded back to its fixed width,
        // which is why it is trimmed wherever it is shown or entered.
        DIRET = fitField(absolute, kFolderLength);
        ALTERA_DIR(rt, DIRET, DIRET0, size);
        return;
      }
      // The typed path is cleared for another try, under the reason it failed.
      writeAt(rt, 16, 6, std::string(95, ' '));
      writeAt(rt, 18, 2, std::string(80, ' '));
      const Rgb kept = f.setTextColor(kRed);
      writeAt(rt, 18, 2, refusal);
      f.setTextColor(kept);
    }
  }
}

}  // namespace zorval

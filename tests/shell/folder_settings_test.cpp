// The data-folder file "diretoria.dat": its reading on the main menu's first
// display, its writing, and the folder-change dialogue.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "common/runtime.h"
#include "frame/script/script_frame.h"
#include "menus/menus_main.h"
#include "shell/folder_settings.h"
#include "file_size_limit.h"
#include "temp_folder.h"

using namespace zorval;
using test::padded;
using test::TempStartFolder;

namespace {

// The working directory belongs to the whole process, not to a Runtime or a frame. The tests
// therefore compare it separately from the folder strings, since a folder can be returned without
// being entered.
std::string cwd() { return std::filesystem::current_path().string(); }

// The start folder arrives filled with blanks to 264 characters, and those must go before the file
// name is joined on. The root already ends in a slash, so joining gives "/diretoria.dat" and not
// "//diretoria.dat".
TEST(FolderSettingsFile, NameIsTheStartFolderAndDiretoriaDat) {
  EXPECT_EQ(folderSettingsFileName(padded("/home/utilizador", 264)), "/home/utilizador/diretoria.dat");
  EXPECT_EQ(folderSettingsFileName(padded("/", 264)), "/diretoria.dat");
}

// The folder and the size are taken independently of each other: a removed folder falls back to
// the start folder while its 640 x 480 is still taken. The two sides of a size stand or fall
// together: 80 x 480 leaves both at 400 x 215, not the width alone.
TEST(FolderSettingsFile, FirstDisplayReading) {
  struct Case {
    const char* what;
    // No file and an empty file are separate cases: nullopt writes nothing, while an empty string
    // creates a file of zero bytes.
    std::optional<std::string> file;  // none: no file
    const char* dataFolder;           // expected, relative to the start folder; "" the start folder
    int32_t nx, ny;
  } cases[] = {
      {"no file", std::nullopt, "", 400, 215},
      {"record 1 only, a relative folder", std::string("dados\n"), "dados", 400, 215},
      {"both records", "ABS\n  640\t  480\n", "dados", 640, 480},
      {"record 2 without padding", std::string("dados\n800\t600\n"), "dados", 800, 600},
      {"a size of 100 pixels or less", std::string("dados\n   80\t  480\n"), "dados", 400, 215},
      // The sides the size dialogue takes, no more: the main menu shows them
      // in four columns.
      {"4000 x 4000", std::string("dados\n 4000\t 4000\n"), "dados", 4000, 4000},
      {"a width of 4001", std::string("dados\n 4001\t  480\n"), "dados", 400, 215},
      {"a height of 99999", std::string("dados\n  640\t99999\n"), "dados", 400, 215},
      {"a width of 2147483647", std::string("dados\n2147483647\t  480\n"), "dados", 400, 215},
      {"record 2 not two numbers", std::string("dados\nlargo\n"), "dados", 400, 215},
      {"a folder that was removed", std::string("sumiu\n  640\t  480\n"), "", 640, 480},
      {"a folder that is a file", std::string("diretoria.dat\n  640\t  480\n"), "", 640, 480},
      {"an empty file", std::string(""), "", 400, 215},
      {"a blank record 1", std::string("   \n  640\t  480\n"), "", 400, 215},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempStartFolder start;
    const std::string dados = start.makeDir("dados");
    if (c.file) {
      std::string bytes = *c.file;
      // "ABS" stands for the absolute path of dados, which is known only once the temporary folder
      // exists. The path is filled to the 264 characters of a written record 1, and substr(3)
      // keeps the line end and record 2 that follow the mark.
      if (bytes.rfind("ABS", 0) == 0) bytes = padded(dados, 264) + bytes.substr(3);
      start.write("diretoria.dat", bytes);
    }
    ScriptFrame f;
    Runtime rt(f);
    // Neither string starts as a folder or at the field's length, so the checks below hold only if
    // the reading sets both, even when there is no file.
    std::string diret = "x", diret0 = "y";
    // These are the values a refused size must leave behind, hence the 400 and 215 in the rows
    // whose record 2 is missing or not taken.
    int32_t nx = 400, ny = 215;
    readFolderSettings(rt, diret, diret0, nx, ny);
    // The test is on the first character: an empty name means the start folder itself, so no path
    // is built from an empty part.
    const std::string expected = *c.dataFolder ? start.sub(c.dataFolder) : start.path();
    EXPECT_EQ(diret0, padded(start.path(), 264));
    EXPECT_EQ(diret, padded(expected, 264));
    EXPECT_EQ(cwd(), expected);
    EXPECT_EQ(nx, c.nx);
    EXPECT_EQ(ny, c.ny);
  }
}

// The flag idef decides whether a display reads the file: it goes in as 0, comes back as 1, and is
// handed unchanged to the second display. Each display waits for one click, so two are queued
// before the first call.
TEST(FolderSettingsFile, FirstDisplayOnlyReadsTheFile) {
  TempStartFolder start;
  start.makeDir("dados");
  start.write("diretoria.dat", "dados\n  640\t  480\n");
  ScriptFrame f;
  f.click(22, 9);
  f.click(22, 9);
  Runtime rt(f);
  std::string diret = padded("", 264), diret0 = padded("", 264);
  int32_t code = -1, idef = 0, nx = 400, ny = 215;
  M_MENU_INICIAL_ZORVAL(rt, code, diret, diret0, idef, nx, ny);
  EXPECT_EQ(idef, 1);
  EXPECT_EQ(f.rowText(kScreenWindow, 4), " na diretoria -->" + start.sub("dados"));
  EXPECT_EQ(f.rowText(kScreenWindow, 20),
            "        Opção 6: Alterar o tamanho dos gráficos (atual: 640 x  480 pixeis)");
  // A second display neither reads the file nor changes folder.
  std::filesystem::current_path(start.path());
  // Reading this file again would bring back 900 for nx, and entering the kept folder again would
  // move the working directory to dados. The unchanged 640 and the start folder below rule out
  // both.
  start.write("diretoria.dat", "outra\n  900\t  900\n");
  M_MENU_INICIAL_ZORVAL(rt, code, diret, diret0, idef, nx, ny);
  EXPECT_EQ(cwd(), start.path());
  EXPECT_EQ(nx, 640);
  EXPECT_EQ(f.rowText(kScreenWindow, 4), " na diretoria -->" + start.sub("dados"));
}

// A size past the sides the dialogue takes is not taken: the main menu shows
// the size in force, never a field of asterisks, and the file stays as it was.
TEST(FolderSettingsFile, ASizeTheMenuCannotShowIsNotTaken) {
  // Each side is shown in four columns, so 400 has a blank before it and 4000 touches the colon.
  // In the second row 640 alone would fit, but 12345 makes the whole pair refused.
  const struct {
    const char* size;
    const char* shown;
  } cases[] = {
      {"99999\t99999", "(atual: 400 x  215 pixeis)"},
      {"  640\t12345", "(atual: 400 x  215 pixeis)"},
      {" 4000\t 4000", "(atual:4000 x 4000 pixeis)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    TempStartFolder start;
    start.makeDir("dados");
    const std::string file = std::string("dados\n") + c.size + "\n";
    start.write("diretoria.dat", file);
    ScriptFrame f;
    f.click(22, 9);
    Runtime rt(f);
    std::string diret = padded("", 264), diret0 = padded("", 264);
    int32_t code = -1, idef = 0, nx = 400, ny = 215;
    M_MENU_INICIAL_ZORVAL(rt, code, diret, diret0, idef, nx, ny);
    EXPECT_EQ(f.rowText(kScreenWindow, 20),
              std::string("        Opção 6: Alterar o tamanho dos gráficos ") + c.shown);
    EXPECT_EQ(start.read("diretoria.dat"), file);
  }
}

// The earlier file has three lines, so an exact match with two records also shows that nothing of
// the old content survives. The size comes out right-aligned: 1024 and 768 give " 1024", a tab and
// "  768".
TEST(FolderSettingsFile, AlteraDirWritesTwoRecords) {
  struct Case {
    int32_t nx, ny;
    const char* record2;
  } cases[] = {
      {400, 215, "  400\t  215"},  // (I5, A1, I5)
      {1024, 768, " 1024\t  768"},
  };
  for (const Case& c : cases) {
    TempStartFolder start;
    start.write("diretoria.dat", "antigo\nantigo\nantigo\n");
    ScriptFrame f;
    Runtime rt(f);
    ALTERA_DIR(rt, padded("/home/utilizador/dados", 264), padded(start.path(), 264), GRAPH_WINDOW_SIZE{c.nx, c.ny});
    EXPECT_EQ(start.read("diretoria.dat"), padded("/home/utilizador/dados", 264) + "\n" + c.record2 + "\n");
  }
}

TEST(FolderSettingsFile, AlteraDirSaysSoWhenTheFileCannotBeWritten) {
  TempStartFolder start;
  ScriptFrame f;
  f.click(1, 1);
  Runtime rt(f);
  // The start folder named here does not exist, so the file cannot be created in it. The click
  // queued above answers the error message, without which the message would have nothing to wait
  // for.
  ALTERA_DIR(rt, padded("/dados", 264), padded(start.sub("nao_existe"), 264), GRAPH_WINDOW_SIZE{});
  EXPECT_TRUE(f.showsText(kScreenWindow, "ERRO ! Não foi possível gravar o ficheiro diretoria.dat na pasta inicial"));
  EXPECT_EQ(f.pendingEvents(), 0u);  // the message waited for its click
}

TEST(FolderSettingsFile, AlteraDirLeavesTheEarlierFileWholeWhenTheDiskIsFull) {
  // The file's first record alone is 265 bytes; the disk takes no file beyond 100.
  TempStartFolder start;
  start.write("diretoria.dat", "antigo\n  400\t  215\n");
  ScriptFrame f;
  f.click(1, 1);
  Runtime rt(f);
  {
    // The limit lives only in this inner block, so it covers the writing and is gone before the
    // checks read the file and list the folder.
    test::FileSizeLimit disk(100);
    ALTERA_DIR(rt, padded("/home/utilizador/dados", 264), padded(start.path(), 264), GRAPH_WINDOW_SIZE{});
  }
  EXPECT_TRUE(f.showsText(kScreenWindow, "ERRO ! Não foi possível gravar o ficheiro diretoria.dat na pasta inicial"));
  EXPECT_EQ(start.read("diretoria.dat"), "antigo\n  400\t  215\n");
  std::size_t files = 0;
  // Counting the regular files shows that the failed writing left no partial file beside
  // diretoria.dat.
  for (const auto& e : std::filesystem::directory_iterator(start.path())) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1u);
}

// The folder-change dialogue. Row 12 holds the question: "<SIM>" at columns
// 9 to 13, "<NÃO>" at 31 to 35.
struct DefeitRun {
  std::string diret;
  int status = 0;
};

DefeitRun runDefeit(ScriptFrame& f, const std::string& startFolder) {
  Runtime rt(f);
  DefeitRun r;
  r.diret = padded(startFolder, 264);
  DEFEIT(rt, padded(startFolder, 264), r.diret, GRAPH_WINDOW_SIZE{});
  return r;
}

// Column 32 lies within "<NÃO>". Declining must leave three things alone: the folder string, the
// working directory and the settings file, which is not even created.
TEST(Defeit, ShowsTheDataFolderAndNoChangesNothing) {
  TempStartFolder start;
  ScriptFrame f;
  f.click(12, 32);
  DefeitRun r = runDefeit(f, start.path());
  EXPECT_EQ(f.rowText(kScreenWindow, 2), "         ALTERAR A LOCALIZAÇÃO DOS FICHEIROS DE DADOS");
  EXPECT_EQ(f.textColorAt(kScreenWindow, 2, 10), kRed);
  EXPECT_EQ(f.rowText(kScreenWindow, 6), "   Atualmente o programa irá procurar os ficheiros de dados:");
  EXPECT_EQ(f.rowText(kScreenWindow, 8), "   no disco ---------->");
  EXPECT_EQ(f.rowText(kScreenWindow, 10), "   e na directoria --->" + std::string(" ") + start.path());
  EXPECT_EQ(f.textColorAt(kScreenWindow, 10, 25), kBlue);
  EXPECT_EQ(f.rowText(kScreenWindow, 12), "   Clik <SIM> para alterar ou <NÃO> para manter a pasta atual");
  EXPECT_EQ(r.diret, padded(start.path(), 264));
  EXPECT_FALSE(start.exists("diretoria.dat"));
  EXPECT_EQ(cwd(), start.path());
}

// The click at column 10 falls on "<SIM>"; the first reply fails and the second is read by the
// same prompt, without the question being clicked again. The failed attempt must leave the working
// directory alone, since "dados" is then resolved from the start folder.
TEST(Defeit, AFolderThatCannotBeEnteredIsErasedAndAskedAgain) {
  TempStartFolder start;
  start.makeDir("dados");
  ScriptFrame f;
  f.click(12, 10);
  f.type("nao_existe");
  f.type("dados");
  DefeitRun r = runDefeit(f, start.path());
  // The example stands from column 56.
  EXPECT_EQ(f.rowText(kScreenWindow, 15),
            padded(" Indique a nova área de trabalho para leitura dos dados", 55) + "(Ex: /home/utilizador/dados)");
  EXPECT_TRUE(f.showsText(kScreenWindow, "Pressione <ENTER> para continuar"));
  EXPECT_FALSE(f.showsText(kScreenWindow, "nao_existe"));
  // A relative folder is kept as the absolute path it stands for.
  EXPECT_EQ(r.diret, padded(start.sub("dados"), 264));
  EXPECT_EQ(cwd(), start.sub("dados"));
  EXPECT_EQ(start.read("diretoria.dat"), padded(start.sub("dados"), 264) + "\n  400\t  215\n");
}

// After "0" the question is back and needs its own click on "<NÃO>", whereas a blank reply ends
// the dialogue at once. The check for no pending events tells the two apart: a click left in the
// queue would mean the question was not asked again.
TEST(Defeit, ZeroAsksTheQuestionAgainAndABlankReplyChangesNothing) {
  struct Case {
    const char* what;
    std::vector<ScriptEvent> events;
  };
  const ScriptEvent sim{ScriptEvent::ClickCell, 12, 10, {}};
  const ScriptEvent nao{ScriptEvent::ClickCell, 12, 32, {}};
  const Case cases[] = {
      {"0 then <NÃO>", {sim, {ScriptEvent::Type, 0, 0, "0"}, nao}},
      {"a blank reply", {sim, {ScriptEvent::Type, 0, 0, "   "}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempStartFolder start;
    ScriptFrame f;
    for (const ScriptEvent& e : c.events) f.push(e);
    DefeitRun r = runDefeit(f, start.path());
    EXPECT_EQ(f.pendingEvents(), 0u);
    EXPECT_EQ(r.diret, padded(start.path(), 264));
    EXPECT_FALSE(start.exists("diretoria.dat"));
  }
}

TEST(Defeit, AFolderLongerThanTheFieldIsRefused) {
  TempStartFolder start;
  // An absolute path of more than 264 characters.
  const std::string deep = std::string(200, 'a') + "/" + std::string(80, 'b');
  // The relative path alone is 200 + 1 + 80 = 281 characters, beyond the 264 of the field. The
  // folder is really created, so that its length, and not its absence, is the reason for the
  // refusal.
  start.makeDir(deep);
  ScriptFrame f;
  f.click(12, 10);
  f.type(start.sub(deep));
  f.type(deep);  // relative, but its absolute path is as long
  // Both long paths are asked again, so an empty reply is needed to leave the dialogue.
  f.type("");
  DefeitRun r = runDefeit(f, start.path());
  EXPECT_EQ(f.pendingEvents(), 0u);
  EXPECT_EQ(r.diret, padded(start.path(), 264));
  EXPECT_EQ(cwd(), start.path());
  EXPECT_FALSE(start.exists("diretoria.dat"));
}

}  // namespace

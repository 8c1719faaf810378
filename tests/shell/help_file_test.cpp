// The help file shipped in examples/: every key the menus pass has its topic,
// and the help reader shows it.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/help.h"
#include "common/runtime.h"
#include "frame/script/script_frame.h"
#include "shell/startup.h"

using namespace zorval;

namespace {

TEST(ShippedHelpFile, EveryMenuKeyHasATopic) {
  struct Case {
    const char* key;
    const char* firstLine;
  } cases[] = {
      {"<HELP1-1-1a>", "FASES DO CICLO VEGETATIVO"},
      {"<HELP1-1-1b>", "PROFUNDIDADE DO SISTEMA RADICULAR (z)"},
      {"<HELP1-1-1c>", "RESERVA FACILMENTE UTILIZÁVEL (RFU)"},
      {"<HELP1-1-1d>", "COEFICIENTE CULTURAL (Kc)"},
      {"<HELP1-1-1e>", "COEFICIENTE DE SENSIBILIDADE HÍDRICA (Ky)"},
      {"<HELP1-1-2a>", "NÚMERO DE CAMADAS DE SOLOS"},
      {"<HELP1-1-2b>", "CAPACIDADE UTILIZÁVEL DO SOLO EM CADA CAMADA"},
  };
  const std::string file = std::string(ZORVAL_EXAMPLES_DIR) + "/" + kHelpFileName;
  ASSERT_TRUE(std::filesystem::exists(file));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ScriptFrame f;
    for (int k = 0; k < 3; ++k) f.click(1, 1);  // a pause per page
    Runtime rt(f);
    ASSERT_EQ(rt.units.open(kHelpUnit, file, FileStatus::Old), IoStatus::Ok);
    rt.ui.helpAvailable = 1;
    int32_t status = -1;
    LEHELP(rt, std::string(c.key) + std::string(20 - std::string(c.key).size(), ' '), kHelpUnit, status);
    EXPECT_EQ(status, 0);
    EXPECT_GT(f.pendingEvents(), 0u);  // no topic runs past two pages
    // The topic's last page is on the screen; its first line is the title
    // unless the topic has a second page, as the RFU topic has.
    if (std::string(c.key) != "<HELP1-1-1c>") {
      EXPECT_EQ(f.rowText(kScreenWindow, 1), c.firstLine);
    }
  }
}

// The menu bar the start-up hook builds, with its separators.
TEST(StartupHook, BuildsTheFrameAndItsMenuBar) {
  ScriptFrame f;
  EXPECT_TRUE(INITIALSETTINGS(f));
  EXPECT_EQ(f.frameX(), 0);
  EXPECT_EQ(f.frameY(), 0);
  EXPECT_EQ(f.frameConfig().pixelsX, 800);
  EXPECT_EQ(f.frameConfig().pixelsY, 600);
  EXPECT_EQ(f.windowListMenu(), 3);
  using S = StockAction;
  const std::vector<MenuItem> expected{
      {1, "&Ficheiro", S::None},          {1, "&Imprimir", S::Print},
      {1, "", S::Separator},              {1, "Gravar", S::Save},
      {1, "", S::Separator},              {1, "Exit", S::Exit},
      {2, "&Editar", S::None},            {2, "", S::Separator},
      {2, "&Selecionar texto", S::SelectText}, {2, "", S::Separator},
      {2, "&Selecionar graficos", S::SelectGraphics}, {2, "", S::Separator},
      {2, "&Selecionar tudo", S::SelectAll}, {2, "", S::Separator},
      {2, "&Copiar", S::Copy},            {2, "", S::Separator},
      {2, "&Colar", S::Paste},            {3, "&Janela", S::None},
      {3, "", S::Separator},              {3, "&Dispor em cascata", S::Cascade},
      {3, "", S::Separator},              {3, "&Mostrar todas", S::Tile},
      {4, "&Ver resultados", S::None},    {4, "&Escolha uma janela", S::None},
  };
  ASSERT_EQ(f.menuBar().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(f.menuBar()[i].menu, expected[i].menu);
    EXPECT_EQ(f.menuBar()[i].text, expected[i].text);
    EXPECT_EQ(f.menuBar()[i].action, expected[i].action);
  }
}

}  // namespace

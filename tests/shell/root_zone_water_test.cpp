// A soil that holds no water where a crop's roots are cannot carry a season:
// the run set-up, where crop and soil meet, refuses it with the soil's
// message and a line naming the stage date and its root depth, and leaves
// every file as it was. A soil whose dry layer lies only where some of the
// root zone holds water runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "common/runtime.h"
#include "common/text_field.h"
#include "file_code.h"
#include "frame/script/script_frame.h"
#include "shell/run_driver.h"
#include "shell/run_setup.h"
#include "temp_folder.h"

using namespace zorval;
using test::code;
using test::TempStartFolder;

namespace {

// milho_CUL.txt of the examples with its root depths (record 9) replaced.
std::string cropWithRoots(const std::string& roots) {
  return "    1    6   A   B   C   D   E   F   \n"
         "15/ 4\n10/ 5\n20/ 6\n25/ 7\n25/ 8\n20/ 9\n"
         "  50.00  50.00  55.00  55.00  60.00  60.00\n" +
         roots +
         "\n"
         "   1.25\n 1\n 5\n15/ 4\n10/ 5\n20/ 6\n25/ 8\n20/ 9\n"
         "   0.35   0.35   1.20   1.20   0.60\n";
}

struct RootZoneCase {
  const char* name;
  const char* layers;  // RU soil, three layers
  const char* roots;
  const char* why;  // empty: the set-up goes on
  float RUTIL1;     // available water of the first stage's root zone (mm), when it goes on
};

TEST(rootZoneWater, ASoilWithoutWaterWhereTheRootsAreIsRefusedBeforeTheSeason) {
  const RootZoneCase cases[] = {
      {"dry top layer holding the roots of A and B", "   0.00   0.30   0.00\n   0.30   0.60 130.00\n   0.60   1.20 110.00\n",
       "   0.10   0.30   0.90   1.00   1.00   1.00", "Fase A: o solo não guarda água até às raízes (0.10 m)", 0.0f},
      // 0 m at sowing before a deeper stage becomes 0.01 m: a zone that holds nothing here.
      {"roots from 0 m in a dry top layer", "   0.00   0.30   0.00\n   0.30   0.60 130.00\n   0.60   1.20 110.00\n",
       "   0.00   0.50   0.90   1.00   1.00   1.00", "Fase A: o solo não guarda água até às raízes (0.01 m)", 0.0f},
      // Roots that shrink back into the dry layer: the stage named is the one whose zone is dry.
      {"roots back in the dry layer at B", "   0.00   0.30   0.00\n   0.30   0.60 130.00\n   0.60   1.20 110.00\n",
       "   0.50   0.10   0.90   1.00   1.00   1.00", "Fase B: o solo não guarda água até às raízes (0.10 m)", 0.0f},
      // 0.05 m of stones, then 0.05 m of a layer of 130 mm/m: 6.5 mm.
      {"thin stony top layer above the roots' depth", "   0.00   0.05   0.00\n   0.05   0.60 130.00\n   0.60   1.20 110.00\n",
       "   0.10   0.30   0.90   1.00   1.00   1.00", "", 6.5f},
      // 0.10 m of 150 mm/m: 15 mm; the dry layer below takes nothing away.
      {"dry middle layer", "   0.00   0.30 150.00\n   0.30   0.60   0.00\n   0.60   1.20 110.00\n",
       "   0.10   0.30   0.90   1.00   1.00   1.00", "", 15.0f},
  };
  for (const RootZoneCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempStartFolder start;
    for (const char* name : {"beja_ET0.txt", "beja_PRE.txt"})
      std::filesystem::copy_file(std::filesystem::path(ZORVAL_EXAMPLES_DIR) / name, name);
    const std::string soilFile = std::string(" 1\n 3\n") + c.layers;
    const std::string cropFile = cropWithRoots(c.roots);
    start.write("seco_SOL.txt", soilFile);
    start.write("milho_CUL.txt", cropFile);
    const bool refused = *c.why != '\0';
    ScriptFrame frame;
    if (refused) frame.click(1, 1);  // the pause under the message
    Runtime rt(frame);
    auto s = std::make_unique<RUN_STATE>();
    resetRunState(*s);
    FILE_CODE_SET& codes = s->codes;
    codes.CODCUL = codes.CROPS(1) = code("milho");
    codes.CODSOL = code("seco");
    codes.CODEVA = codes.CODPRE = code("beja");
    codes.CARACT = fitField("1995", kYearsFieldLength);
    codes.ISECUL = 1;
    startRunOnCodes(rt, *s);
    const RunFlow flow = RUN_SETUP(rt, *s);
    EXPECT_EQ(frame.pendingEvents(), 0u);
    if (refused) {
      EXPECT_EQ(flow, RunFlow::Stop);
      EXPECT_EQ(s->loop.stopCode, kStopSoil);
      EXPECT_TRUE(frame.showsText(kScreenWindow, "ERRO ! na leitura do ficheiro com dados do solo:"));
      EXPECT_TRUE(frame.showsText(kScreenWindow, c.why));
    } else {
      EXPECT_EQ(flow, RunFlow::Go);
      EXPECT_FALSE(frame.showsText(kScreenWindow, "o solo não guarda água"));
      EXPECT_NEAR(s->stageLimits.RUTIL(1), c.RUTIL1, 1e-4f);
    }
    // Nothing written: the data files as they were, no results report.
    EXPECT_EQ(start.read("seco_SOL.txt"), soilFile);
    EXPECT_EQ(start.read("milho_CUL.txt"), cropFile);
    EXPECT_FALSE(start.exists("resultados_zorval_SAI.txt"));
  }
}

}  // namespace

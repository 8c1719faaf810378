#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crop_soil/crop_soil_files.h"
#include "crop_soil/soil_dialogue.h"
#include "crop_soil_fixture.h"
#include "frame/script/script_frame.h"

using namespace zorval;
using zorval::test::DataFolder;

namespace {

class SoilFile : public DataFolder {
 protected:
  int32_t readSoil(const std::string& code, int32_t IESCR = 0, int32_t MENCUL = kReadSoil) {
    FILE_NAMES names;
    names(2) = code + "_SOL.txt";
    int32_t IERR = -1;
    LEFICS(rt_, {MENCUL, names, code, "", IESCR}, cal_, crop_, soil_, IMUDA_, IERR);
    return IERR;
  }
  CROP_PARAMETERS crop_;
  SOIL_PROFILE soil_;
  int32_t IMUDA_ = 0;
};

struct AvailableWater {
  const char* name;
  const char* file;
  float RU1, RU2;  // mm/m
};

TEST_F(SoilFile, AvailableWaterOfEachLayerByDataKind) {
  // Kind 2: (FC - WP) x 10; kind 3: the same times the bulk density:
  // (32 - 15) x 10 = 170, (25 - 12) x 10 x 1.4 = 182, (30 - 18) x 10 x 1.5 = 180.
  const AvailableWater cases[] = {
      {"kind 1 as given", "1\n2\n   0.00   0.30 150.00\n   0.30   1.00 120.00\n", 150.0f, 120.0f},
      {"kind 2", "2\n2\n0 0.3 32 15\n0.3 0.8 28 16\n", 170.0f, 120.0f},
      {"kind 3", "3\n2\n0 0.3 25 12 1.4\n0.3 1.2 30 18 1.5\n", 182.0f, 180.0f},
      {"one layer split over two lines", "2\n2\n0 0.3\n32 15\n0.3 0.8 28 16\n", 170.0f, 120.0f},
      {"extra values on a line ignored", "2\n2\n0 0.3 32 15 99\n0.3 0.8 28 16\n", 170.0f, 120.0f},
  };
  for (const AvailableWater& c : cases) {
    put("solo_SOL.txt", c.file);
    soil_ = {};
    ASSERT_EQ(readSoil("solo"), 0) << c.name;
    EXPECT_EQ(soil_.NCAMAD, 2) << c.name;
    EXPECT_FLOAT_EQ(soil_.RU(1), c.RU1) << c.name;
    EXPECT_FLOAT_EQ(soil_.RU(2), c.RU2) << c.name;
    EXPECT_FLOAT_EQ(soil_.PROFF(1), 0.3f) << c.name;
    EXPECT_FLOAT_EQ(soil_.PROFI(2), 0.3f) << c.name;
    EXPECT_FALSE(rt_.units.isOpen(kSoilUnit)) << c.name;
    if (c.file[0] == '3') {
      EXPECT_FLOAT_EQ(soil_.DA(2), 1.5f);
    }
  }
}

TEST_F(SoilFile, RefusedSoilsShowMessage8AndPause) {
  const char* cases[] = {
      "4\n1\n0 0.3 32 15\n",          // kind outside 1..3
      "0\n1\n0 0.3 150\n",            // kind 0
      "1\n0\n",                       // no layer
      "1\n11\n",                      // more layers than the profile holds
      "1\n2\n0 0.5 150\n0.5 0.4 120\n",  // bottom above its top
      "2\n1\n0 0.3 15 32\n",          // wilting point above field capacity
      "3\n1\n0 0.3 25 12\n",          // the bulk density missing
      "1\n2\n0 0.3 150\n",            // a layer missing
      "1\nx\n",                       // count not a number
  };
  for (const char* file : cases) {
    put("mau_SOL.txt", file);
    frame_.click(1, 1);
    IMUDA_ = 0;
    EXPECT_EQ(readSoil("mau"), kSoilUnreadable) << file;
    EXPECT_EQ(IMUDA_, kChangeSoil) << file;
    EXPECT_EQ(row(3), " ERRO ! na leitura do ficheiro com dados do solo:") << file;
    EXPECT_EQ(row(4), "mau") << file;
    EXPECT_EQ(frame_.pendingEvents(), 0u) << file;
    EXPECT_FALSE(rt_.units.isOpen(kSoilUnit)) << file;
  }
}

TEST_F(SoilFile, LayersNoSeasonCanUseAreRefusedByName) {
  struct Case {
    const char* file;
    const char* why;  // the row that names what is wrong
  } cases[] = {
      {"1\n1\n0.00 0.00 150\n", "Camada 1: a profundidade final não é maior que a inicial"},
      {"1\n2\n0 0.3 150\n0.3 0.3 120\n", "Camada 2: a profundidade final não é maior que a inicial"},
      {"1\n1\n0 0.5 -20\n", "Camada 1: capacidade utilizável negativa"},
      {"2\n1\n0 0.3 15 32\n", "Camada 1: coeficiente de emurchecimento acima da capacidade de campo"},
      {"3\n1\n0 0.3 25 12 0\n", "Camada 1: densidade aparente nula ou negativa"},
      {"1\n11\n", "Número de camadas fora de 1 a 10: 11"},
      {"5\n1\n0 0.3 32 15\n", "Tipo de dados do solo desconhecido: 5"},
      // The physical limits: layers between the surface and 10 m, RU up to
      // 1000 mm/m, water contents 0 to 100 %, and some water in the profile.
      {"1\n1\n0 0.5 0\n", "Nenhuma camada guarda água: a capacidade utilizável é nula em todas"},
      {"1\n1\n-1 0.5 150\n",
       "Camada 1: Profundidade = -1 m fora de 0 a 10 m: uma profundidade não é negativa"},
      {"1\n2\n0 0.5 150\n0.5 99999 150\n",
       "Camada 2: Profundidade = 99999 m fora de 0 a 10 m: o perfil vai até 10 m"},
      {"1\n1\n0 0.5 5000\n",
       "Camada 1: RU = 5000 mm/m fora de 0 a 1000 mm/m: mais água do que o volume do solo"},
      {"2\n1\n0 0.3 150 15\n", "Camada 1: Teor de água = 150 % fora de 0 a 100 %: é uma percentagem"},
      {"3\n1\n0 0.3 32 15 1e30\n",
       "Camada 1: RU = 1.7e+32 mm/m fora de 0 a 1000 mm/m: mais água do que o volume do solo"},
  };
  for (const Case& c : cases) {
    put("mau_SOL.txt", c.file);
    frame_.click(1, 1);
    EXPECT_EQ(readSoil("mau"), kSoilUnreadable) << c.file;
    EXPECT_EQ(row(3), " ERRO ! na leitura do ficheiro com dados do solo:") << c.file;
    EXPECT_EQ(row(6), std::string(" ") + c.why) << c.file;
    EXPECT_EQ(frame_.pendingEvents(), 0u) << c.file;
  }
}

TEST_F(SoilFile, DecimalCommasAndAByteOrderMarkReadAsTheSameSoil) {
  // (32,5 - 15,5) x 10 = 170 mm/m; (28 - 16) x 10 = 120 mm/m.
  const char* files[] = {
      "2\n2\n0,00 0,30 32,50 15,50\n0,30 0,80 28,00 16,00\n",
      "2\n2\n0,00\t0,30\t32,50\t15,50\n0,30 0,80 28 16\n",
      "\xEF\xBB\xBF" "2\n2\n0 0.3 32.5 15.5\n0.3 0.8 28 16\n",
  };
  for (const char* file : files) {
    put("solo_SOL.txt", file);
    soil_ = {};
    ASSERT_EQ(readSoil("solo"), 0) << file;
    EXPECT_FLOAT_EQ(soil_.PROFF(1), 0.3f) << file;
    EXPECT_FLOAT_EQ(soil_.RU(1), 170.0f) << file;
    EXPECT_FLOAT_EQ(soil_.PROFF(2), 0.8f) << file;
    EXPECT_FLOAT_EQ(soil_.RU(2), 120.0f) << file;
  }
}

TEST_F(SoilFile, MissingSoilAfterAPerPeriodCropClosesTheCropToo) {
  put("batata_CUL.txt", "    1    2   A   F\n01/03\n31/07\n50 50\n0.2 0.6\n0\n0\n1 3 7\n");
  FILE_NAMES names;
  names(1) = "batata_CUL.txt";
  names(2) = "nenhum_SOL.txt";
  int32_t IERR = -1;
  LEFICS(rt_, {kReadCropAndSoil, names, "nenhum", "batata", 0}, cal_, crop_, soil_, IMUDA_, IERR);
  EXPECT_EQ(IERR, kSoilMissing);
  EXPECT_FALSE(rt_.units.isOpen(kCropUnit));
  EXPECT_TRUE(frame_.showsText(kScreenWindow, "nenhum_SOL.txt"));
}

TEST_F(SoilFile, SoilShownAndAcceptedOrGivenForChange) {
  put("barro_SOL.txt", "3\n2\n0 0.3 25 12 1.4\n0.3 1.2 30 18 1.5\n");
  frame_.clickText("<SIM>");
  EXPECT_EQ(readSoil("barro", 1), 0);
  EXPECT_EQ(row(1), " VALORES ARMAZENADOS PARA O SOLO DE CODIGO");
  EXPECT_EQ(row(2), " barro");
  EXPECT_EQ(row(4), " " + std::string(77, '-'));
  EXPECT_EQ(row(7), "                  (m)          (m)           (%)   (%)        (g/cm3)");
  // 1X, I1, "ª camada  ", then each value as F9.2 and 5 blanks.
  EXPECT_EQ(row(9), " 1ª camada       0.00          0.30         25.00         12.00          1.40");
  EXPECT_EQ(row(10), " 2ª camada       0.30          1.20         30.00         18.00          1.50");
  EXPECT_EQ(IMUDA_, 0);
  EXPECT_FALSE(rt_.units.isOpen(kSoilUnit));

  frame_.clickText("<NÃO>");
  EXPECT_EQ(readSoil("barro", 1), 0);
  EXPECT_EQ(IMUDA_, kChangeSoil);
  EXPECT_TRUE(rt_.units.isOpen(kSoilUnit));
}

TEST_F(SoilFile, TenthLayerIsNumberedInFull) {
  std::string file = "1\n10\n";
  for (int i = 0; i < 10; ++i) file += std::to_string(i * 0.1) + " " + std::to_string((i + 1) * 0.1) + " 100\n";
  put("dez_SOL.txt", file);
  frame_.clickText("<SIM>");
  ASSERT_EQ(readSoil("dez", 1), 0);
  EXPECT_EQ(row(17), " 10ª camada        0.90            1.00          100.00");
}

// --- The creation dialogue ---------------------------------------------------------

class SoilDialogue : public DataFolder {
 protected:
  void chooseKind(int kind) {
    const char* lines[] = {"", "Opção 1: Capacidade utilizável", "Opção 2: Capacidade de campo",
                           "expressos em % ponderal"};
    frame_.clickText(lines[kind]);
  }
  SOIL_PROFILE readBack(const std::string& name) {
    FILE_NAMES names;
    names(2) = name;
    CROP_PARAMETERS crop;
    SOIL_PROFILE soil;
    int32_t IMUDA = 0, IERR = -1;
    LEFICS(rt_, {kReadSoil, names, "s", "", 0}, cal_, crop, soil, IMUDA, IERR);
    EXPECT_EQ(IERR, 0);
    return soil;
  }
};

TEST_F(SoilDialogue, CreatedSoilReadsBackAsTyped) {
  chooseKind(2);
  frame_.type("x");           // not a number: asked again
  frame_.type("11");          // too many layers
  frame_.type("3");
  frame_.type("0.3 32 15");
  frame_.type("0.6 30 30");   // wilting point equal to field capacity: asked again
  frame_.type("0.2 30 18");   // bottom above the layer's top: asked again
  frame_.type("0.6 30 18");
  frame_.type("0.6 28 16");   // a layer of no thickness: asked again
  frame_.type("0.9 28 16");
  frame_.clickText("<SIM>");
  int32_t IMUDA = 0, IDADSO = -1;
  SOLOS(rt_, IMUDA, "novo_SOL.txt", IDADSO);
  EXPECT_EQ(IDADSO, 2);
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  // The kind and the count free-form, then the layers as 6F7.2.
  const std::string text = fileText("novo_SOL.txt");
  EXPECT_NE(text.find("2\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.find("3\n") + 2),
            "   0.00   0.30  32.00  15.00\n   0.30   0.60  30.00  18.00\n   0.60   0.90  28.00  16.00\n");
  const SOIL_PROFILE soil = readBack("novo_SOL.txt");
  EXPECT_EQ(soil.IDADSO, 2);
  ASSERT_EQ(soil.NCAMAD, 3);
  EXPECT_FLOAT_EQ(soil.PROFI(3), 0.6f);
  EXPECT_FLOAT_EQ(soil.PROFF(3), 0.9f);
  EXPECT_FLOAT_EQ(soil.RU(1), 170.0f);
  EXPECT_FLOAT_EQ(soil.RU(2), 120.0f);
  EXPECT_FLOAT_EQ(soil.CE(3), 16.0f);
  EXPECT_EQ(filesInFolder(), 1);  // no temporary file left
}

TEST_F(SoilDialogue, AvailableWaterIsCheckedAndKind3AsksBulkDensity) {
  chooseKind(1);
  frame_.type("1");
  frame_.type("0.4 300.5");
  frame_.type("0.4 -1");
  frame_.type("0.4 300");
  frame_.clickText("<SIM>");
  int32_t IMUDA = 0, IDADSO = -1;
  SOLOS(rt_, IMUDA, "um_SOL.txt", IDADSO);
  EXPECT_EQ(IDADSO, 1);
  EXPECT_FLOAT_EQ(readBack("um_SOL.txt").RU(1), 300.0f);

  chooseKind(3);
  frame_.type("1");
  frame_.type("1.0 25 12 0");      // no soil weighs nothing: asked again
  frame_.type("1.0 25 12 0.004");  // 0.00 in the file: asked again
  EXPECT_NO_THROW(frame_.type("1.0 25 12 1.4"));
  frame_.clickText("<SIM>");
  SOLOS(rt_, IMUDA, "tres_SOL.txt", IDADSO);
  EXPECT_EQ(IDADSO, 3);
  EXPECT_TRUE(frame_.showsText(kScreenWindow, "(% ponderal)  (% ponderal)   (g/cm³)"));
  const SOIL_PROFILE soil = readBack("tres_SOL.txt");
  EXPECT_FLOAT_EQ(soil.RU(1), 182.0f);
}

// Layers the reader would refuse (depths past 10 m, contents outside 0 to
// 100 %, more than 1000 mm/m, a soil holding no water) are asked again; the
// reply after them is written and reads back.
TEST_F(SoilDialogue, LayersNoSoilHasAreAskedAgain) {
  struct Case {
    const char* name;
    int kind;
    std::vector<std::string> replies;  // the layer count, then each layer's replies
    int32_t layer;                     // the layer checked, and its values read back
    float PROFF, RU;
  } const cases[] = {
      {"bottom past 10 m", 1, {"1", "10.5 150", "10 150"}, 1, 10.0f, 150.0f},
      {"field capacity of 150 % and a negative wilting point", 2, {"1", "0.5 150 20", "0.5 30 -5", "0.5 30 15"}, 1,
       0.5f, 150.0f},
      // (100 - 0) x 10 x 2 = 2000 mm/m; (60 - 10) x 10 x 2 = 1000 mm/m, the limit itself.
      {"2000 mm/m from contents and density", 3, {"1", "0.5 100 0 2", "0.5 60 10 2"}, 1, 0.5f, 1000.0f},
      {"no layer holding water", 1, {"2", "0.3 0", "0.6 0", "0.6 80"}, 2, 0.6f, 80.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chooseKind(c.kind);
    for (const std::string& reply : c.replies) frame_.type(reply);
    frame_.clickText("<SIM>");
    int32_t IMUDA = 0, IDADSO = -1;
    SOLOS(rt_, IMUDA, "limite_SOL.txt", IDADSO);
    EXPECT_EQ(IDADSO, c.kind);
    EXPECT_EQ(frame_.pendingEvents(), 0u);
    const SOIL_PROFILE soil = readBack("limite_SOL.txt");
    EXPECT_FLOAT_EQ(soil.PROFF(c.layer), c.PROFF);
    EXPECT_FLOAT_EQ(soil.RU(c.layer), c.RU);
  }
}

TEST_F(SoilDialogue, LeavingPartWayLeavesNoFile) {
  // A count of 0 goes back to the menu, whose way back ends the dialogue.
  chooseKind(1);
  frame_.type("0");
  frame_.clickText("Opção 4: Volta ao menu anterior");
  int32_t IMUDA = 0, IDADSO = -1;
  SOLOS(rt_, IMUDA, "parte_SOL.txt", IDADSO);
  EXPECT_EQ(IDADSO, 0);
  EXPECT_EQ(filesInFolder(), 0);

  // The dialogue broken off in the middle of the layers.
  chooseKind(1);
  frame_.type("2");
  frame_.type("0.3 150");
  EXPECT_THROW(SOLOS(rt_, IMUDA, "parte_SOL.txt", IDADSO), ScriptExhausted);
  EXPECT_EQ(filesInFolder(), 0);

  // <NÃO> to the values asks everything again, from the kind.
  chooseKind(1);
  frame_.type("1");
  frame_.type("0.3 150");
  frame_.clickText("<NÃO>");
  frame_.clickText("Opção 4: Volta ao menu anterior");
  SOLOS(rt_, IMUDA, "parte_SOL.txt", IDADSO);
  EXPECT_EQ(IDADSO, 0);
  EXPECT_EQ(filesInFolder(), 0);
}

TEST_F(SoilDialogue, RewritingTheSoilShownKeepsItUntilTheNewOneIsConfirmed) {
  const std::string old = "1\n1\n0 0.5 140\n";
  put("velho_SOL.txt", old);
  FILE_NAMES names;
  names(2) = "velho_SOL.txt";
  CROP_PARAMETERS crop;
  SOIL_PROFILE soil;
  int32_t IMUDA = 0, IERR = -1;
  frame_.clickText("<NÃO>");
  LEFICS(rt_, {kReadSoil, names, "velho", "", 1}, cal_, crop, soil, IMUDA, IERR);
  ASSERT_EQ(IMUDA, kChangeSoil);
  // The way back: the file as it was, the unit left to the caller.
  frame_.clickText("Opção 4: Volta ao menu anterior");
  int32_t IDADSO = -1;
  SOLOS(rt_, IMUDA, "velho_SOL.txt", IDADSO);
  EXPECT_EQ(IMUDA, 0);
  EXPECT_EQ(IDADSO, 0);
  EXPECT_EQ(fileText("velho_SOL.txt"), old);

  IMUDA = kChangeSoil;
  chooseKind(1);
  frame_.type("1");
  frame_.type("0.8 110");
  frame_.clickText("<SIM>");
  SOLOS(rt_, IMUDA, "velho_SOL.txt", IDADSO);
  EXPECT_EQ(IDADSO, 1);
  EXPECT_FALSE(rt_.units.isOpen(kSoilUnit));
  EXPECT_FLOAT_EQ(readBack("velho_SOL.txt").RU(1), 110.0f);
  EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(SoilDialogue, AFailedWriteIsReported) {
  // A folder stands where the file should go: it cannot be replaced.
  std::filesystem::create_directories(dir_ / "pasta_SOL.txt" / "dentro");
  chooseKind(1);
  frame_.type("1");
  frame_.type("0.8 110");
  frame_.clickText("<SIM>");
  frame_.click(1, 1);
  int32_t IMUDA = 0, IDADSO = -1;
  SOLOS(rt_, IMUDA, "pasta_SOL.txt", IDADSO);
  EXPECT_EQ(IDADSO, 0);
  EXPECT_TRUE(frame_.showsText(kScreenWindow, "ERRO ! Não foi possível escrever o ficheiro com os dados do solo:"));
  EXPECT_EQ(frame_.pendingEvents(), 0u);
  EXPECT_EQ(filesInFolder(), 1);
}

}  // namespace

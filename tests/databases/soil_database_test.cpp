#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "common/units.h"
#include "common/calendar.h"
#include "crop_soil/crop_soil_files.h"
#include "database_fixture.h"
#include "databases/soil_database.h"

using namespace zorval;
using zorval::test::DatabaseFolder;

namespace {

const std::string kSoilTitle = "BASE DE DADOS DE SOLOS";

class SoilDatabase : public DatabaseFolder {
 protected:
  void putSoils(std::initializer_list<std::string> lines) { putDatabase("solos_BAS.txt", kSoilTitle, lines); }
  void convert() {
    int32_t status = 0;
    MADE_FILES made;
    LEBASESOLOS(rt_, "solos_BAS.txt", made, status);
    EXPECT_EQ(status, 0);
    // The list the interactive import shows: every file written, and only those.
    for (const std::string& n : made.names) EXPECT_TRUE(resolveFileName((dir_ / n).string()).exists) << n;
    EXPECT_FALSE(rt_.units.isOpen(kDatabaseUnit));
    EXPECT_EQ(frame_.pendingEvents(), 0u);
  }
  // Three soils, the faulty one between two good ones: the first is written,
  // the faulty one and the one after it are not; the pause screens shown.
  std::vector<std::string> convertWithFaultySoil(const std::string& code, const std::vector<std::string>& lines,
                                                 const char* caseName) {
    std::filesystem::remove(dir_ / "argiloso_SOL.txt");
    screens_.str("");
    std::string text = kSoilTitle + "\r\nargiloso\r\n1\t0.6\t140\r\n" + code + "\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    text += "franco\r\n1\t0.6\t140\r\n";
    put("solos_BAS.txt", text);
    answerPauses(1);
    convert();
    EXPECT_TRUE(exists("argiloso_SOL.txt")) << caseName;
    EXPECT_FALSE(exists(code + "_SOL.txt")) << caseName;
    EXPECT_FALSE(exists("franco_SOL.txt")) << caseName;
    return pauseScreens();
  }
  int32_t readBack(const std::string& code, SOIL_PROFILE& soil) {
    FILE_NAMES names;
    names(2) = code + "_SOL.txt";
    CALENDAR_TABLES cal;
    MUDREF(1, cal, 2001);
    CROP_PARAMETERS crop;
    int32_t IMUDA = 0, IERR = -1;
    LEFICS(rt_, {kReadSoil, names, code, "", 0}, cal, crop, soil, IMUDA, IERR);
    return IERR;
  }
  // The values of a file's records, read free-form.
  static std::vector<float> numbers(const std::string& line) {
    std::vector<float> v;
    std::istringstream in(line);
    for (float x; in >> x;) v.push_back(x);
    return v;
  }
};

TEST_F(SoilDatabase, SoilsOfEachKindWrittenAndReadBack) {
  putSoils({"argiloso", "1\t0.6\t140",
            "barro", "2\t0,3\t\t32\t18\t1,42", "0,8\t\t30\t17\t1,5",
            "franco", "2\t0.3\t\t32\t15", "0.9\t\t28\t16",
            // The same fractions on a later layer are read as %.
            "fracoes", "2\t0.3\t\t32\t18\t1.42", "0.8\t\t0.32\t0.18\t1.5"});
  convert();
  // Layer lines (5F7.1): one decimal place, depths included.
  const std::vector<std::string> argiloso = fileLines("argiloso_SOL.txt");
  ASSERT_EQ(argiloso.size(), 3u);
  EXPECT_EQ(numbers(argiloso[0]), std::vector<float>{1});
  EXPECT_EQ(numbers(argiloso[1]), std::vector<float>{1});
  EXPECT_EQ(argiloso[2], "    0.0    0.6  140.0");

  // A density of 1.42 would be 1.4 at one place: the file keeps two.
  const std::vector<std::string> barro = fileLines("barro_SOL.txt");
  ASSERT_EQ(barro.size(), 4u);
  EXPECT_EQ(numbers(barro[0]), std::vector<float>{3});
  EXPECT_EQ(numbers(barro[1]), std::vector<float>{2});
  EXPECT_EQ(barro[2], "   0.00   0.30  32.00  18.00   1.42");
  EXPECT_EQ(barro[3], "   0.30   0.80  30.00  17.00   1.50");

  const std::vector<std::string> franco = fileLines("franco_SOL.txt");
  ASSERT_EQ(franco.size(), 4u);
  EXPECT_EQ(numbers(franco[0]), std::vector<float>{2});
  EXPECT_EQ(franco[2], "    0.0    0.3   32.0   15.0");
  EXPECT_EQ(franco[3], "    0.3    0.9   28.0   16.0");

  EXPECT_EQ(fileLines("fracoes_SOL.txt")[3], "   0.30   0.80  32.00  18.00   1.50");

  SOIL_PROFILE soil;
  ASSERT_EQ(readBack("argiloso", soil), 0);
  EXPECT_EQ(soil.IDADSO, kSoilAvailableWater);
  EXPECT_FLOAT_EQ(soil.RU(1), 140.0f);
  soil = {};
  ASSERT_EQ(readBack("barro", soil), 0);
  EXPECT_EQ(soil.IDADSO, kSoilPercentWeight);
  EXPECT_EQ(soil.NCAMAD, 2);
  // (FC - WP) x 10 x bulk density: (32 - 18) x 10 x 1.42 = 198.8 mm/m,
  // (30 - 17) x 10 x 1.5 = 195 mm/m.
  EXPECT_NEAR(soil.RU(1), 198.8f, 1e-3f);
  EXPECT_NEAR(soil.RU(2), 195.0f, 1e-3f);
  EXPECT_FLOAT_EQ(soil.PROFI(2), 0.3f);
  soil = {};
  ASSERT_EQ(readBack("franco", soil), 0);
  EXPECT_EQ(soil.IDADSO, kSoilPercentVolume);
  EXPECT_NEAR(soil.RU(1), 170.0f, 1e-3f);  // (32 - 15) x 10
}

struct FaultCase {
  const char* name;
  std::vector<std::string> soil;  // the faulty soil's lines
  int layer;
  std::vector<std::string> added;  // the message's own lines; none for the general one
};

TEST_F(SoilDatabase, LayerDepthsOfTwoPlacesKeepThem) {
  // 0.25 and 0.15 m at one place would move the layer boundaries (0.3 and
  // 0.2); 0.15 and 0.2 would become two layers of 0.2.
  putSoils({"limoso", "3\t0,25\t\t30\t13", "0,6\t\t28\t12", "1,2\t\t26\t12",
            "raso", "2\t0.15\t100", "0.2\t90",
            "fundo", "2\t0.3\t100\t\t\t", "1.2\t90"});
  convert();
  // The layer lines, after the kind and the count.
  auto layers = [this](const std::string& name) {
    const std::vector<std::string> all = fileLines(name);
    return std::vector<std::string>(all.begin() + std::min<std::ptrdiff_t>(2, std::ssize(all)), all.end());
  };
  EXPECT_EQ(layers("limoso_SOL.txt"), (std::vector<std::string>{"   0.00   0.25  30.00  13.00",
                                                                "   0.25   0.60  28.00  12.00",
                                                                "   0.60   1.20  26.00  12.00"}));
  EXPECT_EQ(layers("raso_SOL.txt"), (std::vector<std::string>{"   0.00   0.15 100.00", "   0.15   0.20  90.00"}));
  EXPECT_EQ(layers("fundo_SOL.txt"), (std::vector<std::string>{"    0.0    0.3  100.0", "    0.3    1.2   90.0"}));
  SOIL_PROFILE soil;
  ASSERT_EQ(readBack("raso", soil), 0);
  EXPECT_FLOAT_EQ(soil.PROFF(1), 0.15f);
  EXPECT_FLOAT_EQ(soil.PROFI(2), 0.15f);
}

TEST_F(SoilDatabase, FirstFaultySoilShownAndEndsTheConversion) {
  const std::vector<std::string> depth = {"A profundidade do solo indicada nesta camada deve se maior do",
                                          "que a indicada para a camada anterior"};
  const std::vector<std::string> percent = {
      "Os valores da capacidade de campo (CC) e do coeficiente de emurchecimento (CE)",
      "têm que ser expressos em percentagem"};
  const std::vector<std::string> ccce = {"O valor da capacidade de campo (CC) ten que ser maior do que",
                                         "o valor do coeficiente de emurchecimento (CE)"};
  const std::vector<std::string> u = {"Quando se introduz o valor da capacidade utilizável (U)",
                                      "não se podem indicar os valores de CC, CE e da"};
  const FaultCase cases[] = {
      {"depths 0.3 then 0.3", {"3\t0.3\t120", "0.3\t110", "0.9\t100"}, 2, depth},
      {"fractions on the first layer", {"2\t0.3\t\t0.32\t0.18\t1.42", "0.8\t\t30\t17\t1.5"}, 1, percent},
      {"CC equal to CE", {"2\t0.3\t\t32\t18", "0.8\t\t20\t20"}, 2, ccce},
      {"CC below CE on layer 1", {"1\t0.3\t\t18\t32"}, 1, ccce},
      {"a kind-1 layer with a CC", {"2\t0.3\t120\t30", "0.8\t110"}, 1, u},
      {"a later kind-1 layer with a CE", {"2\t0.3\t120", "0.8\t110\t\t17"}, 2, u},
      {"a later U missing", {"3\t0.3\t120", "0.8\t\t\t", "1.2\t100"}, 2, {}},
      {"a density missing on layer 2", {"2\t0.3\t\t32\t18\t1.4", "0.8\t\t30\t17"}, 2, {}},
      {"no depth", {"1\t\t120"}, 1, {}},
      {"11 layers", {"11\t0.3\t120"}, 1, {}},
      {"a layer count of 0.5", {"0.5\t0.3\t120"}, 1, {}},
      {"no layer count", {"\t0.3\t120"}, 1, {}},
      {"a layer line missing at an empty line", {"2\t0.3\t120", ""}, 2, {}},
  };
  // Three soils, the second faulty: the first is written, the message names
  // the second, the third is not converted.
  for (const FaultCase& c : cases) {
    const std::vector<std::string> screens = convertWithFaultySoil("mau", c.soil, c.name);
    ASSERT_EQ(screens.size(), 1u) << c.name;
    std::string message = "\n\n\n\n ERRO na leitura da base de dados de solos:\n solos_BAS.txt\n\n Na " +
                          std::to_string(c.layer) + (c.added == depth ? "ª camada  do" : "ª camada do") +
                          " solo com o nome:\n mau\n";
    if (!c.added.empty()) message += "\n " + c.added[0] + "\n " + c.added[1] + "\n";
    EXPECT_TRUE(holds(screens[0], message)) << c.name << "\n" << screens[0];
  }
}

struct SoilPastLimitCase {
  const char* name;
  std::vector<std::string> soil;  // the faulty soil's lines
  std::string why;                // the line under the soil's name; empty for the general message
};

// A value the soil file's reader refuses, or that its field cannot hold,
// fails the soil as a faulty layer does: the general message, then the line
// that says why; the soil before it keeps its file.
TEST_F(SoilDatabase, ValuesASoilFileCannotHoldFailTheSoil) {
  const SoilPastLimitCase cases[] = {
      // Its file would have read "0.30*******  19.00".
      {"CC of 99999", {"1\t0.3\t\t99999\t19\t1.42"},
       "Camada 1: Teor de água = 99999 % fora de 0 a 100 %: é uma percentagem"},
      {"CE of 150 on layer 2", {"2\t0.3\t\t32\t18", "0.8\t\t200\t150"},
       "Camada 2: Teor de água = 200 % fora de 0 a 100 %: é uma percentagem"},
      {"U of 1500", {"1\t0.6\t1500"},
       "Camada 1: RU = 1500 mm/m fora de 0 a 1000 mm/m: mais água do que o volume do solo"},
      {"a bottom at 12 m", {"2\t0.3\t120", "12\t110"},
       "Camada 2: Profundidade = 12 m fora de 0 a 10 m: o perfil vai até 10 m"},
      // (32 - 18) x 10 x 5 = 700 mm/m passes; x 50 = 7000 does not.
      {"a density of 50", {"1\t0.3\t\t32\t18\t50"},
       "Camada 1: RU = 7000 mm/m fora de 0 a 1000 mm/m: mais água do que o volume do solo"},
      // (20.005 - 20) x 10 x 10000 = 500 mm/m, but 10000 has no room in F7.2.
      {"a density too wide for its field", {"1\t0.3\t\t20.005\t20\t10000"},
       "Camada 1: o valor 10000 não cabe no ficheiro do solo"},
      // Kept at two places, U 0.001 is 0.00: a layer without water.
      {"U that the file keeps as 0", {"1\t0.3\t0.001"}, ""},
  };
  for (const SoilPastLimitCase& c : cases) {
    const std::vector<std::string> screens = convertWithFaultySoil("barro", c.soil, c.name);
    ASSERT_EQ(screens.size(), 1u) << c.name;
    const std::string layer = c.why.empty() ? "1" : c.why.substr(7, 1);
    std::string message = "\n\n\n\n ERRO na leitura da base de dados de solos:\n solos_BAS.txt\n\n Na " + layer +
                          "ª camada do solo com o nome:\n barro\n";
    if (!c.why.empty()) message += "\n " + c.why + "\n";
    EXPECT_TRUE(holds(screens[0], message)) << c.name << "\n" << screens[0];
  }
  // At the limits the soil is written and a run's reader takes it.
  putSoils({"limite", "2\t0.3\t1000", "10\t900", "denso", "1\t0.3\t\t32\t18\t5", "cheio", "1\t0.3\t\t100\t1"});
  convert();
  EXPECT_EQ(fileLines("limite_SOL.txt")[3], "    0.3   10.0  900.0");
  SOIL_PROFILE soil;
  ASSERT_EQ(readBack("limite", soil), 0);
  EXPECT_FLOAT_EQ(soil.RU(1), 1000.0f);
  soil = {};
  ASSERT_EQ(readBack("cheio", soil), 0);
  EXPECT_FLOAT_EQ(soil.RU(1), 990.0f);  // (100 - 1) x 10
  soil = {};
  ASSERT_EQ(readBack("denso", soil), 0);
  EXPECT_FLOAT_EQ(soil.RU(1), 700.0f);
}

TEST_F(SoilDatabase, TenthLayerNamedInFull) {
  std::string text = kSoilTitle + "\r\nfundo\r\n10\t0.1\t100\r\n";
  for (int k = 2; k <= 9; ++k) text += "0." + std::to_string(k) + "\t100\r\n";
  text += "0.9\t100\r\n";  // layer 10 no deeper than layer 9
  put("solos_BAS.txt", text);
  answerPauses(1);
  convert();
  const std::vector<std::string> screens = pauseScreens();
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_TRUE(holds(screens[0], " Na 10ª camada  do solo com o nome:\n fundo\n"));
}

TEST_F(SoilDatabase, BlankLineEndsTheDatabaseWithoutMessage) {
  putSoils({"argiloso", "1\t0.6\t140", "", "franco", "1\t0.6\t140"});
  convert();
  EXPECT_TRUE(exists("argiloso_SOL.txt"));
  EXPECT_FALSE(exists("franco_SOL.txt"));
  EXPECT_TRUE(pauseScreens().empty());
}

TEST_F(SoilDatabase, NameLeavingTheFolderShownAndEndsTheConversion) {
  putSoils({"../fora", "2\t0.3\t120", "0.8\t110", "franco", "1\t0.6\t140"});
  answerPauses(1);
  convert();
  const std::vector<std::string> screens = pauseScreens();
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_TRUE(holds(screens[0], " ERRO !!! NA BASE DE DADOS:\n solos_BAS.txt\n"));
  EXPECT_TRUE(holds(screens[0], "\n ../fora\n"));
  EXPECT_FALSE(exists("franco_SOL.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir_.parent_path() / "fora_SOL.txt"));
}

}  // namespace

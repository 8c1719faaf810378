// The typed codes of a run, through the scripted frame in a folder holding
// the example crop, soil and climate files.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "frame/script/script_frame.h"
#include "shell/run_setup.h"
#include "shell/run_typed_codes.h"
#include "temp_folder.h"

using namespace zorval;

namespace {

void copyExamples(const test::TempStartFolder& folder) {
  for (const char* name : {"milho_CUL.txt", "tomate_CUL.txt", "batata_CUL.txt", "feijao_CUL.txt", "franco_SOL.txt",
                           "beja_ET0.txt", "beja_PRE.txt"})
    std::filesystem::copy_file(std::string(ZORVAL_EXAMPLES_DIR) + "/" + name, folder.sub(name));
}

// The answers after the crop reply: the soil, the ET0 and rain stations typed
// at "<aqui>" of their lists, a blank output code, and "<SIM>".
void restOfTheCodes(ScriptFrame& f) {
  for (const char* code : {"franco", "beja", "beja"}) {
    f.clickText("<aqui>");
    f.type(code);
  }
  f.type("");
  f.clickText("<SIM>");
}

}  // namespace

TEST(TypedCodes, CropsJoinedByPlusAreCheckedTogetherAndEndTheSequence) {
  test::TempStartFolder folder;
  copyExamples(folder);
  ScriptFrame f;
  f.clickText("<aqui>");
  // Potatoes from 1/3 to 31/7, then beans from 5/8: one after the other.
  f.type("batata+feijao");
  restOfTheCodes(f);
  Runtime rt(f);
  RUN_STATE s;
  ASSERT_EQ(typedCodes(rt, s), RunFlow::Go);
  EXPECT_EQ(s.codes.ISECUL, 2);
  EXPECT_EQ(std::string(trimRight(s.codes.CROPS(1))), "batata");
  EXPECT_EQ(std::string(trimRight(s.codes.CROPS(2))), "feijao");
  EXPECT_EQ(std::string(trimRight(s.codes.CODCUL)), "batata");
  // The last of the four stage dates of the bean file, 31/10.
  EXPECT_EQ(s.run.sequenceEnd.IDCF, 31);
  EXPECT_EQ(s.run.sequenceEnd.IMCF, 10);
  // A blank output code takes the rain station's.
  EXPECT_EQ(std::string(trimRight(s.codes.CODFIC)), "beja");
}

TEST(TypedCodes, AMissingCropOfAListAsksTheCropAgain) {
  test::TempStartFolder folder;
  copyExamples(folder);
  ScriptFrame f;
  f.clickText("<aqui>");
  f.type("milho+trigo");  // no trigo_CUL.txt: the missing-file screen and a pause
  f.expect("trigo_CUL.txt");
  f.click(1, 1);
  f.type("0");            // the crop prompt again, where "0" goes back
  Runtime rt(f);
  RUN_STATE s;
  EXPECT_EQ(typedCodes(rt, s), RunFlow::RunTypeMenu);
}

TEST(TypedCodes, FourCropsAreRefusedBeforeAnyFileIsLookedFor) {
  test::TempStartFolder folder;
  copyExamples(folder);
  ScriptFrame f;
  f.clickText("<aqui>");
  f.type("milho+milho+tomate+tomate");
  f.expect("ERRO ! Indique no máximo três culturas separadas pelo sinal \"+\"");
  f.type("tomate");
  restOfTheCodes(f);
  Runtime rt(f);
  RUN_STATE s;
  ASSERT_EQ(typedCodes(rt, s), RunFlow::Go);
  EXPECT_EQ(s.codes.ISECUL, 1);
  EXPECT_EQ(std::string(trimRight(s.codes.CODCUL)), "tomate");
}

TEST(TypedCodes, NoEt0FileEndsWithItsStopCode) {
  test::TempStartFolder folder;
  copyExamples(folder);
  std::filesystem::remove(folder.sub("beja_ET0.txt"));
  ScriptFrame f;
  f.clickText("<aqui>");
  f.type("milho");
  f.clickText("<aqui>");
  f.type("franco");
  f.click(1, 1);  // the pause under message 61
  Runtime rt(f);
  RUN_STATE s;
  EXPECT_EQ(typedCodes(rt, s), RunFlow::Stop);
  EXPECT_EQ(s.loop.stopCode, kStopNoEt0File);
}

// The P-ETc consultation asks the crop and the two stations only: "0" at the
// ET0 station goes back to the crop, a blank there takes the crop's code (the
// code given just before), and the rain station goes straight to the check.
TEST(TypedCodes, TheConsultationAsksNeitherSoilNorOutput) {
  struct Case {
    const char* name;
    std::vector<std::string> replies;  // "<aqui>" before each code but the last two
    const char* crop;
    const char* et0;
  };
  const Case cases[] = {
      {"\"0\" at the ET0 station asks the crop again", {"milho", "0", "tomate", "beja"}, "tomate", "beja"},
      {"a blank at the ET0 station takes the crop code", {"milho", ""}, "milho", "milho"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempStartFolder folder;
    copyExamples(folder);
    std::filesystem::copy_file(folder.sub("beja_ET0.txt"), folder.sub("milho_ET0.txt"));
    ScriptFrame f;
    for (const std::string& reply : c.replies) {
      f.clickText("<aqui>");
      f.type(reply);
    }
    f.clickText("<aqui>");
    f.type("beja");
    f.expect("Clik <SIM> se os valores estão correctos <NÃO> para alterar");
    f.clickText("<SIM>");
    Runtime rt(f);
    RUN_STATE s;
    s.loop.MENUD = kFileTypeConsultation;
    const std::string soil = s.codes.CODSOL, output = s.codes.CODFIC;
    ASSERT_EQ(typedCodes(rt, s), RunFlow::Go);
    EXPECT_EQ(trimRight(s.codes.CODCUL), c.crop);
    EXPECT_EQ(trimRight(s.codes.CODEVA), c.et0);
    EXPECT_EQ(trimRight(s.codes.CODPRE), "beja");
    EXPECT_EQ(s.codes.CODSOL, soil);
    EXPECT_EQ(s.codes.CODFIC, output);
    EXPECT_EQ(f.pendingEvents(), 0u);
  }
}

// The steps of a run the season tests share with the program: the next year
// of a series or of a sequence, and the first-crop restart it asks of the
// run set-up.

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

struct NextYearCase {
  const char* name;
  int32_t ISEQUE, IANO, IFANO, ISECUL, IBATCH;
  bool next;
  int32_t IANK, restart, source;
};

TEST(nextYearOfSeries, SeriesAndSequencesGoOnToTheirNextYear) {
  const NextYearCase cases[] = {
      {"one crop, one year: the run ends", 0, 1995, 1995, 1, 1, false, 1, 0, 0},
      {"one year of a series, more to come", 1, 1995, 1997, 1, 1, true, 2, 0, 0},
      {"last year of a series", 1, 1997, 1997, 1, 1, false, 2, 0, 0},
      {"a sequence in a series goes back to its first crop", 1, 1995, 1996, 2, 1, true, 2, 1, 0},
      {"typed codes: later crops' data from their files", 1, 1995, 1996, 3, 0, true, 2, 1, 2},
      {"a sequence of one year ends", 0, 1995, 1995, 2, 1, false, 2, 0, 0},
  };
  TempStartFolder start;
  ScriptFrame frame;
  Runtime rt(frame);
  for (const NextYearCase& c : cases) {
    auto s = std::make_unique<RUN_STATE>();
    FILE_CODE_SET& codes = s->codes;
    codes.ISECUL = c.ISECUL;
    codes.ISEC = c.ISECUL;
    codes.CROPS(1) = code("milho");
    codes.ESQS(1) = code("maxrend");
    codes.RESTRS(1) = code("N");
    codes.ASCAPS(1) = code("constante");
    codes.CODCUL = code("tomate");
    codes.CODESQ = code("datas");
    codes.CODSOL = code("franco");
    s->loop.IBATCH = c.IBATCH;
    s->run.years.ISEQUE = c.ISEQUE;
    s->run.years.IANO = s->run.years.IIANO = c.IANO;
    s->run.years.IFANO = c.IFANO;
    s->run.IPABAL = kNewRun;
    const bool sequence = c.ISECUL > 1;

    EXPECT_EQ(nextYearOfSeries(rt, *s), c.next) << c.name;
    EXPECT_EQ(s->run.IANK, c.IANK) << c.name;
    EXPECT_EQ(s->flags.firstCropRestart, c.restart) << c.name;
    EXPECT_EQ(s->run.irrigationSource, c.source) << c.name;
    if (c.next) {
      EXPECT_EQ(s->run.years.IANO, c.IANO + 1) << c.name;
      EXPECT_EQ(s->run.IPABAL, 2) << c.name;  // the climate of the next year
    } else {
      EXPECT_EQ(s->run.IPABAL, kNewRun) << c.name;
    }
    if (c.next && sequence) {
      EXPECT_EQ(codes.ISEC, 1) << c.name;
      EXPECT_EQ(codes.CODCUL, code("milho")) << c.name;
      EXPECT_EQ(codes.CODESQ, code("maxrend")) << c.name;
      EXPECT_EQ(codes.CODRES, code("N")) << c.name;
      EXPECT_EQ(codes.CODASC, code("constante")) << c.name;
      EXPECT_EQ(trimRight(codes.NOMFIC(1)), "milho_CUL.txt") << c.name;
      EXPECT_EQ(trimRight(codes.NOMFIC(2)), "franco_SOL.txt") << c.name;
    } else {
      EXPECT_EQ(codes.ISEC, c.ISECUL) << c.name;
      EXPECT_EQ(codes.CODCUL, code("tomate")) << c.name;
    }
  }
}

// The next year of a single crop keeps the crop read in the first year; the
// first crop of a sequence is read again.
TEST(nextYearOfSeries, TheFirstCropOfASequenceIsReadAgainInTheNextYear) {
  TempStartFolder start;
  for (const char* name : {"milho_CUL.txt", "argiloso_SOL.txt", "beja_ET0.txt", "beja_PRE.txt"})
    std::filesystem::copy_file(std::filesystem::path(ZORVAL_EXAMPLES_DIR) / name, name);
  // A crop sown after the maize's harvest (20/09), the second of the sequence.
  start.write("outono_CUL.txt", "    1    2   A   F\n 1/10\n30/11\n");
  for (const int32_t crops : {1, 2}) {
    SCOPED_TRACE(crops);
    ScriptFrame frame;
    Runtime rt(frame);
    auto s = std::make_unique<RUN_STATE>();
    resetRunState(*s);
    FILE_CODE_SET& c = s->codes;
    c.CODCUL = c.CROPS(1) = code("milho");
    c.CROPS(2) = code("outono");
    c.CODSOL = code("argiloso");
    c.CODEVA = c.CODPRE = code("beja");
    c.CARACT = fitField("1995-1996", kYearsFieldLength);
    c.ISECUL = crops;
    // One crop ends on the last stage date of milho, 20/09; the sequence on outono's, 30/11.
    s->run.sequenceEnd = crops == 1 ? SEQUENCE_END{20, 9} : SEQUENCE_END{30, 11};
    startRunOnCodes(rt, *s);
    ASSERT_EQ(RUN_SETUP(rt, *s), RunFlow::Go);
    const float RKY = s->run.crop.RKY;
    EXPECT_FLOAT_EQ(RKY, 1.25f);  // as the crop file gives it
    // A value the crop file does not hold shows whether the file was read again.
    s->run.crop.RKY = -1.0f;
    c.ISEC = crops;
    ASSERT_TRUE(nextYearOfSeries(rt, *s));
    ASSERT_EQ(RUN_SETUP(rt, *s), RunFlow::Go);
    EXPECT_EQ(s->run.years.IANO, 1996);
    EXPECT_FLOAT_EQ(s->run.crop.RKY, crops == 1 ? -1.0f : RKY);
  }
}

}  // namespace

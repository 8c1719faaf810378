// The speed of a series run, printed, not tested:
// 1. a 100-year daily series of the constant crop from a command file, with
//    every result file (report, FAS, MES, IRR, FRQ), run by zorval-script as a
//    whole process, from the start of the program to its end;
//    Whole process, median of 5 runs on a loaded shared machine: 0.36 s of
//    CPU while every year opened and passed over both whole climate files,
//    0.13 s once a series reads each of them once; run in pairs, the second
//    takes 0.23 of the first's CPU. On a quiet machine (median of 5, in
//    turn): 0.153 s of CPU before, 0.037 s after, the same five files.
// 2. the initial-stage Kc iteration with ten passes of the balance against a
//    single season's final run, on a monthly run of a crop asking for it.
// Usage: series_benchmark <zorval-script> <fixture folder>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/runtime.h"
#include "common/text_field.h"
#include "frame/script/script_frame.h"
#include "shell/run_balance.h"
#include "shell/run_driver.h"
#include "run/initial_kc.h"
#include "shell/run_initial_kc.h"

namespace fs = std::filesystem;
using namespace zorval;

namespace {

bool leap(int year) { return year % 4 == 0; }

// A daily climate file of the years, every day holding `value`.
void writeDaily(const fs::path& path, int first, int last, const char* value) {
  std::ofstream out(path, std::ios::binary);
  const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  out << "   31\n" << (last - first + 1) << "   1   12\n";  // step; number of years, first and last month
  for (int y = first; y <= last; ++y) {
    out << y << "\n";
    for (int d = 1; d <= 31; ++d) {
      for (int m = 0; m < 12; ++m) {
        const int length = days[m] + (m == 1 && leap(y) ? 1 : 0);
        out << (d <= length ? value : "-77.00") << (m < 11 ? " " : "\n");
      }
    }
  }
}

double seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: series_benchmark <zorval-script> <fixture folder>\n");
    return 2;
  }
  const fs::path script = fs::absolute(argv[1]);
  const fs::path dir = fs::temp_directory_path() / ("zorval_series_benchmark_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::copy(argv[2], dir, fs::copy_options::recursive);
  fs::current_path(dir);

  // 1. The century of daily seasons as a whole process.
  writeDaily(dir / "seculo_ET0.txt", 1901, 2000, "  5.00");
  writeDaily(dir / "seculo_PRE.txt", 1901, 2000, "  0.00");
  {
    std::ofstream reg(dir / "seculo_REG.txt", std::ios::binary);
    reg << "Um seculo\nconstante\nconstante\nseculo\nseculo\nseculo_TODOS\n1901-2000\nconstante\nN\nN\n";
    std::ofstream s(dir / "seculo.txt", std::ios::binary);
    s << "click 5 5\nclick \"Op\xC3\xA7\xC3\xA3o 3\"\n"
         "click \"Op\xC3\xA7\xC3\xA3o 2: C\xC3\xB3\x64igos armazenados num ficheiro de comando\"\n"
         "click \"<aqui>\"\ntype seculo\nclick \"<SIM>\"\n"
         "click \"Op\xC3\xA7\xC3\xA3o 3: Volta ao menu inicial\"\nclick \"Op\xC3\xA7\xC3\xA3o 7\"\n";
  }
  const std::string command = "'" + script.string() + "' seculo.txt > seculo_out.txt 2>&1";
  auto start = std::chrono::steady_clock::now();
  const int status = std::system(command.c_str());
  const double whole = seconds(start);
  std::printf("100-year daily series, every result file, whole process: %.3f s (status %d, FRQ %s)\n", whole,
              status, fs::exists(dir / "seculo_TODOS_FRQ.txt") ? "written" : "missing");

  // 2. Ten passes of the initial-stage Kc iteration against one season.
  {
    std::ofstream crop(dir / "automatico_CUL.txt", std::ios::binary);
    crop << "    1    3   A   B   F   \n 1/ 4\n 1/ 5\n30/ 9\n  50.00  50.00  50.00\n   0.50   0.50   0.50\n"
            "   0.00\n 1\n 3\n 1/ 4\n 1/ 5\n30/ 9\n  -6.00   3.00   1.00\n";
  }
  ScriptFrame frame;
  Runtime rt(frame);
  auto s = std::make_unique<RUN_STATE>();
  resetRunState(*s);
  FILE_CODE_SET& c = s->codes;
  c.CODCUL = c.CROPS(1) = fitField("automatico", kCodeLength);
  c.CODSOL = c.CODEVA = c.CODPRE = c.CODESQ = fitField("constante", kCodeLength);
  c.CODRES = c.CODASC = fitField("N", kCodeLength);
  c.CODFIC = fitField("iteracao", kCodeLength);
  c.CARACT = fitField("2001", kYearsFieldLength);
  startRunOnCodes(rt, *s);
  if (seasonPass(rt, *s, InputEcho::LeftOut) != RunFlow::Go) {
    std::fprintf(stderr, "the monthly run could not be set up\n");
    return 1;
  }
  const int rounds = 200;
  const RUN_STATE prepared = *s;
  int passes = 0;
  // Answers that keep the Kc moving, so that every iteration makes ten passes.
  const InitialStagePass tenPasses = [&passes, &s](Runtime& r, RUN_DATA&, int32_t IKCINI,
                                                    SEASON_RESULT_SCALARS& counts) {
    balanceInitialStage(r, *s, IKCINI, counts);
    ++passes;
    counts.NREGASINI = passes % 2 == 0 ? 1 : 2;
    counts.SOMREGASINI = passes % 2 == 0 ? 0.0f : 40.0f;
  };
  start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) {
    *s = prepared;
    settleInitialKc(rt, static_cast<RUN_DATA&>(*s), tenPasses);
  }
  const double iteration = seconds(start);
  start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) {
    *s = prepared;
    finalBalance(rt, *s);
  }
  const double season = seconds(start);
  std::printf("initial-Kc iteration: %d passes in %d rounds, %.3f ms a round; one season %.3f ms; ratio %.2f\n",
              passes, rounds, 1000.0 * iteration / rounds, 1000.0 * season / rounds, iteration / season);

  fs::current_path(dir.parent_path());
  // A failed whole run leaves its folder to look at.
  if (status == 0 && std::getenv("ZORVAL_KEEP") == nullptr) fs::remove_all(dir);
  else std::printf("left in %s\n", dir.c_str());
  return 0;
}

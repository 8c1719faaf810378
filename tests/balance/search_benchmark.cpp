// The speed of scheme 4's search, per candidate calendar: the program's search
// with every pass over the whole season from the first stage date (as every
// pass ran before), and as it runs them now, each from the stored state of the
// stretch before the first irrigation that moved.
// The long searches of ten irrigations stop after a number of passes: the
// search asks whether to go on (on a clock of its own, one second a pass) and
// is answered "<solução ennontrada>". Prints the times; checks only that both
// searches, and a plain search of whole seasons, tried the same calendars
// with the same losses.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "frame/script/script_frame.h"
#include "search_reference.h"
#include "season_driver.h"

namespace {

using namespace zorval;
using namespace zorval::testing_balance;

struct Case {
  const char* name;
  const char* climate;
  const char* year;
  const char* soil;
  std::vector<Irrigation> irrigations;
  int NATEFI;
  std::size_t maxPasses;  // SIZE_MAX: the whole search
};

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

struct Timed {
  std::vector<Dates> passes;
  std::vector<float> losses;
  // Processor time from the end of the first pass to the end of the last:
  // the passes 2 to n and the search's own work between them, without the
  // set-up of the call and the final pass that reports. The processor time
  // of the thread, less shaken than the clock on a busy machine.
  double seconds = 0.0;
};

// The program's search on the case, every pass over the whole season or from
// the stored state; `questions` answers of search-on come first, then, for a
// search cut short, the answer that ends it.
Timed search(const Case& c, bool fromStoredState, int questions) {
  ScriptFrame frame;
  Runtime rt(frame);
  SeasonDriver driver(rt);
  SeasonSetup setup;
  setup.crop = "milho";
  setup.soil = c.soil;
  setup.et0 = setup.rain = c.climate;
  setup.years = c.year;
  setup.scheme = "bench";
  setup.output = "bench";
  double now = 0.0;
  setup.searchPacing.clock = [&] { return now; };
  setup.searchPacing.questionSeconds = c.maxPasses == SIZE_MAX ? 1e30 : static_cast<double>(c.maxPasses);
  // On this clock a second is a pass; the screen is written at the end only,
  // as a real second holds hundreds of passes.
  setup.searchPacing.refreshSeconds = 1e30;
  Timed t;
  double first = 0.0;
  setup.searchPassSeen = [&](const IRRIGATION_CALENDAR& cal, float loss) {
    const double end = cpuSeconds();
    if (t.passes.empty()) first = end;
    t.seconds = end - first;
    Dates d;
    for (int32_t i = 1; i <= cal.NREGPR; ++i) d.push_back(cal.NDREGA(i));
    t.passes.push_back(d);
    t.losses.push_back(loss);
    now += 1.0;
  };
  for (int q = 0; q < questions; ++q) frame.clickText("<procurar novo mínimo>");
  if (c.maxPasses != SIZE_MAX)
    frame.clickText(c.irrigations.size() == 1 ? "<solução encontrada>" : "<solução ennontrada>");
  setup.searchFromStoredState = fromStoredState;
  driver.run(setup);
  return t;
}

// Runs one case; false when the searches differ.
bool runCase(const Case& c) {
  std::ofstream("bench_ESQ.txt", std::ios::binary) << schemeText(4, c.NATEFI, c.irrigations, 30.0f);
  // The questions the search asks, from the plain search.
  PlainSearch plain;
  {
    ScriptFrame frame;
    Runtime rt(frame);
    SeasonDriver driver(rt);
    SeasonSetup setup;
    setup.crop = "milho";
    setup.soil = c.soil;
    setup.et0 = setup.rain = c.climate;
    setup.years = c.year;
    setup.scheme = "bench";
    setup.output = "bench";
    setup.schemeOverride = kSchemeFixedDates;  // only the data is wanted here
    setup.beforeCall = [&](const SeasonData& d, const SeasonCall& call) {
      Dates user;
      for (int32_t i = 1; i <= d.irrigations.NREGPR; ++i) user.push_back(d.irrigations.NDREGA(i));
      plain = plainSearch(
          user, d.crop.JULAN(d.crop.NFASE), d.scheme.NATEFI,
          [&](const Dates& dates) { return wholeSeasonLoss(rt, d, call, dates); }, c.maxPasses);
    };
    driver.run(setup);
  }
  // The least of three runs of each.
  Timed whole = search(c, false, plain.questions);
  Timed stored = search(c, true, plain.questions);
  for (int k = 0; k < 2; ++k) {
    whole.seconds = std::min(whole.seconds, search(c, false, plain.questions).seconds);
    stored.seconds = std::min(stored.seconds, search(c, true, plain.questions).seconds);
  }
  const double n = static_cast<double>(whole.passes.size()) - 1.0;
  const double perWhole = whole.seconds / n * 1e3;
  const double perStored = stored.seconds / n * 1e3;
  std::printf("%-34s %5zu candidates  whole season %7.3f ms  from the stored state %7.3f ms  x %.2f\n", c.name,
              whole.passes.size(), perWhole, perStored, perWhole / perStored);
  const bool same = whole.passes == stored.passes && whole.losses == stored.losses && whole.passes == plain.passes &&
                    whole.losses == plain.losses;
  if (!same) std::printf("  the searches differ\n");
  return same;
}

}  // namespace

int main() {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("zorval_search_benchmark_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const auto& e : fs::directory_iterator(examplesFolder()))
    if (e.path().extension() == ".txt") fs::copy_file(e.path(), dir / e.path().filename());
  const fs::path previous = fs::current_path();
  fs::current_path(dir);

  std::vector<Irrigation> ten;
  for (int d = 1; d <= 10; ++d) ten.push_back({d, 6});
  // The example maize ends on 20/9.
  const std::vector<Case> cases{
      {"1 irrigation from 15/6, monthly", "beja", "1995", "argiloso", {{15, 6}}, 40, SIZE_MAX},
      {"2 irrigations from 10/7, ten-day", "beja_dec", "1995", "argiloso", {{10, 7}, {20, 7}}, 45, SIZE_MAX},
      {"2 irrigations from 10/7, daily", "beja_dia", "2019", "argiloso", {{10, 7}, {20, 7}}, 45, SIZE_MAX},
      {"3 irrigations from 1/7, daily", "beja_dia", "2019", "franco", {{1, 7}, {8, 7}, {15, 7}}, 55, SIZE_MAX},
      {"10 irrigations from 1/6, ten-day", "beja_dec", "1996", "franco", ten, 0, 300},
      {"10 irrigations from 1/6, daily", "beja_dia", "2019", "franco", ten, 0, 300},
  };
  bool same = true;
  for (const Case& c : cases) same = runCase(c) && same;

  fs::current_path(previous);
  fs::remove_all(dir);
  return same ? 0 : 1;
}

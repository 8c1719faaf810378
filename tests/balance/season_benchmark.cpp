// The season balance's speed: 100 quiet years of a daily maximum-yield season
// of the example crop, as a series of a century would make. Prints the time.

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "common/runtime.h"
#include "frame/script/script_frame.h"
#include "season_driver.h"

int main() {
  namespace fs = std::filesystem;
  using namespace zorval;
  const fs::path dir = fs::temp_directory_path() / ("zorval_season_benchmark_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const auto& e : fs::directory_iterator(testing_balance::examplesFolder()))
    if (e.path().extension() == ".txt") fs::copy_file(e.path(), dir / e.path().filename());
  const fs::path previous = fs::current_path();
  fs::current_path(dir);

  ScriptFrame frame;
  Runtime rt(frame);
  testing_balance::SeasonDriver driver(rt);
  testing_balance::SeasonSetup setup;
  setup.et0 = setup.rain = "beja_dia";
  setup.years = "2019";
  setup.scheme = "maxrend";
  setup.output = "bench";
  setup.quiet = true;
  setup.repeat = 100;
  driver.run(setup);
  std::printf("100 quiet daily seasons (scheme 1): %.3f s\n", driver.balanceSeconds);

  fs::current_path(previous);
  fs::remove_all(dir);
  return 0;
}

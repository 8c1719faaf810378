// The column data file of a spreadsheet export, as the conversion to a
// climate matrix file reads it (CONVERTMET, through the TAB line reader). The
// first byte of the input describes the file: its bits 0-1 the time step
// (daily, daily, ten-day, monthly), bits 2-3 the first line of data less one,
// bits 4-7 the column of the ET0 less one; the rest is the file. The
// conversion ends with status 0, 1 or 2, and leaves either no output or one
// that the run's reader takes for every year it names; the folder holds
// nothing else than the data file and the output.

#include <algorithm>

#include "climate/climate_conversions.h"
#include "fuzz_support.h"

using namespace zorval;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const char* kTarget = "column_data";
  if (size == 0) return 0;
  const unsigned pick = data[0];
  const int step = (pick & 3) == 2 ? 3 : (pick & 3) == 3 ? 1 : 31;
  const int firstLine = 1 + static_cast<int>((pick >> 2) & 3);
  const int column = 1 + static_cast<int>(pick >> 4);
  // Each start comes close to a year's end, so that a short file crosses it.
  const char* start = step == 31 ? "15-12-2003" : step == 3 ? "2003 35" : "2003 11";
  fuzz::clearFolder();
  fuzz::Session s;
  const std::string input = fuzz::writeFile("dados.txt", {reinterpret_cast<const char*>(data) + 1, size - 1});
  const std::string output = "fz_ET0.txt";
  ScriptFrame& f = s.frame;
  f.type("dados");
  f.type(std::to_string(step));
  f.type(std::to_string(firstLine));
  f.type(start);
  f.type("-1");
  f.clickText("<SIM>");
  f.clickText("Opção 1: ficheiros da evapotranspiração");
  f.type("fz");
  f.type(std::to_string(column));
  // The second button of the closing line ends the option. An ET0 below 0
  // is named first, with a pause, and the gaps of the series on as many
  // screens as they take, a pause each: each takes a click of its own (a
  // line of the input is a gap at most).
  const std::size_t pauses = 2 + static_cast<std::size_t>(std::count(data + 1, data + size, '\n'));
  for (std::size_t i = 0; i < pauses; ++i) f.click(24, 52);
  fuzz::guarded(kTarget, false, [&] {
    int32_t IERR = -1;
    CONVERTMET(s.rt, IERR);
    fuzz::require(IERR >= 0 && IERR <= 2, kTarget, "status " + std::to_string(IERR));
    const std::vector<std::string> files = fuzz::folderFiles();
    for (const std::string& name : files)
      fuzz::require(name == input || name == output, kTarget, "a file left in the folder: " + name);
    if (files.size() < 2) return;
    const std::string failed = fuzz::climateFileReadBack(s.rt, output);
    fuzz::require(failed.empty(), kTarget, "the output does not read back: " + failed);
  });
  return 0;
}

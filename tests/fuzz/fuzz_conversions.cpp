// A climate matrix file, as the conversions that read it whole read it
// (readMatrixBlocks): the daily ET0 file made into ten-day means, then the
// file laid out as dated columns. Each ends; a ten-day file, when written, is
// taken by the run's reader for every year it names and holds the rows of
// its years; the columns, when written, count in their first line the records
// that follow, and the two seasons share the whole series.

#include <fstream>
#include <iterator>

#include "climate/climate_conversions.h"
#include "common/text_field.h"
#include "common/units.h"
#include "fuzz_support.h"

using namespace zorval;

namespace {

constexpr const char* kTarget = "conversions";

std::vector<std::string> fileLines(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The count of a column file's first line, after requiring that it is the
// number of records that follow.
long records(const std::string& name) {
  const std::vector<std::string> lines = fileLines(name);
  fuzz::require(!lines.empty(), kTarget, name + " is empty");
  const std::string count(trimBlanks(lines[0]));
  fuzz::require(!count.empty() && count.find_first_not_of("0123456789") == std::string::npos, kTarget,
                name + " begins with " + count);
  const long n = std::stol(count);
  fuzz::require(n == static_cast<long>(lines.size()) - 1, kTarget,
                name + " counts " + count + " records and holds " + std::to_string(lines.size() - 1));
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::clearFolder();
  fuzz::Session s;
  const std::string input = fuzz::writeFile("fz_ET0.txt", {reinterpret_cast<const char*>(data), size});
  ScriptFrame& f = s.frame;
  const std::string tenDay = "fz10_ET0.txt";
  fuzz::guarded(kTarget, false, [&] {
    // The conversion refuses a file that does not begin with the daily step
    // before it asks anything else, and goes back to its menu.
    int32_t step = 0;
    const bool daily = s.rt.units.open(41, input, FileStatus::Old) == IoStatus::Ok &&
                       s.rt.units.readFree(41, step) == IoStatus::Ok && step == 31;
    s.rt.units.close(41);
    // The file picked from the chooser's one row.
    f.clickText("Opção 1: ficheiros da evapotranspiração");
    f.clickText("fz");
    f.click(7, 24);
    if (daily) {
      f.type("fz10");
      f.type("1");  // ten-day
      f.type("1");  // means
      f.clickText("<SIM>");
      f.click(5, 5);
    } else {
      f.click(5, 5);
      f.clickText("Opção 4: Volta ao menu anterior");
    }
    CONVZORVAL_DIA_MES(s.rt);
    fuzz::require(s.frame.pendingEvents() == 0, kTarget, "the daily conversion left its dialogue early");
    if (std::ifstream(tenDay).good()) {
      const std::string failed = fuzz::climateFileReadBack(s.rt, tenDay);
      fuzz::require(failed.empty(), kTarget, "the ten-day file does not read back: " + failed);
      // Three rows under each year's line, after the two header lines.
      const std::vector<std::string> lines = fileLines(tenDay);
      int32_t years = 0, m1 = 0, m2 = 0;
      fuzz::require(lines.size() >= 2 && s.rt.units.readFreeFrom(lines[1], years, m1, m2) == IoStatus::Ok, kTarget,
                    "the ten-day file's years");
      fuzz::require(lines.size() == 2 + 4 * static_cast<std::size_t>(years), kTarget,
                    "the ten-day file holds " + std::to_string(lines.size()) + " lines for " + std::to_string(years) +
                        " years");
    }

    f.type("1");  // one file
    f.type("3");  // of another variable
    f.clickText("<SIM>");
    f.type("fz_ET0");
    f.click(5, 5);
    PREPARA_REGRESSAO(s.rt);
    const char* columns[] = {"output_v.txt", "output_prim_ver.txt", "output_out_inv.txt"};
    const bool written = std::ifstream(columns[0]).good();
    for (const char* name : columns)
      fuzz::require(std::ifstream(name).good() == written, kTarget, std::string("only some columns: ") + name);
    if (written)
      fuzz::require(records(columns[0]) == records(columns[1]) + records(columns[2]), kTarget,
                    "the seasons do not share the whole series");
  });
  return 0;
}

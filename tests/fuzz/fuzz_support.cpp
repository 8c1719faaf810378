#include "fuzz_support.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "climate/climate_matrix.h"
#include "common/calendar.h"

namespace zorval::fuzz {

namespace fs = std::filesystem;

namespace {
// The folder the process started in, where libFuzzer reads and writes its
// corpus and findings by the names it was given.
const fs::path& startFolder() {
  static const fs::path dir = fs::current_path();
  return dir;
}

// Where the inputs are written. Every input is written, read and removed, so
// a folder on disk costs the disk's time at each input (a file cut to nothing
// and written again is sent to the disk when it is closed): a folder in
// memory is taken when the system has one and no other was asked for with
// TMPDIR. The program's scratch files go there too.
fs::path workBase() {
  const char* asked = std::getenv("TMPDIR");
  if (asked == nullptr || *asked == '\0') {
    const fs::path shm = "/dev/shm";
    std::error_code ec;
    if (fs::is_directory(shm, ec) && ::access(shm.c_str(), W_OK | X_OK) == 0) {
      ::setenv("TMPDIR", shm.c_str(), 1);
      return shm;
    }
  }
  return fs::temp_directory_path();
}

const fs::path& folder() {
  static const fs::path dir = [] {
    fs::path d = workBase() / ("zorval_fuzz_" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    std::atexit([] {
      std::error_code ec;
      fs::current_path(fs::temp_directory_path(), ec);
      fs::remove_all(folder(), ec);
    });
    return d;
  }();
  return dir;
}
}  // namespace

std::vector<std::string> splitParts(std::string_view data, std::size_t count) {
  std::vector<std::string> parts(count);
  for (std::size_t i = 0; i < count && !data.empty(); ++i) {
    std::size_t end = i + 1 < count ? data.find(kPartSeparator) : std::string_view::npos;
    parts[i] = std::string(data.substr(0, end));
    data = end == std::string_view::npos ? std::string_view() : data.substr(end + 1);
  }
  return parts;
}

std::string_view firstLine(std::string_view data, std::string_view& rest) {
  std::size_t end = data.find('\n');
  if (end == std::string_view::npos) {
    rest = {};
    return data;
  }
  rest = data.substr(end + 1);
  return data.substr(0, end);
}

void enterFolder() {
  startFolder();
  std::error_code ec;
  fs::current_path(folder(), ec);
  if (ec) fail("fuzz", "cannot enter " + folder().string());
}

void clearFolder() {
  enterFolder();
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder(), ec)) fs::remove_all(e.path(), ec);
}

std::string writeFile(const std::string& name, std::string_view bytes) {
  enterFolder();
  std::ofstream out(folder() / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) fail("fuzz", "cannot write " + name);
  return name;
}

void fail(const char* target, const std::string& what) {
  std::fprintf(stderr, "\n%s: %s\n", target, what.c_str());
  std::fflush(stderr);
  std::abort();
}

ClickEvent AnsweringFrame::waitClick(const ClickChoices& choices) {
  if (pendingEvents() == 0 && answers_ > 0) {
    --answers_;
    click(1, 1);
  }
  return ScriptFrame::waitClick(choices);
}

std::string AnsweringFrame::readLine(int win) {
  if (pendingEvents() == 0 && answers_ > 0) {
    --answers_;
    type("0");
  }
  return ScriptFrame::readLine(win);
}

std::vector<std::string> folderFiles() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder(), ec)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string climateFileReadBack(Runtime& rt, const std::string& name) {
  {
    std::ifstream in(folder() / name, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    if (text.find('*') != std::string::npos) return "asterisks in " + name;
  }
  int32_t step = 0, years = 0, m1 = 0, m2 = 0, first = 0;
  auto header = [&] {
    return rt.units.open(kEt0Unit, name, FileStatus::Old) == IoStatus::Ok &&
           rt.units.readFree(kEt0Unit, step) == IoStatus::Ok &&
           rt.units.readFree(kEt0Unit, years, m1, m2) == IoStatus::Ok &&
           rt.units.readFree(kEt0Unit, first) == IoStatus::Ok;
  };
  if (!header()) {
    rt.units.close(kEt0Unit);
    return "the header of " + name;
  }
  rt.units.close(kEt0Unit);
  if (step != 1 && step != 3 && step != 31) return "time step " + std::to_string(step) + " in " + name;
  if (years < 1 || m1 < 1 || m1 > 12 || m2 < 1 || m2 > 12) return "years or months in " + name;
  // The layout is read back on a unit of neither kind: a value past the
  // physical limits of ET0 or rain is the input's, and a run refuses it with
  // its reason, which the readers' own tests hold.
  constexpr int32_t kLayoutUnit = 60;
  for (int32_t year = first; year < first + years; ++year) {
    if (!header()) return "the header of " + name;
    rt.units.close(kEt0Unit);
    CALENDAR_TABLES cal;
    MUDREF(1, cal, year);
    SOMADI(cal, step);
    FArray<float, 376> V{};
    SERIES_SPAN span;
    int32_t IERR = -1;
    if (rt.units.open(kLayoutUnit, name, FileStatus::Old) != IoStatus::Ok) return "the header of " + name;
    int32_t skip = 0;
    (void)rt.units.readFree(kLayoutUnit, skip);
    (void)rt.units.readFree(kLayoutUnit, skip, skip, skip);
    (void)rt.units.readFree(kLayoutUnit, skip);
    LEMET(rt, CLIMATE_FILE{kLayoutUnit, step, m1, m1 + CONVME(m1, m2) - 1, years, first, name},
          CLIMATE_YEAR_ASKED{kReadForRun, year, 0, 0}, cal, V, span, IERR);
    rt.units.close(kLayoutUnit);
    if (IERR != 0) return "year " + std::to_string(year) + " of " + name + ": IERR " + std::to_string(IERR);
  }
  return {};
}

void leaveFolder() {
  std::error_code ec;
  fs::current_path(startFolder(), ec);
}

Session::Session(int answers) : frame(answers) { enterFolder(); }

Session::~Session() {
  // The units flush what they hold while the folder is still current.
  rt.units.flushAll();
  leaveFolder();
}

}  // namespace zorval::fuzz

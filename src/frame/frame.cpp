#include "frame/frame.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>

#include "frame/encoding.h"
#include "frame/farray.h"

namespace zorval {

namespace fs = std::filesystem;

void throwArrayBound(long index, long bound, const char* dimension) {
  throw ArrayBoundError("array " + std::string(dimension) + "index " + std::to_string(index) +
                        " outside bounds 1.." + std::to_string(bound));
}

bool correctWindowConfig(WindowConfig& cfg) {
  bool ok = true;
  auto fix = [&](int32_t& v, int lo, int hi) {
    if (v == -1) return;
    int c = std::clamp<int>(v, lo, hi);
    if (c != v) {
      v = c;
      ok = false;
    }
  };
  fix(cfg.pixelsX, 1, kMaxPixelSide);
  fix(cfg.pixelsY, 1, kMaxPixelSide);
  fix(cfg.textRows, 1, 10000);
  fix(cfg.textCols, 1, 1000);
  // A wild size must not exhaust memory: the drawing area is capped as a whole.
  if (cfg.pixelsX > 0 && cfg.pixelsY > 0 && static_cast<long long>(cfg.pixelsX) * cfg.pixelsY > kMaxDrawingPixels) {
    cfg.pixelsY = static_cast<int32_t>(kMaxDrawingPixels / cfg.pixelsX);
    ok = false;
  }
  return ok;
}

static char fold(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool matchPattern(const std::string& name, const std::string& pattern) {
  // Iterative glob with backtracking on the last "*".
  std::size_t n = 0, p = 0, star = std::string::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || fold(pattern[p]) == fold(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// Names cross to the file system in its own encoding (UTF-8) and come back
// in the program's (Windows-1252).
std::string Frame::currentDir() const {
  std::error_code ec;
  const std::string system = fs::current_path(ec).string();
  if (std::optional<std::string> held = fromSystemName(system)) return *held;
  return utf8ToCp1252(system);  // shown as well as it can be; entering it again fails
}

bool Frame::changeDir(const std::string& path, DirChange* why) {
  DirChange result = DirChange::Done;
  std::error_code ec;
  const fs::path before = fs::current_path(ec);
  fs::current_path(toSystemName(path), ec);
  if (ec) {
    result = DirChange::NotEntered;
  } else if (!fromSystemName(fs::current_path(ec).string())) {
    // A folder the program could not name again is no folder to work in.
    fs::current_path(before, ec);
    result = DirChange::NameNotHeld;
  }
  if (why) *why = result;
  return result == DirChange::Done;
}

bool Frame::fileExists(const std::string& path) const {
  std::error_code ec;
  return fs::exists(toSystemName(path), ec);
}

std::vector<std::string> Frame::listFiles(const std::string& dir, const std::string& pattern) const {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir.empty() ? fs::path(".") : fs::path(toSystemName(dir)), ec)) {
    if (!entry.is_regular_file(ec)) continue;
    // A name the program cannot hold could not be opened by the name shown.
    std::optional<std::string> name = fromSystemName(entry.path().filename().string());
    if (name && matchPattern(*name, pattern)) names.push_back(*name);
  }
  auto folded = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), fold);
    return s;
  };
  std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
    std::string fa = folded(a), fb = folded(b);
    return fa != fb ? fa < fb : a < b;
  });
  return names;
}

}  // namespace zorval

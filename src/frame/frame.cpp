#include "frame/frame.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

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

std::string Frame::currentDir() const {
  std::error_code ec;
  return fs::current_path(ec).string();
}

bool Frame::changeDir(const std::string& path) {
  std::error_code ec;
  fs::current_path(path, ec);
  return !ec;
}

bool Frame::fileExists(const std::string& path) const {
  std::error_code ec;
  return fs::exists(path, ec);
}

std::vector<std::string> Frame::listFiles(const std::string& dir, const std::string& pattern) const {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir.empty() ? "." : dir, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    std::string name = entry.path().filename().string();
    if (matchPattern(name, pattern)) names.push_back(name);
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

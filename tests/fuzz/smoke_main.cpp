// The driver of a fuzz target in the ordinary build, without libFuzzer: runs
// every input file given (a folder gives all its files), then -runs=N more
// inputs made from them by small changes of the kinds that break readers
// (digits made huge or negative, separators, line ends, bytes flipped, parts
// cut, doubled or spliced). The changes come from a fixed seed, so every
// machine runs the same inputs; a failing input is written to
// smoke-crash-<target>-<n> in the folder it starts in before it runs, and removed
// when it passes. The command line takes the libFuzzer flags the test uses:
//   fuzz_x [-runs=N] [-seed=S] FILE_OR_FOLDER...

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// xorshift64*: small, and the same sequence everywhere.
struct Random {
  uint64_t state;
  uint64_t next() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 2685821657736338717ULL;
  }
  std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(next() % n); }
};

const char* const kPieces[] = {"0",  "-1", "-77", "99999999999", "2147483647", "-2147483648", "1e38", "0.0",
                               "\n", "\t", " ",   ",",           "/",          "+",           "-",    ".",
                               "\r\n", "\x1e", "\xEF\xBB\xBF", "\xC3", "31/02", "00/00", "376", "-9999"};

std::string mutate(Random& r, std::string s, const std::vector<std::string>& corpus) {
  const int changes = 1 + static_cast<int>(r.below(4));
  for (int c = 0; c < changes; ++c) {
    const std::size_t at = r.below(s.size() + 1);
    switch (r.below(7)) {
      case 0:  // a byte flipped
        if (!s.empty()) s[r.below(s.size())] ^= static_cast<char>(1u << r.below(8));
        break;
      case 1:  // a piece put in
        s.insert(at, kPieces[r.below(std::size(kPieces))]);
        break;
      case 2: {  // a run of digits made another number
        std::size_t b = s.find_first_of("0123456789", at);
        if (b == std::string::npos) break;
        std::size_t e = s.find_first_not_of("0123456789", b);
        s.replace(b, (e == std::string::npos ? s.size() : e) - b, kPieces[r.below(7)]);
        break;
      }
      case 3:  // a part cut
        if (!s.empty()) s.erase(r.below(s.size()), 1 + r.below(16));
        break;
      case 4: {  // a part doubled
        if (s.empty()) break;
        std::size_t b = r.below(s.size());
        std::string part = s.substr(b, 1 + r.below(64));
        s.insert(at, part);
        break;
      }
      case 5: {  // spliced with another input
        const std::string& other = corpus[r.below(corpus.size())];
        std::size_t b = r.below(other.size() + 1);
        s = s.substr(0, at) + other.substr(b);
        break;
      }
      default:  // a random byte
        s.insert(at, 1, static_cast<char>(r.below(256)));
        break;
    }
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  long runs = 0;
  uint64_t seed = 1;
  std::vector<std::string> corpus;
  std::string target = fs::path(argv[0]).filename().string();
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "-runs=", 6) == 0) {
      runs = std::atol(argv[i] + 6);
    } else if (std::strncmp(argv[i], "-seed=", 6) == 0) {
      seed = std::strtoull(argv[i] + 6, nullptr, 10);
    } else if (argv[i][0] == '-') {
      // Other libFuzzer flags mean nothing here.
    } else if (fs::is_directory(argv[i])) {
      std::vector<fs::path> files;
      for (const auto& e : fs::directory_iterator(argv[i]))
        if (e.is_regular_file()) files.push_back(e.path());
      std::sort(files.begin(), files.end());
      for (const auto& f : files) corpus.push_back(readAll(f));
    } else {
      corpus.push_back(readAll(argv[i]));
    }
  }
  if (corpus.empty()) corpus.emplace_back();
  const std::string keep = (fs::current_path() / ("smoke-crash-" + target)).string();
  auto run = [&](const std::string& input, long n) {
    // Kept on disk while it runs: a crash leaves the input behind.
    const std::string name = keep + "-" + std::to_string(n);
    std::ofstream(name, std::ios::binary) << input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    fs::remove(name);
  };
  long n = 0;
  for (const std::string& input : corpus) run(input, n++);
  Random r{seed * 0x9E3779B97F4A7C15ULL + 1};
  for (long i = 0; i < runs; ++i) run(mutate(r, corpus[r.below(corpus.size())], corpus), n++);
  std::printf("%s: %ld inputs run (%zu given, %ld changed), no failure\n", target.c_str(), n, corpus.size(), runs);
  return 0;
}

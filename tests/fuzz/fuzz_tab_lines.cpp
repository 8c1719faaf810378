// The TAB line reader of the database tables, LELINHACAR_N: the first byte
// picks the option and the number of cells, the rest is the table. Every
// line gives status 0 with 1..N cells of the text length asked, or 1 or 2.

#include "common/tab_reader.h"
#include "frame/farray.h"
#include "fuzz_support.h"

using namespace zorval;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const char* kTarget = "tab_lines";
  if (size == 0) return 0;
  const unsigned pick = data[0];
  const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
  const int32_t N = pick & 1 ? 376 : 8;
  const CELL_LINE_FORMAT format{'\t', pick & 2 ? std::size_t{98} : std::size_t{20}, pick & 4 ? 1 : 0};
  fuzz::Session s;
  const std::string name = fuzz::writeFile("tabela_BAS.txt", file);
  fuzz::guarded(kTarget, false, [&] {
    if (s.rt.units.open(31, name, FileStatus::Old) != IoStatus::Ok) fuzz::fail(kTarget, "cannot open the file");
    std::size_t lines = 1;
    for (char c : file) lines += c == '\n';
    FArray<float, 376> V{};
    FArray<std::string, 376> T{};
    for (std::size_t pass = 0; pass <= lines + 1; ++pass) {
      int32_t status = -1, NF = -1;
      LELINHACAR_N(s.rt, 31, N, format, slice(V, 1, N), slice(T, 1, N), status, NF);
      fuzz::require(status >= 0 && status <= 2, kTarget, "status " + std::to_string(status));
      fuzz::require(NF >= 0 && NF <= N, kTarget, "cell count " + std::to_string(NF));
      if (status == kLineRead) fuzz::require(NF >= 1, kTarget, "a line read without cells");
      for (int32_t k = 1; k <= NF; ++k)
        fuzz::require(T(k).size() == format.textLength, kTarget, "a cell text of another length");
      if (status == kLineReadError) return;
    }
  });
  return 0;
}

// The data-folder file "diretoria.dat" of the start folder
// (readFolderSettings): the data folder it names is entered when it exists
// and its name fits, the start folder kept otherwise; the graph size is the
// file's when both values are above 100 pixels.

#include <filesystem>

#include "common/text_field.h"
#include "fuzz_support.h"
#include "menus/menus_main.h"

using namespace zorval;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const char* kTarget = "folder";
  fuzz::Session s;
  fuzz::writeFile("diretoria.dat", {reinterpret_cast<const char*>(data), size});
  const std::string start = std::filesystem::current_path().string();
  fuzz::guarded(kTarget, false, [&] {
    std::string DIRET, DIRET0;
    int32_t NX = 640, NY = 480;
    readFolderSettings(s.rt, DIRET, DIRET0, NX, NY);
    fuzz::require(std::string(trimRight(DIRET0)) == start, kTarget, "the start folder changed");
    fuzz::require(std::string(trimRight(DIRET)) == std::filesystem::current_path().string(), kTarget,
                  "the data folder is not the current folder");
    fuzz::require(NX > 100 && NY > 100, kTarget, "a graph size no one chose");
  });
  return 0;
}

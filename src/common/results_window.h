#pragma once
// The results window: a text file shown in a child window of its own, which
// stays open after the call and is reached again through the frame's window
// list. It does not wait.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "frame/farray.h"

namespace zorval {

struct Runtime;

class ResultsWindow {
 public:
  static constexpr int32_t kMaxLines = 2000;

  // Shows the file open on `fileUnit` in the window of `windowUnit`: its first
  // 2000 lines, each cut or padded to 80 characters, and, for a longer file, a
  // last line that says only the first 2000 are shown. The file is read from
  // its start through a handle of its own, after the units have been flushed,
  // so the unit's own read or write position never moves: the open results
  // report can be shown and then written on.
  // `reopen` not 0 closes the window (when open) and opens it anew with
  // `title`; 0 opens it only when it is not open, and reuses it otherwise,
  // with its old title. The screen window is the active window afterwards.
  // A file that has grown since the window last showed it (the results
  // report, to which each new balance adds its own) is shown from the first
  // line it gained: the newest report, not the first.
  void RESULTADOS(Runtime& rt, int32_t fileUnit, int32_t windowUnit, const std::string& title, int32_t reopen);

  // The line table, as the last call left it.
  const FArray<std::string, kMaxLines>& lines() const { return LINHATEXTO; }

 private:
  FArray<std::string, kMaxLines> LINHATEXTO;
  // What each window showed last: its lines, and the line shown at its top.
  struct Shown {
    std::vector<std::string> lines;
    int32_t from = 1;
  };
  std::map<int32_t, Shown> shown_;
};

// The results window of the program (rt.results).
void RESULTADOS(Runtime& rt, int32_t fileUnit, int32_t windowUnit, const std::string& title, int32_t reopen);

}  // namespace zorval

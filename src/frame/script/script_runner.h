#pragma once
// Runs a logic function on a ScriptFrame from a script of clicks and typed
// lines:
//   click ROW COL | clickpx X Y | click "TEXT" | type TEXT | type
//   expect "TEXT" | dump | # comment
// Scripts are UTF-8; `dump` prints UTF-8.

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/script/script_frame.h"

namespace zorval {

// Exit statuses of a scripted run besides the program's own exit code. The
// program's stops use small codes (3 a missing soil, 20 a missing crop of a
// command file, ...), so the script's own outcomes take codes no stop uses:
// a status tells at once whether the program or the script ended the run.
inline constexpr int kScriptRanDry = 250;        // the program waits for input the script does not have
inline constexpr int kScriptExpectFailed = 251;  // an `expect` (or a click on a text) did not find its text
inline constexpr int kScriptBadScript = 252;     // a script line that cannot be read, or no script
inline constexpr int kScriptInternalError = 253; // the program failed with an error it did not catch

class ScriptSyntaxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses a script (UTF-8) into events; throws ScriptSyntaxError naming the line.
std::vector<ScriptEvent> parseScript(const std::string& utf8);

using Logic = std::function<void(Frame&)>;

// Runs the logic to its end: a normal return is exit code 0, a ProgramStop
// its own code. The frame is then asked whether to close, with 0 for both: the
// stop code is the script's status only. Returns the exit
// status; diagnostics and the windows go to `out`, which gets every window's
// text whatever the outcome.
int runLogic(ScriptFrame& frame, const Logic& logic, std::ostream& out);

// Parses the script, feeds it to a fresh ScriptFrame and runs the logic;
// every window is printed at the end, a bad script's too (the frame as it
// stands before the program starts).
int runScript(const Logic& logic, const std::string& scriptUtf8, std::ostream& out);

}  // namespace zorval

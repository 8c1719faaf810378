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

// Exit statuses of a scripted run besides the program's own exit code.
inline constexpr int kScriptRanDry = 3;
inline constexpr int kScriptExpectFailed = 4;
inline constexpr int kScriptBadScript = 2;
inline constexpr int kScriptInternalError = 5;

class ScriptSyntaxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses a script (UTF-8) into events; throws ScriptSyntaxError naming the line.
std::vector<ScriptEvent> parseScript(const std::string& utf8);

using Logic = std::function<void(Frame&)>;

// Runs the logic to its end: a normal return is exit code 0, a ProgramStop
// its own code. The frame is then asked whether to close. Returns the exit
// status; diagnostics and dumps go to `out`.
int runLogic(ScriptFrame& frame, const Logic& logic, std::ostream& out);

// Parses the script, feeds it to a fresh ScriptFrame and runs the logic;
// every window is printed at the end.
int runScript(const Logic& logic, const std::string& scriptUtf8, std::ostream& out);

}  // namespace zorval

#pragma once
// What every fuzz target shares. A target is a function LLVMFuzzerTestOneInput
// that writes its input to files in a folder of the process's own, calls a
// reader as the program does, on a scripted frame that answers every pause
// with a click, and checks the reader's contract: a status and a message, or
// a filled record whose counts lie within the data model's limits. Anything
// else (an exception the program does not catch, a reader still waiting for
// answers, a broken contract) aborts, so that libFuzzer and the smoke driver
// report the input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <exception>

#include "common/runtime.h"
#include "frame/program_stop.h"
#include "frame/script/script_frame.h"

namespace zorval::fuzz {

// Inputs made of several files hold them one after another, each ended by
// this byte (the ASCII record separator, which no data file holds); a missing
// part is an empty file.
inline constexpr char kPartSeparator = '\x1e';
std::vector<std::string> splitParts(std::string_view data, std::size_t count);

// The first line of an input (without its end) and the rest.
std::string_view firstLine(std::string_view data, std::string_view& rest);

// The process's own folder, made the current folder again at every call
// (a reader may change the current folder).
void enterFolder();
// Removes everything in the folder.
void clearFolder();
// Writes `bytes` to `name` in the folder; the name as given.
std::string writeFile(const std::string& name, std::string_view bytes);

// Aborts with the target's name and what went wrong.
[[noreturn]] void fail(const char* target, const std::string& what);
inline void require(bool ok, const char* target, const std::string& what) {
  if (!ok) fail(target, what);
}

// The scripted frame with a user who answers whatever the program asks once
// the script has nothing more: a click on the first cell for a pause or a
// choice, "0" (the reply that gives up) for a typed line. After `answers`
// answers it stops answering, as a script that runs dry: a reader still
// asking by then would never end.
class AnsweringFrame : public ScriptFrame {
 public:
  explicit AnsweringFrame(int answers) : answers_(answers) {}
  std::string readLine(int win) override;

 protected:
  ClickEvent waitClick(const ClickChoices& choices) override;

 private:
  int answers_;
};

// The names of the files in the folder, in order.
std::vector<std::string> folderFiles();

// A climate matrix file written by the program, read back as a run reads it:
// its header, then every year it names through LEMET. An empty text when
// every year reads; otherwise what failed. A file that holds asterisks (a
// number too wide for its field) fails too: no reader takes them.
std::string climateFileReadBack(Runtime& rt, const std::string& name);

// Back to the folder the process started in.
void leaveFolder();

// A frame and the program's runtime, in the process's folder while it lives.
struct Session {
  explicit Session(int answers = 64);
  ~Session();
  AnsweringFrame frame;
  Runtime rt{frame};
};

// Runs `call`; an exception other than an orderly stop of the program (when
// `stopAllowed`) is a finding.
template <typename F>
void guarded(const char* target, bool stopAllowed, F&& call) {
  try {
    call();
  } catch (const ProgramStop& stop) {
    if (!stopAllowed) fail(target, std::string("the program stopped: ") + stop.what());
  } catch (const ScriptExhausted& e) {
    fail(target, std::string("still waiting for answers: ") + e.what());
  } catch (const ScriptMismatch& e) {
    fail(target, std::string("waits for input no pause gives: ") + e.what());
  } catch (const std::exception& e) {
    fail(target, std::string("uncaught error: ") + e.what());
  }
}

}  // namespace zorval::fuzz

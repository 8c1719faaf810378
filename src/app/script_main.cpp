// ZORVAL without a display: the main program on the in-memory frame, fed by a
// script of clicks and typed lines, in the current folder. Every window is
// printed at the end; the exit status is the program's own, or the runner's
// (script ran dry, an expect failed, a bad script).

#include <fstream>
#include <iostream>
#include <sstream>

#include "frame/script/script_runner.h"
#include "shell/main_program.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zorval-script SCRIPT\n";
    return zorval::kScriptBadScript;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "zorval-script: cannot read " << argv[1] << "\n";
    return zorval::kScriptBadScript;
  }
  std::ostringstream script;
  script << in.rdbuf();
  // The frame's menu bar is built as on the desktop, before the program runs.
  auto logic = [](zorval::Frame& frame) {
    zorval::INITIALSETTINGS(frame);
    zorval::runZorval(frame);
  };
  return zorval::runScript(logic, script.str(), std::cout);
}

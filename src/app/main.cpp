// ZORVAL on the desktop: the Qt frame, with the program's start-up hook, and
// the main program on the frame's logic thread.

#include "frame/qt/qt_frame.h"
#include "shell/main_program.h"
#include "shell/startup.h"

int main() {
  // The program takes no arguments; Qt gets only the program's name.
  static char name[] = "zorval";
  static char* argv[] = {name, nullptr};
  return zorval::runQtFrame(1, argv, zorval::INITIALSETTINGS, zorval::runZorval);
}

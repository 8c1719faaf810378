#include "qt_app.h"

#include <QApplication>

namespace zorval::test {

void ensureQtApp() {
  if (QApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "test_frame_qt";
  static char* argv[] = {name, nullptr};
  // Lives until the process ends, as an application does.
  new QApplication(argc, argv);
}

}  // namespace zorval::test

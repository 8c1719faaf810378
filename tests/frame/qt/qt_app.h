#pragma once
// The QApplication the frame tests share within one process.

namespace zorval::test {

// Creates the application on first use (offscreen under ctest).
void ensureQtApp();

}  // namespace zorval::test

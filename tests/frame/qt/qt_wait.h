#pragma once
// Waiting on the desktop for something the program does.
//
// A wait on the desktop ends when the thing waited for has happened, not
// after a set time: a machine busy with other work can take longer than any
// bound that would not also slow the tests, and a bound that runs out turns a
// slow turn into a failure that names no fault. A wait that is still going
// after 15 s says what it waits for on the error stream once, and the test's
// own time limit ends a real hang.

#include <QTest>

#include <functional>
#include <iostream>
#include <string_view>

namespace zorval::test {

// Runs the event loop until `happened` holds; true, for use in ASSERT_TRUE.
inline bool until(const std::function<bool()>& happened, std::string_view what) {
  int seconds = 0;
  bool told = false;
  while (!QTest::qWaitFor(happened, 1000)) {
    if (++seconds >= 15 && !told) {
      std::cerr << "still waiting for " << what << " after 15 s\n";
      told = true;
    }
  }
  return true;
}

}  // namespace zorval::test

#pragma once
// The orderly stop of the program: thrown by the logic, caught at the top of
// the logic thread, which then asks the frame whether to close its window.

#include <stdexcept>
#include <string>

namespace zorval {

class ProgramStop : public std::runtime_error {
 public:
  explicit ProgramStop(int code = 0) : std::runtime_error("program stop " + std::to_string(code)), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

}  // namespace zorval

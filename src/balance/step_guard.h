#pragma once
// The last guard of the season balance. Every step of the period balances
// moves the time on or ends its period; should one ever fail to, the pass's
// step count grows past anything a season needs (a year of daily periods takes
// a few thousand), and the balance stops in order instead of hanging.

#include <cstdint>
#include <stdexcept>

namespace zorval {

// Steps of one pass of the season balance, sub-steps included, beyond which
// the balance is taken to be stuck.
inline constexpr int32_t kBalanceStepLimit = 100000;

// Thrown by a period balance that has gone past the limit; `day` is the real
// day number it was at.
class BalanceStalled : public std::runtime_error {
 public:
  explicit BalanceStalled(float d) : std::runtime_error("the season balance does not advance"), day(d) {}
  float day;
};

// Adds n steps to the pass's count.
inline void countBalanceSteps(int32_t& steps, float day, int32_t n = 1) {
  steps += n;
  if (steps > kBalanceStepLimit) throw BalanceStalled(day);
}

}  // namespace zorval

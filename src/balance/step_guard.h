#pragma once
// The last guard of the season balance. Every step of the period balances
// moves the time on or ends its period; should one ever fail to, the pass's
// step count grows past anything a season needs (a year of daily periods takes
// a few thousand), and the balance stops in order instead of hanging.
// Before that, each period walk watches its own time: one that stands still
// for a while cannot advance on its own and takes the straight line instead.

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

// A period walk that has not moved the time on by this much (days) in this
// many steps cannot advance on its own. The steps a sound walk takes at one
// moment (a threshold met, an attempt, an irrigation, the return to the
// depletion) are a handful.
inline constexpr float kProgress = 1e-4f;
inline constexpr int32_t kStepsWithoutProgress = 100;

// The progress of one period walk, from the time X (days from the season's
// first day) it starts at.
class ProgressGuard {
 public:
  explicit ProgressGuard(float X) : moved_(X) {}

  // One step of the walk at time X, real day `day`: counted in the pass's
  // steps (BalanceStalled past the limit); true when the time has stood
  // still for more than kStepsWithoutProgress steps.
  bool stalled(int32_t& steps, float day, float X) {
    countBalanceSteps(steps, day);
    if (X >= moved_ + kProgress) {
      restartAt(X);
      return false;
    }
    return ++still_ > kStepsWithoutProgress;
  }

  // The walk jumped to X: it counts again from there.
  void restartAt(float X) {
    moved_ = X;
    still_ = 0;
  }

 private:
  float moved_;
  int32_t still_ = 0;
};

}  // namespace zorval

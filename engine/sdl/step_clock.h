// The fixed step: 60 game steps a second whatever the display's refresh. Real time is gathered and
// spent in whole steps; after a stall it drops the backlog rather than run more than a few steps
// at once. A display that refreshes at about the step rate gets exactly one step a refresh, so
// timer jitter does not make a frame run twice.
#pragma once

#include <cmath>

namespace engine::sdl {

class StepClock {
public:
    StepClock(double stepSeconds, int maxSteps) : step_(stepSeconds), max_(maxSteps) {}

    // Steps to run for the real time that passed since the previous call.
    int advance(double elapsed) {
        if (std::abs(elapsed - step_) < step_ * 0.05 && std::abs(backlog_) < step_ * 0.5) elapsed = step_;
        backlog_ += elapsed;
        int steps = static_cast<int>(std::floor(backlog_ / step_));
        if (steps > max_) {
            backlog_ = 0;
            return max_;
        }
        backlog_ -= steps * step_;
        return steps;
    }

    // Seconds until the next step falls due.
    double untilNext() const { return step_ - backlog_; }

    void reset() { backlog_ = 0; }

private:
    double step_;
    int max_;
    double backlog_ = 0;
};

}  // namespace engine::sdl

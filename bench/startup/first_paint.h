#pragma once

// Decides when a window's first painting is done. A toolkit paints a new
// window in a burst of drawing requests (its frame, each control, then
// late arrivals such as a font or a style settling); after that the window
// stays still until something changes, such as a blinking caret. The first
// painting is over at the last drawing before the first pause of at least
// the quiet time.

#include <chrono>
#include <optional>

namespace vantrel::bench {

class FirstPaint {
public:
    using Clock = std::chrono::steady_clock;

    explicit FirstPaint(Clock::duration quiet) : quiet_(quiet) {}

    // A drawing into the window at the given moment.
    void Damaged(Clock::time_point at);
    // Time has moved on to the given moment without a drawing.
    void Passed(Clock::time_point now);

    bool Done() const { return done_; }
    // The last drawing of the first burst (of all seen so far while not done).
    std::optional<Clock::time_point> LastDrawing() const { return last_; }
    int DrawingCount() const { return count_; }

private:
    Clock::duration quiet_;
    std::optional<Clock::time_point> last_;
    int count_ = 0;
    bool done_ = false;
};

} // namespace vantrel::bench

/*
 * Tracks the first burst of drawings and freezes its figures at the first long pause.
 */
#include "first_paint.h"

namespace vantrel::bench {

void FirstPaint::Damaged(Clock::time_point at)
{
    // Checked first, so a drawing that follows the pause is left out.
    Passed(at);
    if (done_)
        return;
    last_ = at;
    ++count_;
}

void FirstPaint::Passed(Clock::time_point now)
{
    if (last_ && now - *last_ >= quiet_)
        done_ = true;
}

} // namespace vantrel::bench

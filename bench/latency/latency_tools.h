#pragma once

// What the window latency benchmarks share: counting the paint events that
// reach a field, and the processor time of the calling thread, which parts
// from the elapsed time where the thread waits for a processor that others
// hold.

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QWidget>

#include <time.h>

inline qint64 ThreadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<qint64>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Counts the paint events that reach the watched widgets.
class PaintCounter : public QObject {
public:
    void Watch(QWidget* widget)
    {
        widget->installEventFilter(this);
        counts_.insert(widget, 0);
    }

    int Count(QWidget* widget) const { return counts_.value(widget); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++counts_[static_cast<QWidget*>(watched)];
        return false;
    }

private:
    QHash<QWidget*, int> counts_;
};

#pragma once

// Counts the paint events that reach watched widgets, and waits for them:
// how the window tests and the latency benchmarks see that a field has been
// repainted.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QObject>
#include <QWidget>

#include <vector>

class PaintCounter : public QObject {
public:
    void Watch(QWidget* widget)
    {
        widget->installEventFilter(this);
        counts_.insert(widget, 0);
    }

    int Count(QWidget* widget) const { return counts_.value(widget); }

    std::vector<int> Counts(const std::vector<QWidget*>& widgets) const
    {
        std::vector<int> counts;
        for (QWidget* widget : widgets)
            counts.push_back(Count(widget));
        return counts;
    }

    // Runs the message loop until each of widgets has been painted since its
    // count was taken; false after deadlineMs.
    bool WaitForPaint(const std::vector<QWidget*>& widgets, const std::vector<int>& counts, qint64 deadlineMs) const
    {
        QElapsedTimer waited;
        waited.start();
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            while (Count(widgets[i]) == counts[i]) {
                if (waited.elapsed() > deadlineMs)
                    return false;
                QCoreApplication::processEvents();
            }
        }
        return true;
    }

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

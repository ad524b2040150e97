#pragma once

// The lengths that a key release wrote into the two other fields, told to a
// screen reader once the user pauses: the fields change in silence, and a
// reader speaks only what happens where the focus is. Nothing on screen
// changes, and nothing is kept or sent while no assistive technology
// listens.

#include <QPointer>
#include <QString>

#include <chrono>
#include <memory>

class QTimer;
class QWidget;

namespace vantrel {

// A written number as it is spoken: without the blanks that pad it to its
// columns, followed by its unit ("79 mil").
QString SpokenLength(const QString& written, const QString& unit);

class SpokenResult {
public:
    // Longer than the gap between two keys of a number typed in one go,
    // which stays under about 400 ms even for a slow typist, so that a whole
    // number is answered once; short enough to come as the answer to the
    // pause.
    static constexpr std::chrono::milliseconds Pause{600};

    SpokenResult();
    ~SpokenResult();

    // Whether an assistive technology listens; while none does, nothing is
    // formed for it, so that a key release costs what it did without one.
    static bool Heard();

    // A key release is being handled: what an earlier one wrote is no longer
    // the latest result, also when this one fails.
    void Cancel();
    // The lengths just written, joined in the fields' order, spoken from
    // origin when no other key is released within Pause; not again while
    // they are what was spoken last. Called only while Heard(). The fields
    // are written before and do not wait for it.
    void After(QWidget& origin, const QString& lengths);

private:
    void Speak();

    std::unique_ptr<QTimer> timer_;
    QPointer<QWidget> origin_;
    QString waiting_;
    QString spoken_;
};

} // namespace vantrel

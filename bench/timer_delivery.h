#pragma once

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

#include <chrono>
#include <functional>

namespace zestoria {

// Runs work the way a running QTimer runs its timeout: a QTimerEvent through the event
// system, then the timeout signal. The timer itself is too slow ever to fire on its own.
class TimerDelivery {
  public:
    explicit TimerDelivery(std::function<void()> work) {
        QObject::connect(&timer_, &QTimer::timeout, std::move(work));
        timer_.start(std::chrono::hours(1));
    }

    void deliver() {
        QTimerEvent event(timer_.timerId());
        QCoreApplication::sendEvent(&timer_, &event);
    }

  private:
    QTimer timer_;
};

} // namespace zestoria

/*
 * Hooks into the application's event stream, catches the first widget paint and reports it once
 * through a queued call.
 */
#include "bench/first_frame_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace zestoria {

FirstFrameProbe::FirstFrameProbe(bool stay) : stay_(stay) {
    // The application object must already exist, because the filter is installed on it.
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstFrameProbe::eventFilter(QObject* watched, QEvent* event) {
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
        seen_ = true;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        QMetaObject::invokeMethod(
            this, [this, window] { report(window); }, Qt::QueuedConnection);
    }
    return false;
}

void FirstFrameProbe::report(QWidget* window) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("first_frame_ns=%lld size=%dx%d\n",
                static_cast<long long>(std::chrono::nanoseconds(now).count()), window->width(),
                window->height());
    // With stay_ set the program runs on, and a piped line would otherwise wait in the buffer.
    std::fflush(stdout);
    if (!stay_)
        QCoreApplication::exit(0);
}

} // namespace zestoria

#pragma once

#include <QObject>

class QWidget;

namespace zestoria {

// Watches the whole application for its first paint. Once that paint has reached the
// window system (the queued call runs after the backing store's flush), it prints the
// wall-clock time and the window's size, and ends the program unless told to stay.
class FirstFrameProbe final : public QObject {
  public:
    explicit FirstFrameProbe(bool stay = false);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void report(QWidget* window);

    bool stay_;
    bool seen_ = false;
};

} // namespace zestoria

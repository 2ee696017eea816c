#pragma once

#include <QMargins>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace zestoria {

// The About window: one for the whole run, created hidden by the first use of instance()
// and destroyed by unload(). It cannot be closed from its title bar and stays centred.
class aboutform final : public QWidget {
    Q_OBJECT
  public:
    static aboutform& instance();
    static bool exists();
    static void unload();

    // The credits text as the game wrote it; each "\r" starts a new row in the box.
    void set_credits(const QString& text);
    QString credits_text() const { return credits_text_; }

    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QWidget* Line1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* credits = nullptr;
    QPushButton* finished = nullptr;

    void finished_Click();

  protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    aboutform();
    void centre();
    QMargins frame();

    std::optional<QMargins> frame_;
    QString credits_text_;
    bool centring_ = false;
};

} // namespace zestoria

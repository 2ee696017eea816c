#include "about/aboutform.h"

#include "window/frame_extents.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace zestoria {

namespace {

aboutform* the_window = nullptr;

QFont verdana(double points, bool bold) {
    QFont font("Verdana");
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void set_colours(QWidget& widget, QColor ground, QColor text) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ground);
    palette.setColor(QPalette::WindowText, text);
    widget.setPalette(palette);
}

QLabel* picture(const QString& file, const QRect& place, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap(file));
    label->setGeometry(place);
    return label;
}

} // namespace

aboutform& aboutform::instance() {
    if (the_window == nullptr)
        the_window = new aboutform;
    return *the_window;
}

bool aboutform::exists() {
    return the_window != nullptr;
}

void aboutform::unload() {
    delete the_window;
    the_window = nullptr;
}

aboutform::aboutform()
    // A window of its own, not a dialog: a dialog would belong to the game window and
    // stay over it, and the two are used side by side.
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle("About Zestoria!");
    setFixedSize(497, 372);
    set_colours(*this, QColor(255, 0, 0), Qt::white);
    setAutoFillBackground(true);

    finished = new QPushButton("&OK", this);
    finished->setObjectName("finished");
    finished->setGeometry(192, 320, 113, 41);
    finished->setFont(verdana(11.25, true));
    finished->setAutoDefault(false);
    finished->setDefault(false);
    QPalette face = finished->palette();
    face.setColor(QPalette::Button, Qt::white);
    face.setColor(QPalette::ButtonText, Qt::black);
    finished->setPalette(face);
    connect(finished, &QPushButton::clicked, this, [this] { finished_Click(); });

    Line1 = new QWidget(this);
    Line1->setObjectName("Line1");
    Line1->setGeometry(8, 112, 481, 1);
    set_colours(*Line1, Qt::white, Qt::white);
    Line1->setAutoFillBackground(true);

    credits = new QLabel(this);
    credits->setObjectName("credits");
    credits->setGeometry(8, 144, 481, 161);
    set_colours(*credits, Qt::black, Qt::white);
    credits->setAutoFillBackground(true);
    credits->setFrameStyle(QFrame::Box | QFrame::Plain);
    credits->setLineWidth(1);
    credits->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    credits->setWordWrap(true);
    credits->setTextFormat(Qt::PlainText);
    credits->setFont(verdana(12, true));

    Label2 = new QLabel("Credits", this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(8, 112, 481, 25);
    set_colours(*Label2, QColor(255, 0, 0), Qt::white);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setFont(verdana(11.25, false));

    Image2 = picture(":/assets/band_lower.png", QRect(0, 312, 497, 64), this);
    Image2->setObjectName("Image2");
    Image1 = picture(":/assets/band_upper.png", QRect(0, 0, 497, 64), this);
    Image1->setObjectName("Image1");

    // Pictures and labels lie beneath buttons, whatever their order.
    finished->raise();
}

void aboutform::set_credits(const QString& text) {
    credits_text_ = text;
    credits->setText(QString(text).replace('\r', '\n'));
}

void aboutform::finished_Click() {
    hide();
}

// The frame the window manager puts around the window: known from Qt once the window has
// been framed, asked for before that.
QMargins aboutform::frame() {
    const QRect outer = frameGeometry();
    const QRect inside = geometry();
    if (outer != inside)
        return {inside.left() - outer.left(), inside.top() - outer.top(),
                outer.right() - inside.right(), outer.bottom() - inside.bottom()};
    if (!frame_)
        frame_ = frame_extents(*this);
    return *frame_;
}

// Centres the outer frame on the screen, by placing the inside within it.
void aboutform::centre() {
    if (centring_)
        return;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QMargins m = frame();
    const QSize outer = size().grownBy(m);
    const QPoint inside(screen.left() + (screen.width() - outer.width()) / 2 + m.left(),
                        screen.top() + (screen.height() - outer.height()) / 2 + m.top());
    if (geometry().topLeft() == inside)
        return;
    centring_ = true;
    setGeometry(QRect(inside, size()));
    centring_ = false;
}

void aboutform::showEvent(QShowEvent* event) {
    centre();
    QWidget::showEvent(event);
}

// The window cannot be minimised: a window manager that offers it anyway is undone.
void aboutform::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        setWindowState(windowState() & ~Qt::WindowMinimized);
}

// Enter presses OK while it has the focus, as Space does; it is not the default button.
void aboutform::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusWidget() == finished && !event->isAutoRepeat()) {
        finished->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Only OK hides the window; a close box that a window manager adds anyway does nothing.
void aboutform::closeEvent(QCloseEvent* event) {
    event->ignore();
}

// The window cannot be moved: wherever it is dragged, it goes back to the centre.
void aboutform::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (isVisible())
        centre();
}

} // namespace zestoria

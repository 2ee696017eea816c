/*
 * Hides the top-level windows first, then tells the event loop to return.
 */
#include "window/qt_program_end.h"

#include <QApplication>
#include <QWidget>

namespace zestoria {

void QtProgramEnd::end_now() {
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

} // namespace zestoria

#include "window/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zestoria::Form1 window;
    // Start-up may refuse the screen and end the program before the window is shown.
    if (window.ended())
        return 0;
    window.show();
    return app.exec();
}

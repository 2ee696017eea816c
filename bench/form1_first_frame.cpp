// The game's own start-up, line for line as the program's main does it, with a probe that
// only watches for the first painted frame and then ends the run.
#include "bench/first_frame_probe.h"
#include "window/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zestoria::FirstFrameProbe probe;
    zestoria::Form1 window;
    if (window.ended())
        return 0;
    window.show();
    return app.exec();
}

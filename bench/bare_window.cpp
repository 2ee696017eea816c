// The floor for start-up and memory: a plain window of the game window's size showing
// only the cabinet picture. Arguments: width height [stay]; with "stay" it keeps running
// after its first frame, to be measured at rest.
#include "bench/first_frame_probe.h"

#include <QApplication>
#include <QLabel>

#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 436;
    const int height = argc > 2 ? std::atoi(argv[2]) : 463;
    const bool stay = argc > 3 && std::strcmp(argv[3], "stay") == 0;
    zestoria::FirstFrameProbe probe(stay);
    QLabel window;
    window.setWindowTitle("bare");
    window.setPixmap(QPixmap(":/assets/cabinet.png"));
    window.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    window.setFixedSize(width, height);
    window.show();
    return app.exec();
}

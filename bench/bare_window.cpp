// The floor for start-up and memory: a plain window of the game window's size showing
// only the cabinet picture. Arguments: width height [stay] [text]; with "stay" it keeps
// running after its first frame, to be measured at rest; with "text" it also shows one
// line in the game's display font, to tell the cost of text from the cost of the game.
#include "bench/first_frame_probe.h"

#include <QApplication>
#include <QLabel>

#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 436;
    const int height = argc > 2 ? std::atoi(argv[2]) : 463;
    bool stay = false;
    bool text = false;
    for (int i = 3; i < argc; ++i) {
        stay = stay || std::strcmp(argv[i], "stay") == 0;
        text = text || std::strcmp(argv[i], "text") == 0;
    }
    zestoria::FirstFrameProbe probe(stay);
    QLabel window;
    window.setWindowTitle("bare");
    window.setPixmap(QPixmap(":/assets/cabinet.png"));
    window.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    window.setFixedSize(width, height);
    if (text) {
        auto* line = new QLabel("00.00", &window);
        QFont font("Times New Roman");
        font.setPixelSize(37);
        line->setFont(font);
        line->setGeometry(163, 40, 98, 41);
    }
    window.show();
    return app.exec();
}

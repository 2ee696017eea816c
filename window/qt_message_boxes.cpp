#include "window/qt_message_boxes.h"

#include <QMessageBox>

namespace zestoria {

namespace {

QMessageBox::StandardButton standard(MessageAnswer answer) {
    switch (answer) {
    case MessageAnswer::ok:
        return QMessageBox::Ok;
    case MessageAnswer::yes:
        return QMessageBox::Yes;
    case MessageAnswer::no:
        return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

} // namespace

MessageAnswer QtMessageBoxes::ask(const MessageRequest& request) {
    // No parent: the box is application modal, so neither window can be used meanwhile.
    QMessageBox box(request.icon == MessageIcon::question ? QMessageBox::Question
                                                          : QMessageBox::NoIcon,
                    request.title, request.text,
                    request.buttons == MessageButtons::yes_no ? QMessageBox::Yes | QMessageBox::No
                                                              : QMessageBox::Ok);
    box.setDefaultButton(standard(request.default_button));
    const int pressed = box.exec();
    if (pressed == QMessageBox::Yes)
        return MessageAnswer::yes;
    if (pressed == QMessageBox::No)
        return MessageAnswer::no;
    return MessageAnswer::ok;
}

} // namespace zestoria

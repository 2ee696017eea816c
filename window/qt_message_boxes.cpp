/*
 * Translates a request into a QMessageBox, runs it and translates the pressed button back. The two
 * helpers map the request's enums to Qt's, so no Qt type reaches the caller.
 */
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
    // Reached only by a value outside the enumerators, as each of them returns above.
    return QMessageBox::NoButton;
}

QMessageBox::Icon icon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::question:
        return QMessageBox::Question;
    case MessageIcon::warning:
        return QMessageBox::Warning;
    case MessageIcon::none:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MessageAnswer QtMessageBoxes::ask(const MessageRequest& request) {
    // No parent: the box is application modal, so neither window can be used meanwhile.
    QMessageBox box(icon(request.icon), request.title, request.text,
                    request.buttons == MessageButtons::yes_no ? QMessageBox::Yes | QMessageBox::No
                                                              : QMessageBox::Ok);
    // Qt ignores a default that is not among the box's buttons.
    box.setDefaultButton(standard(request.default_button));
    const int pressed = box.exec();
    // Closing a yes/no box with Escape counts as No, because Qt takes the only button with the No
    // role as the escape button.
    if (pressed == QMessageBox::Yes)
        return MessageAnswer::yes;
    if (pressed == QMessageBox::No)
        return MessageAnswer::no;
    return MessageAnswer::ok;
}

} // namespace zestoria

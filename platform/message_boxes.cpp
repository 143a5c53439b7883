/*
 * Shows a message in a modal QMessageBox and waits for the answer. messageBox packs its arguments
 * into a request and passes it to the object the seam gives. When that is QtMessageBoxes, the two
 * toQt overloads choose Qt's icon and buttons before the box runs.
 */
#include "platform/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon toQt(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// A value that matches no case ends as Ok, so the box has at least one button to close it with.
QMessageBox::StandardButtons toQt(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MsgButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MsgButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MsgButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

}  // namespace

MsgResult QtMessageBoxes::show(QWidget* owner, const MessageRequest& message) {
    QMessageBox box(toQt(message.icon), message.title, message.text, toQt(message.buttons), owner);
    if (!message.details.isEmpty()) box.setDetailedText(message.details);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MsgResult::Yes;
        case QMessageBox::No:
            return MsgResult::No;
        case QMessageBox::Cancel:
            return MsgResult::Cancel;
        default:
            break;
    }
    return message.buttons == MsgButtons::Ok         ? MsgResult::Ok
           : message.buttons == MsgButtons::OkCancel ? MsgResult::Cancel
                                                     : MsgResult::No;
}

MsgResult messageBox(QWidget* owner, const QString& text, MsgButtons buttons, MsgIcon icon,
                     const QString& title, const QString& details) {
    // The initializers follow the order of MessageRequest's members, not that of the parameters:
    // title comes second and icon before buttons. Text, title and details are all QString, so
    // swapping them would still compile.
    MessageRequest message{text, title.isEmpty() ? QApplication::applicationName() : title, icon,
                           buttons, details};
    return MessageBoxesSeam::get().show(owner, message);
}

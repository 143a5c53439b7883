#pragma once

#include <QString>

#include "platform/seam.h"

class QWidget;

enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

struct MessageRequest {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    // What the user needs to act on it (the path looked at, the range allowed), shown in the
    // box's details part; empty for none.
    QString details;
};

// Modal message and question boxes. Tests replace it to read what would be shown and to answer.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MsgResult show(QWidget* owner, const MessageRequest& message) = 0;
};

class QtMessageBoxes : public MessageBoxes {
public:
    MsgResult show(QWidget* owner, const MessageRequest& message) override;
};

using MessageBoxesSeam = Seam<MessageBoxes, QtMessageBoxes>;

// Shows a box through the current seam. An empty title shows the application's name, as the
// platform's own message box does.
MsgResult messageBox(QWidget* owner, const QString& text, MsgButtons buttons = MsgButtons::Ok,
                     MsgIcon icon = MsgIcon::None, const QString& title = QString(),
                     const QString& details = QString());

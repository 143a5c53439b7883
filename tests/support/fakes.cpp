/*
 * Notes each message, then gives the oldest queued answer; with none queued, Yes to yes/no
 * questions and Ok to the rest.
 */
#include "tests/support/fakes.h"

MsgResult RecordingMessageBoxes::show(QWidget*, const MessageRequest& message) {
    shown.push_back(message);
    if (!answers.empty()) {
        MsgResult answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return message.buttons == MsgButtons::YesNo || message.buttons == MsgButtons::YesNoCancel
               ? MsgResult::Yes
               : MsgResult::Ok;
}

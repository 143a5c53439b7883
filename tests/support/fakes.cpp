#include "tests/support/fakes.h"

MsgResult RecordingMessageBoxes::show(QWidget*, const MessageSpec& spec) {
    shown.push_back(spec);
    if (!answers.empty()) {
        MsgResult answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return spec.buttons == MsgButtons::YesNo || spec.buttons == MsgButtons::YesNoCancel
               ? MsgResult::Yes
               : MsgResult::Ok;
}

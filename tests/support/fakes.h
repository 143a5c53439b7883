#pragma once

#include <QDateTime>
#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/process_info.h"
#include "platform/waits.h"

// Records every box that would be shown and answers from a queue (Yes/Ok when it runs dry).
class RecordingMessageBoxes : public MessageBoxes {
public:
    ScopedReplacement<MessageBoxesSeam> installed_{this};
    RecordingMessageBoxes() {}
    MsgResult show(QWidget* owner, const MessageRequest& message) override;

    std::vector<MessageRequest> shown;
    std::deque<MsgResult> answers;
};

// A clock that stands still at a set time.
class FixedClock : public Clock {
public:
    ScopedReplacement<ClockSeam> installed_{this};
    explicit FixedClock(QDateTime t) : time(std::move(t)) {}
    QDateTime now() const override { return time; }
    QDateTime time;
};

// Waits that return at once and remember what was asked.
class RecordingWaits : public Waits {
public:
    ScopedReplacement<WaitsSeam> installed_{this};
    RecordingWaits() {}
    void sleep(int milliseconds) override { sleeps.push_back(milliseconds); }
    void doEvents() override { ++eventRuns; }
    std::vector<int> sleeps;
    int eventRuns = 0;
};

// The executable under another path; its folder writable as the file system says, unless the
// test says otherwise (root may write anywhere).
class FakeProcessInfo : public ProcessInfo {
public:
    ScopedReplacement<ProcessInfoSeam> installed_{this};
    explicit FakeProcessInfo(QString path) : path_(std::move(path)) {}
    QString executablePath() const override { return path_; }
    bool executableDirWritable() const override {
        return folderWritable.value_or(ProcessInfo::executableDirWritable());
    }
    std::optional<bool> folderWritable;

private:
    QString path_;
};

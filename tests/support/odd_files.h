#pragma once

// Files no reader may take whole or wait on: a sparse file of 40 GB (its length set with
// ftruncate, no block of it written) and a named pipe that no one writes to.

#include <QFile>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

inline constexpr qint64 kHugeFileBytes = qint64{40} << 30;

// Makes a file of that length that takes no room on the disk.
inline bool makeSparseFile(const QString& path, qint64 length = kHugeFileBytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(length);
}

inline bool makePipe(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Watches a named pipe while a reader runs. A reader that waits in its open for a writer would
// wait for good: after ten seconds the watch opens the other end and closes it, which lets the
// reader go on with an empty pipe, and reports that it had to.
class PipeWatch {
public:
    explicit PipeWatch(const QString& path) : path_(QFile::encodeName(path)) {
        thread_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            while (!done_) {
                if (changed_.wait_for(lock, std::chrono::seconds(10)) == std::cv_status::timeout &&
                    !done_) {
                    const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (fd >= 0) {  // someone waits at the reading end
                        freed_ = true;
                        ::close(fd);
                    }
                }
            }
        });
    }
    ~PipeWatch() { stop(); }
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    // Ends the watch; true when a reader waited on the pipe and the watch had to let it go.
    bool stop() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) thread_.join();
        return freed_;
    }

private:
    QByteArray path_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool done_ = false;
    bool freed_ = false;
    std::thread thread_;
};

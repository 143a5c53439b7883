#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// What fareunit-tool says and the files it reads and writes. Every message goes to stderr as
// "fareunit-tool: FILE: text" (FILE left out when no file is concerned); results go to stdout.
// With -q the warnings and the lines that only report progress are left out, the errors never.
class ToolIo {
public:
    void setQuiet(bool quiet) { quiet_ = quiet; }
    bool quiet() const { return quiet_; }

    // A result on stdout, always printed.
    void out(const QString& text) const;
    // A line that reports what was done (files written, a summary): on stdout, left out with -q.
    void info(const QString& text) const;
    // A note on stderr about how an input was read: left out with -q. Never on stdout, which may
    // carry the file written.
    void note(const QString& file, const QString& text) const;
    // A warning on stderr: left out with -q, and never changing the exit status alone.
    void warn(const QString& file, const QString& text) const;
    // An error on stderr.
    void error(const QString& file, const QString& text) const;

    // Reads the whole file, or standard input for "-", refusing what is not a regular file and
    // a file larger than limit bytes (said as an error; nothing more than limit + 1 bytes is
    // ever read).
    std::optional<QByteArray> read(const QString& path, qint64 limit) const;
    // Writes the file through a temporary file that replaces it at the end, or standard output
    // for "-".
    bool write(const QString& path, const QByteArray& bytes) const;

private:
    bool quiet_ = false;
};

// The name a message shows for a path: "標準入力" or "標準出力" for "-".
QString shownPath(const QString& path, bool output = false);

// A system error (errno) in Japanese, for the messages of a file that could not be opened,
// read or written.
QString systemErrorText(int error);

// Width of the text in a terminal's columns: wide (Japanese) characters take two.
int displayWidth(const QString& text);
// The text followed by spaces up to the width in columns.
QString padded(const QString& text, int width);

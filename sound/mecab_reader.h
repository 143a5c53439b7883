#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "sound/japanese_reading.h"

// MeCab with its IPA dictionary (UTF-8), loaded at run time: a machine without MeCab or without
// the dictionary simply has no reader. One reader serves one thread at a time.
class MecabReader {
public:
    // The dictionary of Debian's mecab-ipadic-utf8.
    static QString defaultDictionary();

    // Whether a folder holds a compiled dictionary (its dicrc and its system dictionary); looks
    // at the files only.
    static bool holdsDictionary(const QString& dictionary);

    // Loads the library (a full path, or its name without "lib" and the version as QLibrary
    // takes it) and the dictionary from its folder.
    MecabReader(const QString& library, const QString& dictionary);
    ~MecabReader();
    MecabReader(const MecabReader&) = delete;
    MecabReader& operator=(const MecabReader&) = delete;

    // False when the library or the dictionary could not be loaded; every parse is then empty.
    bool ready() const;
    // The words of a text, in order, with their parts of speech and pronunciations.
    std::vector<Morpheme> parse(const QString& text);

private:
    struct Library;
    std::unique_ptr<Library> lib_;
};

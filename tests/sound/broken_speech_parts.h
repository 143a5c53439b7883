#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "sound/japanese_speech_engine.h"

// Speech parts that are installed, as far as files show, but will not load: a MeCab library that
// is not a library, and a dictionary folder whose files are empty.
class BrokenSpeechParts {
public:
    BrokenSpeechParts() {
        write(QStringLiteral("libmecab.so.2"), "not a shared object");
        QDir(dir_.path()).mkdir(QStringLiteral("dic"));
        write(QStringLiteral("dic/dicrc"), "");
        write(QStringLiteral("dic/sys.dic"), "");
    }
    // Each case with its name.
    std::vector<std::pair<const char*, JapaneseSpeechEngine::Parts>> cases() const {
        JapaneseSpeechEngine::Parts badLibrary, badDictionary;
        badLibrary.mecabLibrary = dir_.filePath(QStringLiteral("libmecab.so.2"));
        badDictionary.dictionary = dir_.filePath(QStringLiteral("dic"));
        return {{"library", badLibrary}, {"dictionary", badDictionary}};
    }

private:
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(dir_.filePath(name));
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    }
    QTemporaryDir dir_;
};

#pragma once

#include <QString>

class QWidget;

// The settings file keeps its paths in code page 932. A path it could not keep unchanged (one
// with "é", "〜" U+301C, "−" U+2212 or an emoji) is refused where it is picked or typed, and the
// option keeps its earlier value: stored changed, it would name another file, or none.

// The message that refuses the path, naming each character it cannot keep ("U+00E9「é」");
// empty for a path that the settings file keeps.
QString pathRefusalText(const QString& path);

// Shows that message, with the path in the box's details.
void refusePath(QWidget* owner, const QString& path);

#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// Captions of the options dialog as they are put on screen.

// The pieces of a caption around the blank room (runs of full-width spaces) that it leaves for
// the lists standing in it: "データの　　　　列目の値を、" gives "データの" and "列目の値を、".
QStringList captionPieces(const QString& caption);

// The caption broken into lines no wider than `width` pixels in that font, for a control that
// does not wrap by itself. A caption that needs two lines is broken before a full-width opening
// parenthesis when both halves then fit; otherwise lines break where the text allows.
QString wrappedCaption(const QString& caption, const QFont& font, int width);

#pragma once

#include <QObject>

class OptionsStore;
class Panel;

// The panel's backlight switch: which of the three modes (0 OFF, 1 ON1, 2 ON2) is selected, OFF
// at the start, and the selected mode put on the panel, its picture and its label colour. The
// console's three buttons select it; applying the options shows the selected mode again.
class BacklightSwitch : public QObject {
    Q_OBJECT
public:
    BacklightSwitch(const OptionsStore& options, Panel& panel);

    int mode() const { return mode_; }
    // Selects the mode (one outside 0 to 2 as the nearest) and puts its panel picture on the
    // panel; a picture that cannot be loaded is reported and the panel keeps its picture. Then
    // the labels take the mode's colour, after a failure too.
    void show(int mode);

signals:
    void modeChanged(int mode);
    // The mode's picture could not be loaded: the error number, for backlightErrorText, and the
    // picture file's path as the options give it.
    void pictureRefused(int error, const QString& path);

private:
    const OptionsStore& options_;
    Panel& panel_;
    int mode_ = 0;
};

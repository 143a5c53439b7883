#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

#include "platform/seam.h"
#include "sound/speech.h"

class QComboBox;
class QPushButton;
class QSlider;

// The speech engine's adjustment dialog: speed, pitch, volume and voice of the announcements, and
// a button that speaks a sample with them. Its controls are named "sldRate", "sldPitch",
// "sldVolume", "cboVariant" and "cmdSample"; "OK" keeps the settings, "キャンセル" drops them.
class SpeechAdjustDialog : public QDialog {
    Q_OBJECT
public:
    SpeechAdjustDialog(QWidget* owner, const QString& title, const SpeechSettings& settings);

    // The settings the controls show now.
    SpeechSettings settings() const;
    // Called by the sample button with the settings shown.
    std::function<void(const SpeechSettings&)> onSample;

    // The voice variants offered: eSpeak's variant names, empty for the voice itself, and their
    // captions.
    static const std::vector<std::pair<QString, QString>>& variants();

private:
    QSlider* addSlider(const QString& name, const QString& caption, int min, int max, int value);

    QSlider* rate_ = nullptr;
    QSlider* pitch_ = nullptr;
    QSlider* volume_ = nullptr;
    QComboBox* variant_ = nullptr;
    QPushButton* sample_ = nullptr;
};

// Opens the adjustment dialog and waits for it. Tests put a double in its place: no test shows
// the dialog modally.
class SpeechAdjustDialogs {
public:
    virtual ~SpeechAdjustDialogs() = default;
    // The settings chosen with "OK", none when the dialog was cancelled.
    virtual std::optional<SpeechSettings> show(
        QWidget* owner, const QString& title, const SpeechSettings& current,
        const std::function<void(const SpeechSettings&)>& speakSample) = 0;
};

class ModalSpeechAdjustDialogs : public SpeechAdjustDialogs {
public:
    std::optional<SpeechSettings> show(
        QWidget* owner, const QString& title, const SpeechSettings& current,
        const std::function<void(const SpeechSettings&)>& speakSample) override;
};

using SpeechAdjustDialogsSeam = Seam<SpeechAdjustDialogs, ModalSpeechAdjustDialogs>;
inline SpeechAdjustDialogs& speechAdjustDialogs() { return SpeechAdjustDialogsSeam::get(); }

#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "console/console_services.h"

// A call of the sound player, its channel by name.
struct PlayedSound {
    QString file, channel;
    bool synchronous;
    bool operator==(const PlayedSound&) const = default;
};

// Notes every sound played.
class RecordingSounds : public SoundPlayer {
public:
    explicit RecordingSounds(std::vector<PlayedSound>& played) : played_(played) {}
    void play(const QString& file, SoundChannel channel, bool synchronous) override {
        played_.push_back({file, soundChannelName(channel), synchronous});
    }

private:
    std::vector<PlayedSound>& played_;
};

// A tape that notes its loads ("folder|route") and its steps ("tape next", "tape back" in the
// log), loads as `loaded` says and gives the step flag set; or, once given another tape in
// `handOn`, hands every call on to that one.
class RecordingTape : public AnnouncementTape {
public:
    RecordingTape(std::vector<QString>& loads, std::vector<QString>& log)
        : loads_(loads), log_(log) {}
    bool load(const QString& folder, const QString& route) override {
        if (handOn) return handOn->load(folder, route);
        loads_.push_back(folder + u'|' + route);
        return loaded;
    }
    void next() override {
        if (handOn) return handOn->next();
        log_.push_back(QStringLiteral("tape next"));
    }
    void back() override {
        if (handOn) return handOn->back();
        log_.push_back(QStringLiteral("tape back"));
    }
    std::int16_t currentStepFlag() const override {
        return handOn ? handOn->currentStepFlag() : stepFlag;
    }
    std::int32_t position() const override { return handOn ? handOn->position() : 0; }
    std::int32_t count() const override { return handOn ? handOn->count() : 0; }
    std::int16_t entryStepFlag(std::int32_t i) const override {
        return handOn ? handOn->entryStepFlag(i) : 0;
    }

    bool loaded = true;
    std::int16_t stepFlag = 0;
    AnnouncementTape* handOn = nullptr;

private:
    std::vector<QString>& loads_;
    std::vector<QString>& log_;
};

// A voice that can speak when `available` says so and counts its stops and adjustments; or hands
// on to another.
class FakeVoice : public AnnouncementVoice {
public:
    bool init() override { return handOn ? handOn->init() : available; }
    void stop() override {
        ++stops;
        if (handOn) handOn->stop();
    }
    bool speaking() const override { return handOn && handOn->speaking(); }
    void adjust(QWidget* owner) override {
        ++adjustments;
        if (handOn) handOn->adjust(owner);
    }

    bool available = true;
    int stops = 0, adjustments = 0;
    AnnouncementVoice* handOn = nullptr;
};

// The options dialog, "shown" by running `whileOpen`.
class FakeOptionsDialog : public OptionsDialogOpener {
public:
    void openOptions() override {
        if (whileOpen) whileOpen();
    }
    std::function<void()> whileOpen;
};

#pragma once

#include "console/console_services.h"

class OptionsStore;
class mdlKv_Tape;

// The console's tape and voice over the unit's announcement tape; its steps read their sound
// options from the options store.
class KvTapeServices : public AnnouncementTape, public AnnouncementVoice {
public:
    KvTapeServices(mdlKv_Tape& tape, const OptionsStore& options)
        : tape_(tape), options_(options) {}

    bool load(const QString& folder, const QString& route) override;
    void next() override;
    void back() override;
    std::int16_t currentStepFlag() const override;
    std::int32_t position() const override;
    std::int32_t count() const override;
    std::int16_t entryStepFlag(std::int32_t i) const override;
    bool init() override;
    void stop() override;
    bool speaking() const override;
    void adjust(QWidget* owner) override;

private:
    mdlKv_Tape& tape_;
    const OptionsStore& options_;
};

#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "reslib/resource_library.h"

// Stands in for the resource library's digit settings dialog: records each call, runs
// `whileOpen` as if the dialog were on screen, then leaves `answer` (or the values as they came)
// and returns `result`.
class ScriptedDigitDialog : public ResourceLibrary {
public:
    ScopedReplacement<ResourceLibrarySeam> installed_{this};
    struct Values {
        std::int16_t zeroMode, shift, fillZero;
        bool operator==(const Values&) const = default;
    };
    struct Call {
        QWidget* owner;
        std::int16_t digitCount;
        Values given;
    };

    ScriptedDigitDialog() {}

    std::int32_t Call_dlg100(QWidget* owner, std::int16_t digitCount, std::int16_t& zeroMode,
                             std::int16_t& shift, std::int16_t& fillZero) override {
        calls.push_back({owner, digitCount, {zeroMode, shift, fillZero}});
        if (whileOpen) whileOpen();
        if (answer) {
            zeroMode = answer->zeroMode;
            shift = answer->shift;
            fillZero = answer->fillZero;
        }
        return result;
    }

    std::optional<Values> answer;
    std::int32_t result = 1;
    std::function<void()> whileOpen;
    std::vector<Call> calls;
};

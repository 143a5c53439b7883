#pragma once

#include <QString>
#include <cstdint>
#include <string_view>

// Every option of the system is a control of the options dialog, named as "Check3(0)" or
// "txtSelectSound(7)". The modules below the options dialog read and set options through this
// interface; the dialog implements it over its controls, which hold the values for the whole run.
//   check boxes 0/1, option buttons -1 (selected) or 0, list positions zero-based (-1 none),
//   colours 0x00BBGGRR, paths and the fixed date as text.
class OptionValues {
public:
    virtual ~OptionValues() = default;
    virtual std::int32_t option(std::string_view control) const = 0;
    virtual void setOption(std::string_view control, std::int32_t value) = 0;
    virtual QString optionText(std::string_view control) const = 0;
    virtual void setOptionText(std::string_view control, const QString& text) = 0;
};

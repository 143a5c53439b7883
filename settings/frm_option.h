#pragma once

#include <QDialog>
#include <string>
#include <unordered_map>

#include "platform/option_values.h"
#include "settings/option_table.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QPushButton;
class Kv_Degit;

// The options dialog. It exists once for the whole run, hidden while not shown; its controls,
// made from the option table, hold every option's value.
class frmOption : public QDialog, public OptionValues {
    Q_OBJECT
public:
    explicit frmOption(QWidget* parent = nullptr);

    // The dialog's load, once at start-up: fills its lists and the fixed date.
    void Load();
    // Fills the numbering-style list Combo2 with its twelve items.
    void AddComboItem();

    std::int32_t option(std::string_view control) const override;
    void setOption(std::string_view control, std::int32_t value) override;
    QString optionText(std::string_view control) const override;
    void setOptionText(std::string_view control, const QString& text) override;

    QWidget* control(std::string_view name) const;
    Kv_Degit* previewCell() const { return Kv_Degit1; }

    // The twelve items of the numbering-style list, in position order.
    static QStringList numberingStyleItems();

    // The dialog has no cancel: Escape and the window's close do nothing, only "OK" closes it.
    void reject() override {}

private:
    struct Entry {
        const OptionRow* row;
        QWidget* widget;
    };
    void buildPage(int page, QGroupBox* frame);
    void addRow(const OptionRow& row, class QGridLayout* grid, int& line);
    const Entry& entry(std::string_view control) const;

    std::unordered_map<std::string_view, Entry> controls_;
    std::unordered_map<std::string_view, QButtonGroup*> groups_;
    Kv_Degit* Kv_Degit1 = nullptr;
    QPushButton* Command4 = nullptr;
};

// The background colour a colour button shows, 0x00BBGGRR.
std::int32_t buttonColour(const QPushButton* button);
void setButtonColour(QPushButton* button, std::int32_t bgr);

/*
 * Finds rows of the constant command table by keypad index, by id or by key press, and turns a
 * row's keys into tooltip text. The lookups hand out references or pointers into the table itself,
 * so these stay valid for the whole run and give the row number by subtraction. Matching and
 * display read the key strings through the same parser.
 */
#include "console/command_table.h"

#include <QStringList>
#include <QUtf8StringView>
#include <utility>
#include <vector>

namespace {

constexpr bool idsAreUnique() {
    for (std::size_t i = 0; i < kConsoleCommands.size(); ++i)
        for (std::size_t j = i + 1; j < kConsoleCommands.size(); ++j)
            if (kConsoleCommands[i].id == kConsoleCommands[j].id) return false;
    return true;
}
static_assert(idsAreUnique(), "two console commands share an id");

// The position is the keypad index, so the order counts: entry 10 must stay keypad.route and entry
// 11 keypad.section.
constexpr std::array<std::size_t, 12> kKeypadRows{
    commandRow("keypad.0"), commandRow("keypad.1"),     commandRow("keypad.2"),
    commandRow("keypad.3"), commandRow("keypad.4"),     commandRow("keypad.5"),
    commandRow("keypad.6"), commandRow("keypad.7"),     commandRow("keypad.8"),
    commandRow("keypad.9"), commandRow("keypad.route"), commandRow("keypad.section"),
};

}  // namespace

const ConsoleCommand& keypadCommand(int index) {
    // An index outside 0 to 11 makes at() throw std::out_of_range; a negative one becomes a huge
    // unsigned value and throws too.
    return kConsoleCommands[kKeypadRows.at(static_cast<std::size_t>(index))];
}

const ConsoleCommand* findConsoleCommand(QAnyStringView id) {
    for (const ConsoleCommand& c : kConsoleCommands)
        if (QAnyStringView(QUtf8StringView(c.id.data(), qsizetype(c.id.size()))) == id) return &c;
    return nullptr;
}

namespace {

QKeySequence parsedKey(std::string_view key) {
    return QKeySequence(QString::fromLatin1(key.data(), qsizetype(key.size())),
                        QKeySequence::PortableText);
}

}  // namespace

const ConsoleCommand* commandOfKey(QKeyCombination key) {
    // The table's keys, read once.
    static const auto keys = [] {
        std::vector<std::pair<QKeyCombination, const ConsoleCommand*>> all;
        // A row with two keys gives two pairs; an unused key slot is an empty string and is
        // skipped.
        for (const ConsoleCommand& c : kConsoleCommands)
            for (std::string_view k : c.keys)
                if (!k.empty()) all.emplace_back(parsedKey(k)[0], &c);
        return all;
    }();
    // The first match wins, so of two rows sharing a key the earlier one would run.
    for (const auto& [combination, command] : keys)
        if (combination == key) return command;
    return nullptr;
}

QString keysText(const ConsoleCommand& command) {
    QStringList names;
    for (std::string_view k : command.keys)
        if (!k.empty()) names << parsedKey(k).toString(QKeySequence::NativeText);
    return names.isEmpty() ? QString() : u'(' + names.join(QStringLiteral(" / ")) + u')';
}

QString withKeys(const ConsoleCommand& command, const QString& tooltip) {
    const QString keys = keysText(command);
    if (keys.isEmpty()) return tooltip;
    return tooltip.isEmpty() ? keys : tooltip + u' ' + keys;
}

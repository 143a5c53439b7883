#include "panel/numbering_styles.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

// Each style's name and the last number it shows.
constexpr std::array<std::pair<std::string_view, int>, 12> kNumberingStyles{{
    {"1,2,3...", 23},
    {"0,1,2...", 22},
    {"「なし」、1,2...", 22},
    {"「なし」、2,3...", 23},
    {"「無券」、1,2...", 22},
    {"「無券」、2,3...", 23},
    {"「券なし」、1,2...", 22},
    {"「券なし」、2,3...", 23},
    {"「券無し」、1,2...", 22},
    {"「券無し」、2,3...", 23},
    {"(無地)、1,2...", 22},
    {"(無地)、2,3...", 23},
}};

}  // namespace

QStringList numberingStyleItems() {
    QStringList items;
    for (std::size_t i = 0; i < kNumberingStyles.size(); ++i) {
        const auto& [name, last] = kNumberingStyles[i];
        // The number is written with a leading blank reserved for its sign.
        QString item = QString::fromUtf8(name.data(), qsizetype(name.size())) + QLatin1Char(' ') +
                       QString::number(last);
        if (i == 0) item += QStringLiteral(" （既定の表示）");
        items << item;
    }
    return items;
}

#include <gtest/gtest.h>

#include "controls/property_table.h"

namespace {

// A control reduced to one persisted property of each kind the controls use.
struct Lamp {
    std::int16_t level;
    std::int32_t colour;
    bool lit;
    QVariant caption;
};

const PropertyTable kLampProperties{
    persisted("Level", &Lamp::level, 3),
    persisted("Colour", &Lamp::colour, 0x808080),
    persisted("Lit", &Lamp::lit, true),
    persisted("Caption", &Lamp::caption, QVariant(QStringLiteral("A"))),
};

TEST(PropertyTable, DefaultsLoadingAndSavingAgree) {
    Lamp lamp;
    kLampProperties.setDefaults(lamp);
    EXPECT_EQ(lamp.level, 3);
    EXPECT_EQ(lamp.colour, 0x808080);
    EXPECT_TRUE(lamp.lit);
    EXPECT_EQ(lamp.caption, QVariant(QStringLiteral("A")));
    PropertyBag bag;
    kLampProperties.write(lamp, bag);
    EXPECT_TRUE(bag.values().isEmpty());

    // A property missing from the bag loads as its default, whatever the member held.
    lamp = {9, 1, false, QVariant()};
    kLampProperties.read(lamp, PropertyBag{{QStringLiteral("Colour"), 0x102030}});
    EXPECT_EQ(lamp.level, 3);
    EXPECT_EQ(lamp.colour, 0x102030);
    EXPECT_TRUE(lamp.lit);
    EXPECT_EQ(lamp.caption, QVariant(QStringLiteral("A")));
}

TEST(PropertyTable, LoadsAsStoredAndSavesInTheStoredTypes) {
    Lamp lamp;
    kLampProperties.read(lamp, PropertyBag{{QStringLiteral("Level"), 70000},
                                           {QStringLiteral("Colour"), QStringLiteral("255")},
                                           {QStringLiteral("Lit"), 0},
                                           {QStringLiteral("Caption"), 7}});
    EXPECT_EQ(lamp.level, 70000 - 65536);  // wraps to 16 bits, not limited
    EXPECT_EQ(lamp.colour, 255);
    EXPECT_FALSE(lamp.lit);
    EXPECT_EQ(lamp.caption, QVariant(7));

    PropertyBag bag;
    kLampProperties.write(lamp, bag);
    // Whole numbers as int, flags as bool, so saved bags compare with designed ones.
    EXPECT_EQ(bag.values().value(QStringLiteral("Level")).typeId(), QMetaType::Int);
    EXPECT_EQ(bag.values().value(QStringLiteral("Colour")).typeId(), QMetaType::Int);
    EXPECT_EQ(bag.values().value(QStringLiteral("Lit")).typeId(), QMetaType::Bool);
    EXPECT_EQ(bag.values().value(QStringLiteral("Caption")), QVariant(7));
}

}  // namespace

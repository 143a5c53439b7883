/*
 * Writes values to a bag along with their defaults and checks that a value equal to its default
 * takes up no entry.
 */
#include <gtest/gtest.h>

#include "controls/property_bag.h"

namespace {

TEST(PropertyBag, StoresOnlyWhatDiffersFromTheDefault) {
    PropertyBag bag;
    bag.write(QStringLiteral("Keta"), 3, 4);
    bag.write(QStringLiteral("DegitSize"), 0, 0);
    EXPECT_TRUE(bag.contains(QStringLiteral("Keta")));
    EXPECT_FALSE(bag.contains(QStringLiteral("DegitSize")));
    EXPECT_EQ(bag.read(QStringLiteral("Keta"), 4).toInt(), 3);
    // The 2 is this call's own default; the written 0 left nothing behind.
    EXPECT_EQ(bag.read(QStringLiteral("DegitSize"), 2).toInt(), 2);
    // Writing the default again removes a stored value.
    bag.write(QStringLiteral("Keta"), 4, 4);
    EXPECT_TRUE(bag.values().isEmpty());
}

}  // namespace

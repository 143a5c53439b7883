#include "tools/fareunit_tool/feed_fares.h"

#include <gtest/gtest.h>

namespace {

QHash<QString, FareAttributeLine> prices(
    std::initializer_list<std::pair<const char*, const char*>> p) {
    QHash<QString, FareAttributeLine> out;
    int line = 2;
    for (const auto& [id, price] : p)
        out.insert(QString::fromUtf8(id), FareAttributeLine{QString::fromUtf8(price), line++});
    return out;
}

FareRuleLine rule(const char* fare, const char* route, const char* origin, const char* destination,
                  const char* contains = "", int line = 0) {
    return {QString::fromUtf8(fare),        QString::fromUtf8(route),    QString::fromUtf8(origin),
            QString::fromUtf8(destination), QString::fromUtf8(contains), line};
}

RouteFares make(const std::vector<FareRuleLine>& rules,
                const QHash<QString, FareAttributeLine>& attributes) {
    auto fares = RouteFares::make(QStringLiteral("R1"), rules, attributes);
    EXPECT_TRUE(std::holds_alternative<RouteFares>(fares));
    return std::get<RouteFares>(fares);
}

struct RideCase {
    const char *origin, *destination;
    QSet<QString> passed;
    std::optional<int> fare;
};

void expectFares(const RouteFares& fares, const std::vector<RideCase>& cases) {
    for (const RideCase& c : cases)
        EXPECT_EQ(
            fares.fare(QString::fromUtf8(c.origin), QString::fromUtf8(c.destination), c.passed),
            c.fare)
            << c.origin << " -> " << c.destination;
}

// The boarding zone is the origin and the alighting zone the destination, never the other way;
// a rule naming both zones wins over one naming one zone, and that over the route's flat fare;
// rules of other routes never apply.
TEST(RouteFares, TheMostSpecificRuleOfTheRouteApplies) {
    const RouteFares fares =
        make({rule("flat", "R1", "", ""), rule("from_a", "R1", "A", ""), rule("ab", "R1", "A", "B"),
              rule("ba", "R1", "B", "A"), rule("other", "R2", "A", "C"), rule("any", "", "C", "C")},
             prices({{"flat", "150"},
                     {"from_a", "180"},
                     {"ab", "210"},
                     {"ba", "200.0"},
                     {"other", "999"},
                     {"any", "120"}}));
    expectFares(fares, {{"A", "B", {"A", "B"}, 210},
                        {"B", "A", {"A", "B"}, 200},
                        {"A", "C", {"A", "C"}, 180},
                        {"B", "C", {"B", "C"}, 150},
                        {"", "", {""}, 150},
                        {"C", "C", {"C"}, 120}});
}

// The contains_id lines of one fare make one rule: the zones ridden through must be exactly its
// zones. Among rules that name as much, the one naming the route wins, then the lower price.
TEST(RouteFares, ContainedZonesMustAllBeRiddenThrough) {
    const RouteFares fares = make(
        {rule("inner", "R1", "", "", "A"), rule("inner", "R1", "", "", "B"),
         rule("outer", "R1", "", "", "A"), rule("outer", "R1", "", "", "B"),
         rule("outer", "R1", "", "", "C"), rule("cheap", "", "A", ""), rule("dear", "R1", "A", "")},
        prices({{"inner", "200"}, {"outer", "300"}, {"cheap", "100"}, {"dear", "400"}}));
    expectFares(fares, {{"A", "B", {"A", "B"}, 200},
                        {"B", "B", {"B"}, std::nullopt},
                        {"A", "C", {"A", "B", "C"}, 300},
                        {"A", "A", {"A"}, 400},
                        {"C", "B", {"C", "B"}, std::nullopt}});
    const RouteFares tie = make({rule("x", "R1", "A", ""), rule("y", "R1", "A", "")},
                                prices({{"x", "230"}, {"y", "220"}}));
    expectFares(tie, {{"A", "B", {"A", "B"}, 220}});
}

// A rule of the route whose price cannot stand in a fare cell names its line; rules of other
// routes are not looked at.
TEST(RouteFares, APriceTheCellsCannotShowIsRefusedWithItsLine) {
    struct Case {
        const char* price;
        QString message;
    } cases[] = {
        {"210.5", QStringLiteral("運賃 210.5 は整数ではありません。")},
        {"32768",
         QStringLiteral("運賃 32768 は運賃表示の範囲（0〜32767、16ビット）を超えています。")},
        {"-10", QStringLiteral("運賃 -10 は運賃表示の範囲（0〜32767、16ビット）を超えています。")},
        {"", QStringLiteral("運賃「」は数ではありません。")},
    };
    for (const Case& c : cases) {
        const auto fares = RouteFares::make(QStringLiteral("R1"), {rule("f", "R1", "", "", "", 4)},
                                            prices({{"f", c.price}}));
        ASSERT_TRUE(std::holds_alternative<FeedProblem>(fares)) << c.price;
        const FeedProblem& p = std::get<FeedProblem>(fares);
        EXPECT_EQ(p.file, QStringLiteral("fare_attributes.txt"));
        EXPECT_EQ(p.line, 2);
        EXPECT_EQ(p.field, QStringLiteral("price"));
        EXPECT_EQ(p.message.toStdString(), c.message.toStdString());
    }
    const auto missing = RouteFares::make(
        QStringLiteral("R1"), {rule("bad", "R2", "", "", "", 3), rule("gone", "R1", "", "", "", 4)},
        prices({{"bad", "x"}}));
    ASSERT_TRUE(std::holds_alternative<FeedProblem>(missing));
    const FeedProblem& p = std::get<FeedProblem>(missing);
    EXPECT_EQ(p.file, QStringLiteral("fare_rules.txt"));
    EXPECT_EQ(p.line, 4);
    EXPECT_EQ(p.field, QStringLiteral("fare_id"));
    EXPECT_EQ(p.message, QStringLiteral("fare_id「gone」は fare_attributes.txt にありません。"));
}

}  // namespace

/*
 * Prices rides from a feed's fare tables. readFareTables() loads the lines, RouteFares::make()
 * turns those that concern one route into priced rules and indexes them by origin and destination
 * zone, and fare() looks up the rules a ride can match and returns the price of the best ranked.
 * Prices stay text until a rule of the route uses them, so a bad price in a fare that no rule
 * names is no problem. fareKind() sorts a route by its rule lines alone and needs no prices.
 */
#include "tools/fareunit_tool/feed_fares.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

const QString kRulesFile = QStringLiteral("fare_rules.txt");
const QString kAttributesFile = QStringLiteral("fare_attributes.txt");

// A price as GTFS writes it ("210", "210.0"): whole yen from 0 to 32767.
std::optional<FeedProblem> readPrice(const FareAttributeLine& a, int& price) {
    bool ok = false;
    const double value = a.price.trimmed().toDouble(&ok);
    auto problem = [&a](const QString& why) {
        return FeedProblem{kAttributesFile, a.line, QStringLiteral("price"), why};
    };
    if (!ok || !std::isfinite(value))
        return problem(QStringLiteral("運賃「%1」は数ではありません。").arg(a.price));
    if (value != std::floor(value))
        return problem(QStringLiteral("運賃 %1 は整数ではありません。").arg(a.price.trimmed()));
    if (value < 0 || value > 32767)
        return problem(QStringLiteral("運賃 %1 は運賃表示の範囲（0〜32767、16ビット）を"
                                      "超えています。")
                           .arg(a.price.trimmed()));
    price = static_cast<int>(value);
    return std::nullopt;
}

}  // namespace

std::variant<RouteFares, FeedProblem> RouteFares::make(
    const QString& routeId, const std::vector<FareRuleLine>& rules,
    const QHash<QString, FareAttributeLine>& attributes) {
    RouteFares fares;
    // The contains_id lines of one fare make one rule: the key picks it out.
    QHash<QStringList, std::size_t> containsRule;
    QHash<QString, int> prices;
    for (const FareRuleLine& r : rules) {
        if (!r.routeId.isEmpty() && r.routeId != routeId) continue;
        const auto a = attributes.constFind(r.fareId);
        if (a == attributes.cend())
            return FeedProblem{
                kRulesFile, r.line, QStringLiteral("fare_id"),
                QStringLiteral("fare_id「%1」は fare_attributes.txt にありません。").arg(r.fareId)};
        Rule rule{r.originId, r.destinationId, std::nullopt, !r.routeId.isEmpty(), 0, r.line};
        // Each fare's price is read once, however many rules use it.
        const auto known = prices.constFind(r.fareId);
        if (known != prices.cend()) {
            rule.price = *known;
        } else {
            if (std::optional<FeedProblem> p = readPrice(*a, rule.price)) return *p;
            prices.insert(r.fareId, rule.price);
        }
        if (r.containsId.isEmpty()) {
            fares.rules_.push_back(std::move(rule));
            continue;
        }
        // Lines of one fare with the same route, origin and destination that contain zones A and B
        // become one rule with the set {A, B}. It keeps the line number of the first of them.
        const QStringList key{r.fareId, r.routeId, r.originId, r.destinationId};
        const auto same = containsRule.constFind(key);
        if (same != containsRule.cend()) {
            fares.rules_[*same].contains->insert(r.containsId);
            continue;
        }
        rule.contains = QSet<QString>{r.containsId};
        containsRule.insert(key, fares.rules_.size());
        fares.rules_.push_back(std::move(rule));
    }
    // The index holds positions in rules_, not pointers, so it stays right when a RouteFares is
    // copied or moved.
    for (std::size_t i = 0; i < fares.rules_.size(); ++i) {
        const Rule& r = fares.rules_[i];
        fares.byZones_[{r.originId, r.destinationId}].push_back(i);
    }
    return fares;
}

std::optional<int> RouteFares::fare(const QString& origin, const QString& destination,
                                    const QSet<QString>& zonesPassed) const {
    const Rule* best = nullptr;
    // Tuples compare from the left, and price and line are negated to make the smaller one win. A
    // rule naming origin and destination (2) beats one naming only the origin (1), even if that
    // one is cheaper and names the route.
    auto rank = [](const Rule& r) {
        const int named = int(!r.originId.isEmpty()) + int(!r.destinationId.isEmpty()) +
                          int(r.contains.has_value());
        // Larger is better: more zones named, the route named, a lower price, an earlier line.
        return std::tuple(named, r.namesRoute, -r.price, -r.line);
    };
    const QString none;
    // A rule that leaves a zone unfilled is stored under an empty one, so these four keys reach
    // every rule that origin and destination allow.
    const QPair<QString, QString> keys[] = {
        {origin, destination}, {origin, none}, {none, destination}, {none, none}};
    for (std::size_t k = 0; k < std::size(keys); ++k) {
        // A stop without a zone looks up the same key more than once.
        if (std::find(keys, keys + k, keys[k]) != keys + k) continue;
        const auto bucket = byZones_.constFind(keys[k]);
        if (bucket == byZones_.cend()) continue;
        for (std::size_t i : *bucket) {
            const Rule& r = rules_[i];
            // The sets must be equal: a rule for {A, B} does not fit a ride through A, B and C,
            // nor one through A alone.
            if (r.contains && *r.contains != zonesPassed) continue;
            if (!best || rank(r) > rank(*best)) best = &r;
        }
    }
    if (!best) return std::nullopt;
    return best->price;
}

std::variant<FareTables, FeedProblem> readFareTables(const FeedFiles& files,
                                                     const QString& routeId) {
    // The order of the columns fixes the row indexes used below: row[0] is the first one listed.
    static constexpr FeedColumn attributeColumns[] = {{u"fare_id", true}, {u"price", true}};
    FareTables tables;
    if (std::optional<FeedProblem> p =
            readFeedFileOf(files, kAttributesFile, attributeColumns, [&](const FeedRow& row) {
                const QString id = row[0];
                if (!tables.attributes.contains(id))
                    tables.attributes.insert(id, FareAttributeLine{row[1], row.line});
                return std::optional<FeedProblem>();
            }))
        return *p;
    static constexpr FeedColumn ruleColumns[] = {
        {u"fare_id", true}, {u"route_id"}, {u"origin_id"}, {u"destination_id"}, {u"contains_id"}};
    if (std::optional<FeedProblem> p =
            readFeedFileOf(files, kRulesFile, ruleColumns, [&](const FeedRow& row) {
                QString route = row[1];
                if (routeId.isEmpty() || route.isEmpty() || route == routeId)
                    tables.rules.push_back(
                        {row[0], std::move(route), row[2], row[3], row[4], row.line});
                return std::optional<FeedProblem>();
            }))
        return *p;
    return tables;
}

FareKind fareKind(const QString& routeId, const std::vector<FareRuleLine>& rules) {
    FareKind kind = FareKind::None;
    for (const FareRuleLine& r : rules) {
        if (!r.routeId.isEmpty() && r.routeId != routeId) continue;
        // One rule that fills a zone field settles the route as Zones, even when flat rules apply
        // too; without any rule for the route the result stays None.
        if (!r.originId.isEmpty() || !r.destinationId.isEmpty() || !r.containsId.isEmpty())
            return FareKind::Zones;
        kind = FareKind::Flat;
    }
    return kind;
}

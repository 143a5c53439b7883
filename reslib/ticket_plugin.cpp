/*
 * Turns the JSON bytes of a ticket plug-in into a TicketPlugin, or into nothing when any rule is
 * broken, and sums up a parsed plug-in as numbers. parseTicketPlugin checks the format and version
 * first, then reads the names, the ticket's size and colours, and last the items and barcodes,
 * whose positions are bounded by that size. The reading functions share one Reader: a failed read
 * clears its ok flag and returns an empty value, so reading can go on and the flag is tested at a
 * few points. No value that was read may leave the parser before that test.
 */
#include "reslib/ticket_plugin.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace VelkP4Res {

namespace {

// Upper limits for what a plug-in may hold. The text lengths count QString's UTF-16 units, so a
// character outside the basic plane counts as two.
constexpr qsizetype kMaxTextLength = 200;
constexpr qsizetype kMaxNotesLength = 4000;
constexpr qsizetype kMaxCompanies = 32;
constexpr qsizetype kMaxItems = 64;
constexpr qsizetype kMaxBarcodes = 4;
constexpr int kMaxFontSize = 200;
constexpr int kMaxBorder = 20;
// The widest narrow element of a barcode; a wide element may be up to three times this, 30 pixels.
constexpr int kMaxModule = 10;
constexpr int kMaxRouteNumber = 99999;
constexpr int kMaxStopNumber = 999;

// A reading that fails anywhere fails the whole file; `ok` remembers the first failure.
class Reader {
public:
    // Public because the reading functions clear it too, for rules that span several keys. Nothing
    // sets it back to true.
    bool ok = true;

    // The object's keys must all be known: a misspelt key is an error, not a silent default.
    QJsonObject object(const QJsonValue& v, std::initializer_list<std::string_view> keys) {
        // A missing key arrives here as an undefined value, which is not an object either, so a
        // required object needs no separate test.
        if (!v.isObject()) return fail<QJsonObject>();
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            bool known = false;
            for (std::string_view k : keys)
                known = known || it.key() == QLatin1String(k.data(), qsizetype(k.size()));
            if (!known) return fail<QJsonObject>();
        }
        return o;
    }
    // Without a default the key is required, since an undefined value is not a number. The default
    // is returned without a range check, so the caller must pass one that fits.
    int integer(const QJsonObject& o, const char* key, int low, int high,
                std::optional<int> byDefault = std::nullopt) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() && byDefault) return *byDefault;
        if (!v.isDouble()) return fail<int>();
        const double d = v.toDouble();
        // The range first: a number far beyond it (or not a number at all) has no integer to
        // compare with.
        if (!(d >= low && d <= high) || std::trunc(d) != d) return fail<int>();
        return static_cast<int>(d);
    }
    // Unlike integer, this is optional unless told otherwise: an absent key gives an empty string,
    // and a caller that requires the key passes std::nullopt.
    QString text(const QJsonObject& o, const char* key, qsizetype maxLength,
                 std::optional<QString> byDefault = QString()) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() && byDefault) return *byDefault;
        if (!v.isString() || v.toString().size() > maxLength) return fail<QString>();
        return v.toString();
    }
    bool flag(const QJsonObject& o, const char* key) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return false;
        if (!v.isBool()) return fail<bool>();
        return v.toBool();
    }
    QColor colour(const QJsonObject& o, const char* key, QColor byDefault) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return byDefault;
        const QString s = v.toString();
        // Only the form "#rrggbb" passes. Names such as "red" and the short "#abc" fail on the
        // length, and so does a value that is not a string, because toString then gives an empty
        // one.
        if (s.size() != 7 || !s.startsWith(QLatin1Char('#')) || !QColor::isValidColorName(s))
            return fail<QColor>();
        return QColor::fromString(s);
    }
    // One of the names, as its index.
    int choice(const QJsonObject& o, const char* key, std::initializer_list<std::string_view> names,
               std::optional<int> byDefault = std::nullopt) {
        // The index is cast to an enumeration by several callers, so the order of the names must
        // match the order of its values. The comparison is exact, including case, and a failure
        // returns 0, which is also the index of the first name; only ok tells the two apart.
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() && byDefault) return *byDefault;
        int i = 0;
        for (std::string_view n : names) {
            if (v.isString() && v.toString() == QLatin1String(n.data(), qsizetype(n.size())))
                return i;
            ++i;
        }
        return fail<int>();
    }
    QJsonArray array(const QJsonObject& o, const char* key, qsizetype maxSize) {
        const QJsonValue v = o.value(QLatin1String(key));
        // An absent array counts as empty and not as a failure; a caller that needs entries must
        // test for that, as readBarcodes does.
        if (v.isUndefined()) return {};
        if (!v.isArray() || v.toArray().size() > maxSize) return fail<QJsonArray>();
        return v.toArray();
    }

private:
    // Clears the flag and hands back a default value, so each reader can fail in one return
    // statement.
    template <typename T>
    T fail() {
        ok = false;
        return T();
    }
};

// Reads one text item. The ticket size must already be valid, as it bounds the position.
TicketText readText(Reader& r, const QJsonValue& v, QSize ticket) {
    const QJsonObject o = r.object(v, {"field", "text", "prefix", "suffix", "x", "y", "size",
                                       "face", "bold", "align", "order"});
    TicketText t;
    t.field = static_cast<TicketField>(r.choice(
        o, "field",
        {"date", "time", "route", "stopName", "ticketNumber", "stopIndex", "company", "text"}));
    t.text = r.text(o, "text", kMaxTextLength);
    // The key list above admits "text" for every item, so this rule confines it to items whose
    // field is "text". The "order" key is confined to dates in the same way below.
    if (t.field != TicketField::Text && o.contains(QLatin1String("text"))) r.ok = false;
    t.prefix = r.text(o, "prefix", kMaxTextLength);
    t.suffix = r.text(o, "suffix", kMaxTextLength);
    // x may equal the full width, where right-aligned text ends exactly at the paper's edge.
    t.x = r.integer(o, "x", 0, ticket.width());
    t.y = r.integer(o, "y", 0, ticket.height());
    t.size = r.integer(o, "size", 4, kMaxFontSize);
    t.face = static_cast<TicketFace>(r.choice(o, "face", {"gothic", "mincho"}, 0));
    t.bold = r.flag(o, "bold");
    t.align = static_cast<TicketAlign>(r.choice(o, "align", {"left", "centre", "right"}, 0));
    t.yearFirst = r.choice(o, "order", {"mdy", "ymd"}, 0) == 1;
    if (t.field != TicketField::Date && o.contains(QLatin1String("order"))) r.ok = false;
    return t;
}

TicketBarcode readBarcode(Reader& r, const QJsonValue& v, QSize ticket) {
    const QJsonObject o = r.object(v, {"symbology", "x", "y", "height", "narrow", "wide"});
    TicketBarcode b;
    b.symbology = static_cast<Symbology>(r.choice(o, "symbology", {"nw7", "itf"}));
    // One less than the width, so that the first bar starts on the paper.
    b.x = r.integer(o, "x", 0, ticket.width() - 1);
    b.y = r.integer(o, "y", 0, ticket.height() - 1);
    // Needs b.y to be read first, because the bars must end on the paper: on a ticket 100 high, a
    // barcode at y = 80 may be at most 20 high.
    b.height = r.integer(o, "height", 1, ticket.height() - b.y);
    b.narrow = r.integer(o, "narrow", 1, kMaxModule, 1);
    // A wide element must exceed the narrow one to be told from it. With narrow at 2, wide may be
    // 3 to 30 and defaults to 6; with narrow at its limit of 10 the default is 30, still in range.
    b.wide = r.integer(o, "wide", b.narrow + 1, 3 * kMaxModule, 3 * b.narrow);
    return b;
}

// Reads the numbering shared by the ticket's barcodes and then each symbol. The size in p must be
// set before the call.
void readBarcodes(Reader& r, const QJsonValue& v, TicketPlugin& p) {
    const QJsonObject o =
        r.object(v, {"scheme", "maxRoute", "firstStop", "lastStop", "direction", "symbols"});
    p.scheme = r.choice(o, "scheme", {"sequential", "routeAndDirection"}) == 0
                   ? BarcodeScheme::Sequential
                   : BarcodeScheme::RouteAndDirection;
    p.maxRoute = r.integer(o, "maxRoute", 1, kMaxRouteNumber);
    p.stopFirst = r.integer(o, "firstStop", 1, kMaxStopNumber);
    // The first stop is the lower limit here, so the range is never reversed; a range of one stop
    // is allowed.
    p.stopLast = r.integer(o, "lastStop", p.stopFirst, kMaxStopNumber);
    p.direction = r.integer(o, "direction", 0, 1, 0);
    const QJsonArray symbols = r.array(o, "symbols", kMaxBarcodes);
    // A barcode section without symbols is refused; a ticket that wants none leaves the section
    // out.
    if (symbols.isEmpty()) r.ok = false;
    for (const QJsonValue& s : symbols) p.barcodes.push_back(readBarcode(r, s, p.size));
}

}  // namespace

std::optional<TicketPlugin> parseTicketPlugin(QByteArrayView bytes) {
    // Tested before the bytes are copied and parsed, so an oversized input costs nothing more.
    if (bytes.size() > kMaxPluginFileBytes) return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;

    Reader r;
    const QJsonObject top =
        r.object(doc.object(), {"format", "version", "name", "notes", "companies", "ticket"});
    // An unknown key at the top level makes object() return an empty object, so the file is
    // already refused here for want of a format. The version has equal lower and upper limits, so
    // only that one number passes.
    if (r.text(top, "format", 64, std::nullopt) != QLatin1String("fareunit-ticket-plugin") ||
        r.integer(top, "version", kTicketPluginVersion, kTicketPluginVersion) !=
            kTicketPluginVersion)
        return std::nullopt;

    TicketPlugin p;
    p.name = r.text(top, "name", kMaxTextLength);
    // The notes are one text, or lines that are joined with line breaks.
    const QJsonValue notes = top.value(QLatin1String("notes"));
    if (notes.isArray()) {
        QStringList lines;
        for (const QJsonValue& line : notes.toArray()) {
            if (!line.isString()) return std::nullopt;
            lines << line.toString();
        }
        p.notes = lines.join(QLatin1Char('\n'));
    } else {
        p.notes = r.text(top, "notes", kMaxNotesLength);
    }
    // Tested after the join because the array form bypasses the Reader's length limit; the line
    // breaks count as well.
    if (p.notes.size() > kMaxNotesLength) return std::nullopt;
    for (const QJsonValue& c : r.array(top, "companies", kMaxCompanies)) {
        if (!c.isString() || c.toString().isEmpty() || c.toString().size() > kMaxTextLength)
            return std::nullopt;
        p.companies << c.toString();
    }

    const QJsonObject ticket = r.object(
        top.value(QLatin1String("ticket")),
        {"width", "height", "paper", "ink", "border", "borderColour", "items", "barcodes"});
    p.size = QSize(r.integer(ticket, "width", 1, kMaxTicketWidth),
                   r.integer(ticket, "height", 1, kMaxTicketHeight));
    p.paper = r.colour(ticket, "paper", Qt::white);
    p.ink = r.colour(ticket, "ink", Qt::black);
    p.border = r.integer(ticket, "border", 0, kMaxBorder, 0);
    // Stops before the items, since a failed width or height would be 0 and serve as a false limit
    // for their positions. Failures in the name, notes, companies or colours also end here.
    if (!r.ok) return std::nullopt;
    for (const QJsonValue& item : r.array(ticket, "items", kMaxItems))
        p.texts.push_back(readText(r, item, p.size));
    // Without the key p.barcodes stays empty, which is how pluginInfo tells that the ticket has no
    // barcode.
    if (ticket.contains(QLatin1String("barcodes")))
        readBarcodes(r, ticket.value(QLatin1String("barcodes")), p);
    // Catches the failures of the items and barcodes, which only clear the flag.
    if (!r.ok) return std::nullopt;
    return p;
}

PluginInfo pluginInfo(const TicketPlugin& p) {
    // Answers 1 when at least one text item shows the field, however many do.
    const auto prints = [&p](TicketField f) {
        for (const TicketText& t : p.texts)
            if (t.field == f) return 1;
        return 0;
    };
    const bool barcode = !p.barcodes.empty();
    PluginInfo info{};
    info[PluginField::FormatVersion] = kTicketPluginVersion;
    info[PluginField::TicketWidth] = p.size.width();
    info[PluginField::TicketHeight] = p.size.height();
    info[PluginField::PrintsDate] = prints(TicketField::Date);
    info[PluginField::PrintsTime] = prints(TicketField::Time);
    info[PluginField::PrintsRoute] = prints(TicketField::Route);
    info[PluginField::PrintsStopName] = prints(TicketField::StopName);
    info[PluginField::PrintsBarcode] = barcode ? 1 : 0;
    info[PluginField::BarcodeCount] = static_cast<std::int32_t>(p.barcodes.size());
    // The route and stop limits are read only along with barcodes, so without them 0 is reported.
    info[PluginField::MaxRoute] = barcode ? p.maxRoute : 0;
    info[PluginField::BarcodeScheme] = barcode ? static_cast<std::int32_t>(p.scheme) : 0;
    info[PluginField::StopRangeFirst] = barcode ? p.stopFirst : 0;
    info[PluginField::StopRangeLast] = barcode ? p.stopLast : 0;
    info[PluginField::CompanySwitch] = p.companies.isEmpty() ? 0 : 1;
    return info;
}

}  // namespace VelkP4Res

/*
 * Feeds plug-in files, which are JSON, to the parser and checks what comes back: a filled
 * description, or nothing at all when any rule is broken. Two example files from the source tree
 * are read whole, while the other cases wrap a small ticket object in the fixed outer keys. The
 * parsed plug-in is then used as the printing code would use it, through its info record and the
 * text of its items.
 */
#include <gtest/gtest.h>
#include <QFile>

#include "reslib/ticket_drawing.h"
#include "reslib/ticket_plugin.h"

using namespace VelkP4Res;

namespace {

// The directory macro must be a string literal, since it is joined to the path at compile time. A
// file that cannot be opened is reported here and gives empty bytes, so the caller's parse then
// fails as well.
QByteArray examplePlugin(const char* name) {
    QFile f(QStringLiteral(FAREUNIT_SOURCE_DIR "/examples/plugins/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// A plug-in of the smallest kind with one part of its ticket replaced.
QByteArray withTicket(const char* ticket) {
    // The ticket goes in as raw JSON, unchecked and unquoted, so a case must supply a complete
    // object for the parser to get as far as the rule being tested.
    return QByteArray(R"({"format":"fareunit-ticket-plugin","version":1,"ticket":)") + ticket + "}";
}

}  // namespace

TEST(TicketPlugin, TheExamplesDescribeWhatTheyPrint) {
    const std::optional<TicketPlugin> plain = parseTicketPlugin(examplePlugin("plain.4SP"));
    ASSERT_TRUE(plain);
    // This plug-in has neither barcodes nor companies, and its last ten fields stay zero; the full
    // example below fills all of them.
    EXPECT_EQ(pluginInfo(*plain), (PluginInfo{1, 220, 93, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(plain->companies.isEmpty());
    EXPECT_EQ(plain->notes, QStringLiteral("整理券番号と日付を印字する標準の整理券です。\n"
                                           "バーコードと社名は印字しません。"));

    const std::optional<TicketPlugin> full = parseTicketPlugin(examplePlugin("full.4SP"));
    ASSERT_TRUE(full);
    EXPECT_EQ(pluginInfo(*full), (PluginInfo{1, 220, 93, 1, 1, 1, 1, 1, 2, 999, 2, 1, 99, 1}));
    EXPECT_EQ(full->companies,
              (QStringList{QStringLiteral("トワリム交通"), QStringLiteral("トワリム観光バス"),
                           QStringLiteral("市営バス")}));
    // Stops the test before the index below could run past a shorter list.
    ASSERT_EQ(full->barcodes.size(), 2u);
    EXPECT_EQ(full->barcodes[1].symbology, Symbology::Itf);
}

TEST(TicketPlugin, DefaultsFillWhatIsLeftOut) {
    // Every number here sits on its limit: 640 by 480 is the largest ticket, an item may lie
    // exactly on the right and bottom edges, and 4 is the smallest font size. One step further,
    // 641, 481 or size 3, is refused in the table of bad files.
    const std::optional<TicketPlugin> p = parseTicketPlugin(withTicket(
        R"({"width":640,"height":480,"items":[{"field":"route","x":640,"y":480,"size":4}]})"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->size, QSize(640, 480));
    EXPECT_EQ(p->paper, QColor(Qt::white));
    EXPECT_EQ(p->ink, QColor(Qt::black));
    ASSERT_EQ(p->texts.size(), 1u);
    EXPECT_EQ(p->texts[0].face, TicketFace::Gothic);
    EXPECT_EQ(p->texts[0].align, TicketAlign::Left);
}

// A date item prints the clock's MM-DD-YYYY as it comes or in the Japanese order; a fixed date
// of the options, which need not be a date at all, is printed as it is.
TEST(TicketPlugin, ADateItemPrintsTheDateInTheOrderItAsksFor) {
    // The first item leaves the order out and the second asks for "ymd" with a prefix, so each
    // date is printed both ways from one plug-in.
    const std::optional<TicketPlugin> p = parseTicketPlugin(
        withTicket(R"({"width":99,"height":20,"items":[{"field":"date","x":0,"y":0,"size":9},)"
                   R"({"field":"date","order":"ymd","prefix":"[","x":0,"y":0,"size":9}]})"));
    ASSERT_TRUE(p);
    TicketValues v;
    // Only text in the form 12-20-2026 is rearranged, to 2026/12/20. Other text passes through
    // unchanged, and an empty date still prints the prefix.
    const struct {
        const char* date;
        const char* asGiven;
        const char* ymd;
    } cases[] = {
        {"12-20-2026", "12-20-2026", "[2026/12/20"},
        {"2026/12/20", "2026/12/20", "[2026/12/20"},
        {"R8.12.20 *", "R8.12.20 *", "[R8.12.20 *"},
        {"", "", "["},
    };
    for (const auto& c : cases) {
        v.date = QString::fromUtf8(c.date);
        EXPECT_EQ(ticketItemText(*p, p->texts[0], v), QString::fromUtf8(c.asGiven)) << c.date;
        EXPECT_EQ(ticketItemText(*p, p->texts[1], v), QString::fromUtf8(c.ymd)) << c.date;
    }
    // An order is accepted on a date item only, so the same key on a time item refuses the whole
    // plug-in.
    EXPECT_FALSE(parseTicketPlugin(withTicket(
        R"({"width":99,"height":20,"items":[{"field":"time","order":"ymd","x":0,"y":0,"size":9}]})")));
    // An order the parser does not know is an error too, not a fall back to the default.
    EXPECT_FALSE(parseTicketPlugin(withTicket(
        R"({"width":99,"height":20,"items":[{"field":"date","order":"dmy","x":0,"y":0,"size":9}]})")));
}

// Every one of these is not a plug-in: the library must refuse it as a whole.
TEST(TicketPlugin, RefusesWhatIsNotAPluginOfThisVersion) {
    // From the width case on, most entries are complete files with a single rule broken. The low
    // barcode, for instance, starts at 10 and is 11 high, which ends at 21 on a ticket of 20. The
    // oversized file is valid JSON followed by spaces, which JSON allows, so its length is the
    // only reason to refuse it.
    const struct {
        const char* why;
        QByteArray bytes;
    } cases[] = {
        {"empty", ""},
        {"not JSON", "整理券"},
        {"cut short", R"({"format":"fareunit-ticket-plugin","version":1,"ticket":{"width":)"},
        {"an array", "[]"},
        {"another format", R"({"format":"other","version":1,"ticket":{"width":10,"height":10}})"},
        {"no version", R"({"format":"fareunit-ticket-plugin","ticket":{"width":10,"height":10}})"},
        {"version 2",
         R"({"format":"fareunit-ticket-plugin","version":2,"ticket":{"width":10,"height":10}})"},
        {"no ticket", R"({"format":"fareunit-ticket-plugin","version":1})"},
        {"unknown key at the top",
         R"({"format":"fareunit-ticket-plugin","version":1,"script":"x","ticket":{"width":10,"height":10}})"},
        {"width 0", withTicket(R"({"width":0,"height":10})")},
        {"too wide to draw", withTicket(R"({"width":641,"height":10})")},
        {"too high to draw", withTicket(R"({"width":10,"height":481})")},
        {"a fraction", withTicket(R"({"width":10.5,"height":10})")},
        {"a number as text", withTicket(R"({"width":"10","height":10})")},
        {"a colour by name", withTicket(R"({"width":10,"height":10,"ink":"red"})")},
        {"a short colour", withTicket(R"({"width":10,"height":10,"ink":"#000"})")},
        {"misspelt key", withTicket(R"({"width":10,"height":10,"boarder":1})")},
        {"unknown field",
         withTicket(R"({"width":10,"height":10,"items":[{"field":"fare","x":0,"y":0,"size":9}]})")},
        {"item off the ticket",
         withTicket(
             R"({"width":10,"height":10,"items":[{"field":"date","x":11,"y":0,"size":9}]})")},
        {"font too small",
         withTicket(R"({"width":10,"height":10,"items":[{"field":"date","x":0,"y":0,"size":3}]})")},
        {"text on a value item",
         withTicket(
             R"({"width":10,"height":10,"items":[{"field":"date","text":"x","x":0,"y":0,"size":9}]})")},
        {"barcode without symbols",
         withTicket(
             R"({"width":99,"height":20,"barcodes":{"scheme":"sequential","maxRoute":9,"firstStop":1,"lastStop":9,"symbols":[]}})")},
        {"stop range backwards",
         withTicket(
             R"({"width":99,"height":20,"barcodes":{"scheme":"sequential","maxRoute":9,"firstStop":5,"lastStop":4,"symbols":[{"symbology":"nw7","x":0,"y":0,"height":9}]}})")},
        {"wide not wider than narrow",
         withTicket(
             R"({"width":99,"height":20,"barcodes":{"scheme":"sequential","maxRoute":9,"firstStop":1,"lastStop":9,"symbols":[{"symbology":"itf","x":0,"y":0,"height":9,"narrow":2,"wide":2}]}})")},
        {"barcode below the ticket",
         withTicket(
             R"({"width":99,"height":20,"barcodes":{"scheme":"sequential","maxRoute":9,"firstStop":1,"lastStop":9,"symbols":[{"symbology":"itf","x":0,"y":10,"height":11}]}})")},
        {"empty company name",
         R"({"format":"fareunit-ticket-plugin","version":1,"companies":[""],"ticket":{"width":10,"height":10}})"},
        {"larger than 64 KiB",
         withTicket(R"({"width":10,"height":10})") + QByteArray(kMaxPluginFileBytes, ' ')},
    };
    for (const auto& c : cases) EXPECT_FALSE(parseTicketPlugin(c.bytes)) << c.why;
    // The smallest plug-in is one.
    EXPECT_TRUE(parseTicketPlugin(withTicket(R"({"width":10,"height":10})")));
}

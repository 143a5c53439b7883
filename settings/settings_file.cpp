#include "settings/settings_file.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

#include "platform/le_codec.h"
#include "platform/process_info.h"

namespace {

// The options in the order the file holds them: by record, then by field.
constexpr std::array<OptionId, kOptionCount> fileOrder() {
    std::array<OptionId, kOptionCount> ids = OptionId::all();
    std::sort(ids.begin(), ids.end(), [](OptionId a, OptionId b) {
        return std::pair(a.row().record, a.row().field) < std::pair(b.row().record, b.row().field);
    });
    return ids;
}
constexpr std::array<OptionId, kOptionCount> kFileOrder = fileOrder();

// Records 1 to 6 follow each other, and each record's fields are numbered 1, 2, 3... with no gap
// and no field twice, so the table's places lay the records out completely.
constexpr bool recordsAreComplete() {
    int record = 1, field = 0;
    for (OptionId id : kFileOrder) {
        const OptionRow& row = id.row();
        if (row.record == record && row.field == field + 1) {
            field = row.field;
        } else if (row.record == record + 1 && row.field == 1) {
            record = row.record;
            field = 1;
        } else {
            return false;
        }
    }
    return record == 6;
}
static_assert(recordsAreComplete(), "the option table places every field of records 1 to 6");

enum class FieldType { Int16, Int32, Text };

constexpr FieldType fieldType(OptionKind kind) {
    switch (kind) {
        case OptionKind::Check:
        case OptionKind::Choice:
        case OptionKind::Position:
            return FieldType::Int16;
        case OptionKind::Colour:
            return FieldType::Int32;
        case OptionKind::Path:
        case OptionKind::Text:
            break;
    }
    return FieldType::Text;
}

// The options' fields, records 1 to 6, in the file's order; each goes to fields.int16,
// fields.int32 or fields.text by its kind. Records is SettingsRecords, const for the writer.
template <typename Fields, typename Records>
void walkOptions(Fields& fields, Records& r) {
    for (OptionId id : kFileOrder) {
        switch (fieldType(id.row().kind)) {
            case FieldType::Int16:
                fields.int16(r.options.values[id.index()]);
                break;
            case FieldType::Int32:
                fields.int32(r.options.values[id.index()]);
                break;
            case FieldType::Text:
                fields.text(r.options.texts[id.index()]);
                break;
        }
    }
}

// Items 7 to 11, the one list of their fields in the file's order, which the writer, the reader
// and the layout's size all walk: each field goes to fields.int16, fields.int32 or fields.bytes,
// and item 10, the cell count, to fields.cellCount.
template <typename Fields, typename Records>
constexpr void walkItems7To11(Fields& fields, Records& r) {
    auto& c = r.controlPanel;  // item 7
    fields.int16(c.BackFrameIndex);
    fields.int32(c.scrollSpeed);
    fields.int32(c.scrollWait);
    fields.int16(c.lateNight);
    fields.int16(c.previewOpen);
    fields.int32(c.left);
    fields.int32(c.top);
    fields.int32(r.panelPosition.left);  // item 8
    fields.int32(r.panelPosition.top);
    fields.bytes(r.customColours);      // item 9
    fields.cellCount();                 // item 10
    for (auto& cell : r.cellFormats) {  // item 11
        fields.int16(cell.Shift);
        fields.int16(cell.ZeroMode);
        fields.int16(cell.FillZero);
    }
}

constexpr qsizetype kCellCountSize = 2;

// The size of each field of items 7 to 11 as the file holds it.
struct FieldSizes {
    qsizetype size = 0;
    constexpr void int16(const auto&) { size += 2; }
    constexpr void int32(const auto&) { size += 4; }
    constexpr void bytes(const VelkP4Res::CustomColourTable& field) {
        size += static_cast<qsizetype>(field.size());
    }
    constexpr void cellCount() { size += kCellCountSize; }
};

// Items 7 to 11 alone, whose fields all have a size known while compiling.
struct Items7To11 {
    decltype(SettingsRecords::controlPanel) controlPanel{};
    decltype(SettingsRecords::panelPosition) panelPosition{};
    decltype(SettingsRecords::customColours) customColours{};
    decltype(SettingsRecords::cellFormats) cellFormats{};
};

constexpr qsizetype sizeWithoutTexts() {
    FieldSizes sizes;
    for (OptionId id : kFileOrder)
        sizes.size += fieldType(id.row().kind) == FieldType::Int32 ? 4 : 2;
    Items7To11 items;
    walkItems7To11(sizes, items);
    return sizes.size;
}
static_assert(sizeWithoutTexts() == kSettingsSizeWithoutTexts);

constexpr qsizetype longestSettingsFile() {
    qsizetype size = kSettingsSizeWithoutTexts;
    for (OptionId id : kFileOrder)
        if (fieldType(id.row().kind) == FieldType::Text) size += 0xFFFF;
    return size;
}
static_assert(longestSettingsFile() == kMaxSettingsFileBytes);

// Writes every field; a number held as 32 bits in memory and 16 in the file is cut to 16.
class FieldWriter {
public:
    explicit FieldWriter(QByteArray& out) : out_(out) {}

    void int16(std::int32_t field) { out_.int16(static_cast<std::int16_t>(field)); }
    void int32(std::int32_t field) { out_.int32(field); }
    void text(const QString& field) { out_.text16(field); }
    void bytes(const VelkP4Res::CustomColourTable& field) {
        out_.bytes(QByteArrayView(field.data(), qsizetype(field.size())));
    }
    void cellCount() { out_.int16(kFareCellCount); }

private:
    LeWriter out_;
};

// Reads fields while the file has them. The first field that the rest of the file cannot hold
// ends the reading: that field and every later one keep the value they had.
class FieldReader {
public:
    explicit FieldReader(QByteArrayView bytes) : in_(bytes) {}

    // Into a 16-bit field, or a number held as 32 bits in memory and 16 in the file.
    void int16(auto& field) {
        take(field, [this] { return in_.int16(); });
    }
    void int32(std::int32_t& field) {
        take(field, [this] { return in_.int32(); });
    }
    void text(QString& field) {
        take(field, [this] { return in_.text16(); });
    }
    void bytes(VelkP4Res::CustomColourTable& field) {
        if (ended_) return;
        if (std::optional<QByteArrayView> v = in_.bytes(static_cast<qsizetype>(field.size())))
            std::copy(v->begin(), v->end(), field.begin());
        else
            ended_ = true;
    }
    // The cell count is not used: the table always holds 23 cells.
    void cellCount() {
        if (!ended_ && !in_.skip(kCellCountSize)) ended_ = true;
    }

    bool ended() const { return ended_; }
    qsizetype position() const { return in_.position(); }

private:
    template <typename F, typename Read>
    void take(F& field, Read read) {
        if (ended_) return;
        if (auto value = read())
            field = *value;
        else
            ended_ = true;
    }

    LeReader in_;
    bool ended_ = false;
};

}  // namespace

QByteArray encodeSettings(const SettingsRecords& r) {
    QByteArray out;
    out.reserve(kSettingsSizeWithoutTexts);
    FieldWriter w(out);
    walkOptions(w, r);
    walkItems7To11(w, r);
    return out;
}

DecodedSettings decodeSettings(QByteArrayView bytes, SettingsRecords current) {
    DecodedSettings d{std::move(current)};
    FieldReader in(bytes);
    walkOptions(in, d.records);
    walkItems7To11(in, d.records);
    d.bytesRead = in.position();
    d.complete = !in.ended();
    return d;
}

QString settingsFilePath(const ProcessInfo& process) {
    const QString name = process.executableName() + QStringLiteral(".in4");
    // QDir adds the separator unless the folder already ends with one, as the root does.
    if (process.executableDirWritable()) return QDir(process.executableDir()).filePath(name);
    return QDir(userSettingsFolder()).filePath(name);
}

QString userSettingsFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("fareunit"));
}

#include "settings/settings_file.h"

#include <QDir>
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

constexpr qsizetype kControlPanelRecordSize = 22;
constexpr qsizetype kPanelPositionRecordSize = 8;
constexpr qsizetype kCellCountSize = 2;
constexpr qsizetype kCellFormatRecordSize = 6;

constexpr qsizetype sizeWithoutTexts() {
    qsizetype size = 0;
    for (OptionId id : kFileOrder) size += fieldType(id.row().kind) == FieldType::Int32 ? 4 : 2;
    return size + kControlPanelRecordSize + kPanelPositionRecordSize +
           std::tuple_size_v<VelkP4Res::CustomColourTable> + kCellCountSize +
           kFareCellCount * kCellFormatRecordSize;
}
static_assert(sizeWithoutTexts() == kSettingsSizeWithoutTexts);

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
    void skip(qsizetype count) {
        if (!ended_ && !in_.skip(count)) ended_ = true;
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
    LeWriter w(out);
    for (OptionId id : kFileOrder) {
        switch (fieldType(id.row().kind)) {
            case FieldType::Int16:
                w.int16(static_cast<std::int16_t>(r.options.value(id)));
                break;
            case FieldType::Int32:
                w.int32(r.options.value(id));
                break;
            case FieldType::Text:
                w.text16(r.options.text(id));
                break;
        }
    }
    const ControlPanelRecord& c = r.controlPanel;
    w.int16(c.BackFrameIndex);
    w.int32(c.scrollSpeed);
    w.int32(c.scrollWait);
    w.int16(c.lateNight);
    w.int16(c.previewOpen);
    w.int32(c.left);
    w.int32(c.top);
    w.int32(r.panelPosition.left);
    w.int32(r.panelPosition.top);
    w.bytes(QByteArrayView(r.customColours.data(), qsizetype(r.customColours.size())));
    w.int16(kFareCellCount);
    for (const CellFormatRecord& cell : r.cellFormats) {
        w.int16(cell.Shift);
        w.int16(cell.ZeroMode);
        w.int16(cell.FillZero);
    }
    return out;
}

DecodedSettings decodeSettings(QByteArrayView bytes, SettingsRecords current) {
    DecodedSettings d{std::move(current)};
    SettingsRecords& r = d.records;
    FieldReader in(bytes);
    for (OptionId id : kFileOrder) {
        switch (fieldType(id.row().kind)) {
            case FieldType::Int16:
                in.int16(r.options.values[id.index()]);
                break;
            case FieldType::Int32:
                in.int32(r.options.values[id.index()]);
                break;
            case FieldType::Text:
                in.text(r.options.texts[id.index()]);
                break;
        }
    }
    ControlPanelRecord& c = r.controlPanel;
    in.int16(c.BackFrameIndex);
    in.int32(c.scrollSpeed);
    in.int32(c.scrollWait);
    in.int16(c.lateNight);
    in.int16(c.previewOpen);
    in.int32(c.left);
    in.int32(c.top);
    in.int32(r.panelPosition.left);
    in.int32(r.panelPosition.top);
    in.bytes(r.customColours);
    // The cell count is not used: the table always holds 23 cells.
    in.skip(kCellCountSize);
    for (CellFormatRecord& cell : r.cellFormats) {
        in.int16(cell.Shift);
        in.int16(cell.ZeroMode);
        in.int16(cell.FillZero);
    }
    d.bytesRead = in.position();
    d.complete = !in.ended();
    return d;
}

QString settingsFilePath(const ProcessInfo& process) {
    // QDir adds the separator unless the folder already ends with one, as the root does.
    return QDir(process.executableDir())
        .filePath(process.executableName() + QStringLiteral(".in4"));
}

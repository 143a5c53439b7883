#include "tools/fareunit_tool/settings_dump.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "settings/settings_file.h"

namespace {

constexpr std::array<const char*, 6> kRecordNames{"FolderRecord",   "PanelRecord", "DigitRecord",
                                                  "StopNameRecord", "SoundRecord", "PreviewRecord"};

QString quoted(const QString& text) {
    QString t = text;
    t.replace(u'"', QStringLiteral("\"\""));
    return u'"' + t + u'"';
}

QString hex32(std::int32_t v) {
    return QStringLiteral("0x") +
           QString::number(static_cast<std::uint32_t>(v), 16).toUpper().rightJustified(8, u'0');
}

// One line of the dump: its text and whether the file held the field.
struct Line {
    QString text;
    bool present = true;
};

// Two readings of the file over different starting records differ exactly in the fields that
// the file does not hold.
SettingsRecords otherThanDefaults() {
    SettingsRecords r;
    for (auto& v : r.options.values) v = 1;
    for (auto& t : r.options.texts) t = QStringLiteral("?");
    r.controlPanel = {1, 2, 1, 1, 1, 1, 1};
    r.panelPosition = {1, 1};
    r.customColours.fill(1);
    for (CellFormatRecord& c : r.cellFormats) c = {1, 1, 1};
    return r;
}

std::vector<Line> lines(const SettingsRecords& a, const SettingsRecords& b,
                        std::optional<std::int16_t> cellCount) {
    std::vector<Line> out;
    auto heading = [&](const QString& text) { out.push_back({u'[' + text + u']', true}); };
    auto number = [&](const QString& name, auto va, auto vb) {
        out.push_back({QStringLiteral("%1 = %2").arg(name).arg(va), va == vb});
    };

    std::array<OptionId, kOptionCount> ids = OptionId::all();
    std::stable_sort(ids.begin(), ids.end(), [](OptionId x, OptionId y) {
        return std::pair(x.row().record, x.row().field) < std::pair(y.row().record, y.row().field);
    });
    int record = 0;
    for (OptionId id : ids) {
        const OptionRow& row = id.row();
        if (row.record != record) {
            record = row.record;
            heading(QStringLiteral("%1 %2").arg(record).arg(
                QLatin1String(kRecordNames[static_cast<std::size_t>(record - 1)])));
        }
        const QString name = QString::fromUtf8(row.control.data(), row.control.size());
        switch (row.kind) {
            case OptionKind::Path:
            case OptionKind::Text:
                out.push_back({name + QStringLiteral(" = ") + quoted(a.options.text(id)),
                               a.options.text(id) == b.options.text(id)});
                break;
            case OptionKind::Colour:
                out.push_back({name + QStringLiteral(" = ") + hex32(a.options.value(id)),
                               a.options.value(id) == b.options.value(id)});
                break;
            default:
                number(name, a.options.value(id), b.options.value(id));
        }
    }

    const ControlPanelRecord &c = a.controlPanel, &cb = b.controlPanel;
    heading(QStringLiteral("7 ControlPanelRecord"));
    number(QStringLiteral("BackFrameIndex"), c.BackFrameIndex, cb.BackFrameIndex);
    number(QStringLiteral("HScroll1(0).Value"), c.scrollSpeed, cb.scrollSpeed);
    number(QStringLiteral("HScroll1(1).Value"), c.scrollWait, cb.scrollWait);
    number(QStringLiteral("Check2.Value"), c.lateNight, cb.lateNight);
    number(QStringLiteral("Check4.Value"), c.previewOpen, cb.previewOpen);
    number(QStringLiteral("frmCtl.Left"), c.left, cb.left);
    number(QStringLiteral("frmCtl.Top"), c.top, cb.top);

    heading(QStringLiteral("8 PanelPositionRecord"));
    number(QStringLiteral("Form1.Left"), a.panelPosition.left, b.panelPosition.left);
    number(QStringLiteral("Form1.Top"), a.panelPosition.top, b.panelPosition.top);

    heading(QStringLiteral("9 CustomColourTable"));
    const bool colours = a.customColours == b.customColours;
    for (std::size_t i = 0; i < a.customColours.size(); i += 16) {
        QStringList hex;
        for (std::size_t j = i; j < std::min(i + 16, a.customColours.size()); ++j)
            hex << QStringLiteral("%1").arg(a.customColours[j], 2, 16, QChar(u'0')).toUpper();
        out.push_back({QStringLiteral("+%1 = %2").arg(i, 2).arg(hex.join(u' ')), colours});
    }

    heading(QStringLiteral("10 cell count"));
    out.push_back(
        {QStringLiteral("CellCount = %1").arg(cellCount.value_or(0)), cellCount.has_value()});

    heading(QStringLiteral("11 CellFormatTable"));
    for (std::size_t i = 0; i < a.cellFormats.size(); ++i) {
        const CellFormatRecord &f = a.cellFormats[i], &fb = b.cellFormats[i];
        out.push_back({QStringLiteral("Degit(%1) = Shift %2, ZeroMode %3, FillZero %4")
                           .arg(i + 1)
                           .arg(f.Shift)
                           .arg(f.ZeroMode)
                           .arg(f.FillZero),
                       f == fb});
    }
    return out;
}

// How many Int16 fields of the cell table the file holds, counted from its start.
qsizetype cellFieldsInFile(const SettingsRecords& a, const SettingsRecords& b) {
    qsizetype count = 0;
    for (std::size_t i = 0; i < a.cellFormats.size(); ++i) {
        const CellFormatRecord &fa = a.cellFormats[i], &fb = b.cellFormats[i];
        for (auto [x, y] : {std::pair(fa.Shift, fb.Shift), std::pair(fa.ZeroMode, fb.ZeroMode),
                            std::pair(fa.FillZero, fb.FillZero)}) {
            if (x != y) return count;
            ++count;
        }
    }
    return count;
}

}  // namespace

SettingsDump dumpSettings(QByteArrayView bytes) {
    const DecodedSettings a = decodeSettings(bytes, SettingsRecords{});
    const DecodedSettings b = decodeSettings(bytes, otherThanDefaults());
    // The cell count stands right before the cell records: its place is known from the end of
    // the cell fields read, and it was read when the colour table and a cell field were.
    const qsizetype cellFieldsRead = cellFieldsInFile(a.records, b.records);
    std::optional<std::int16_t> cellCount;
    if (a.records.customColours == b.records.customColours && cellFieldsRead > 0) {
        const qsizetype at = a.bytesRead - 2 * cellFieldsRead - 2;
        cellCount = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                              static_cast<std::uint8_t>(bytes[at + 1]) << 8);
    }
    SettingsDump dump;
    for (const Line& line : lines(a.records, b.records, cellCount)) {
        if (!line.present) {
            dump.problem =
                QStringLiteral(
                    "ファイルは %1 バイトで、「%3」（オフセット %2）を読み切る前に終わっています。")
                    .arg(bytes.size())
                    .arg(a.bytesRead)
                    .arg(line.text.section(u' ', 0, 0));
            break;
        }
        dump.text += line.text + u'\n';
    }
    return dump;
}

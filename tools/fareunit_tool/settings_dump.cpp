/*
 * Prints a settings file field by field and decides whether it is one. dumpSettings decodes the
 * same bytes twice, over two different sets of starting records: where the two results agree the
 * field is taken as read from the file, where they differ it was not there. lines puts both
 * results into a list in file order, each entry with its text, caption, presence and any refusal.
 * dumpSettings then prints that list up to the first entry that is absent or refused, and adds
 * warnings only when it reached the end.
 */
#include "tools/fareunit_tool/settings_dump.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "options/options_store.h"
#include "settings/settings_file.h"
#include "tools/fareunit_tool/tool_io.h"

namespace {

// Indexed by record number minus one. Only the records that hold options are named here; lines
// writes the later headings itself.
constexpr std::array<const char*, 6> kRecordNames{"FolderRecord",   "PanelRecord", "DigitRecord",
                                                  "StopNameRecord", "SoundRecord", "PreviewRecord"};

// The cell count a file written by the simulator holds.
constexpr std::int16_t kWrittenCellCount = kFareCellCount;

// The control panel's sliders (their ranges on the console).
constexpr std::int32_t kScrollSpeedLow = 1, kScrollSpeedHigh = 2000;
constexpr std::int32_t kScrollWaitLow = 0, kScrollWaitHigh = 3000;

// Captions shorter than this say too little alone ("内蔵", "OFF"): the frame's comes first.
constexpr qsizetype kShortCaption = 10;

// Where the captions start, in columns, when the field's text is shorter.
constexpr int kCaptionColumn = 28;

// The size is passed along because a string_view need not end in a zero byte.
QString text(std::string_view s) { return QString::fromUtf8(s.data(), s.size()); }

QString quoted(const QString& t) {
    QString q = t;
    // A quote inside the text is doubled so that it cannot be taken for the closing one: a"b is
    // shown as "a""b".
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// Goes through the unsigned type so that a negative value shows its bit pattern instead of a minus
// sign: -1 gives 0xFFFFFFFF, 255 gives 0x000000FF.
QString hex32(std::int32_t v) {
    return QStringLiteral("0x") +
           QString::number(static_cast<std::uint32_t>(v), 16).toUpper().rightJustified(8, u'0');
}

// A caption as one short line: runs of full-width spaces (room left for a list) become "…",
// and a closing colon goes.
QString tidied(QString caption) {
    // Static, so the pattern is built once and not for each caption. A single full-width space
    // matches too.
    static const QRegularExpression blanks(QStringLiteral("\u3000+"));
    caption.replace(blanks, QStringLiteral("…"));
    while (caption.endsWith(u'：') || caption.endsWith(u':')) caption.chop(1);
    return caption;
}

// The caption of the frame, or of the nearest frame around it that has one, up to its first
// remark in parentheses or after a colon.
QString frameCaption(std::string_view name) {
    // Climbs from frame to parent until a caption is found, a frame has no parent or a name is
    // unknown. The parents must not form a ring, or frames without captions would keep this loop
    // going.
    for (const FrameRow* f = findFrame(name); f;
         f = f->parent.empty() ? nullptr : findFrame(f->parent)) {
        QString caption = text(f->caption);
        const qsizetype cut = caption.indexOf(QRegularExpression(QStringLiteral("[（(：※]")));
        // A mark at position 0 does not cut, since nothing would be left of the caption; -1 means
        // there is no mark.
        if (cut > 0) caption.truncate(cut);
        if (!caption.isEmpty()) return tidied(caption);
    }
    return {};
}

// One line of the dump.
struct Line {
    // dumpSettings cuts the name (up to the first space) and the value (after " = ") out of this
    // text again for its messages, so a field that can be refused must keep the form "name =
    // value".
    QString field;    // "Check1 = 1", or a heading
    QString caption;  // shown after it, may be empty
    bool present = true;
    std::optional<QString> refused = std::nullopt;  // what the simulator takes instead
};

// Why an option's control does not take the value, or nothing.
std::optional<QString> optionRefusal(const OptionRow& row, std::int32_t value) {
    // OptionsStore::accepts alone decides; the switch only words the reason by the kind of
    // control.
    if (OptionsStore::accepts(row, value)) return std::nullopt;
    switch (row.kind) {
        case OptionKind::Check:
            return QStringLiteral("チェックボックスは 0 か 1");
        case OptionKind::Choice:
            return QStringLiteral("オプションボタンは -1 か 0");
        case OptionKind::Position:
            // -1 is allowed beside the positions counted from 0, so a list of 5 entries takes -1
            // to 4.
            return QStringLiteral("リストの位置は -1〜%1").arg(listLength(row) - 1);
        case OptionKind::Colour:
            return QStringLiteral("色は 0x00000000〜0x00FFFFFF");
        // lines does not ask about these two kinds, which hold text and no number.
        case OptionKind::Path:
        case OptionKind::Text:
            break;
    }
    return std::nullopt;
}

// Both ends belong to the range. The text returned is the allowed range itself, which dumpSettings
// shows in parentheses after the refused value.
std::optional<QString> rangeRefusal(std::int32_t value, std::int32_t low, std::int32_t high) {
    if (value >= low && value <= high) return std::nullopt;
    return QStringLiteral("%1〜%2").arg(low).arg(high);
}

// Two readings of the file over different starting records differ exactly in the fields that
// the file does not hold.
SettingsRecords otherThanDefaults() {
    // Each value set here must differ from the default of its field. If a default became equal to
    // it, that field would pass as present in a file that ends before it.
    SettingsRecords r;
    for (auto& v : r.options.values) v = 1;
    for (auto& t : r.options.texts) t = QStringLiteral("?");
    r.controlPanel = {1, 2, 1, 1, 1, 1, 1};
    r.panelPosition = {1, 1};
    r.customColours.fill(1);
    for (CellFormatRecord& c : r.cellFormats) c = {1, 1, 1};
    return r;
}

// The values shown and checked come from a; b serves only to tell by comparison whether a field
// was read. An empty cellCount marks the count as absent.
std::vector<Line> lines(const SettingsRecords& a, const SettingsRecords& b,
                        std::optional<std::int16_t> cellCount) {
    std::vector<Line> out;
    // A heading is always present and never refused, so when the file ends exactly between two
    // records, the heading of the next one is still printed before the problem is found.
    auto heading = [&](const QString& t) { out.push_back({u'[' + t + u']', {}}); };
    auto number = [&](const QString& name, const QString& caption, auto va, auto vb,
                      std::optional<QString> refused = std::nullopt) {
        out.push_back(
            {QStringLiteral("%1 = %2").arg(name).arg(va), caption, va == vb, std::move(refused)});
    };

    std::array<OptionId, kOptionCount> ids = OptionId::all();
    // Ordered by record, then by field within it. dumpSettings stops at the first absent entry,
    // which is the place where the file ends only if the entries stand in file order; the headings
    // also need each record's options side by side.
    std::stable_sort(ids.begin(), ids.end(), [](OptionId x, OptionId y) {
        return std::pair(x.row().record, x.row().field) < std::pair(y.row().record, y.row().field);
    });
    // No option has record 0, so the first one opens a heading.
    int record = 0;
    for (OptionId id : ids) {
        const OptionRow& row = id.row();
        if (row.record != record) {
            record = row.record;
            heading(QStringLiteral("%1 %2").arg(record).arg(
                QLatin1String(kRecordNames[static_cast<std::size_t>(record - 1)])));
        }
        const QString name = text(row.control);
        const QString caption = optionCaption(row);
        const std::int32_t va = a.options.value(id);
        switch (row.kind) {
            // No refusal is attached to a text. The quotes make an empty text, or blanks at its
            // ends, visible.
            case OptionKind::Path:
            case OptionKind::Text:
                out.push_back({name + QStringLiteral(" = ") + quoted(a.options.text(id)), caption,
                               a.options.text(id) == b.options.text(id)});
                break;
            case OptionKind::Colour:
                out.push_back({name + QStringLiteral(" = ") + hex32(va), caption,
                               va == b.options.value(id), optionRefusal(row, va)});
                break;
            default:
                number(name, caption, va, b.options.value(id), optionRefusal(row, va));
        }
    }

    const ControlPanelRecord &c = a.controlPanel, &cb = b.controlPanel;
    heading(QStringLiteral("7 ControlPanelRecord"));
    number(QStringLiteral("BackFrameIndex"),
           QStringLiteral("裏にある系統の入力枠（0 数字リスト、1 キーパッド）"), c.BackFrameIndex,
           cb.BackFrameIndex, rangeRefusal(c.BackFrameIndex, 0, 1));
    number(QStringLiteral("HScroll1(0).Value"), QStringLiteral("ｽｸﾛｰﾙ速度"), c.scrollSpeed,
           cb.scrollSpeed, rangeRefusal(c.scrollSpeed, kScrollSpeedLow, kScrollSpeedHigh));
    number(QStringLiteral("HScroll1(1).Value"), QStringLiteral("ｽｸﾛｰﾙ間隔（ミリ秒）"), c.scrollWait,
           cb.scrollWait, rangeRefusal(c.scrollWait, kScrollWaitLow, kScrollWaitHigh));
    number(QStringLiteral("Check2.Value"), QStringLiteral("深夜料金"), c.lateNight, cb.lateNight,
           rangeRefusal(c.lateNight, 0, 1));
    number(QStringLiteral("Check4.Value"), QStringLiteral("整理券プレビューを開く（>>）"),
           c.previewOpen, cb.previewOpen, rangeRefusal(c.previewOpen, 0, 1));
    // Window positions, here and in the next record, get no range check: whatever number the file
    // holds passes.
    number(QStringLiteral("frmCtl.Left"), QStringLiteral("集中操作盤の左端（twip）"), c.left,
           cb.left);
    number(QStringLiteral("frmCtl.Top"), QStringLiteral("集中操作盤の上端（twip）"), c.top, cb.top);

    heading(QStringLiteral("8 PanelPositionRecord"));
    number(QStringLiteral("Form1.Left"), QStringLiteral("表示器の左端（twip）"),
           a.panelPosition.left, b.panelPosition.left);
    number(QStringLiteral("Form1.Top"), QStringLiteral("表示器の上端（twip）"), a.panelPosition.top,
           b.panelPosition.top);

    heading(QStringLiteral("9 CustomColourTable"));
    // Compared as a whole: if the file ends anywhere inside the table, all its rows count as
    // absent and none is printed.
    const bool colours = a.customColours == b.customColours;
    // Sixteen bytes a row, i being the offset of the row's first byte in the table.
    for (std::size_t i = 0; i < a.customColours.size(); i += 16) {
        QStringList hex;
        for (std::size_t j = i; j < std::min(i + 16, a.customColours.size()); ++j)
            hex << QStringLiteral("%1").arg(a.customColours[j], 2, 16, QChar(u'0')).toUpper();
        out.push_back({QStringLiteral("+%1 = %2").arg(i, 2).arg(hex.join(u' ')),
                       i == 0 ? QStringLiteral("色の設定の「作成した色」") : QString(), colours});
    }

    heading(QStringLiteral("10 cell count"));
    // The 0 put in for a missing count is not printed, because the entry is then marked absent.
    out.push_back({QStringLiteral("CellCount = %1").arg(cellCount.value_or(0)),
                   QStringLiteral("運賃欄の数"), cellCount.has_value()});

    heading(QStringLiteral("11 CellFormatTable"));
    for (std::size_t i = 0; i < a.cellFormats.size(); ++i) {
        // The three fields of a cell share one line, which is present only when all three were
        // read.
        const CellFormatRecord &f = a.cellFormats[i], &fb = b.cellFormats[i];
        out.push_back({QStringLiteral("Degit(%1) = Shift %2, ZeroMode %3, FillZero %4")
                           .arg(i + 1)
                           .arg(f.Shift)
                           .arg(f.ZeroMode)
                           .arg(f.FillZero),
                       QStringLiteral("運賃欄 %1 の書式").arg(i + 1), f == fb});
    }
    return out;
}

// How many Int16 fields of the cell table the file holds, counted from its start.
qsizetype cellFieldsInFile(const SettingsRecords& a, const SettingsRecords& b) {
    // Stops at the first field where the readings differ, so the pairs must be listed in file
    // order. Two whole cells and the Shift of a third give 7.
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

QString shown(const Line& line) {
    // Without a caption there is no padding, so the line does not end in blanks.
    if (line.caption.isEmpty()) return line.field;
    return padded(line.field, kCaptionColumn) + QStringLiteral("  # ") + line.caption;
}

}  // namespace

QString optionCaption(const OptionRow& row) {
    const QString own = tidied(text(row.label));
    const QString frame = frameCaption(row.frame);
    if (own.isEmpty()) return frame;
    // A label such as "OFF", with 3 characters, gets the frame's caption in front; one of 10 or
    // more stands alone.
    if (own.size() < kShortCaption && !frame.isEmpty()) return frame + QStringLiteral(" / ") + own;
    return own;
}

SettingsDump dumpSettings(QByteArrayView bytes) {
    // Both calls see the same bytes, so a difference between the results can come only from the
    // starting records.
    const DecodedSettings a = decodeSettings(bytes, SettingsRecords{});
    const DecodedSettings b = decodeSettings(bytes, otherThanDefaults());
    // The cell count stands right before the cell records: its place is known from the end of
    // the cell fields read, and it was read when the colour table and a cell field were.
    const qsizetype cellFieldsRead = cellFieldsInFile(a.records, b.records);
    std::optional<std::int16_t> cellCount;
    if (a.records.customColours == b.records.customColours && cellFieldsRead > 0) {
        // Each cell field takes 2 bytes and so does the count before them: with 3 cell fields
        // read, the count starts 8 bytes before the end of what was read.
        const qsizetype at = a.bytesRead - 2 * cellFieldsRead - 2;
        // The low byte comes first: 17 00 in hex is 23. The casts to unsigned keep a byte of 80
        // hex or more from spreading its sign over the other one.
        cellCount = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                              static_cast<std::uint8_t>(bytes[at + 1]) << 8);
    }
    SettingsDump dump;
    for (const Line& line : lines(a.records, b.records, cellCount)) {
        const QString name = line.field.section(u' ', 0, 0);
        // Presence is tested before refusal: the value of an absent field is only that of the
        // starting record and says nothing about the file.
        if (!line.present) {
            dump.problem =
                QStringLiteral(
                    "ファイルは %1 バイトで、「%3」（オフセット %2）を読み切る前に終わっています。")
                    .arg(bytes.size())
                    .arg(a.bytesRead)
                    .arg(name);
            break;
        }
        // A refused field is printed before the loop ends, so the reader sees the value that the
        // problem speaks of.
        dump.text += shown(line) + u'\n';
        if (line.refused) {
            dump.problem =
                QStringLiteral(
                    "「%1」が %2 で、シミュレーターが読み込まない値です（%3）。"
                    "設定ファイルではないか、壊れています。")
                    .arg(name, line.field.section(QStringLiteral(" = "), 1), *line.refused);
            break;
        }
    }
    // Warnings are for a file that passed: each line was present, so cellCount holds a value from
    // here on.
    if (dump.problem) return dump;
    if (cellCount != kWrittenCellCount)
        dump.warnings << QStringLiteral(
                             "運賃欄の数が %1 です（シミュレーターは 23 と書き、読むときは"
                             "数にかかわらず 23 欄を読みます）。")
                             .arg(cellCount.value_or(0));
    if (a.bytesRead < bytes.size())
        dump.warnings << QStringLiteral(
                             "最後の項目の後に %1 バイトあります。シミュレーターは読み飛ばします。")
                             .arg(bytes.size() - a.bytesRead);
    return dump;
}

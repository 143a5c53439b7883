#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Every option of the simulator is one row of this table: the control of the options dialog that
// holds it (named as the dialog names it, "Check3(0)"), how it is edited, where it stands in the
// dialog, its value at a first start, and where the settings file keeps it. The dialog makes its
// controls from the rows, the enabling rules below switch its frames, and the settings file walks
// the same rows. The table is compile-time data: `opt("Check3(0)")` finds a row while compiling,
// so a misspelt control name does not build.

enum class OptionKind {
    Check,     // check box, 0 or 1
    Choice,    // option button of a group, -1 selected or 0
    Position,  // drop-down list, zero-based selected line or -1
    Colour,    // colour button, 0x00BBGGRR
    Path,      // text box with a folder or file path
    Text,      // a caption holding text (the fixed ticket date)
};

// Where the items of a drop-down list come from.
enum class ListItems {
    None,
    Cells,            // "1" to "23", filled when the dialog loads
    Columns,          // "1" to "150", filled when the dialog loads
    NumberingStyles,  // the twelve ticket-number styles, filled when the dialog loads
    Fixed,            // the row's own items
};

// How a value is picked besides typing it: a folder or file picker behind a "..." button, or
// the colour picker behind the colour button itself.
enum class PickerKind { None, Folder, File, Colour };

// One pair of a file picker's filter: "Waveサウンド(*.wav)" and "*.wav".
struct FileFilter {
    std::string_view description;
    std::string_view pattern;
};

struct Picker {
    PickerKind kind = PickerKind::None;
    std::string_view button = {};  // the "..." button beside a path box
    std::string_view title = {};
    std::span<const FileFilter> filters = {};
};

struct OptionRow {
    std::string_view control;
    OptionKind kind;
    int page;                   // page of the dialog, 0 to 5
    std::string_view frame;     // innermost frame holding the control; option buttons group by it
    std::string_view label;     // caption of the control or of the label beside it
    std::int32_t defaultValue;  // value at a first start (numbers; texts start empty)
    int record, field;          // settings file record and field, 1-based
    ListItems items = ListItems::None;
    std::span<const std::string_view> fixedItems = {};
    // The value the dialog is designed with, where start-up replaces it by the default.
    std::optional<std::int32_t> designValue = std::nullopt;
    Picker picker = {};

    constexpr OptionRow withItems(ListItems source,
                                  std::span<const std::string_view> own = {}) const {
        OptionRow r = *this;
        r.items = source;
        r.fixedItems = own;
        return r;
    }
    constexpr OptionRow designedAs(std::int32_t value) const {
        OptionRow r = *this;
        r.designValue = value;
        return r;
    }
    constexpr OptionRow pickedWith(Picker p) const {
        OptionRow r = *this;
        r.picker = p;
        return r;
    }
    // The value the control holds before start-up sets anything.
    constexpr std::int32_t initialValue() const { return designValue.value_or(defaultValue); }
};

// A frame of the dialog: a page (parent empty) or a frame inside a page or another frame.
struct FrameRow {
    std::string_view name;
    std::string_view caption;
    int page;
    std::string_view parent;
};

// The captions of the six pages and of the buttons that select them.
struct OptionPage {
    std::string_view button;
    std::string_view caption;
};

namespace option_rows {

using K = OptionKind;
inline constexpr std::int32_t kSelected = -1;

constexpr OptionRow row(std::string_view control, K kind, int page, std::string_view frame,
                        std::string_view label, std::int32_t defaultValue, int record, int field) {
    return OptionRow{control, kind, page, frame, label, defaultValue, record, field};
}

inline constexpr std::array<std::string_view, 5> kFontOptions{
    "ゴシック体", "明朝体", "漢字はゴシック、それ以外は明朝", "漢字は明朝、それ以外はゴシック",
    "英数字はゴシック、それ以外は明朝"};
inline constexpr std::array<std::string_view, 3> kTsugiwaOptions{
    "「次は」表示なし", "「次は」を表示（「は」が小さい）", "「次は」を表示（同じ大きさ）"};
inline constexpr std::array<std::string_view, 4> kTsugiwaFontOptions{
    "すべてゴシック体", "「は」だけ明朝体", "すべて明朝体", "「は」だけゴシック体"};

inline constexpr std::array<FileFilter, 2> kSoundFilters{
    {{"Waveサウンド(*.wav)", "*.wav"}, {"MIDIサウンド(*.mid)", "*.mid"}}};
inline constexpr std::array<FileFilter, 3> kPictureFilters{
    {{"ビットマップ(*.bmp)", "*.bmp"}, {"GIF画像(*.gif)", "*.gif"}, {"JPEG画像(*.jpg)", "*.jpg"}}};
inline constexpr std::array<FileFilter, 1> kPluginFilters{{{"整理券プラグイン(*.4SP)", "*.4SP"}}};

// The prompt of every folder picker of the dialog.
inline constexpr std::string_view kFolderPickerTitle = "フォルダーを選択してください";

constexpr Picker folder(std::string_view button) {
    return {PickerKind::Folder, button, kFolderPickerTitle};
}
constexpr Picker sound(std::string_view button) {
    return {PickerKind::File, button, "サウンドの選択", kSoundFilters};
}
constexpr Picker picture(std::string_view button) {
    return {PickerKind::File, button, "パネル画像の選択", kPictureFilters};
}
constexpr Picker kColourPicker{PickerKind::Colour};

inline constexpr std::array kRows{
    // Page 0: the data folders.
    row("Text2(0)", K::Path, 0, "Frame1(0)", "運賃データ(*.hy3)のあるフォルダー：", 0, 1, 1)
        .pickedWith(folder("Command3(0)")),
    row("Text2(1)", K::Path, 0, "Frame1(0)", "放送用データ(*****Tp.csv)のあるフォルダー：", 0, 1, 2)
        .pickedWith(folder("Command3(1)")),

    // Page 1: ticket-number labels and panel pictures.
    row("Check1", K::Check, 1, "Frame1(1)", "整理券番号自動表示機能を使用", 1, 2, 1),
    row("Command5(0)", K::Colour, 1, "Frame3", "OFF：", 0x00FFFFFF, 2, 2)
        .designedAs(0x00008000)
        .pickedWith(kColourPicker),
    row("Command5(1)", K::Colour, 1, "Frame3", "ON1：", 0x00C0FFC0, 2, 3)
        .designedAs(0x0000C000)
        .pickedWith(kColourPicker),
    row("Command5(2)", K::Colour, 1, "Frame3", "ON2：", 0x00C0FFC0, 2, 4).pickedWith(kColourPicker),
    row("Combo2", K::Position, 1, "Frame3", "整理券番号表示設定", 0, 2, 5)
        .withItems(ListItems::NumberingStyles),
    row("Check2", K::Check, 1, "Frame3", "数字が1桁の番号は頭に0を付け足す", 0, 2, 6),
    row("Option3(0)", K::Choice, 1, "Frame4", "内蔵しているパネルを自動で割り当てる", kSelected, 2,
        7),
    row("Option3(1)", K::Choice, 1, "Frame4", "個別に設定する", 0, 2, 8),
    row("Option3(7)", K::Choice, 1, "Frame6(0)", "内蔵", kSelected, 2, 9),
    row("Option3(6)", K::Choice, 1, "Frame6(0)", "ユーザーパネル", 0, 2, 10),
    row("txtSelectPanel(0)", K::Path, 1, "Frame6(0)", "", 0, 2, 15)
        .pickedWith(picture("Command6(0)")),
    row("Option3(3)", K::Choice, 1, "Frame6(1)", "内蔵", kSelected, 2, 11),
    row("Option3(2)", K::Choice, 1, "Frame6(1)", "ユーザーパネル", 0, 2, 12),
    row("txtSelectPanel(1)", K::Path, 1, "Frame6(1)", "", 0, 2, 16)
        .pickedWith(picture("Command6(1)")),
    row("Option3(4)", K::Choice, 1, "Frame6(2)", "内蔵", kSelected, 2, 13),
    row("Option3(5)", K::Choice, 1, "Frame6(2)", "ユーザーパネル", 0, 2, 14),
    row("txtSelectPanel(2)", K::Path, 1, "Frame6(2)", "", 0, 2, 17)
        .pickedWith(picture("Command6(2)")),

    // Page 2: digit colours and information digits.
    row("Command8(0)", K::Colour, 2, "Frame5(0)", "背景色：", 0x00808080, 3, 1)
        .pickedWith(kColourPicker),
    row("Command8(1)", K::Colour, 2, "Frame5(0)", "未発光時の文字色：", 0x00969696, 3, 2)
        .pickedWith(kColourPicker),
    row("Command8(2)", K::Colour, 2, "Frame5(0)", "発光時の文字色：", 0x0072D2F8, 3, 3)
        .pickedWith(kColourPicker),
    row("Check3(0)", K::Check, 2, "Frame5(1)",
        "停留所の順番（区間・個数）を、　　　　コマ目に表示する。", 0, 3, 4),
    row("Combo4(0)", K::Position, 2, "Frame5(1)", "", 0, 3, 5).withItems(ListItems::Cells),
    row("Check3(4)", K::Check, 2, "Frame5(1)", "0から数える", 0, 3, 6),
    row("Check3(1)", K::Check, 2, "Frame5(1)", "整理券番号を、　　　　コマ目に表示する。", 0, 3, 7),
    row("Combo4(1)", K::Position, 2, "Frame5(1)", "", 0, 3, 8).withItems(ListItems::Cells),
    row("Check3(2)", K::Check, 2, "Frame5(1)", "系統番号を、　　　　コマ目に表示する。", 0, 3, 9),
    row("Combo4(2)", K::Position, 2, "Frame5(1)", "", 0, 3, 10).withItems(ListItems::Cells),
    row("Check3(3)", K::Check, 2, "Frame5(1)",
        "データの　　　　列目の値を、　　　　コマ目に表示する。", 0, 3, 11),
    row("Combo4(4)", K::Position, 2, "Frame5(1)", "", 0, 3, 12).withItems(ListItems::Columns),
    row("Combo4(3)", K::Position, 2, "Frame5(1)", "", 0, 3, 13).withItems(ListItems::Cells),

    // Page 3: the stop-name display and the next-stop prefix.
    row("Command9(0)", K::Colour, 3, "Frame11", "背景色：", 0x00808080, 4, 1)
        .pickedWith(kColourPicker),
    row("Command9(1)", K::Colour, 3, "Frame11", "文字色：", 0x0000FFFF, 4, 2)
        .pickedWith(kColourPicker),
    row("Combo3", K::Position, 3, "Frame11", "フォントオプション：", -1, 4, 3)
        .withItems(ListItems::Fixed, kFontOptions),
    row("Check4", K::Check, 3, "Frame11", "太字（表示の不具合はサポート対象外）", 0, 4, 4),
    row("Combo6", K::Position, 3, "Frame12", "「次は」表示オプション：", -1, 4, 5)
        .withItems(ListItems::Fixed, kTsugiwaOptions),
    row("Command9(2)", K::Colour, 3, "Frame12", "「次は」の文字色：", 0x0000FFFF, 4, 6)
        .pickedWith(kColourPicker),
    row("Combo5", K::Position, 3, "Frame12", "フォントオプション：", -1, 4, 7)
        .withItems(ListItems::Fixed, kTsugiwaFontOptions),
    row("Check5", K::Check, 3, "Frame12", "太字（表示の不具合はサポート対象外）", 0, 4, 8),

    // Page 4: sounds.
    row("txtSelectSound(0)", K::Path, 4, "Frame1(4)", "系統設定時のサウンド：", 0, 5, 1)
        .pickedWith(sound("cmdSelectSound(0)")),
    row("txtSelectSound(1)", K::Path, 4, "Frame1(4)", "リセット時のサウンド：", 0, 5, 2)
        .pickedWith(sound("cmdSelectSound(1)")),
    row("Option2(0)", K::Choice, 4, "Frame2(1)", "常に右記のサウンドを鳴らす", kSelected, 5, 3),
    row("Option2(1)", K::Choice, 4, "Frame2(1)",
        "運賃データ(*.hy3)"
        "の特定の列のデータから判断して、以下の指定したサウンドを鳴らす（指定した列のデータの"
        "内容が1～3以外の場合はサウンドは鳴りません）",
        0, 5, 4),
    row("Option6(0)", K::Choice, 4, "Frame8",
        "同期再生(サウンドが完全に再生された後で運賃切り替え)", 0, 5, 5),
    row("Option6(1)", K::Choice, 4, "Frame8", "非同期再生(サウンドを再生しながら運賃切り替え)",
        kSelected, 5, 6),
    row("txtSelectSound(7)", K::Path, 4, "Frame2(1)", "", 0, 5, 7)
        .pickedWith(sound("cmdSelectSound(7)")),
    row("Combo1", K::Position, 4, "Frame2(1)", "運賃データの　　　　列目のデータが、", 0, 5, 8)
        .withItems(ListItems::Columns),
    row("txtSelectSound(8)", K::Path, 4, "Frame2(1)", "「1」の場合", 0, 5, 9)
        .pickedWith(sound("cmdSelectSound(8)")),
    row("txtSelectSound(9)", K::Path, 4, "Frame2(1)", "「2」の場合", 0, 5, 10)
        .pickedWith(sound("cmdSelectSound(9)")),
    row("txtSelectSound(10)", K::Path, 4, "Frame2(1)", "「3」の場合", 0, 5, 11)
        .pickedWith(sound("cmdSelectSound(10)")),
    row("Option2(2)", K::Choice, 4, "Frame2(0)", "常に右記のサウンドを鳴らす", kSelected, 5, 12),
    row("Option2(3)", K::Choice, 4, "Frame2(0)",
        "放送データ(*.Tp.csv)"
        "内のフラグから判断して、以下の指定したサウンドを鳴らす（フラグの内容が1～3以外の場合"
        "はサウンドは鳴りません）",
        0, 5, 13),
    row("Option7(0)", K::Choice, 4, "Frame9", "同期再生(サウンドが完全に再生された後で放送開始)",
        kSelected, 5, 14),
    row("Option7(1)", K::Choice, 4, "Frame9", "非同期再生(サウンドを再生しながら放送開始)", 0, 5,
        15),
    row("txtSelectSound(3)", K::Path, 4, "Frame2(0)", "", 0, 5, 16)
        .pickedWith(sound("cmdSelectSound(3)")),
    row("txtSelectSound(4)", K::Path, 4, "Frame2(0)", "「1」の場合", 0, 5, 17)
        .pickedWith(sound("cmdSelectSound(4)")),
    row("txtSelectSound(5)", K::Path, 4, "Frame2(0)", "「2」の場合", 0, 5, 18)
        .pickedWith(sound("cmdSelectSound(5)")),
    row("txtSelectSound(6)", K::Path, 4, "Frame2(0)", "「3」の場合", 0, 5, 19)
        .pickedWith(sound("cmdSelectSound(6)")),

    // Page 5: the ticket preview.
    row("chkUseSeiriPrev", K::Check, 5, "Frame1(5)", "整理券プレビュー機能を使用する", 0, 6, 1),
    row("txtSeiriPlgDir", K::Path, 5, "Frame10",
        "整理券プラグイン（整理券プレビューを使用しない場合は、何も入れないでください）：", 0, 6, 2)
        .pickedWith({PickerKind::File, "Command1", "プラグインの選択", kPluginFilters}),
    row("Option4(0)", K::Choice, 5, "Frame7",
        "システムの日付を使用（整理券印字と同時に日付を更新、デフォルト）", kSelected, 6, 3),
    row("Option4(1)", K::Choice, 5, "Frame7",
        "システムの日付を使用（系統設定した時点の日付を保持）", 0, 6, 4),
    row("Option4(2)", K::Choice, 5, "Frame7", "右記の日付に固定", 0, 6, 5),
    row("Label10", K::Text, 5, "Frame7", "", 0, 6, 6),
};

inline constexpr std::array<FrameRow, 21> kFrames{{
    {"Frame1(0)", "運賃データと放送用データ", 0, {}},
    {"Frame1(1)", "パネルと整理券番号表示", 1, {}},
    {"Frame1(2)", "デジタル部品と情報用数字", 2, {}},
    {"Frame1(3)", "停名の設定", 3, {}},
    {"Frame1(4)", "サウンド（鳴らさなくてもいい項目にはファイル名を入れないで下さい）", 4, {}},
    {"Frame1(5)", "整理券プレビュー", 5, {}},
    {"Frame3", "", 1, "Frame1(1)"},
    {"Frame4", "本体パネル", 1, "Frame1(1)"},
    {"Frame6(0)", "バックライトOFF時の画像：", 1, "Frame4"},
    {"Frame6(1)", "ON1の画像：", 1, "Frame4"},
    {"Frame6(2)", "ON2の画像：", 1, "Frame4"},
    {"Frame5(0)", "デジタル部品の背景色と文字色（時計つきの場合はこの部分も同色となります）", 2,
     "Frame1(2)"},
    {"Frame5(1)", "情報用数字の設定", 2, "Frame1(2)"},
    {"Frame11", "停名部分の設定", 3, "Frame1(3)"},
    {"Frame12", "「次は」の表示設定(データの最初は「次は」は表示されません)", 3, "Frame1(3)"},
    {"Frame2(1)", "送り・戻し時のサウンド", 4, "Frame1(4)"},
    {"Frame8", "再生方法", 4, "Frame2(1)"},
    {"Frame2(0)",
     "放送前のサウンド：※音声合成放送機能が有効でない場合は以下の設定は意味を持ちません。", 4,
     "Frame1(4)"},
    {"Frame9", "再生方法", 4, "Frame2(0)"},
    {"Frame10", "整理券プラグイン設定", 5, "Frame1(5)"},
    {"Frame7", "日付の設定（整理券プラグインが日付の印字をサポートしているときに有効）", 5,
     "Frame1(5)"},
}};

inline constexpr std::array<OptionPage, 6> kPages{{
    {"運賃データと　放送用データ", "運賃データと放送用データ"},
    {"パネルと整理券番号表示", "パネルと整理券番号表示"},
    {"デジタル部品と情報用数字", "デジタル部品と情報用数字"},
    {"停名の設定", "停名の設定"},
    {"サウンド", "サウンド（鳴らさなくてもいい項目にはファイル名を入れないで下さい）"},
    {"　　整理券　　　プレビュー", "整理券プレビュー"},
}};

}  // namespace option_rows

inline constexpr std::size_t kOptionCount = option_rows::kRows.size();

// An option, by its row in the table. Made only by `opt`, or by `OptionId::all()`.
class OptionId {
public:
    constexpr std::size_t index() const { return index_; }
    constexpr const OptionRow& row() const { return option_rows::kRows[index_]; }
    constexpr bool operator==(const OptionId&) const = default;

    static constexpr OptionId at(std::size_t index) { return OptionId(index); }
    // Every option in table order.
    static constexpr std::array<OptionId, kOptionCount> all() {
        std::array<OptionId, kOptionCount> ids{};
        for (std::size_t i = 0; i < kOptionCount; ++i) ids[i] = OptionId(i);
        return ids;
    }
    constexpr OptionId() = default;

private:
    constexpr explicit OptionId(std::size_t index) : index_(index) {}
    std::size_t index_ = 0;
};

// The option held by a control, found while compiling: an unknown name does not build.
consteval OptionId opt(std::string_view control) {
    for (std::size_t i = 0; i < kOptionCount; ++i)
        if (option_rows::kRows[i].control == control) return OptionId::at(i);
    throw "no option control of this name";
}

// The same lookup at run time (tools, tests); nullopt for an unknown name.
constexpr std::optional<OptionId> findOption(std::string_view control) {
    for (std::size_t i = 0; i < kOptionCount; ++i)
        if (option_rows::kRows[i].control == control) return OptionId::at(i);
    return std::nullopt;
}

inline constexpr std::span<const OptionRow> optionTable() { return option_rows::kRows; }
inline constexpr std::span<const FrameRow> optionFrames() { return option_rows::kFrames; }
inline constexpr std::span<const OptionPage> optionPages() { return option_rows::kPages; }

// The frame of that name, or nullptr.
constexpr const FrameRow* findFrame(std::string_view name) {
    for (const FrameRow& f : option_rows::kFrames)
        if (f.name == name) return &f;
    return nullptr;
}

// How many lines a list option's list holds; 0 for the other kinds.
constexpr int listLength(const OptionRow& row) {
    switch (row.items) {
        case ListItems::Cells:
            return 23;
        case ListItems::Columns:
            return 150;
        case ListItems::NumberingStyles:
            return 12;
        case ListItems::Fixed:
            return static_cast<int>(row.fixedItems.size());
        case ListItems::None:
            break;
    }
    return 0;
}

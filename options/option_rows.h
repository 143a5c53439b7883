/*
 * Holds the contents of the option dialog as compile-time constants: a row for each option, then
 * the frames and pages that the rows refer to. A row starts as the nine values passed to `row` and
 * is completed by chained calls, each of which returns a changed copy. The tables are tied
 * together only by text and number: a row's frame names an entry of `kFrames`, whose parents lead
 * outward to a page's frame, and its page is an index into `kPages`. Texts, item lists and filters
 * are held as views, so what they point to must live as long as the rows.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "options/option_row.h"

// The rows of the option table, page by page, and its frames and pages. Read them through
// options/option_table.h, which finds an option by its control name while compiling.

namespace option_rows {

using K = OptionKind;
// An option button that is on holds -1, while a check box that is on holds 1. In each frame with
// option buttons exactly one row has this default, so every group starts with one choice made;
// keep it so when adding a button. Combo3, Combo5 and Combo6 also default to -1, but there it
// means that no line is selected, hence the plain number in their rows.
inline constexpr std::int32_t kSelected = -1;

// The parameters follow the member order of OptionRow. Page, default, record and field are all
// integers, so the compiler does not notice two of them swapped. In the table below the record is
// the page plus one, and the fields of a record run from 1 without gap or repeat. They need not
// follow the order of the rows: txtSelectPanel(0) is field 15 of record 2, yet stands between the
// rows of fields 10 and 11.
constexpr OptionRow row(std::string_view control, std::string_view name, K kind, int page,
                        std::string_view frame, std::string_view label, std::int32_t defaultValue,
                        int record, int field) {
    // Fills the first nine members by position, so a member moved or inserted among them in
    // OptionRow must be matched here. The rest keep their own initializers: no list, no design
    // value, no picker and no help. Without a design value `initialValue` gives the default.
    return OptionRow{control, name, kind, page, frame, label, defaultValue, record, field};
}

// Items of Combo3. The option's value is the zero-based line, so 2 means Gothic for kanji and
// Mincho for the rest. Inserting or reordering lines would give a value already saved another
// meaning; a new line belongs at the end.
inline constexpr std::array<std::string_view, 5> kFontOptions{
    "ゴシック体", "明朝体", "漢字はゴシック、それ以外は明朝", "漢字は明朝、それ以外はゴシック",
    "英数字はゴシック、それ以外は明朝"};
// Items of Combo6: 0 shows no prefix, 1 shows it with a smaller 「は」 and 2 shows it in one size.
// The default of -1 is none of these lines, so code that uses the value as an index has to deal
// with it first.
inline constexpr std::array<std::string_view, 3> kTsugiwaOptions{
    "「次は」表示なし", "「次は」を表示（「は」が小さい）", "「次は」を表示（同じ大きさ）"};
// Items of Combo5. The values do not mean the same as in `kFontOptions`: 1 sets only 「は」 in Mincho
// here but everything in Mincho there, and here it is 2 that sets the whole prefix in Mincho.
inline constexpr std::array<std::string_view, 4> kTsugiwaFontOptions{
    "すべてゴシック体", "「は」だけ明朝体", "すべて明朝体", "「は」だけゴシック体"};

// The pattern appears in the description as well as in its own member, so a change of extension
// has to be made in both. The outer braces are for std::array and the next pair for the array
// inside it; without that second pair the first filter would be taken for the whole content and
// the next would not compile.
inline constexpr std::array<FileFilter, 2> kSoundFilters{
    {{"Waveサウンド(*.wav)", "*.wav"}, {"MIDIサウンド(*.mid)", "*.mid"}}};
// The tooltips of the three txtSelectPanel rows name the same picture formats in words, so a
// format added or dropped here must be changed there too.
inline constexpr std::array<FileFilter, 3> kPictureFilters{
    {{"ビットマップ(*.bmp)", "*.bmp"}, {"GIF画像(*.gif)", "*.gif"}, {"JPEG画像(*.jpg)", "*.jpg"}}};
// A single filter still needs three pairs of braces: one for std::array, one for the array inside
// it and one for the filter itself.
inline constexpr std::array<FileFilter, 1> kPluginFilters{{{"整理券プラグイン(*.4SP)", "*.4SP"}}};

// The prompt of every folder picker of the dialog.
inline constexpr std::string_view kFolderPickerTitle = "フォルダーを選択してください";

// Takes the name of the "..." button's control, such as "Command3(0)", not its caption. The
// filters stay empty, since a folder is not matched against a file pattern.
constexpr Picker folder(std::string_view button) {
    return {PickerKind::Folder, button, kFolderPickerTitle};
}
// In the rows below the button has the same index as its text box: cmdSelectSound(7) fills
// txtSelectSound(7). The picker keeps a span over `kSoundFilters` and does not copy it, which
// works because that array has static storage; a local array would be gone when the function
// returns.
constexpr Picker sound(std::string_view button) {
    return {PickerKind::File, button, "サウンドの選択", kSoundFilters};
}
// The index is the backlight mode for both the button and its text box: Command6(0) with
// txtSelectPanel(0) for OFF, 1 for ON1 and 2 for ON2.
constexpr Picker picture(std::string_view button) {
    return {PickerKind::File, button, "パネル画像の選択", kPictureFilters};
}
// Shared by all colour rows. Only the kind is set: button, title and filters stay empty because
// the option's own control is the button that opens the picker.
constexpr Picker kColourPicker{PickerKind::Colour};

// The array's length comes from the list. Colours are 0x00BBGGRR: 0x0072D2F8 is red F8, green D2,
// blue 72, and 0x0000FFFF is yellow, not cyan. `designedAs` makes `initialValue` differ from the
// default: Command5(0) begins as 0x00008000 and start-up then sets 0x00FFFFFF. Command5(2) has no
// design value, so both are 0x00C0FFC0. In lists of cells or columns the value is the zero-based
// line, so the default 0 means cell or column 1. Text and path rows also pass 0, which is no text:
// they start empty. An option button's frame decides its group, so moving one changes which
// buttons exclude each other.
inline constexpr std::array kRows{
    // Page 0: the data folders.
    row("Text2(0)", "fareFolder", K::Path, 0, "Frame1(0)", "運賃データ(*.hy3)のあるフォルダー：", 0,
        1, 1)
        .pickedWith(folder("Command3(0)"))
        .withHelp("系統設定のときに運賃データ（*.hy3）を読み込むフォルダーです。"),
    row("Text2(1)", "tapeFolder", K::Path, 0, "Frame1(0)",
        "放送用データ(*****Tp.csv)のあるフォルダー：", 0, 1, 2)
        .pickedWith(folder("Command3(1)"))
        .withHelp("系統設定のときに放送用データ（*****Tp.csv）を読み込むフォルダーです。"),

    // Page 1: ticket-number labels and panel pictures.
    row("Check1", "showTicketLabels", K::Check, 1, "Frame1(1)", "整理券番号自動表示機能を使用", 1,
        2, 1)
        .withHelp("運賃の各コマの上に整理券番号を表示します。ユーザーパネルに番号を描いてある場合は"
                  "オフにします。"),
    row("Command5(0)", "labelColourOff", K::Colour, 1, "Frame3", "OFF：", 0x00FFFFFF, 2, 2)
        .designedAs(0x00008000)
        .pickedWith(kColourPicker)
        .withHelp("バックライトOFFのときの整理券番号の文字色です。"),
    row("Command5(1)", "labelColourOn1", K::Colour, 1, "Frame3", "ON1：", 0x00C0FFC0, 2, 3)
        .designedAs(0x0000C000)
        .pickedWith(kColourPicker)
        .withHelp("バックライトON1のときの整理券番号の文字色です。"),
    row("Command5(2)", "labelColourOn2", K::Colour, 1, "Frame3", "ON2：", 0x00C0FFC0, 2, 4)
        .pickedWith(kColourPicker)
        .withHelp("バックライトON2のときの整理券番号の文字色です。"),
    row("Combo2", "numberingStyle", K::Position, 1, "Frame3", "整理券番号表示設定", 0, 2, 5)
        .withItems(ListItems::NumberingStyles)
        .withHelp("整理券番号の始まりと、1番目のコマの表示（「なし」「無券」など）を選びます。"),
    row("Check2", "numberingLeadingZero", K::Check, 1, "Frame3", "数字が1桁の番号は頭に0を付け足す",
        0, 2, 6)
        .withHelp("1桁の整理券番号を「01」のように頭に0を付けて表示します。"),
    row("Option3(0)", "builtInPanels", K::Choice, 1, "Frame4",
        "内蔵しているパネルを自動で割り当てる", kSelected, 2, 7)
        .withHelp("バックライトのどのモードにも内蔵のパネル画像を使います。"),
    row("Option3(1)", "panelPerMode", K::Choice, 1, "Frame4", "個別に設定する", 0, 2, 8)
        .withHelp("バックライトのモードごとにパネル画像を選びます。"),
    row("Option3(7)", "builtInPanelOff", K::Choice, 1, "Frame6(0)", "内蔵", kSelected, 2, 9)
        .withHelp("バックライトOFFのときに内蔵のパネル画像を使います。"),
    row("Option3(6)", "userPanelOff", K::Choice, 1, "Frame6(0)", "ユーザーパネル", 0, 2, 10)
        .withHelp("バックライトOFFのときに下の画像ファイルをパネルに使います。"),
    row("txtSelectPanel(0)", "userPanelFileOff", K::Path, 1, "Frame6(0)", "", 0, 2, 15)
        .pickedWith(picture("Command6(0)"))
        .withHelp("バックライトOFFのときのパネル画像ファイル（BMP・GIF・JPEG）です。"),
    row("Option3(3)", "builtInPanelOn1", K::Choice, 1, "Frame6(1)", "内蔵", kSelected, 2, 11)
        .withHelp("バックライトON1のときに内蔵のパネル画像を使います。"),
    row("Option3(2)", "userPanelOn1", K::Choice, 1, "Frame6(1)", "ユーザーパネル", 0, 2, 12)
        .withHelp("バックライトON1のときに下の画像ファイルをパネルに使います。"),
    row("txtSelectPanel(1)", "userPanelFileOn1", K::Path, 1, "Frame6(1)", "", 0, 2, 16)
        .pickedWith(picture("Command6(1)"))
        .withHelp("バックライトON1のときのパネル画像ファイル（BMP・GIF・JPEG）です。"),
    row("Option3(4)", "builtInPanelOn2", K::Choice, 1, "Frame6(2)", "内蔵", kSelected, 2, 13)
        .withHelp("バックライトON2のときに内蔵のパネル画像を使います。"),
    row("Option3(5)", "userPanelOn2", K::Choice, 1, "Frame6(2)", "ユーザーパネル", 0, 2, 14)
        .withHelp("バックライトON2のときに下の画像ファイルをパネルに使います。"),
    row("txtSelectPanel(2)", "userPanelFileOn2", K::Path, 1, "Frame6(2)", "", 0, 2, 17)
        .pickedWith(picture("Command6(2)"))
        .withHelp("バックライトON2のときのパネル画像ファイル（BMP・GIF・JPEG）です。"),

    // Page 2: digit colours and information digits.
    row("Command8(0)", "digitBackColour", K::Colour, 2, "Frame5(0)", "背景色：", 0x00808080, 3, 1)
        .pickedWith(kColourPicker)
        .withHelp("運賃と時計の数字部品の背景色です。"),
    row("Command8(1)", "digitUnlitColour", K::Colour, 2, "Frame5(0)", "未発光時の文字色：",
        0x00969696, 3, 2)
        .pickedWith(kColourPicker)
        .withHelp("数字部品の光っていない部分の色です。"),
    row("Command8(2)", "digitLitColour", K::Colour, 2, "Frame5(0)", "発光時の文字色：", 0x0072D2F8,
        3, 3)
        .pickedWith(kColourPicker)
        .withHelp("数字部品の光っている数字の色です。"),
    row("Check3(0)", "showStopOrder", K::Check, 2, "Frame5(1)",
        "停留所の順番（区間・個数）を、　　　　コマ目に表示する。", 0, 3, 4)
        .withHelp("停留所の順番（区間・個数）を指定したコマに表示します。"),
    row("Combo4(0)", "stopOrderCell", K::Position, 2, "Frame5(1)", "", 0, 3, 5)
        .withItems(ListItems::Cells)
        .withHelp("停留所の順番を表示するコマです。"),
    row("Check3(4)", "stopOrderFromZero", K::Check, 2, "Frame5(1)", "0から数える", 0, 3, 6)
        .withHelp("停留所の順番を1からではなく0から数えます。"),
    row("Check3(1)", "showTicketNumber", K::Check, 2, "Frame5(1)",
        "整理券番号を、　　　　コマ目に表示する。", 0, 3, 7)
        .withHelp("停留所の整理券番号を指定したコマに表示します。"),
    row("Combo4(1)", "ticketNumberCell", K::Position, 2, "Frame5(1)", "", 0, 3, 8)
        .withItems(ListItems::Cells)
        .withHelp("整理券番号を表示するコマです。"),
    row("Check3(2)", "showRouteNumber", K::Check, 2, "Frame5(1)",
        "系統番号を、　　　　コマ目に表示する。", 0, 3, 9)
        .withHelp("系統番号を指定したコマに表示します。"),
    row("Combo4(2)", "routeNumberCell", K::Position, 2, "Frame5(1)", "", 0, 3, 10)
        .withItems(ListItems::Cells)
        .withHelp("系統番号を表示するコマです。"),
    row("Check3(3)", "showDataColumn", K::Check, 2, "Frame5(1)",
        "データの　　　　列目の値を、　　　　コマ目に表示する。", 0, 3, 11)
        .withHelp("運賃データの指定した列の値を指定したコマに表示します。"),
    row("Combo4(4)", "dataColumn", K::Position, 2, "Frame5(1)", "", 0, 3, 12)
        .withItems(ListItems::Columns)
        .withHelp("コマに表示する運賃データの列です。"),
    row("Combo4(3)", "dataColumnCell", K::Position, 2, "Frame5(1)", "", 0, 3, 13)
        .withItems(ListItems::Cells)
        .withHelp("運賃データの列の値を表示するコマです。"),

    // Page 3: the stop-name display and the next-stop prefix.
    row("Command9(0)", "stopNameBackColour", K::Colour, 3, "Frame11", "背景色：", 0x00808080, 4, 1)
        .pickedWith(kColourPicker)
        .withHelp("停名表示の背景色です。"),
    row("Command9(1)", "stopNameColour", K::Colour, 3, "Frame11", "文字色：", 0x0000FFFF, 4, 2)
        .pickedWith(kColourPicker)
        .withHelp("停名表示の文字色です。"),
    row("Combo3", "stopNameFont", K::Position, 3, "Frame11", "フォントオプション：", -1, 4, 3)
        .withItems(ListItems::Fixed, kFontOptions)
        .withHelp("停名表示の書体（ゴシック体と明朝体の使い分け）を選びます。"),
    row("Check4", "stopNameBold", K::Check, 3, "Frame11", "太字（表示の不具合はサポート対象外）", 0,
        4, 4)
        .withHelp("停名を太字で表示します。"),
    row("Combo6", "nextPrefixMode", K::Position, 3, "Frame12", "「次は」表示オプション：", -1, 4, 5)
        .withItems(ListItems::Fixed, kTsugiwaOptions)
        .withHelp("停名の前に「次は」を表示するかどうかと、「は」の大きさを選びます。"),
    row("Command9(2)", "nextPrefixColour", K::Colour, 3, "Frame12", "「次は」の文字色：",
        0x0000FFFF, 4, 6)
        .pickedWith(kColourPicker)
        .withHelp("「次は」の文字色です。"),
    row("Combo5", "nextPrefixFont", K::Position, 3, "Frame12", "フォントオプション：", -1, 4, 7)
        .withItems(ListItems::Fixed, kTsugiwaFontOptions)
        .withHelp("「次は」の書体を選びます。"),
    row("Check5", "nextPrefixBold", K::Check, 3, "Frame12", "太字（表示の不具合はサポート対象外）",
        0, 4, 8)
        .withHelp("「次は」を太字で表示します。"),

    // Page 4: sounds.
    row("txtSelectSound(0)", "routeSetSound", K::Path, 4, "Frame1(4)", "系統設定時のサウンド：", 0,
        5, 1)
        .pickedWith(sound("cmdSelectSound(0)"))
        .withHelp("系統設定のときと、区間の数字を選んだときに鳴らすサウンドです。"),
    row("txtSelectSound(1)", "resetSound", K::Path, 4, "Frame1(4)", "リセット時のサウンド：", 0, 5,
        2)
        .pickedWith(sound("cmdSelectSound(1)"))
        .withHelp("テンキーを押したときと、系統の数字を選んだときに鳴らすサウンドです。"),
    row("Option2(0)", "stepSoundAlways", K::Choice, 4, "Frame2(1)", "常に右記のサウンドを鳴らす",
        kSelected, 5, 3)
        .withHelp("データ送り・戻しのたびに右のサウンドを鳴らします。"),
    row("Option2(1)", "stepSoundByColumn", K::Choice, 4, "Frame2(1)",
        "運賃データ(*.hy3)"
        "の特定の列のデータから判断して、以下の指定したサウンドを鳴らす（指定した列のデータの"
        "内容が1～3以外の場合はサウンドは鳴りません）",
        0, 5, 4)
        .withHelp(
            "運賃データの指定した列の値（1～3）で、データ送り・戻しに鳴らすサウンドを選びます。"),
    row("Option6(0)", "stepSoundSync", K::Choice, 4, "Frame8",
        "同期再生(サウンドが完全に再生された後で運賃切り替え)", 0, 5, 5)
        .withHelp("データ送り・戻しのサウンドが鳴り終わってから運賃を切り替えます。"),
    row("Option6(1)", "stepSoundAsync", K::Choice, 4, "Frame8",
        "非同期再生(サウンドを再生しながら運賃切り替え)", kSelected, 5, 6)
        .withHelp("データ送り・戻しのサウンドを鳴らしながら運賃を切り替えます。"),
    row("txtSelectSound(7)", "stepSound", K::Path, 4, "Frame2(1)", "", 0, 5, 7)
        .pickedWith(sound("cmdSelectSound(7)"))
        .withHelp("データ送り・戻しのたびに鳴らすサウンドです。"),
    row("Combo1", "stepSoundColumn", K::Position, 4, "Frame2(1)",
        "運賃データの　　　　列目のデータが、", 0, 5, 8)
        .withItems(ListItems::Columns)
        .withHelp("データ送り・戻しのサウンドを選ぶのに使う運賃データの列です。"),
    row("txtSelectSound(8)", "stepSound1", K::Path, 4, "Frame2(1)", "「1」の場合", 0, 5, 9)
        .pickedWith(sound("cmdSelectSound(8)"))
        .withHelp("指定した列の値が「1」の停留所へ送り・戻したときに鳴らすサウンドです。"),
    row("txtSelectSound(9)", "stepSound2", K::Path, 4, "Frame2(1)", "「2」の場合", 0, 5, 10)
        .pickedWith(sound("cmdSelectSound(9)"))
        .withHelp("指定した列の値が「2」の停留所へ送り・戻したときに鳴らすサウンドです。"),
    row("txtSelectSound(10)", "stepSound3", K::Path, 4, "Frame2(1)", "「3」の場合", 0, 5, 11)
        .pickedWith(sound("cmdSelectSound(10)"))
        .withHelp("指定した列の値が「3」の停留所へ送り・戻したときに鳴らすサウンドです。"),
    row("Option2(2)", "announcementSoundAlways", K::Choice, 4, "Frame2(0)",
        "常に右記のサウンドを鳴らす", kSelected, 5, 12)
        .withHelp("放送の前に毎回右のサウンドを鳴らします。"),
    row("Option2(3)", "announcementSoundByFlag", K::Choice, 4, "Frame2(0)",
        "放送データ(*.Tp.csv)"
        "内のフラグから判断して、以下の指定したサウンドを鳴らす（フラグの内容が1～3以外の場合"
        "はサウンドは鳴りません）",
        0, 5, 13)
        .withHelp("放送データのフラグ（1～3）で、放送の前に鳴らすサウンドを選びます。"),
    row("Option7(0)", "announcementSoundSync", K::Choice, 4, "Frame9",
        "同期再生(サウンドが完全に再生された後で放送開始)", kSelected, 5, 14)
        .withHelp("放送前のサウンドが鳴り終わってから放送を始めます。"),
    row("Option7(1)", "announcementSoundAsync", K::Choice, 4, "Frame9",
        "非同期再生(サウンドを再生しながら放送開始)", 0, 5, 15)
        .withHelp("放送前のサウンドを鳴らしながら放送を始めます。"),
    row("txtSelectSound(3)", "announcementSound", K::Path, 4, "Frame2(0)", "", 0, 5, 16)
        .pickedWith(sound("cmdSelectSound(3)"))
        .withHelp("放送の前に毎回鳴らすサウンドです。"),
    row("txtSelectSound(4)", "announcementSound1", K::Path, 4, "Frame2(0)", "「1」の場合", 0, 5, 17)
        .pickedWith(sound("cmdSelectSound(4)"))
        .withHelp("フラグが「1」の放送の前に鳴らすサウンドです。"),
    row("txtSelectSound(5)", "announcementSound2", K::Path, 4, "Frame2(0)", "「2」の場合", 0, 5, 18)
        .pickedWith(sound("cmdSelectSound(5)"))
        .withHelp("フラグが「2」の放送の前に鳴らすサウンドです。"),
    row("txtSelectSound(6)", "announcementSound3", K::Path, 4, "Frame2(0)", "「3」の場合", 0, 5, 19)
        .pickedWith(sound("cmdSelectSound(6)"))
        .withHelp("フラグが「3」の放送の前に鳴らすサウンドです。"),

    // Page 5: the ticket preview.
    row("chkUseSeiriPrev", "ticketPreview", K::Check, 5, "Frame1(5)",
        "整理券プレビュー機能を使用する", 0, 6, 1)
        .withHelp("操作盤で整理券のプレビューを表示できるようにします。"),
    row("txtSeiriPlgDir", "ticketPlugin", K::Path, 5, "Frame10",
        "整理券プラグイン（整理券プレビューを使用しない場合は、何も入れないでください）：", 0, 6, 2)
        .pickedWith({PickerKind::File, "Command1", "プラグインの選択", kPluginFilters})
        .withHelp("プレビューの整理券を描く整理券プラグイン（*.4SP）のファイルです。"),
    row("Option4(0)", "ticketDateToday", K::Choice, 5, "Frame7",
        "システムの日付を使用（整理券印字と同時に日付を更新、デフォルト）", kSelected, 6, 3)
        .withHelp("整理券に今日の日付を印字します。日付は印字のたびに更新されます。"),
    row("Option4(1)", "ticketDateAtRouteSet", K::Choice, 5, "Frame7",
        "システムの日付を使用（系統設定した時点の日付を保持）", 0, 6, 4)
        .withHelp("整理券に系統設定したときの日付を印字します。"),
    row("Option4(2)", "ticketDateFixed", K::Choice, 5, "Frame7", "右記の日付に固定", 0, 6, 5)
        .withHelp("整理券に右の日付を固定して印字します。"),
    row("Label10", "fixedTicketDate", K::Text, 5, "Frame7", "", 0, 6, 6)
        .withHelp("整理券に固定して印字する日付です。「日付選択...」で変えられます。"),
};

// Every frame stands after its parent, so one pass in this order can create each inside a frame
// that already exists; keep that order when adding one. For example Frame6(0) lies in Frame4,
// which lies in Frame1(1), the frame of page 1, and all three give page 1. Every frame named by an
// option row must be listed here with the same spelling. The length is written out: one frame too
// many does not compile, but one too few leaves an entry with an empty name at the end.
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

// The position is the page number used by the rows and frames, so pages cannot be reordered here
// alone. Each caption repeats that of the page's outermost frame, Frame1(0) to Frame1(5), and the
// two should change together. The button has a text of its own, which differs from the caption on
// pages 0, 4 and 5.
inline constexpr std::array<OptionPage, 6> kPages{{
    {"運賃データと　放送用データ", "運賃データと放送用データ"},
    {"パネルと整理券番号表示", "パネルと整理券番号表示"},
    {"デジタル部品と情報用数字", "デジタル部品と情報用数字"},
    {"停名の設定", "停名の設定"},
    {"サウンド", "サウンド（鳴らさなくてもいい項目にはファイル名を入れないで下さい）"},
    {"　　整理券　　　プレビュー", "整理券プレビュー"},
}};

}  // namespace option_rows

/*
 * Holds the fixed description of the options dialog: one row for each option, the texts of its
 * fixed lists, and the captions of its pages. Other code reads the rows and pages through spans or
 * looks up one row by its control name. Nothing here changes at run time, and the spans and row
 * pointers handed out stay valid for the whole run. The numbers in the rows tie three things
 * together, the dialog page, the settings file's record and field, and the first-start value, so a
 * change to one row can reach both the dialog and saved files.
 */
#include "settings/option_table.h"

#include <array>

namespace {

using K = OptionKind;
using L = ListItems;

// The option's value is the zero-based line in this list, so 2 means 漢字はゴシック、それ以外は明朝. Moving or
// inserting an item changes what the numbers in existing settings files select; a new item belongs
// at the end.
constexpr std::array<std::string_view, 5> kFontOptions{
    "ゴシック体", "明朝体", "漢字はゴシック、それ以外は明朝", "漢字は明朝、それ以外はゴシック",
    "英数字はゴシック、それ以外は明朝"};
// The lines of Combo6. When settings are loaded, its value goes to the panel as the mode number,
// so the order here must agree with the panel's modes: 0 shows no 「次は」, 1 shows it with a small
// 「は」.
constexpr std::array<std::string_view, 3> kTsugiwaOptions{
    "「次は」表示なし", "「次は」を表示（「は」が小さい）", "「次は」を表示（同じ大きさ）"};
// The lines of Combo5, whose number is likewise handed to the panel unchanged, as the font mode of
// 「次は」.
constexpr std::array<std::string_view, 4> kTsugiwaFontOptions{
    "すべてゴシック体", "「は」だけ明朝体", "すべて明朝体", "「は」だけゴシック体"};

// A selected option button is recorded as -1, whereas a checked check box is 1. Each group in the
// table has exactly one row starting with this value; a second one would contradict the group's
// exclusive choice.
constexpr std::int32_t kSelected = -1;

// Record and field, not the row's place, say where a value is stored: txtSelectPanel(0) is field
// 15 but stands between fields 10 and 11. The record is the page plus one, and fields run from 1
// without gaps or repeats. The group text, not the control's name, decides which buttons exclude
// each other, so the eight Option3 buttons form four pairs. Colours are blue, green, red:
// 0x0072D2F8 is red F8, green D2, blue 72. Wide blanks in a label leave room for lists; Combo4(4)
// precedes Combo4(3) because the column gap comes first in the caption of Check3(3).
const std::array kRows{
    // Data folders.
    OptionRow{"Text2(0)", K::Path, 0, "運賃データ(*.hy3)のあるフォルダー：", 0, 1, 1},
    OptionRow{"Text2(1)", K::Path, 0, "放送用データ(*****Tp.csv)のあるフォルダー：", 0, 1, 2},

    // Ticket-number labels and panel pictures.
    OptionRow{"Check1", K::Check, 1, "整理券番号自動表示機能を使用", 1, 2, 1},
    OptionRow{"Command5(0)", K::Colour, 1, "OFF：", 0x00FFFFFF, 2, 2, {}, L::None, {}, 0x00008000},
    OptionRow{"Command5(1)", K::Colour, 1, "ON1：", 0x00C0FFC0, 2, 3, {}, L::None, {}, 0x0000C000},
    OptionRow{"Command5(2)", K::Colour, 1, "ON2：", 0x00C0FFC0, 2, 4},
    OptionRow{"Combo2", K::Position, 1, "整理券番号表示設定", 0, 2, 5, {}, L::NumberingStyles},
    OptionRow{"Check2", K::Check, 1, "数字が1桁の番号は頭に0を付け足す", 0, 2, 6},
    OptionRow{"Option3(0)", K::Choice, 1, "内蔵しているパネルを自動で割り当てる", kSelected, 2, 7,
              "Option3:auto"},
    OptionRow{"Option3(1)", K::Choice, 1, "個別に設定する", 0, 2, 8, "Option3:auto"},
    OptionRow{"Option3(7)", K::Choice, 1, "内蔵", kSelected, 2, 9, "Option3:off"},
    OptionRow{"Option3(6)", K::Choice, 1, "ユーザーパネル", 0, 2, 10, "Option3:off"},
    OptionRow{"txtSelectPanel(0)", K::Path, 1, "バックライトOFF時の画像：", 0, 2, 15},
    OptionRow{"Option3(3)", K::Choice, 1, "内蔵", kSelected, 2, 11, "Option3:on1"},
    OptionRow{"Option3(2)", K::Choice, 1, "ユーザーパネル", 0, 2, 12, "Option3:on1"},
    OptionRow{"txtSelectPanel(1)", K::Path, 1, "ON1の画像：", 0, 2, 16},
    OptionRow{"Option3(4)", K::Choice, 1, "内蔵", kSelected, 2, 13, "Option3:on2"},
    OptionRow{"Option3(5)", K::Choice, 1, "ユーザーパネル", 0, 2, 14, "Option3:on2"},
    OptionRow{"txtSelectPanel(2)", K::Path, 1, "ON2の画像：", 0, 2, 17},

    // Digit colours and information digits.
    OptionRow{"Command8(0)", K::Colour, 2, "背景色：", 0x00808080, 3, 1},
    OptionRow{"Command8(1)", K::Colour, 2, "未発光時の文字色：", 0x00969696, 3, 2},
    OptionRow{"Command8(2)", K::Colour, 2, "発光時の文字色：", 0x0072D2F8, 3, 3},
    OptionRow{"Check3(0)", K::Check, 2, "停留所の順番（区間・個数）を、　　　　コマ目に表示する。",
              0, 3, 4},
    OptionRow{"Combo4(0)", K::Position, 2, "", 0, 3, 5, {}, L::Cells, {}, std::nullopt, false},
    OptionRow{
        "Check3(4)", K::Check, 2, "0から数える", 0, 3, 6, {}, L::None, {}, std::nullopt, false},
    OptionRow{"Check3(1)", K::Check, 2, "整理券番号を、　　　　コマ目に表示する。", 0, 3, 7},
    OptionRow{"Combo4(1)", K::Position, 2, "", 0, 3, 8, {}, L::Cells, {}, std::nullopt, false},
    OptionRow{"Check3(2)", K::Check, 2, "系統番号を、　　　　コマ目に表示する。", 0, 3, 9},
    OptionRow{"Combo4(2)", K::Position, 2, "", 0, 3, 10, {}, L::Cells, {}, std::nullopt, false},
    OptionRow{"Check3(3)", K::Check, 2, "データの　　　　列目の値を、　　　　コマ目に表示する。", 0,
              3, 11},
    OptionRow{"Combo4(4)", K::Position, 2, "", 0, 3, 12, {}, L::Columns, {}, std::nullopt, false},
    OptionRow{"Combo4(3)", K::Position, 2, "", 0, 3, 13, {}, L::Cells, {}, std::nullopt, false},

    // Stop-name display and the next-stop prefix.
    OptionRow{"Command9(0)", K::Colour, 3, "背景色：", 0x00808080, 4, 1},
    OptionRow{"Command9(1)", K::Colour, 3, "文字色：", 0x0000FFFF, 4, 2},
    OptionRow{
        "Combo3", K::Position, 3, "フォントオプション：", -1, 4, 3, {}, L::Fixed, kFontOptions},
    OptionRow{"Check4", K::Check, 3, "太字（表示の不具合はサポート対象外）", 0, 4, 4},
    OptionRow{"Combo6",
              K::Position,
              3,
              "「次は」表示オプション：",
              -1,
              4,
              5,
              {},
              L::Fixed,
              kTsugiwaOptions},
    OptionRow{"Command9(2)", K::Colour, 3, "「次は」の文字色：", 0x0000FFFF, 4, 6},
    OptionRow{"Combo5",
              K::Position,
              3,
              "フォントオプション：",
              -1,
              4,
              7,
              {},
              L::Fixed,
              kTsugiwaFontOptions},
    OptionRow{"Check5", K::Check, 3, "太字（表示の不具合はサポート対象外）", 0, 4, 8},

    // Sounds.
    OptionRow{"txtSelectSound(0)", K::Path, 4, "系統設定時のサウンド：", 0, 5, 1},
    OptionRow{"txtSelectSound(1)", K::Path, 4, "リセット時のサウンド：", 0, 5, 2},
    OptionRow{"Option2(0)", K::Choice, 4, "常に右記のサウンドを鳴らす", kSelected, 5, 3,
              "Option2:step"},
    OptionRow{"Option2(1)", K::Choice, 4,
              "運賃データ(*.hy3)"
              "の特定の列のデータから判断して、以下の指定したサウンドを鳴らす（指定した列のデータの"
              "内容が1～3以外の場合はサウンドは鳴りません）",
              0, 5, 4, "Option2:step"},
    OptionRow{"Option6(0)", K::Choice, 4, "同期再生(サウンドが完全に再生された後で運賃切り替え)", 0,
              5, 5, "Option6"},
    OptionRow{"Option6(1)", K::Choice, 4, "非同期再生(サウンドを再生しながら運賃切り替え)",
              kSelected, 5, 6, "Option6"},
    OptionRow{"txtSelectSound(7)", K::Path, 4, "", 0, 5, 7},
    OptionRow{
        "Combo1", K::Position, 4, "運賃データの　　　　列目のデータが、", 0, 5, 8, {}, L::Columns},
    OptionRow{"txtSelectSound(8)", K::Path, 4, "「1」の場合", 0, 5, 9},
    OptionRow{"txtSelectSound(9)", K::Path, 4, "「2」の場合", 0, 5, 10},
    OptionRow{"txtSelectSound(10)", K::Path, 4, "「3」の場合", 0, 5, 11},
    OptionRow{"Option2(2)", K::Choice, 4, "常に右記のサウンドを鳴らす", kSelected, 5, 12,
              "Option2:pre"},
    OptionRow{"Option2(3)", K::Choice, 4,
              "放送データ(*.Tp.csv)"
              "内のフラグから判断して、以下の指定したサウンドを鳴らす（フラグの内容が1～3以外の場合"
              "はサウンドは鳴りません）",
              0, 5, 13, "Option2:pre"},
    OptionRow{"Option7(0)", K::Choice, 4, "同期再生(サウンドが完全に再生された後で放送開始)",
              kSelected, 5, 14, "Option7"},
    OptionRow{"Option7(1)", K::Choice, 4, "非同期再生(サウンドを再生しながら放送開始)", 0, 5, 15,
              "Option7"},
    OptionRow{"txtSelectSound(3)", K::Path, 4, "", 0, 5, 16},
    OptionRow{"txtSelectSound(4)", K::Path, 4, "「1」の場合", 0, 5, 17},
    OptionRow{"txtSelectSound(5)", K::Path, 4, "「2」の場合", 0, 5, 18},
    OptionRow{"txtSelectSound(6)", K::Path, 4, "「3」の場合", 0, 5, 19},

    // Ticket preview.
    OptionRow{"chkUseSeiriPrev", K::Check, 5, "整理券プレビュー機能を使用する", 0, 6, 1},
    OptionRow{"txtSeiriPlgDir", K::Path, 5,
              "整理券プラグイン（整理券プレビューを使用しない場合は、何も入れないでください）：", 0,
              6, 2},
    OptionRow{"Option4(0)", K::Choice, 5,
              "システムの日付を使用（整理券印字と同時に日付を更新、デフォルト）", kSelected, 6, 3,
              "Option4"},
    OptionRow{"Option4(1)", K::Choice, 5, "システムの日付を使用（系統設定した時点の日付を保持）", 0,
              6, 4, "Option4"},
    OptionRow{"Option4(2)", K::Choice, 5, "右記の日付に固定", 0, 6, 5, "Option4"},
    OptionRow{"Label10", K::Text, 5, "", 0, 6, 6},
};

// In the order of the rows' page numbers, so entry 4 belongs to the sound options with page 4. The
// button text comes first and the page's caption second; they differ for the first page, the sound
// page and the last.
constexpr std::array<OptionPage, 6> kPages{{
    {"運賃データと　放送用データ", "運賃データと放送用データ"},
    {"パネルと整理券番号表示", "パネルと整理券番号表示"},
    {"デジタル部品と情報用数字", "デジタル部品と情報用数字"},
    {"停名の設定", "停名の設定"},
    {"サウンド", "サウンド（鳴らさなくてもいい項目にはファイル名を入れないで下さい）"},
    {"　　整理券　　　プレビュー", "整理券プレビュー"},
}};

}  // namespace

std::span<const OptionRow> optionTable() { return kRows; }

// The name must match whole, index included: "Check3(0)" is found, "Check3" is not. The rows are
// searched from the top, and a caller has to be ready for nullptr.
const OptionRow* findOption(std::string_view control) {
    for (const OptionRow& row : kRows)
        if (row.control == control) return &row;
    return nullptr;
}

std::span<const OptionPage> optionPages() { return kPages; }

#!/usr/bin/python3
# Drives the options dialog through the accessibility bus, as a screen reader or an automation
# tool would, and reads the settings file back: a path typed into its box, a path the settings
# file cannot keep (refused, the box back at its value), a page button, an option button and two
# check boxes toggled through their actions; then OK, and the simulator closed with "はい". What
# was changed must be in the settings file written at exit, and an option group must never show
# two buttons down.
#   atspi_options.py WORK_FOLDER (holding fareunit and fareunit-tool; no settings file)
import os
import sys

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_driver import (fail, find, launch, press, quit_with_yes, settings_fields,  # noqa: E402
                          wait_until, window, window_gone)

work = sys.argv[1]
process, app = launch(os.path.join(work, "fareunit"), os.path.join(work, "fareunit.log"))
console = window(app, "集中操作盤")
press(console, "設定...")
options = window(app, "オプション")


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def set_text(caption, text):
    box = find(options, "text", caption)
    box.queryEditableText().setTextContents(text)
    return box


def box_text(box):
    t = box.queryText()
    return t.getText(0, t.characterCount)


# A path set through the bus is taken; one the settings file cannot keep is refused with a
# message, and the box goes back to the path it held.
FOLDER = "/srv/運賃データ"
folder = set_text("運賃データ(*.hy3)のあるフォルダー：", FOLDER)
wait_until("the folder box to hold the path set", lambda: box_text(folder),
           accept=lambda t: t == FOLDER)
set_text("運賃データ(*.hy3)のあるフォルダー：", "/srv/café")
refusal = window(app, "使えないパス")
press(refusal, "OK")
window_gone(app, "使えないパス")
wait_until("the folder box back at its path", lambda: box_text(folder),
           accept=lambda t: t == FOLDER)

# Pages switch by their buttons' toggle action; each page's frames carry their own captions.
press(options, "パネルと整理券番号表示", role="radio button")
find(options, "panel", "本体パネル")
pages = ["運賃データと放送用データ", "パネルと整理券番号表示", "デジタル部品と情報用数字",
         "停名の設定", "サウンド", "整理券プレビュー"]
wait_until("one page button down", lambda: [checked(find(options, "radio button", p))
                                             for p in pages],
           accept=lambda down: down == [p == "パネルと整理券番号表示" for p in pages])

# One group of option buttons: the one toggled is down, the other let go.
press(options, "個別に設定する", role="radio button")
group = ["内蔵しているパネルを自動で割り当てる", "個別に設定する"]
wait_until("only 個別に設定する down", lambda: [checked(find(options, "radio button", g))
                                             for g in group],
           accept=lambda down: down == [False, True])
press(options, "整理券番号自動表示機能を使用", role="check box")
wait_until("整理券番号自動表示機能を使用 off",
           lambda: checked(find(options, "check box", "整理券番号自動表示機能を使用")),
           accept=lambda on: not on)

press(options, "デジタル部品と情報用数字", role="radio button")
find(options, "panel", "情報用数字の設定")
press(options, "整理券番号を、 コマ目に表示する。", role="check box")

press(options, "OK")
window_gone(app, "オプション")

quit_with_yes(app, process)

settings = settings_fields(os.path.join(work, "fareunit-tool"), os.path.join(work, "fareunit.in4"))
wanted = {"Text2(0)": f'"{FOLDER}"', "Option3(0)": "0", "Option3(1)": "-1", "Check1": "0",
          "Check3(1)": "1"}
got = {name: settings.get(name) for name in wanted}
if got != wanted:
    fail(f"the settings file holds {got}, not {wanted}")
print("accessibility: a path, a page, an option button and check boxes set through the bus "
      "are in the settings file; a path it cannot keep was refused")

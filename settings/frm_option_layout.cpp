// The options dialog's window: its size, face and colours, the six stacked pages at the place
// the device gives them, the page buttons down the left edge and "OK".

#include "settings/frm_option_layout.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QStackedLayout>

#include "platform/japanese_faces.h"
#include "platform/twips.h"
#include "settings/caption_text.h"
#include "settings/frm_option_pages.h"
#include "settings/option_page_builder.h"

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The page buttons are tall and narrow; their captions are shown in these lines (the device's
// full-width blanks mark where it breaks them; the others break between words).
constexpr std::array<const char*, 6> kPageButtonLines{
    "運賃データと\n放送用データ",
    "パネルと\n整理券番号\n表示",
    "デジタル部品と\n情報用数字",
    "停名の設定",
    "サウンド",
    "整理券\nプレビュー",
};
constexpr std::array<int, 6> kPageButtonTop{45, 900, 1740, 2580, 3420, 4260};

void setUpWindow(QDialog& dialog) {
    dialog.setObjectName(QStringLiteral("frmOption"));
    dialog.setWindowTitle(QStringLiteral("オプション"));
    // A fixed dialog border with no minimise, maximise or close box, and no task bar entry.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setFixedSize(twips::sizeToPixels(9570, 5610));
    QFont face;
    face.setFamilies(proportionalGothicFamilies());
    face.setPixelSize(12);
    dialog.setFont(face);
    QPalette grey = dialog.palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    grey.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    // Disabled captions in the dark grey of the device, readable on its grey.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        grey.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    dialog.setPalette(grey);
    dialog.setAutoFillBackground(true);
}

}  // namespace

OptionDialogParts layOutOptionDialog(QDialog& dialog, const OptionControlFactory& makeControl) {
    setUpWindow(dialog);
    OptionDialogParts parts;

    auto* pagesPlace = new QWidget(&dialog);
    pagesPlace->setObjectName(QStringLiteral("pages"));
    pagesPlace->setGeometry(twips::rectToPixels(1455, 75, 8000, 5000));
    OptionPageBuilder b(pagesPlace, makeControl);
    layOutFoldersPage(b);
    layOutLabelsPage(b);
    layOutDigitsPage(b, parts);
    layOutStopNamePage(b);
    layOutSoundPage(b, parts);
    layOutPreviewPage(b);
    parts.pages = new QStackedLayout(pagesPlace);
    parts.pages->setContentsMargins(0, 0, 0, 0);
    for (const FrameRow& frame : optionFrames())
        if (frame.parent.empty()) parts.pages->addWidget(b.frame(frame.name));

    auto* pageButtons = new QButtonGroup(&dialog);
    for (int i = 0; i < 6; ++i) {
        const auto at = static_cast<std::size_t>(i);
        QPushButton* button = OptionPageBuilder::pushLike(
            QStringLiteral("Option1(%1)").arg(i), QString::fromUtf8(kPageButtonLines[at]), &dialog);
        // The device's full-width blanks break the caption into lines; the name has none.
        button->setAccessibleName(captionPieces(qs(optionPages()[at].button)).join(QString()));
        button->setGeometry(twips::rectToPixels(90, kPageButtonTop[at], 1250, 833));
        pageButtons->addButton(button);
        parts.pageButtons[at] = button;
    }
    parts.pageButtons[0]->setChecked(true);
    parts.pages->setCurrentIndex(0);

    parts.ok = OptionPageBuilder::button(QStringLiteral("Command4"), QStringLiteral("OK"), &dialog);
    parts.ok->setGeometry(twips::rectToPixels(7995, 5145, 1380, 375));
    return parts;
}

/*
 * Builds and runs the information, file, folder and colour dialogs with Qt, turning CP932 bytes
 * and BGR colour numbers into QString and QColor on the way in, and the chosen colour back into a
 * number on the way out. The helpers that make the filter list and the information dialog can run
 * without showing anything, while the Call_ and Velk3 functions below them open a modal dialog and
 * wait for the user. Custom colours travel through QColorDialog's application-wide slots, so they
 * must be loaded before the dialog opens and stored after it closes.
 */
#include <QBoxLayout>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/colour.h"
#include "platform/cp932.h"
#include "platform/le_codec.h"
#include "reslib/dialog_parts.h"

namespace VelkP4Res {

// The dialog is the parent of the button box and deletes it. OK ends exec() with
// QDialog::Accepted, the value finishDigitSettings waits for.
void addOkCancelButtons(QDialog& dialog, QBoxLayout& layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(buttons);
}

QStringList fileDialogNameFilters(const QByteArray& filter) {
    QStringList items;
    qsizetype from = 0;
    while (from < filter.size()) {
        qsizetype end = filter.indexOf('\0', from);
        if (end < 0) end = filter.size();
        if (end == from) break;  // the list's closing NUL
        items << cp932::decode(QByteArrayView(filter).sliced(from, end - from));
        from = end + 1;
    }
    QStringList filters;
    // Items are taken in pairs, so a last label without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        const QString& label = items[i];
        QString patterns = items[i + 1];
        // Qt separates the patterns of one filter with spaces: "Images" with "*.bmp;*.png" becomes
        // "Images (*.bmp *.png)".
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (label.endsWith(QLatin1Char('(') + patterns + QLatin1Char(')')))
            filters << label;
        else
            filters << label + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters;
}

std::unique_ptr<QDialog> createInfoDialog(QWidget* owner, std::int32_t kind, const QString& text) {
    auto dialog = std::make_unique<QDialog>(owner);
    dialog->setObjectName(QStringLiteral("dlg110"));
    dialog->setWindowTitle(kind == 1 ? QStringLiteral("バージョン情報") : QStringLiteral("情報"));
    auto* layout = new QVBoxLayout(dialog.get());
    auto* label = new QLabel(text, dialog.get());
    label->setObjectName(QStringLiteral("text"));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Without this the label would guess the format, and text that looks like markup would be
    // rendered instead of shown as written.
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog.get());
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
    layout->addWidget(buttons);
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    return dialog;
}

// The table starts with the 16 colours as int32 fields; the spare bytes after them are kept.
constexpr int kCustomColours = 16;
// storeCustomColours copies 16 * 4 = 64 bytes into the table without a check of its own, so the
// table must hold at least that many.
static_assert(4 * kCustomColours <= std::tuple_size_v<CustomColourTable>);

void loadCustomColours(const CustomColourTable& table) {
    LeReader in(table);
    for (int i = 0; i < kCustomColours; ++i)
        QColorDialog::setCustomColor(i, colourFromBgr(in.int32().value_or(0)));
}

void storeCustomColours(CustomColourTable& table) {
    QByteArray colours;
    LeWriter out(colours);
    for (int i = 0; i < kCustomColours; ++i) out.int32(colourToBgr(QColorDialog::customColor(i)));
    std::copy(colours.cbegin(), colours.cend(), table.begin());
}

// The result is 1 after OK and 0 when the dialog is closed in another way, such as with Escape.
std::int32_t Call_dlg110(QWidget* owner, std::int32_t kind, const QByteArray& text) {
    auto dialog = createInfoDialog(owner, kind, cp932::decode(text));
    return dialog->exec();
}

QString Velk3FileDlg(QWidget* owner, std::int32_t, const QByteArray& filter,
                     const QString& initialName, const QByteArray& title) {
    return QFileDialog::getOpenFileName(owner, cp932::decode(title), initialName,
                                        fileDialogNameFilters(filter).join(QStringLiteral(";;")));
}

QString Velk3FolderDlg(QWidget* owner, const QByteArray& prompt) {
    return QFileDialog::getExistingDirectory(owner, cp932::decode(prompt));
}

std::int32_t Velk3ChooseColor(QWidget* owner, std::int32_t& colour,
                              CustomColourTable& customColours) {
    loadCustomColours(customColours);
    const QColor chosen = QColorDialog::getColor(colourFromBgr(colour), owner);
    // Stored before the test for a cancelled dialog, so the table takes over the slots in both
    // cases, while colour changes only when a colour was chosen.
    storeCustomColours(customColours);
    if (!chosen.isValid()) return 0;
    colour = colourToBgr(chosen);
    return 1;
}

}  // namespace VelkP4Res

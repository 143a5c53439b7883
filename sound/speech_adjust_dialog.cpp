/*
 * Builds a form of three sliders and a voice list from the given settings, and reads settings back
 * from those same controls. The controls are the only store: the sample button and the modal
 * wrapper both go through settings(), so a sample is spoken with values that have not been
 * accepted yet. The wrapper makes a new dialog for each call and returns a result only after OK.
 */
#include "sound/speech_adjust_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

SpeechAdjustDialog::SpeechAdjustDialog(QWidget* owner, const QString& title,
                                       const SpeechSettings& settings)
    : QDialog(owner) {
    setObjectName(QStringLiteral("SpeechAdjustDialog"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    const auto row = [&](const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, this);
        // The buddy lets the caption's shortcut, such as Alt+S, move the focus to the field.
        label->setBuddy(field);
        form->addRow(label, field);
    };
    rate_ = addSlider(QStringLiteral("sldRate"), QStringLiteral("速さ"), 80, 450, settings.rate);
    row(QStringLiteral("速さ(&S)"), rate_);
    pitch_ = addSlider(QStringLiteral("sldPitch"), QStringLiteral("高さ"), 0, 100, settings.pitch);
    row(QStringLiteral("高さ(&P)"), pitch_);
    volume_ =
        addSlider(QStringLiteral("sldVolume"), QStringLiteral("音量"), 0, 200, settings.volume);
    row(QStringLiteral("音量(&V)"), volume_);
    variant_ = new QComboBox(this);
    variant_->setObjectName(QStringLiteral("cboVariant"));
    variant_->setAccessibleName(QStringLiteral("声の種類"));
    for (const auto& [name, caption] : variants()) variant_->addItem(caption, name);
    // findData gives -1 for a variant that is not listed. The first entry is then selected, and
    // accepting the dialog replaces the unlisted name with that entry's.
    variant_->setCurrentIndex(std::max(0, variant_->findData(settings.variant)));
    row(QStringLiteral("声の種類(&T)"), variant_);

    auto* buttons = new QHBoxLayout;
    sample_ = new QPushButton(QStringLiteral("試聴(&L)"), this);
    sample_->setObjectName(QStringLiteral("cmdSample"));
    // With auto-default on, Enter would play a sample instead of accepting the dialog while this
    // button has the focus.
    sample_->setAutoDefault(false);
    connect(sample_, &QPushButton::clicked, this, [this] {
        // The callback is assigned after construction, so it is looked up at each click and may be
        // unset.
        if (onSample) onSample(this->settings());
    });
    buttons->addWidget(sample_);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    buttons->addWidget(box);
    layout->addLayout(buttons);
}

QSlider* SpeechAdjustDialog::addSlider(const QString& name, const QString& caption, int min,
                                       int max, int value) {
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(name);
    slider->setAccessibleName(caption);
    // Must come before setValue, because a slider clamps to its current range: under the default
    // maximum of 99, a rate of 160 would become 99.
    slider->setRange(min, max);
    slider->setValue(value);
    slider->setMinimumWidth(200);
    return slider;
}

SpeechSettings SpeechAdjustDialog::settings() const {
    // Filled by position, so this order must match the field order of SpeechSettings.
    return {rate_->value(), pitch_->value(), volume_->value(), variant_->currentData().toString()};
}

const std::vector<std::pair<QString, QString>>& SpeechAdjustDialog::variants() {
    static const std::vector<std::pair<QString, QString>> list = {
        {QString(), QStringLiteral("標準")},
        {QStringLiteral("m1"), QStringLiteral("男声1")},
        {QStringLiteral("m3"), QStringLiteral("男声2")},
        {QStringLiteral("f1"), QStringLiteral("女声1")},
        {QStringLiteral("f3"), QStringLiteral("女声2")},
        {QStringLiteral("f5"), QStringLiteral("女声3")},
    };
    return list;
}

std::optional<SpeechSettings> ModalSpeechAdjustDialogs::show(
    QWidget* owner, const QString& title, const SpeechSettings& current,
    const std::function<void(const SpeechSettings&)>& speakSample) {
    SpeechAdjustDialog dialog(owner, title, current);
    dialog.onSample = speakSample;
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.settings();
}

/*
 * Formats a value into digit text and paints it as a cell, with the painting put off until the
 * picture is needed. Most setters store, emit propertyChanged and call DrawDegit, which compares
 * the new text and look with the last ones and marks the surface stale if either differs.
 * paintEvent then gets the image from picture(), which repaints a stale surface first. The fill,
 * zero mode and shift setters skip DrawDegit, so their effect waits for the next redraw.
 */
#include "controls/kv_degit.h"

#include <QPainter>
#include <algorithm>

#include "controls/digit_format.h"
#include "controls/digit_size_class.h"
#include "controls/property_table.h"
#include "controls/shown_text_accessible.h"
#include "reslib/resource_library.h"

namespace {

// Design size of a new cell: four digits of size class 0.
constexpr QSize kDesignSize(52, 20);

}  // namespace

// The return type is deduced, so this definition has to stand above the constructor and the other
// callers. Defaults, reading and writing all run from this one table.
const auto& Kv_Degit::persistedProperties() {
    static const PropertyTable table{
        persisted("BaseForeColor", &Kv_Degit::baseForeColor_, 0x969696),
        persisted("DegitForeColor", &Kv_Degit::degitForeColor_, 0x72D2F8),
        persisted("FillZero", &Kv_Degit::fillZero_, 0),
        persisted("ZeroMode", &Kv_Degit::zeroMode_, 0),
        persisted("Shift", &Kv_Degit::shift_, 0),
        persisted("Keta", &Kv_Degit::keta_, 4),
        persisted("DegitSize", &Kv_Degit::degitSize_, 0),
        persisted("DegitStyle", &Kv_Degit::degitStyle_, 0),
        persisted("Value", &Kv_Degit::value_, QVariant::fromValue<qint16>(0)),
        persisted("UserSet", &Kv_Degit::userSet_, true),
        persisted("BackColor", &Kv_Degit::backColor_, 0x808080),
    };
    return table;
}

Kv_Degit::Kv_Degit(QWidget* parent) : QWidget(parent) {
    installShownTextAccessible();
    persistedProperties().setDefaults(*this);
    // Qt does not erase behind the widget, so paintEvent has to cover the whole cell.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Stands until the first DrawDegit, which cannot return early because drawn_ is still empty.
    look_.keta = 0;
    look_.backColor = backColor_;
    resize(kDesignSize);
    markSurfaceStale();
}

void Kv_Degit::ReadProperties(const PropertyBag& bag) {
    persistedProperties().read(*this, bag);
    // The background belongs to the surface: setting it clears what was drawn.
    look_.backColor = backColor_;
    // Asked before the reset, which empties drawnText(). With drawn_ empty, the next DrawDegit
    // goes through even for the same text.
    const bool wasBlank = drawnText().isEmpty();
    drawn_.reset();
    if (!wasBlank) announceShownText(this);
    markSurfaceStale();
}

void Kv_Degit::WriteProperties(PropertyBag& bag) const { persistedProperties().write(*this, bag); }

std::int32_t Kv_Degit::ShowSetDlg() {
    // The dialog works on copies, which go back into the members directly: the setters' limits and
    // propertyChanged do not apply to them.
    std::int16_t zeroMode = zeroMode_, shift = shift_, fillZero = fillZero_;
    const std::int32_t result =
        resourceLibrary().Call_dlg100(this, keta_, zeroMode, shift, fillZero);
    // Kept as the dialog left them, confirmed or not.
    zeroMode_ = zeroMode;
    shift_ = shift;
    fillZero_ = fillZero;
    DrawDegit();
    return result;
}

// The settings are neutral while setValue draws, so the text is formatted without them: "8888" for
// four positions. Restoring them does not redraw, so that picture stays until the next DrawDegit.
// One call emits propertyChanged seven times.
void Kv_Degit::ResetDegit(bool nMode) {
    const std::int16_t shift = shift_, zeroMode = zeroMode_, fillZero = fillZero_;
    setShift(0);
    setZeroMode(0);
    setFillZero(0);
    setValue(nMode ? QString(normalisedKeta(keta_), u'8') : QString());
    setShift(shift);
    setZeroMode(zeroMode);
    setFillZero(fillZero);
}

// Keta and DegitSize are normalised here because ReadProperties stores them unchecked.
DigitCellLook Kv_Degit::currentLook() const {
    DigitCellLook look;
    look.keta = normalisedKeta(keta_);
    look.degitSize = normalisedDegitSize(degitSize_);
    look.face = digitFaceOf(degitStyle_);
    look.profile = profile_;
    look.baseForeColor = baseForeColor_;
    look.degitForeColor = degitForeColor_;
    look.backColor = backColor_;
    return look;
}

void Kv_Degit::DrawDegit() {
    const DigitCellLook look = currentLook();
    const QString text = formatDigitText(value_, zeroMode_, fillZero_, shift_, keta_);
    // The same text in the same look is already shown, or is about to be; a surface of another
    // size or pixel ratio is painted again before it is shown.
    if (drawn_ && *drawn_ == text && look == look_) return;
    look_ = look;
    // Compared before drawn_ is overwritten. No text and an empty text count as equal, so a first
    // blank draw announces nothing.
    const bool textChanged = drawnText() != text;
    drawn_ = text;
    if (textChanged) announceShownText(this);
    markSurfaceStale();
}

void Kv_Degit::markSurfaceStale() {
    // Painted when it is next shown: a cell set several times before a paint (at start, the
    // value, then the restored colours and the options' colours) paints once, and a hidden
    // cell not at all.
    surfaceStale_ = true;
    update();
}

const QImage& Kv_Degit::picture() {
    const qreal dpr = devicePixelRatioF();
    // Device pixels: a 52 x 20 cell at ratio 1.5 needs 78 x 30. The 1 x 1 minimum keeps the image
    // valid for an empty widget.
    const QSize pixels = (QSizeF(size()) * dpr).toSize().expandedTo(QSize(1, 1));
    if (surfaceStale_ || surfaceDpr_ != dpr || surface_.size() != pixels) {
        surfaceDpr_ = dpr;
        if (surface_.size() != pixels) surface_ = QImage(pixels, QImage::Format_RGB32);
        paintDigitCell(surface_, surfaceDpr_, width(), look_, drawn_);
        surfaceStale_ = false;
    }
    return surface_;
}

void Kv_Degit::fitToDigits() {
    const DigitSizeClass size = digitSizeClass(degitSize_);
    resize(normalisedKeta(keta_) * size.widthPerDigit, size.cellHeight);
    // sizeHint() returns the current size, so a layout has to be told to read it again.
    updateGeometry();
}

void Kv_Degit::markChanged(const char* name) { emit propertyChanged(QString::fromLatin1(name)); }

void Kv_Degit::setBaseForeColor(std::int32_t bgr) {
    baseForeColor_ = bgr;
    markChanged("BaseForeColor");
    DrawDegit();
}

void Kv_Degit::setDegitForeColor(std::int32_t bgr) {
    degitForeColor_ = bgr;
    markChanged("DegitForeColor");
    DrawDegit();
}

void Kv_Degit::setFillZero(std::int16_t v) {
    // Limited by the Keta of this moment, so set Keta first: with 4 positions, 6 becomes 4.
    fillZero_ = std::min(v, keta_);
    markChanged("FillZero");
}

void Kv_Degit::setZeroMode(std::int16_t v) {
    zeroMode_ = v < 4 ? v : std::int16_t(0);
    markChanged("ZeroMode");
}

void Kv_Degit::setShift(std::int16_t v) {
    // With Keta 4, 9 becomes 3 and -2 becomes 0. The lower limit is applied last, so a stored Keta
    // of 0 still gives 0.
    shift_ = std::max<std::int16_t>(std::min<std::int16_t>(v, keta_ - 1), 0);
    markChanged("Shift");
}

void Kv_Degit::setKeta(std::int16_t v) {
    keta_ = v;
    // Emitted before the correction: a directly connected slot that reads Keta() after setKeta(20)
    // sees 20, and 4 only later.
    markChanged("Keta");
    if (keta_ <= 0 || keta_ >= 16) keta_ = 4;
    fitToDigits();
    DrawDegit();
}

void Kv_Degit::setDegitSize(std::int16_t v) {
    degitSize_ = v;
    // As in setKeta, listeners are told before the value is normalised.
    markChanged("DegitSize");
    degitSize_ = std::int16_t(normalisedDegitSize(degitSize_));
    fitToDigits();
    DrawDegit();
}

void Kv_Degit::setDegitStyle(std::int16_t v) {
    degitStyle_ = v;
    markChanged("DegitStyle");
    DrawDegit();
}

void Kv_Degit::setValue(const QVariant& v) {
    value_ = v;
    // Emitted even for an equal value; DrawDegit then skips the repaint.
    markChanged("Value");
    DrawDegit();
}

void Kv_Degit::setUserSet(bool v) {
    userSet_ = v;
    markChanged("UserSet");
}

void Kv_Degit::setBackColor(std::int32_t bgr) {
    backColor_ = bgr;
    markChanged("BackColor");
    DrawDegit();
}

void Kv_Degit::paintEvent(QPaintEvent*) {
    // Called before surfaceDpr_ is used below, since it may update that ratio.
    const QImage& image = picture();
    QPainter p(this);
    // Dividing by the ratio brings 78 x 30 pixels back to 52 x 20 units, so each image pixel lands
    // on one device pixel.
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(image.size()) / surfaceDpr_), image);
}

// Text and look stay as last drawn; only the surface is painted again at the new size.
void Kv_Degit::resizeEvent(QResizeEvent*) { markSurfaceStale(); }

void Kv_Degit::mouseDoubleClickEvent(QMouseEvent*) { emit DblClick(); }

#pragma once

#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdint>

#include "controls/glyph_mask.h"
#include "controls/property_bag.h"
#include "controls/scroll_motion.h"
#include "controls/stop_name_layout.h"

class DotLineViewport;

// The dot-matrix stop-name line of the unit: eight cells of 18 x 18 dots on a 432-pixel line, names
// that do not fit running from right to left. The viewport (the visible window) shows the strip,
// which carries the drawn dots and moves left to scroll. ChimeiCtl_DX adds the "次は" prefix;
// ChimeiCtl_D is the plain line.
class DotNameDisplay : public QWidget {
    Q_OBJECT
public:
    ~DotNameDisplay() override;

    // Loads the persisted properties as stored (no corrections); nothing is drawn until SetChimei.
    virtual void ReadProperties(const PropertyBag& bag);
    // Writes the persisted properties that differ from their defaults.
    virtual void WriteProperties(PropertyBag& bag) const;

    // Shows a stop name, replacing whatever was shown; the empty text clears the display.
    void SetChimei(const QString& strText);
    // The text last given to SetChimei.
    QString text() const { return text_; }
    // The text the dots show: the name last drawn, behind the prefix when it was drawn with it;
    // empty while the line is blank. Assistive technology reads it as the line's description.
    QString shownText() const { return shown_; }
    // Draws one two-byte piece of a name as dots in ForeColor, its top-left corner at X, Y of the
    // strip.
    void DrawDot54(std::int32_t X, std::int32_t Y, const QString& strText);
    // Prints ahead the glyphs of every piece of these names (and of the prefix) in the display's
    // present faces, a few milliseconds at a time while events run, so that showing one of the
    // names later prints no new glyph. A newer call replaces the names still waiting.
    void PrepareNames(const QStringList& names);
    // Repaints the strip.
    void Refresh();

    // Background of the strip and the viewport; setting it erases what is drawn.
    std::int32_t BackColor() const { return backColor_; }
    void setBackColor(std::int32_t bgr);
    // Colour of the name's dots; dots already drawn keep theirs until the next SetChimei.
    std::int32_t ForeColor() const { return foreColor_; }
    void setForeColor(std::int32_t bgr);
    std::int16_t Speed() const { return speed_; }
    void setSpeed(std::int16_t v);
    // Pause in milliseconds after each scroll pass.
    std::int32_t ScrollStartWait() const { return scrollStartWait_; }
    void setScrollStartWait(std::int32_t v);
    // Stored and persisted only.
    std::int16_t Mode() const { return mode_; }
    void setMode(std::int16_t v);
    // Flat (0) or three-dimensional (1) viewport; setting it erases what is drawn.
    std::int16_t Appearance() const { return appearance_; }
    void setAppearance(std::int16_t v);
    // Face selection for the name's characters, 0 to 4.
    std::int16_t FontMode() const { return fontMode_; }
    void setFontMode(std::int16_t v);
    bool FontBold() const { return fontBold_; }
    void setFontBold(bool v);
    // A running scroll ends at its next frame when this is true.
    bool StopScroll() const { return stopScroll_; }
    void setStopScroll(bool v);

    // Where the strip stands in the viewport, how wide it is, and whether it is scrolling.
    int stripX() const;
    int stripWidth() const { return strip_.width(); }
    bool isScrolling() const { return scrolling_; }
    // Moves a running scroll on by the elapsed time; the scroll's timers call it.
    void advanceScroll(double elapsedMs);

signals:
    // A persisted property changed (the container's cue that there is something to save).
    void propertyChanged(const QString& name);

protected:
    DotNameDisplay(ScrollRules rules, QWidget* parent);

    // Whether SetChimei lays the name out behind the prefix, and draws that prefix, returning
    // the text it drew.
    virtual bool prefixShown() const { return false; }
    virtual QString drawPrefix() { return QString(); }
    // The glyphs the prefix prints, for PrepareNames.
    virtual QList<DotGlyphKey> prefixKeys() const { return {}; }
    // Draws the mask's dots as 2 x 2 squares at a pitch of 3, from X, Y of the strip; the caller
    // has the viewport repainted.
    void drawMask(int x, int y, const GlyphMask& mask, std::int32_t bgr);

private:
    friend class DotLineViewport;

    // DrawDot54 for a piece whose code page 932 bytes are at hand, without repainting.
    void drawPiece(int x, int y, const QString& text, const QByteArray& bytes);
    // The glyph a piece prints with.
    DotGlyphKey pieceKey(const QString& text, const QByteArray& bytes) const;
    // Prints the glyphs of names waiting for PrepareNames for a few milliseconds.
    void prepareSome();
    void clearStrip(int width);
    // Keeps what the dots show as text, and announces a change.
    void setShownText(const QString& text);
    void moveStrip(int x);
    void startScroll(int stripWidth);
    void stopScrolling();
    // Arms the timer for the next frame; after a frame of that timer (mayHandOver) the line may
    // take the frames over on a thread of its own instead.
    void scheduleFrame(bool mayHandOver = false);
    // Takes a scroll the line's thread runs back onto the timer, as it stands.
    void takeFramesBack();
    int frameMs() const;
    void onScrollTimer();
    // The persisted properties: name as stored, member and default.
    static const auto& persistedProperties();

    DotLineViewport* viewport_ = nullptr;
    QImage strip_;
    int stripX_ = 0;
    QString text_;
    QString shown_;
    std::uint64_t generation_ = 0;  // counts SetChimei calls, so a newer name is never overwritten

    // Persisted; the constructor gives them their defaults from persistedProperties().
    std::int32_t backColor_, foreColor_;
    std::int16_t speed_;
    std::int32_t scrollStartWait_;
    std::int16_t mode_, appearance_, fontMode_;
    bool fontBold_;

    bool stopScroll_ = false;

    ScrollMotion motion_;
    bool scrolling_ = false;
    bool handOverAfterFrame_ = false;  // the frame being run is one of the timer's
    QTimer scrollTimer_;
    std::chrono::steady_clock::time_point lastFrame_;

    QStringList preparing_;
    QTimer prepareTimer_;
};

#include "controls/shown_text_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "controls/dot_name_display.h"
#include "controls/kv_degit.h"

namespace {

// A drawn control as a static text whose description and value are what it shows.
class ShownTextAccessible : public QAccessibleWidget {
public:
    using ShownText = QString (*)(const QWidget*);
    ShownTextAccessible(QWidget* control, ShownText shown)
        : QAccessibleWidget(control, QAccessible::StaticText), shown_(shown) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description || t == QAccessible::Value) return shown_(widget());
        return QAccessibleWidget::text(t);
    }

private:
    ShownText shown_;
};

QString cellText(const QWidget* w) { return static_cast<const Kv_Degit*>(w)->drawnText(); }
QString lineText(const QWidget* w) { return static_cast<const DotNameDisplay*>(w)->shownText(); }

// Asked with the class names of the object from its own class up, so the line's kinds come to
// their base's name.
QAccessibleInterface* shownTextFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("Kv_Degit"))
        return new ShownTextAccessible(static_cast<QWidget*>(object), cellText);
    if (className == QLatin1String("DotNameDisplay"))
        return new ShownTextAccessible(static_cast<QWidget*>(object), lineText);
    return nullptr;
}

}  // namespace

void installShownTextAccessible() {
    static const bool installed = (QAccessible::installFactory(shownTextFactory), true);
    Q_UNUSED(installed);
}

void announceShownText(QWidget* control) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

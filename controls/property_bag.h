#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// The persisted properties of a display control. Reading falls back to the property's default;
// writing stores only what differs from the default, so a bag holds just the designed changes.
class PropertyBag {
public:
    PropertyBag() = default;
    PropertyBag(std::initializer_list<std::pair<const QString, QVariant>> values)
        : values_(values) {}

    QVariant read(const QString& name, const QVariant& defaultValue) const {
        auto it = values_.constFind(name);
        return it == values_.constEnd() ? defaultValue : it.value();
    }
    void write(const QString& name, const QVariant& value, const QVariant& defaultValue) {
        if (value == defaultValue)
            values_.remove(name);
        else
            values_.insert(name, value);
    }
    bool contains(const QString& name) const { return values_.contains(name); }
    const QVariantMap& values() const { return values_; }

private:
    QVariantMap values_;
};

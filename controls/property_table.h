#pragma once

#include <QString>
#include <QVariant>
#include <tuple>
#include <type_traits>
#include <utility>

#include "controls/property_bag.h"

// One persisted property of a control: its name as stored, the member it lands in, its default.
template <class Control, class T>
struct PersistedProperty {
    const char* name;
    T Control::*member;
    T defaultValue;
};

// Names a persisted property; the default is given in the member's own type.
template <class Control, class T>
PersistedProperty<Control, T> persisted(const char* name, T Control::*member,
                                        std::type_identity_t<T> defaultValue) {
    return {name, member, std::move(defaultValue)};
}

// The persisted properties of one control, in the order they are written. The same rows give
// the defaults of a new control, load a bag and save one, so a default is written only here.
template <class Control, class... T>
class PropertyTable {
public:
    explicit PropertyTable(PersistedProperty<Control, T>... properties)
        : properties_(std::move(properties)...) {}

    // Gives every property its default.
    void setDefaults(Control& control) const {
        forEach([&](const auto& p) { control.*p.member = p.defaultValue; });
    }
    // Loads every property as stored, or its default where the bag has none; nothing is
    // corrected (the setters correct).
    void read(Control& control, const PropertyBag& bag) const {
        forEach([&](const auto& p) {
            using Value = std::remove_cvref_t<decltype(p.defaultValue)>;
            control.*p.member = fromStored<Value>(bag.read(key(p), toStored(p.defaultValue)));
        });
    }
    // Writes every property that differs from its default and removes those that do not.
    void write(const Control& control, PropertyBag& bag) const {
        forEach([&](const auto& p) {
            bag.write(key(p), toStored(control.*p.member), toStored(p.defaultValue));
        });
    }

private:
    template <class F>
    void forEach(F&& f) const {
        std::apply([&](const auto&... p) { (f(p), ...); }, properties_);
    }
    template <class Property>
    static QString key(const Property& p) {
        return QString::fromLatin1(p.name);
    }

    // Whole numbers are stored as int, flags as bool, free values as they are.
    template <class V>
    static QVariant toStored(const V& v) {
        if constexpr (std::is_same_v<V, QVariant> || std::is_same_v<V, bool>) {
            return QVariant(v);
        } else {
            static_assert(std::is_integral_v<V> && sizeof(V) <= sizeof(int));
            return QVariant(static_cast<int>(v));
        }
    }
    // A stored whole number wraps to the member's width, as a 16- or 32-bit property would.
    template <class V>
    static V fromStored(const QVariant& v) {
        if constexpr (std::is_same_v<V, QVariant>)
            return v;
        else if constexpr (std::is_same_v<V, bool>)
            return v.toBool();
        else
            return static_cast<V>(v.toLongLong());
    }

    std::tuple<PersistedProperty<Control, T>...> properties_;
};

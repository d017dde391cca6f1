#pragma once

#include "runtime/events/Signal.h"

#include <QObject>
#include <QString>

#include <cmath>
#include <limits>

namespace nexavo {

/// A record, a list or a view object with an identity of its own.
template <class T>
using Ref = std::shared_ptr<T>;

/// What a real number holds until it is set.
inline constexpr double NotSet = std::numeric_limits<double>::quiet_NaN();

namespace detail {

template <class T>
concept Pointer = std::is_pointer_v<T> || requires(const T& value)
{
    value.operator->();
};

template <class T>
T notSet()
{
    if constexpr (std::is_same_v<T, double>)
        return NotSet;
    else
        return T{};
}

template <class T>
bool identical(const T& a, const T& b)
{
    if constexpr (std::is_same_v<T, double>)
        return a == b || (std::isnan(a) && std::isnan(b));
    else if constexpr (std::is_same_v<T, QString>)
        return a == b && a.isNull() == b.isNull();
    else
        return a == b;
}

} // namespace detail

/// An observable member, declared with NX_FIELD. It is read and assigned like the value it holds; `field()`
/// spells the value out where no conversion applies. An assignment that changes it updates QML bindings and
/// then calls the watchers, all before it returns. An unset text and an empty one are different values.
template <class T>
class Field
{
public:
    template <class Owner>
    Field(Owner* owner, void (Owner::*changed)(), T initial = detail::notSet<T>())
        : m_value(std::move(initial)), m_owner(owner), m_changed(static_cast<void (QObject::*)()>(changed))
    {
    }
    Field(const Field&) = delete;

    Field& operator=(T value)
    {
        if (detail::identical(m_value, value))
            return *this;
        const T before = std::exchange(m_value, value);
        (m_owner->*m_changed)();
        m_watchers.notify(value, before);
        return *this;
    }
    Field& operator=(const Field& other) { return *this = other.m_value; }

    const T& operator()() const { return m_value; }
    operator const T&() const { return m_value; }

    const T& operator->() const requires detail::Pointer<T> { return m_value; }
    decltype(auto) operator*() const requires detail::Pointer<T> { return *m_value; }
    explicit operator bool() const requires detail::Pointer<T> { return static_cast<bool>(m_value); }

    bool operator==(const Field& other) const { return m_value == other.m_value; }
    template <class Other>
    bool operator==(const Other& other) const
    {
        return m_value == other;
    }

    /// `handler` takes nothing, the new value, or the new and the old value.
    template <class Handler>
    Watcher watch(Handler handler) const
    {
        if constexpr (std::is_invocable_v<Handler&, const T&>)
            return m_watchers.watch([handler](const T& now, const T&) mutable { handler(now); });
        else
            return m_watchers.watch(std::move(handler));
    }

    /// Like `watch`, but `handler`, which takes the value, is also called at once.
    template <class Handler>
    Watcher follow(Handler handler) const
    {
        handler(m_value);
        return watch(std::move(handler));
    }

    /// Keeps `target` at this field's value.
    Watcher mirror(Field& target) const
    {
        return follow([&target](const T& value) { target = value; });
    }

private:
    T m_value;
    QObject* m_owner;
    void (QObject::*m_changed)();
    Signal<const T&, const T&> m_watchers;
};

} // namespace nexavo

// The member and its signal, without the property.
#define NX_FIELD_MEMBER(Type, name, ...)                                                                     \
    Q_SIGNAL void name##Changed();                                                                           \
    ::nexavo::Field<Type> name = ::nexavo::Field<Type>(                                                      \
        this, &std::remove_pointer_t<decltype(this)>::name##Changed __VA_OPT__(, ) __VA_ARGS__);

/// Declares an observable field in the public section of a QObject: `NX_FIELD(int, count)`, or with a first
/// value, `NX_FIELD(bool, enabled, true)`. It yields the member, the property and the `countChanged` signal.
#ifdef Q_MOC_RUN
#define NX_FIELD(Type, name, ...)                                                                            \
    Q_PROPERTY(Type name READ name WRITE write_##name NOTIFY name##Changed)                                  \
    Q_SIGNAL void name##Changed();
#else
#define NX_FIELD(Type, name, ...)                                                                            \
    void write_##name(std::add_const_t<Type>& next_)                                                         \
    {                                                                                                        \
        name = next_;                                                                                        \
    }                                                                                                        \
    NX_FIELD_MEMBER(Type, name, __VA_ARGS__)
#endif

#pragma once

#include <QObject>

#include <type_traits>

/**
 * Declares a notifying property of a record: getter, setter that emits only on a real change,
 * the change signal and the member with its default (the trailing arguments).
 * Expands to "private:" at its end.
 */
#define ZARNO_PROPERTY(Type, name, setter, ...)                                                                                                                \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed FINAL)                                                                                    \
public:                                                                                                                                                        \
    [[nodiscard]] Type name() const                                                                                                                            \
    {                                                                                                                                                          \
        return m_##name;                                                                                                                                       \
    }                                                                                                                                                          \
    void setter(const std::type_identity_t<Type> &value)                                                                                                       \
    {                                                                                                                                                          \
        if (m_##name == value)                                                                                                                                 \
            return;                                                                                                                                            \
        m_##name = value;                                                                                                                                      \
        Q_EMIT name##Changed();                                                                                                                                \
    }                                                                                                                                                          \
    Q_SIGNAL void name##Changed();                                                                                                                             \
                                                                                                                                                               \
private:                                                                                                                                                       \
    Type m_##name                                                                                                                                              \
    {                                                                                                                                                          \
        __VA_ARGS__                                                                                                                                            \
    }

/**
 * Declares a property that forwards to the same-named property of the object @p target points at
 * (a facade exposing a component's property under the same name). The facade connects the
 * component's change signal to its own name##Changed. Expands to "private:" at its end, so a use
 * takes no semicolon.
 */
#define ZARNO_FORWARDED_PROPERTY(Type, name, setter, target)                                                                                                   \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed FINAL)                                                                                    \
public:                                                                                                                                                        \
    [[nodiscard]] Type name() const                                                                                                                            \
    {                                                                                                                                                          \
        return (target)->name();                                                                                                                               \
    }                                                                                                                                                          \
    void setter(const std::type_identity_t<Type> &value)                                                                                                       \
    {                                                                                                                                                          \
        (target)->setter(value);                                                                                                                               \
    }                                                                                                                                                          \
    Q_SIGNAL void name##Changed();                                                                                                                             \
                                                                                                                                                               \
private:

#pragma once

#include <QObject>

#include <type_traits>

/**
 * Declares a notifying property of a record: getter, setter that emits only on a real change,
 * the change signal and the member with its default (the trailing arguments).
 * Expands to "private:" at its end.
 */
#define ZARNO_PROPERTY(Type, name, setter, ...)                                                                \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed FINAL)                                    \
public:                                                                                                        \
    [[nodiscard]] Type name() const                                                                            \
    {                                                                                                          \
        return m_##name;                                                                                       \
    }                                                                                                          \
    void setter(const std::type_identity_t<Type> &value)                                                                           \
    {                                                                                                          \
        if (m_##name == value)                                                                                 \
            return;                                                                                            \
        m_##name = value;                                                                                      \
        Q_EMIT name##Changed();                                                                                \
    }                                                                                                          \
    Q_SIGNAL void name##Changed();                                                                             \
                                                                                                               \
private:                                                                                                       \
    Type m_##name{__VA_ARGS__}

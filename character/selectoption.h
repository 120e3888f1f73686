#pragma once

#include <QObject>
#include <QString>

namespace zarno {

/** @brief One entry of a fixed choice list (file type, origin, alignment). */
class SelectOption : public QObject
{
    Q_OBJECT
    /// What the select shows; the key of getOrigin()/getAlignment().
    Q_PROPERTY(QString label READ label CONSTANT FINAL)
    /// What the build stores and the build file carries.
    Q_PROPERTY(QString value READ value CONSTANT FINAL)
    Q_PROPERTY(QString icon READ icon CONSTANT FINAL)

public:
    SelectOption(const QString &label, const QString &value, const QString &icon, QObject *parent)
        : QObject(parent)
        , m_label(label)
        , m_value(value)
        , m_icon(icon)
    {
    }

    [[nodiscard]] QString label() const
    {
        return m_label;
    }
    [[nodiscard]] QString value() const
    {
        return m_value;
    }
    [[nodiscard]] QString icon() const
    {
        return m_icon;
    }

private:
    QString m_label;
    QString m_value;
    QString m_icon;
};

} // namespace zarno

#pragma once

#include <QObject>
#include <QStringList>
#include <QtQmlIntegration>

namespace zarno {

/**
 * @brief Turns the texts of powers into what the powerset card shows: the game's help markup into
 * Qt rich text, and name lists into their JSON notation.
 */
class HelpText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /**
     * Rich text of a help text as the game writes it: "<br>" (also "<br/>", "<br />") and line
     * breaks break the line, "<color X>...</color>" becomes a font colour where X is a colour Qt
     * knows, and every other character, markup of its own included, is shown as written.
     */
    Q_INVOKABLE [[nodiscard]] static QString toRichText(const QString &gameText);

    /// `[ "a", "b" ]`, with a blank inside each bracket and after each comma; `[]` when empty.
    Q_INVOKABLE [[nodiscard]] static QString jsonList(const QStringList &names);
};

} // namespace zarno

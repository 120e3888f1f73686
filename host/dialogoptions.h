#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace zarno {

/// One entry of a file dialog's type list: "Mids" for the extensions {"mbd"}.
struct FileFilter {
    QString name;
    QStringList extensions; /**< without the dot; "*" for any */
};

/**
 * @brief The options of the host's file dialogs, read from what the interface passed.
 *
 * Every option may be left out. @c recursive is accepted for a directory choice and changes nothing:
 * the host grants no file access scopes, so there is nothing to widen.
 */
struct DialogOptions {
    QString title;
    QList<FileFilter> filters;
    bool multiple = false;
    bool directory = false;
    QString defaultPath;
    bool recursive = false;

    /**
     * Reads @p arguments ({title, filters: [{name, extensions}], multiple, directory, defaultPath,
     * recursive}); unknown keys are ignored. Nothing, with @p error set, when an option has the wrong
     * type or an extension is not a plain word.
     */
    [[nodiscard]] static std::optional<DialogOptions> fromArguments(const QVariantMap &arguments, QString *error);

    /// The filters as the dialog shows them: "Mids (*.mbd)".
    [[nodiscard]] QStringList nameFilters() const;
};

} // namespace zarno

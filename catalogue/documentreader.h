#pragma once

#include "catalogue/archetypetables.h"
#include "catalogue/effects.h"
#include "catalogue/setfilevalues.h"

#include <QJsonDocument>
#include <QString>
#include <QStringList>

namespace zarno {

class Bundle;

/// The shape a read takes on the worker.
enum class DocumentForm {
    /// A QJsonDocument of the whole document, or of the members asked for.
    Json,
    /// PowerFileValues: the members of a power file that the catalogue takes, as plain values.
    PowerFile,
    /// The members asked for as a QJsonDocument, and the file's ArchetypeTables read straight from
    /// the text: an archetype file's tables are far too many numbers to make JSON values of.
    ArchetypeFile,
    /// SetFileValues: the members of a set file that the catalogue takes, checked and as plain values.
    SetFile,
};

/// What the catalogue takes from a power file, read straight from the parsed text.
struct PowerFileValues {
    /// The internal name, "Hamidon_DeBuff_Accuracy".
    QString name;
    QString displayName;
    /// "null" where the file's icon is null; empty where it is missing.
    QString icon;
    /// display_help
    QString description;
    /// requires
    QString requirements;
    /// type: "Click", "Toggle", "Auto", ...
    QString type;
    QStringList boostsAllowed;
    QStringList allowedBoostsetCats;
    /// What the power does: its kind, costs and effect groups.
    PowerEffects effects;
};

/// What the catalogue takes from an archetype file.
struct ArchetypeFileValues {
    /// The members asked for.
    QJsonDocument members;
    ArchetypeTables tables;
};

/// The members of a power file that PowerFileValues holds.
[[nodiscard]] const QStringList &powerFileMembers();

/// What one read of the data set yields: the document or the values of its form, or why there are none.
struct DocumentRead {
    QJsonDocument document;
    /// Empty when the read succeeded.
    QString error;
    PowerFileValues powerFile;
    ArchetypeTables archetypeTables;
    SetFileValues setFile;
};

/**
 * Decompresses and parses the document that @p bundle answers for @p path, as DataSource::get() does
 * it on its worker. Pure and thread-safe.
 *
 * The whole text is validated. With @p members, only those members of the top-level object are turned
 * into the result (the loaders read a handful of the hundred-odd members of a power file); the document
 * must then be an object. In the form PowerFile no JSON values are built at all: the document must be
 * an object, and @p members are not used. The form ArchetypeFile takes @p members as Json does and the
 * tables besides. The form SetFile fails where a member the catalogue needs is missing.
 */
[[nodiscard]] DocumentRead readDocument(const Bundle &bundle, const QString &path, const QStringList &members = {}, DocumentForm form = DocumentForm::Json);

} // namespace zarno

/*
 * Turns the loosely typed map passed by the interface into typed dialog options, and their filters
 * into the pattern strings of the dialog. The option readers leave their target at its default
 * when a key is absent or null, and report a wrong type through the error text and a failed
 * return. fromArguments() stops at the first failure, so the error text describes that one.
 */
#include "host/dialogoptions.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace zarno {

namespace {

// Extensions become glob patterns of the dialog: no dots, blanks, brackets or separators in them.
bool isPlainExtension(const QString &extension)
{
    // So "mbd" and "*" pass, while "tar.gz", "*.mbd" and an empty text do not. The pattern is
    // static to be compiled only once.
    static const QRegularExpression plain(u"^(\\*|[A-Za-z0-9_+~-]+)$"_s);
    return plain.match(extension).hasMatch();
}

bool readText(const QVariantMap &arguments, const QString &key, QString &target, QString *error)
{
    const QVariant value = arguments.value(key);
    if (!value.isValid() || value.isNull())
        return true;
    // The type is compared without conversion: the number 5 is refused, not read as "5".
    if (value.typeId() != QMetaType::QString) {
        *error = u"The option %1 must be a text"_s.arg(key);
        return false;
    }
    target = value.toString();
    return true;
}

bool readFlag(const QVariantMap &arguments, const QString &key, bool &target, QString *error)
{
    const QVariant value = arguments.value(key);
    if (!value.isValid() || value.isNull())
        return true;
    // Likewise the text "true" or the number 1 is refused here, though QVariant could convert
    // both.
    if (value.typeId() != QMetaType::Bool) {
        *error = u"The option %1 must be true or false"_s.arg(key);
        return false;
    }
    target = value.toBool();
    return true;
}

std::optional<FileFilter> readFilter(const QVariant &entry, QString *error)
{
    // An entry that is no map becomes an empty one and then fails the name check below.
    const QVariantMap map = entry.toMap();
    FileFilter filter{map.value(u"name"_s).toString(), {}};
    const QVariantList extensions = map.value(u"extensions"_s).toList();
    if (filter.name.isEmpty() || extensions.isEmpty()) {
        *error = u"A filter needs a name and a list of extensions"_s;
        return std::nullopt;
    }
    for (const QVariant &extension : extensions) {
        // Unlike the options above, an extension is converted: the number 7 is accepted as "7".
        const QString text = extension.toString();
        if (!isPlainExtension(text)) {
            *error = u"The filter extension \"%1\" is not a plain word"_s.arg(text);
            return std::nullopt;
        }
        filter.extensions.append(text);
    }
    return filter;
}

} // namespace

std::optional<DialogOptions> DialogOptions::fromArguments(const QVariantMap &arguments, QString *error)
{
    DialogOptions options;
    if (!readText(arguments, u"title"_s, options.title, error) || !readText(arguments, u"defaultPath"_s, options.defaultPath, error)
        || !readFlag(arguments, u"multiple"_s, options.multiple, error) || !readFlag(arguments, u"directory"_s, options.directory, error)
        || !readFlag(arguments, u"recursive"_s, options.recursive, error))
        return std::nullopt;

    const QVariant filters = arguments.value(u"filters"_s);
    if (filters.isValid() && !filters.isNull()) {
        if (!filters.canConvert<QVariantList>()) {
            *error = u"The option filters must be a list"_s;
            return std::nullopt;
        }
        for (const QVariant &entry : filters.toList()) {
            std::optional<FileFilter> filter = readFilter(entry, error);
            if (!filter)
                return std::nullopt;
            options.filters.append(std::move(*filter));
        }
    }
    return options;
}

QStringList DialogOptions::nameFilters() const
{
    QStringList result;
    for (const FileFilter &filter : filters) {
        QStringList globs;
        for (const QString &extension : filter.extensions)
            globs.append(extension == u"*" ? u"*"_s : u"*."_s + extension);
        // The name "Mids" with the extensions "mbd" and "txt" gives "Mids (*.mbd *.txt)"; a "*"
        // stays bare, since "*.*" would ask for a dot in the file name.
        result.append(u"%1 (%2)"_s.arg(filter.name, globs.join(u' ')));
    }
    return result;
}

} // namespace zarno

#pragma once

#include "memberrules.h"
#include "packinputs.h"

#include <QString>

namespace zarno::pack {

struct PackStatistics {
    qsizetype entries = 0;
    qint64 rawBytes = 0;
    qint64 packBytes = 0;
};

struct PackResult {
    PackStatistics statistics;
    /// Empty on success.
    QStringList errors;
    /// Not fatal: JSON files that do not parse are stored as they are.
    QStringList notes;
};

/**
 * Compresses every input with Brotli at @p quality (JSON minified first, member order kept, and
 * condensed by the first of @p condensations that applies to it) on all cores and writes the pack
 * to @p outputPath (format: catalogue/bundle.h). The file is replaced only when the whole pack was
 * written.
 */
[[nodiscard]] PackResult writePack(const QList<PackInput> &inputs, const QString &outputPath, int quality, const std::vector<MemberRules> &condensations = {});

} // namespace zarno::pack

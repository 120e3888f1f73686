#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

namespace zarno {
class Bundle;
}

namespace zarno::cli {

/// The bundle the commands work on: the pack given with --pack, else the one the program carries.
[[nodiscard]] const Bundle &toolBundle();

/// Makes the pack file @p path the commands' bundle; false when it cannot be opened or is no pack.
[[nodiscard]] bool useToolPack(const QString &path);

/**
 * Runs @p task to its end and answers the text of its failure, or nothing when it succeeded. The
 * failure is caught inside a coroutine: QCoro's waitFor does not come back from a task that throws.
 */
[[nodiscard]] std::optional<QString> failureOf(QCoro::Task<> task);

} // namespace zarno::cli

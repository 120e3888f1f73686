/*
 * Looks up one path in the active bundle and copies the answer's content to stdout unchanged, with
 * error text kept on stderr so that the output can be piped.
 */
#include "catcommand.h"

#include "command.h"
#include "toolbundle.h"

#include "catalogue/bundle.h"

#include <QFile>

#include <cstdio>

namespace zarno::cli {

int runCat(const QStringList &arguments)
{
    if (arguments.size() != 1) {
        std::fputs("usage: zarno cat PATH\n", stderr);
        return ExitUsage;
    }
    // Misses are reported on stderr by answer() itself.
    const std::optional<BundleAnswer> answer = toolBundle().answer(arguments.first());
    if (!answer) {
        std::fputs("zarno: the bundle holds no start page\n", stderr);
        return ExitFailure;
    }
    QFile out;
    // The size check turns a short write into a failure, not just an error result of -1.
    if (!out.open(stdout, QIODevice::WriteOnly) || out.write(answer->content) != answer->content.size()) {
        std::fputs("zarno: cannot write to stdout\n", stderr);
        return ExitFailure;
    }
    return ExitSuccess;
}

} // namespace zarno::cli

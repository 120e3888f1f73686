#pragma once

#include <QStringList>
#include <QStringView>

namespace zarno::cli {

/// Exit codes shared by every command.
enum ExitCode {
    ExitSuccess = 0,
    ExitFailure = 1,
    ExitUsage = 2,
};

/// One subcommand of `zarno`: main.cpp lists them in its command table.
struct Command {
    QStringView name;
    /// The arguments after the name, as the usage shows them ("PATH").
    QStringView arguments;
    QStringView summary;
    /// Runs with the arguments after the command name; answers the exit code.
    int (*run)(const QStringList &arguments);
};

} // namespace zarno::cli

#pragma once

#include <QStringList>

namespace zarno::cli {

/// `zarno cat PATH`: writes what the carried bundle answers for PATH to stdout.
int runCat(const QStringList &arguments);

} // namespace zarno::cli

/*
 * Holds the process-wide choice of bundle and a helper that turns a task's exception into text.
 */
#include "toolbundle.h"

#include "catalogue/bundle.h"
#include "data/embeddedpack.h"

#include <exception>
#include <memory>

namespace zarno::cli {

namespace {

std::unique_ptr<Bundle> &givenPack()
{
    static std::unique_ptr<Bundle> pack;
    return pack;
}

} // namespace

const Bundle &toolBundle()
{
    return givenPack() ? *givenPack() : embeddedBundle();
}

bool useToolPack(const QString &path)
{
    // Destroys a pack set earlier, so references from toolBundle() must not be used across this
    // call; on failure the embedded bundle is the active one.
    givenPack() = Bundle::openFile(path);
    return givenPack() != nullptr;
}

std::optional<QString> failureOf(QCoro::Task<> task)
{
    // The task is a parameter, not a capture, so it lives in the coroutine's own frame until it
    // has finished.
    return QCoro::waitFor([](QCoro::Task<> running) -> QCoro::Task<std::optional<QString>> {
        try {
            co_await running;
        } catch (const std::exception &error) {
            co_return QString::fromUtf8(error.what());
        }
        co_return std::nullopt;
    }(std::move(task)));
}

} // namespace zarno::cli

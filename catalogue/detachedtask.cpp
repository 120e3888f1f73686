/*
 * Joins the task's name and the reason, decoded as UTF-8, into one unquoted critical log entry.
 */
#include "catalogue/detachedtask.h"

#include "catalogue/logging.h"

using namespace Qt::Literals::StringLiterals;

namespace zarno {

void logDetachedFailure(const QString &what, const char *reason)
{
    qCCritical(catalogueLog).noquote() << what + u": "_s + QString::fromUtf8(reason);
}

} // namespace zarno

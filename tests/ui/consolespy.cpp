/*
 * Routes log messages through a static handler, which has no object of its own and so finds the
 * current spy and the earlier handler in two file-level pointers.
 */
#include "consolespy.h"

namespace {
ConsoleSpy *s_spy = nullptr;
QtMessageHandler s_previous = nullptr;
} // namespace

ConsoleSpy::ConsoleSpy(QObject *parent)
    : QObject(parent)
{
    s_spy = this;
    m_previous = qInstallMessageHandler(&ConsoleSpy::handle);
    s_previous = m_previous;
}

ConsoleSpy::~ConsoleSpy()
{
    // Restored before the pointer is cleared, so new messages already bypass the spy.
    qInstallMessageHandler(m_previous);
    s_spy = nullptr;
}

void ConsoleSpy::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (s_spy && context.category && qstrcmp(context.category, "zarno.build") == 0) {
        s_spy->m_lines.append(message);
        Q_EMIT s_spy->linesChanged();
        return;
    }
    if (s_previous)
        s_previous(type, context, message);
}

/*
 * Passes text straight to and from the application's clipboard and keeps no copy, so a
 * QGuiApplication must exist before a Clipboard is constructed.
 */
#include "ui/frame/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zarno {

Clipboard::Clipboard(QObject *parent)
    : QObject(parent)
{
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &Clipboard::textChanged);
}

QString Clipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

void Clipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace zarno

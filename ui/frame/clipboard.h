#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

namespace zarno {

/**
 * @brief The system clipboard's text, for the views: "Copy Build Text" writes it, Ctrl+V on the
 * window reads it.
 */
class Clipboard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)

public:
    explicit Clipboard(QObject *parent = nullptr);

    [[nodiscard]] QString text() const;
    void setText(const QString &text);

Q_SIGNALS:
    void textChanged();
};

} // namespace zarno

#pragma once

#include <QObject>
#include <QStringList>
#include <QtQmlIntegration>

/**
 * @brief Catches the lines of the build planner's debug console ("zarno.build") while it lives;
 * every other message goes on to the handler that was installed before.
 */
class ConsoleSpy : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList lines READ lines NOTIFY linesChanged FINAL)

public:
    explicit ConsoleSpy(QObject *parent = nullptr);
    ~ConsoleSpy() override;

    [[nodiscard]] QStringList lines() const
    {
        return m_lines;
    }

Q_SIGNALS:
    void linesChanged();

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

#pragma once

#include <QObject>

namespace zarno {

/**
 * @brief Turns the accepted()/rejected() signals of a Qt Quick dialog into one finished(bool).
 *
 * The dialog is created from QML at run time, so its signals are connected by name. The session
 * is a child of the dialog and dies with it.
 */
class DialogSession : public QObject
{
    Q_OBJECT

public:
    explicit DialogSession(QObject *dialog);
    /// A dialog destroyed while open (its engine went away) counts as cancelled, so no caller waits forever.
    ~DialogSession() override;

Q_SIGNALS:
    /// The user closed the dialog: @p accepted true for a choice, false for a cancel.
    void finished(bool accepted);

private Q_SLOTS:
    void onAccepted();
    void onRejected();

private:
    bool m_finished = false;
};

} // namespace zarno

#pragma once

#include <QObject>
#include <QtQmlIntegration>

namespace zarno {

/**
 * @brief "Activation" in QML: lets an item be activated the ways Qt 6.4 leaves to each control, by
 * the assistive press action and by Return or Enter. Attach a handler to the item that acts:
 * `Activation.onActivated: clicked()`.
 *
 * Qt 6.4 offers an item the press action only while its Accessible.onPressAction has a handler, and
 * its buttons take only Space from the keyboard.
 */
class PressActivation : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Activation)
    QML_ATTACHED(zarno::PressActivation)
    QML_UNCREATABLE("Activation is an attached property")

public:
    explicit PressActivation(QObject *item);

    static PressActivation *qmlAttachedProperties(QObject *item);

Q_SIGNALS:
    /// The item was pressed through assistive technology, or Return or Enter was pressed on it.
    void activated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void answerPressAction(QObject *item);
};

} // namespace zarno

#pragma once

#include "appstate/plannerstore.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

namespace zarno {

/**
 * @brief Reads, one set after another, the enhancement sets that a power's categories offer, so
 * that an enhancement menu fills in while it shows.
 *
 * QML cannot await the store's reads; this runs them in turn, each awaited, and goes on to the end
 * even when the menu that started it has closed or gone away.
 */
class BoostSetReader : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zarno::PlannerStore *store READ store WRITE setStore NOTIFY storeChanged FINAL)

public:
    explicit BoostSetReader(QObject *parent = nullptr);

    [[nodiscard]] PlannerStore *store() const;
    void setStore(PlannerStore *store);

    /// Starts reading every unread set of the groups that @p power's categories name; returns at once.
    Q_INVOKABLE void readSetsOf(zarno::Power *power);

Q_SIGNALS:
    void storeChanged();

private:
    QPointer<PlannerStore> m_store;
};

} // namespace zarno

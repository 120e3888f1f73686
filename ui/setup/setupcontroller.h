#pragma once

#include "appstate/plannerstore.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

namespace zarno {

/**
 * @brief Runs the start-up load of the catalogue for the character setup view and tells the view
 * how it ended, which the store's own fire-and-forget action does not.
 */
class SetupController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zarno::PlannerStore *store READ store WRITE setStore NOTIFY storeChanged FINAL)

public:
    explicit SetupController(QObject *parent = nullptr);

    [[nodiscard]] PlannerStore *store() const;
    void setStore(PlannerStore *store);

    /// Starts the store's fetchDatabase; ends in catalogueLoaded() or catalogueFailed().
    Q_INVOKABLE void loadCatalogue();

Q_SIGNALS:
    void storeChanged();
    void catalogueLoaded();
    /// @p reason is the failure as the data source words it, for the debug console.
    void catalogueFailed(const QString &reason);

private:
    QCoro::Task<> runLoad(QPointer<PlannerStore> store);

    QPointer<PlannerStore> m_store;
};

} // namespace zarno

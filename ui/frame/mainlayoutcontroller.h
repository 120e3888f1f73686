#pragma once

#include "appstate/plannerstore.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

namespace zarno {

/**
 * @brief What the main layout shows beyond the store: the toolkit line, the build hash, and the start
 * of the full database download.
 */
class MainLayoutController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zarno::PlannerStore *store READ store WRITE setStore NOTIFY storeChanged FINAL)
    /// The toolkit and its version at run time, "Qt v6.4.2".
    Q_PROPERTY(QString toolkitVersion READ toolkitVersion CONSTANT FINAL)
    /// The build hash shown under the toolkit line.
    Q_PROPERTY(QString buildHash READ buildHash CONSTANT FINAL)

public:
    explicit MainLayoutController(QObject *parent = nullptr);

    [[nodiscard]] PlannerStore *store() const;
    void setStore(PlannerStore *store);
    [[nodiscard]] QString toolkitVersion() const;
    [[nodiscard]] QString buildHash() const;

    /// Starts the store's full download (fetchDatabaseAgain) without waiting for it.
    Q_INVOKABLE void downloadDatabase();

Q_SIGNALS:
    void storeChanged();

private:
    QPointer<PlannerStore> m_store;
};

} // namespace zarno

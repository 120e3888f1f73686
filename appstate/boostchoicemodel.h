#pragma once

#include "appstate/plannerstore.h"

#include <QAbstractListModel>
#include <QPointer>

namespace zarno {

/**
 * @brief The lines of enhancements that a slot menu offers for a power: first its generic
 * enhancements, then one line per set of each category it accepts.
 *
 * A set's line is the set's own list of pieces, so it fills in as the set is read (`readSets`). The
 * lines follow the power's enhancements, the store's categories and their sets as they load.
 */
class BoostChoiceModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(zarno::PlannerStore *store READ store WRITE setStore NOTIFY storeChanged FINAL)
    Q_PROPERTY(zarno::Power *power READ power WRITE setPower NOTIFY powerChanged FINAL)

public:
    enum Role {
        BoostsRole = Qt::UserRole + 1, /**< ObjectListModel *: the enhancements of the line */
        SetRole, /**< BoostSet *: the set of the line; nullptr for the generic enhancements */
    };
    Q_ENUM(Role)

    explicit BoostChoiceModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] PlannerStore *store() const;
    void setStore(PlannerStore *store);
    [[nodiscard]] Power *power() const;
    void setPower(Power *power);

    /**
     * Starts reading, one after another, every unread set of the lines; returns at once. The reads go
     * on to their end even when the model goes away.
     */
    Q_INVOKABLE void readSets();

Q_SIGNALS:
    void storeChanged();
    void powerChanged();

private:
    /// Works the lines out again and follows the lists they come from.
    void rebuild();
    [[nodiscard]] QList<BoostGroup *> acceptedGroups() const;
    void follow(const ObjectListModel *list);

    QPointer<PlannerStore> m_store;
    QPointer<Power> m_power;
    RecordList<Boost> *m_generics = new RecordList<Boost>(this);
    QList<BoostSet *> m_sets;
    QList<QMetaObject::Connection> m_followed;
};

} // namespace zarno

#pragma once

#include "appstate/notificationservice.h"
#include "appstate/plannerstore.h"
#include "catalogue/objectlistmodel.h"
#include "host/hostservices.h"

#include <QQmlEngine>

namespace zarno {

/**
 * QML faces of core and host classes, kept out of those classes so that the core stays free of QML.
 * The singletons hand out the one instance that main() (or a test) installed, with C++ ownership.
 */

/// The one application store, "PlannerStore" in QML.
struct PlannerStoreForeign {
    Q_GADGET
    QML_FOREIGN(zarno::PlannerStore)
    QML_NAMED_ELEMENT(PlannerStore)
    QML_SINGLETON

public:
    static PlannerStore *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);
};

/// The host services and the host marker, "HostServices" in QML; without an installed host, one that is absent.
struct HostServicesForeign {
    Q_GADGET
    QML_FOREIGN(zarno::HostServices)
    QML_NAMED_ELEMENT(HostServices)
    QML_SINGLETON

public:
    static HostServices *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);
};

/// The toasts on screen, reached as PlannerStore.notifications.
struct NotificationServiceForeign {
    Q_GADGET
    QML_FOREIGN(zarno::NotificationService)
    QML_NAMED_ELEMENT(NotificationService)
    QML_UNCREATABLE("The store owns the notification service")
};

/// Every list of records the store exposes.
struct ObjectListModelForeign {
    Q_GADGET
    QML_FOREIGN(zarno::ObjectListModel)
    QML_NAMED_ELEMENT(ObjectListModel)
    QML_UNCREATABLE("Lists of records belong to the store")
};

// The catalogue's records and the options the store hands out, known to the QML tools by their
// properties; QML never creates them. The build's positions and slots are ui/build/buildtypes.h.
#define ZARNO_FOREIGN_RECORD(Record)                                                                                                                           \
    struct Record##Foreign {                                                                                                                                   \
        Q_GADGET                                                                                                                                               \
        QML_FOREIGN(zarno::Record)                                                                                                                             \
        QML_NAMED_ELEMENT(Record)                                                                                                                              \
        QML_UNCREATABLE("Records come from the catalogue and the store")                                                                                       \
    }

ZARNO_FOREIGN_RECORD(Archetype);
ZARNO_FOREIGN_RECORD(Powerset);
ZARNO_FOREIGN_RECORD(Power);
ZARNO_FOREIGN_RECORD(BoostGroup);
ZARNO_FOREIGN_RECORD(BoostSet);
ZARNO_FOREIGN_RECORD(Boost);
ZARNO_FOREIGN_RECORD(SelectOption);

/// The kinds of powersets (zarno::PowersetType), "PowersetType.INHERIT" in QML.
namespace PowersetTypeForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(zarno)
QML_NAMED_ELEMENT(PowersetType)
} // namespace PowersetTypeForeign

/// How a power runs (zarno::PowerKind), "PowerKind.Toggle" in QML.
namespace PowerKindForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(zarno::powerkinds)
QML_NAMED_ELEMENT(PowerKind)
} // namespace PowerKindForeign

/// The build's power per incarnate slot (PlannerStore.incarnates), an array of powers in QML.
struct PowerListForeign {
    Q_GADGET
    QML_FOREIGN(QList<zarno::Power *>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(zarno::Power *)
};

/// The build's set bonuses, reached as PlannerStore.setBonuses.
struct SetBonusModelForeign {
    Q_GADGET
    QML_FOREIGN(zarno::SetBonusModel)
    QML_NAMED_ELEMENT(SetBonusModel)
    QML_UNCREATABLE("The store owns the set bonuses")
};

/// The build's totals, reached as PlannerStore.totals.
struct TotalsModelForeign {
    Q_GADGET
    QML_FOREIGN(zarno::TotalsModel)
    QML_NAMED_ELEMENT(TotalsModel)
    QML_UNCREATABLE("The store owns the totals")
};

/**
 * @brief Makes @p store and @p host the instances the QML singletons hand out.
 * Call before the first engine loads the interface; both must outlive every engine.
 */
void installPlannerInstances(PlannerStore *store, HostServices *host);

} // namespace zarno

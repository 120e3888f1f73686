#pragma once

#include "appstate/boostchoicemodel.h"
#include "appstate/notificationservice.h"
#include "appstate/plannerstore.h"
#include "appstate/recentbuilds.h"
#include "appstate/totalsgroupmodel.h"
#include "catalogue/objectlistmodel.h"
#include "document/buildhistory.h"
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
// properties; QML never creates them. The build's positions and slots are registered in ui/buildcard/buildqmlregistration.h.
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

/// The kinds of notifications (zarno::NotificationKind), "NotificationKind.Negative" in QML.
namespace NotificationKindForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(zarno::notificationkinds)
QML_NAMED_ELEMENT(NotificationKind)
} // namespace NotificationKindForeign

/// Where the catalogue's load stands (zarno::LoadState), "LoadState.Failed" in QML.
namespace LoadStateForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(zarno::loadstates)
QML_NAMED_ELEMENT(LoadState)
} // namespace LoadStateForeign

/// How a power runs (zarno::PowerKind), "PowerKind.Toggle" in QML.
namespace PowerKindForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(zarno::powerkinds)
QML_NAMED_ELEMENT(PowerKind)
} // namespace PowerKindForeign

/// The build's set bonuses, reached as PlannerStore.setBonuses.
struct SetBonusModelForeign {
    Q_GADGET
    QML_FOREIGN(zarno::SetBonusModel)
    QML_NAMED_ELEMENT(SetBonusModel)
    QML_UNCREATABLE("The store owns the set bonuses")
};

/// The sets of the set bonus view, PlannerStore.setBonuses.sets.
struct SlottedSetModelForeign {
    Q_GADGET
    QML_FOREIGN(zarno::SlottedSetModel)
    QML_NAMED_ELEMENT(SlottedSetModel)
    QML_UNCREATABLE("The set bonuses own their models")
};

/// The lines of bonuses of the set bonus view: a set's bonuses, the globals, the PvP bonuses, the totals.
struct BonusLineModelForeign {
    Q_GADGET
    QML_FOREIGN(zarno::BonusLineModel)
    QML_NAMED_ELEMENT(BonusLineModel)
    QML_UNCREATABLE("The set bonuses own their models")
};

/// The lines of enhancements a slot menu offers for a power; each menu makes its own.
struct BoostChoiceModelForeign {
    Q_GADGET
    QML_FOREIGN(zarno::BoostChoiceModel)
    QML_NAMED_ELEMENT(BoostChoiceModel)
};

/// The build's undo history, reached as PlannerStore.history.
struct BuildHistoryForeign {
    Q_GADGET
    QML_FOREIGN(zarno::BuildHistory)
    QML_NAMED_ELEMENT(BuildHistory)
    QML_UNCREATABLE("The store owns the history")
};

/// The builds last opened or saved, reached as PlannerStore.recentBuilds.
struct RecentBuildsForeign {
    Q_GADGET
    QML_FOREIGN(zarno::RecentBuilds)
    QML_NAMED_ELEMENT(RecentBuilds)
    QML_UNCREATABLE("The host keeps the recent builds")
};

/// The build's totals, reached as PlannerStore.totals.
struct TotalsModelForeign {
    Q_GADGET
    QML_FOREIGN(zarno::TotalsModel)
    QML_NAMED_ELEMENT(TotalsModel)
    QML_UNCREATABLE("The store owns the totals")
};

/// The rows of one group of the totals, PlannerStore.totals.group(i).
struct TotalsGroupModelForeign {
    Q_GADGET
    QML_FOREIGN(zarno::TotalsGroupModel)
    QML_NAMED_ELEMENT(TotalsGroupModel)
    QML_UNCREATABLE("The totals own their groups")
};

/// What the last import reported, reached as PlannerStore.importReport.
struct ImportReportModelForeign {
    Q_GADGET
    QML_FOREIGN(zarno::ImportReportModel)
    QML_NAMED_ELEMENT(ImportReportModel)
    QML_UNCREATABLE("The store owns the import report")
};

/**
 * @brief Makes @p store and @p host the instances the QML singletons hand out.
 * Call before the first engine loads the interface; both must outlive every engine.
 */
void installPlannerInstances(PlannerStore *store, HostServices *host);

} // namespace zarno

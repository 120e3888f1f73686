pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zarno

/**
 * The planner's working surface: it loads the catalogue when it is shown, offers the choices that
 * define a character in a row of selects, shows a powerset card per chosen powerset and four pool
 * cards, and places the build card and the details cards beside them.
 */
Item {
    id: root

    // Option lists of the selects.
    property ObjectListModel archetypeOptions: null
    property ObjectListModel primaryOptions: null
    property ObjectListModel secondaryOptions: null
    property ObjectListModel epicOptions: null
    property ObjectListModel poolOptions: null
    // What the three fixed cards show; null shows "None".
    property Powerset primarySelected: null
    property Powerset secondarySelected: null
    property Powerset epicSelected: null
    /** @brief Replaced to build the four pool cards anew. */
    property var poolPowersetCards: [1, 2, 3, 4]
    /** @brief True after the last load of the catalogue ended in a failure. */
    readonly property bool loadFailed: PlannerStore.loadState === LoadState.Failed

    /** @brief The window's size, which the layout steps follow. */
    property real viewportWidth: Window.width
    property real viewportHeight: Window.height

    readonly property bool sideBySide: viewportWidth >= Theme.widthSmall
    /** @brief The page is too narrow for the totals beside the build: one shows in place of the other. */
    property bool buildOrTotals: false
    /** @brief Where one shows in place of the other, the totals do. */
    property bool totalsShown: false
    /** @brief The area of the build and its totals. */
    readonly property Item buildAndTotals: buildAndTotals
    readonly property int cardColumns: viewportWidth >= Theme.widthMedium ? 2 : viewportWidth >= Theme.widthSmall ? 1 : viewportWidth >= Theme.widthPhone ? 2 : 1

    function startUp() {
        progressBar.start()
        PlannerStore.fetchLoadType = HostServices.insideDesktopHost ? 1 : -1
        controller.loadCatalogue()
    }

    function finishStartUp() {
        archetypeOptions = PlannerStore.archetypes
        refillPowersetOptions(PlannerStore.archetypeModel)
        poolOptions = PlannerStore.pools
        poolPowersetCards = [1, 2, 3, 4]
        progressBar.finish()
    }

    function refillPowersetOptions(archetype) {
        if (!archetype)
            return
        primaryOptions = archetype.primaryPowersets
        secondaryOptions = archetype.secondaryPowersets
        epicOptions = archetype.epicPowersets
    }

    /** The powerset a fixed card shows for the store's @p choice; the store reads its powers. */
    function followChoice(choice) {
        if (!choice || choice.value === "")
            return null
        return choice
    }

    function poolModel(number) {
        return [PlannerStore.pool1Model, PlannerStore.pool2Model, PlannerStore.pool3Model, PlannerStore.pool4Model][number - 1]
    }

    function setPoolModel(number, powerset) {
        if (number === 1)
            PlannerStore.pool1Model = powerset
        else if (number === 2)
            PlannerStore.pool2Model = powerset
        else if (number === 3)
            PlannerStore.pool3Model = powerset
        else
            PlannerStore.pool4Model = powerset
    }

    objectName: "mainComponent"
    implicitHeight: columnsLayout.implicitHeight

    Component.onCompleted: {
        // A view created again over a store that holds choices shows them.
        if (PlannerStore.archetypeModel && PlannerStore.archetypeModel.value !== "")
            refillPowersetOptions(PlannerStore.archetypeModel)
        primarySelected = followChoice(PlannerStore.primaryModel)
        secondarySelected = followChoice(PlannerStore.secondaryModel)
        epicSelected = followChoice(PlannerStore.epicModel)
        // After the build card's first show, which lays out the build the load maps into.
        Qt.callLater(startUp)
    }

    /** The details card, closed at start, below the setup panel and below the build card alike. */
    component DetailsViewer: MultiViewer {
        Layout.fillWidth: true
        title: "Details"
        defaultOpened: false
    }

    SetupController {
        id: controller

        store: PlannerStore
        onCatalogueLoaded: root.finishStartUp()
        onCatalogueFailed: reason => {
            console.warn("The start-up load failed:", reason)
            progressBar.stop()
        }
    }

    Connections {
        target: PlannerStore

        function onArchetypeModelChanged() {
            root.refillPowersetOptions(PlannerStore.archetypeModel)
        }
        function onPrimaryModelChanged() {
            root.primarySelected = root.followChoice(PlannerStore.primaryModel) ?? root.primarySelected
        }
        function onSecondaryModelChanged() {
            root.secondarySelected = root.followChoice(PlannerStore.secondaryModel) ?? root.secondarySelected
        }
        function onEpicModelChanged() {
            root.epicSelected = root.followChoice(PlannerStore.epicModel) ?? root.epicSelected
        }
    }

    StartUpProgressBar {
        id: progressBar

        parent: root.Overlay.overlay
        anchors.left: parent ? parent.left : undefined
        anchors.right: parent ? parent.right : undefined
        anchors.bottom: parent ? parent.bottom : undefined
        z: 50
    }

    // Side by side from 600 px on (5/12 and 7/12 of the width), else one above the other.
    Item {
        id: columnsLayout

        anchors.left: parent.left
        anchors.right: parent.right
        implicitHeight: root.sideBySide ? Math.max(leftColumn.implicitHeight, rightColumn.implicitHeight) : leftColumn.implicitHeight + Theme.padding + rightColumn.implicitHeight

        ColumnLayout {
            id: leftColumn

            objectName: "leftColumn"
            width: root.sideBySide ? (parent.width - Theme.padding) * 5 / 12 : parent.width
            spacing: Theme.padding

            LoadFailedMessage {
                Layout.fillWidth: true
                visible: root.loadFailed
                onReload: root.startUp()
            }

            Rectangle {
                id: setupPanel

                function announceOpening() {
                    if (toolbar.expanded)
                        ExpansionGroups.opened("setup", setupPanel)
                }

                objectName: "setupPanel"
                Layout.fillWidth: true
                implicitHeight: toolbar.implicitHeight + (toolbar.expanded ? cardArea.height : 0)
                color: Theme.surface
                radius: Theme.radius
                clip: true
                Accessible.role: Accessible.Section
                Accessible.name: qsTr("Powerset Selection")

                // With the details card below it, one group: opening one closes the other.
                Connections {
                    target: ExpansionGroups

                    function onOpened(group: string, panel: Item) {
                        if (group === "setup" && panel !== setupPanel)
                            toolbar.expanded = false
                    }
                }

                Connections {
                    target: toolbar

                    function onExpandedChanged() {
                        setupPanel.announceOpening()
                    }
                }

                SetupToolbar {
                    id: toolbar

                    width: parent.width
                    archetypeOptions: root.archetypeOptions
                    primaryOptions: root.primaryOptions
                    secondaryOptions: root.secondaryOptions
                    epicOptions: root.epicOptions
                    z: 1
                }

                Flickable {
                    id: cardArea

                    objectName: "cardArea"
                    anchors.top: toolbar.bottom
                    width: parent.width
                    visible: toolbar.expanded
                    height: root.sideBySide ? Math.max(120, root.viewportHeight - 170) : contentHeight
                    contentWidth: width
                    contentHeight: cards.implicitHeight + 2 * Theme.spacing
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: contentHeight > height
                    clip: true

                    ScrollBar.vertical: ScrollBar {}

                    NewspaperColumns {
                        id: cards

                        objectName: "cardColumns"
                        x: Theme.spacing
                        y: Theme.spacing
                        width: cardArea.width - 2 * Theme.spacing
                        columns: root.cardColumns

                        PowersetCard {
                            objectName: "primaryCard"
                            powerset: root.primarySelected
                            viewportWidth: root.viewportWidth
                            viewportHeight: root.viewportHeight
                        }

                        PowersetCard {
                            objectName: "secondaryCard"
                            powerset: root.secondarySelected
                            viewportWidth: root.viewportWidth
                            viewportHeight: root.viewportHeight
                        }

                        PowersetCard {
                            objectName: "epicCard"
                            powerset: root.epicSelected
                            viewportWidth: root.viewportWidth
                            viewportHeight: root.viewportHeight
                        }

                        Repeater {
                            model: root.poolPowersetCards

                            delegate: PowersetCard {
                                required property int modelData

                                objectName: "poolCard" + modelData
                                fixed: false
                                powersets: root.poolOptions
                                selectModel: root.poolModel(modelData)
                                viewportWidth: root.viewportWidth
                                viewportHeight: root.viewportHeight
                                onSelectModelUpdate: powerset => root.setPoolModel(modelData, powerset)
                            }
                        }
                    }
                }
            }

            DetailsViewer {
                groupName: "setup"
            }
        }

        ColumnLayout {
            id: rightColumn

            objectName: "rightColumn"
            x: root.sideBySide ? leftColumn.width + Theme.padding : 0
            y: root.sideBySide ? 0 : leftColumn.implicitHeight + Theme.padding
            width: root.sideBySide ? parent.width - x : parent.width
            spacing: Theme.padding

            // The totals stand beside the build where the page has room for both, else in its place.
            GridLayout {
                id: buildAndTotals

                objectName: "buildAndTotals"
                Layout.fillWidth: true
                columns: root.buildOrTotals ? 1 : 2
                columnSpacing: Theme.padding
                rowSpacing: Theme.padding

                MultiViewer {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    visible: !root.buildOrTotals || !root.totalsShown
                    title: "Build"
                    groupName: "build"
                }

                TotalsCard {
                    visible: !root.buildOrTotals || root.totalsShown
                    Layout.fillWidth: buildAndTotals.columns === 1
                    Layout.preferredWidth: buildAndTotals.columns === 1 ? -1 : 300
                    Layout.alignment: Qt.AlignTop
                }
            }

            IncarnatesCard {
                Layout.fillWidth: true
                defaultOpened: false
            }

            AccoladesCard {
                Layout.fillWidth: true
                defaultOpened: false
            }

            DetailsViewer {
                groupName: "build"
            }
        }
    }
}

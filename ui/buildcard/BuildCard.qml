pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zarno

/**
 * The build card: the build positions in newspaper columns and the inherent positions in a grid, one
 * BuildSlot each, and the toolbar that starts a new build, exports it, shows it as text and loads a file.
 */
ExpansionPanel {
    id: root

    /** @brief The build text dialog is shown. */
    property bool openBuild: false
    /** @brief The text in the build text dialog. */
    property string openBuildText
    /** @brief The upload dialog is shown (outside the desktop host only). */
    property bool uploadBuild: false
    /** @brief The import report is shown: after an import that reported something, and on request. */
    property bool showImportReport: false
    /** @brief The dialogs, once first shown. */
    property BuildTextDialog buildTextDialog: null
    property UploadDialog uploadDialog: null
    property ImportReport importReport: null
    /** @brief Size of the window, for the width steps and the body's height. */
    property int windowWidth: Window.width
    property int windowHeight: Window.height

    readonly property int rowHeight: windowWidth >= Theme.widthLarge ? 52 : 48
    readonly property int circleSize: windowWidth >= Theme.widthLarge ? 32 : 24
    /** @brief The narrowest row that still shows its level and six enhancement slots whole. */
    readonly property int minimumRowWidth: 48 + 6 * circleSize + 5 * 2
    readonly property int columns: columnsFor(width - 2 * (Theme.padding + Theme.spacing))

    objectName: "buildCard"
    title: qsTr("Build")
    toolbarName: "Build Toolbar"
    Accessible.role: Accessible.Section
    Accessible.name: "Build Region"

    Component.onCompleted: {
        // The build is laid out once, by the first card shown.
        if (PlannerStore.buildSlots.count === 0)
            PlannerStore.fetchBuildLevels()
    }

    /**
     * @brief Columns of both lists in @p listWidth: as many as hold a full row each, at most 4.
     * The card's own width counts, not the window's: beside the setup view the card has half of it.
     */
    function columnsFor(listWidth) {
        const gap = Theme.padding
        return Math.max(1, Math.min(4, Math.floor((listWidth + gap) / (minimumRowWidth + gap))))
    }

    function exportBuild() {
        unsavedChanges.saveBuild(null)
    }

    function showBuildText() {
        openBuild = true
        PlannerStore.createMBDObject()
        openBuildText = PlannerStore.exportText
    }

    function uploadBuildFile() {
        if (!HostServices.insideDesktopHost) {
            uploadBuild = true
            return
        }
        HostServices.call("openDialog", {
            title: "Open MBD File",
            multiple: false,
            filters: [{ name: "Mids", extensions: ["mbd"] }]
        }, path => {
            if (path)
                unsavedChanges.ask(() => PlannerStore.importBuildFile(root.fileUrl(path)))
        }, error => console.error("Open MBD File: " + error))
    }

    /** @brief The file URL of a local path, with "#", "?", "%" and blanks of file names encoded. */
    function fileUrl(path) {
        const absolute = path.replace(/\\/g, "/")
        return "file://" + (absolute.startsWith("/") ? "" : "/") + absolute.split("/").map(encodeURIComponent).join("/")
    }

    UnsavedChangesDialog {
        id: unsavedChanges
    }

    ToolbarButton {
        objectName: "undoButton"
        compact: root.headerCrowded
        glyph: "undo"
        tooltip: PlannerStore.history.undoText
        enabled: PlannerStore.history.canUndo
        Accessible.name: "Undo"
        onClicked: PlannerStore.undo()
    }

    ToolbarButton {
        objectName: "redoButton"
        compact: root.headerCrowded
        glyph: "redo"
        tooltip: PlannerStore.history.redoText
        enabled: PlannerStore.history.canRedo
        Accessible.name: "Redo"
        onClicked: PlannerStore.redo()
    }

    ToolbarButton {
        objectName: "newBuildButton"
        compact: root.headerCrowded
        glyph: "autorenew"
        tooltip: qsTr("New Build")
        Accessible.name: "New Build"
        onClicked: unsavedChanges.ask(() => PlannerStore.emptyBuild())
    }

    ToolbarButton {
        objectName: "exportBuildButton"
        compact: root.headerCrowded
        glyph: "file_download"
        tooltip: qsTr("Export Build")
        Accessible.name: "Export Build"
        onClicked: root.exportBuild()
    }

    ToolbarButton {
        objectName: "openBuildButton"
        compact: root.headerCrowded
        glyph: "file_open"
        tooltip: qsTr("Open Build") + "\n" + qsTr("Copy Current or Paste New")
        Accessible.name: "Open Build"
        onClicked: root.showBuildText()
    }

    ToolbarButton {
        objectName: "uploadBuildButton"
        compact: root.headerCrowded
        glyph: "upload_file"
        tooltip: qsTr("Upload Build from File")
        Accessible.name: "Upload Build"
        onClicked: root.uploadBuildFile()
    }

    ToolbarButton {
        objectName: "showImportReportButton"
        compact: root.headerCrowded
        glyph: "report"
        tooltip: qsTr("Show Import Report")
        enabled: PlannerStore.importReport.count > 0
        Accessible.name: "Show Import Report"
        onClicked: root.showImportReport = true
    }

    Connections {
        target: PlannerStore.importReport

        function onReported() {
            root.showImportReport = true
        }
    }

    body: ScrollView {
        id: bodyView

        objectName: "buildBody"
        width: root.width
        height: root.windowWidth >= Theme.widthLarge ? cards.implicitHeight : Math.max(0, root.windowHeight - 170)
        contentWidth: availableWidth
        contentHeight: cards.implicitHeight
        clip: true

        Column {
            id: cards

            width: bodyView.availableWidth

            PositionGrid {
                width: cards.width
                positions: PlannerStore.buildSlots
                gridName: "buildPositions"
                columns: root.columns
                rowHeight: root.rowHeight
                circleSize: root.circleSize
                windowWidth: root.windowWidth
            }

            PositionGrid {
                width: cards.width
                positions: PlannerStore.inherentSlots
                gridName: "inherentPositions"
                columnMajor: false
                columns: root.columns
                columnGap: 12
                rowGap: 12
                rowHeight: root.rowHeight
                circleSize: root.circleSize
                windowWidth: root.windowWidth
            }
        }
    }

    // Each dialog is made when first asked for, not with the window: many sessions never open one.
    onOpenBuildChanged: {
        if (openBuild && !buildTextDialog)
            buildTextDialog = buildTextDialogComponent.createObject(root)
    }
    onUploadBuildChanged: {
        if (uploadBuild && !uploadDialog)
            uploadDialog = uploadDialogComponent.createObject(root)
    }
    onShowImportReportChanged: {
        if (showImportReport && !importReport)
            importReport = importReportComponent.createObject(root)
    }

    Component {
        id: buildTextDialogComponent

        BuildTextDialog {
            visible: root.openBuild
            text: root.openBuildText
            onTextEdited: text => root.openBuildText = text
            onDismissed: root.openBuild = false
            // Another file type shows the build in that form.
            onFileTypeChosen: root.openBuildText = PlannerStore.exportText
        }
    }

    Component {
        id: importReportComponent

        ImportReport {
            visible: root.showImportReport
            onDismissed: root.showImportReport = false
        }
    }

    Component {
        id: uploadDialogComponent

        UploadDialog {
            visible: root.uploadBuild
            onDismissed: root.uploadBuild = false
        }
    }
}

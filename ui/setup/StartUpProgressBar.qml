pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zarno

/**
 * The thin bar of the start-up load. It cannot know how far the load is, so it creeps forward by
 * ever smaller random steps and stops short of the end by itself until finish() fills it.
 */
ProgressBar {
    id: root

    /** Shows the bar at 0 % and lets it creep. */
    function start() {
        hideTimer.stop()
        value = 0
        visible = true
        creepTimer.start()
    }

    /** Fills the bar; it vanishes a second later. */
    function finish() {
        creepTimer.stop()
        value = 100
        hideTimer.start()
    }

    /** Hides the bar at once: the load it followed has failed. */
    function stop() {
        creepTimer.stop()
        hideTimer.stop()
        visible = false
    }

    /** The next creeping step from @p percent: smaller the fuller the bar, none from 99 % on. */
    function creepStep(percent: real): real {
        if (percent < 25)
            return 3 + Math.random() * 3
        if (percent < 65)
            return Math.random() * 3
        if (percent < 85)
            return Math.random() * 2
        if (percent < 99)
            return 0.6
        return 0
    }

    objectName: "progressBar"
    from: 0
    to: 100
    value: 0
    visible: false
    implicitHeight: 10
    Accessible.name: qsTr("Progress Bar")

    background: Rectangle {
        color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.25)
    }

    contentItem: Item {
        Rectangle {
            width: root.visualPosition * parent.width
            height: parent.height
            color: Theme.accent

            Behavior on width {
                NumberAnimation {
                    duration: 250
                }
            }
        }
    }

    Timer {
        id: creepTimer

        interval: 300
        repeat: true
        onTriggered: root.value = Math.min(99.9, root.value + root.creepStep(root.value))
    }

    Timer {
        id: hideTimer

        interval: 1000
        onTriggered: root.visible = false
    }
}

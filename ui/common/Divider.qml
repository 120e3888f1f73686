import QtQuick
import QtQuick.Layouts

/** The thin dark line above a card's row of buttons, across a column layout. */
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: Qt.rgba(0, 0, 0, 0.35)
}

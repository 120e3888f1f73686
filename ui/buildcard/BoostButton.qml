pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Zarno

/** One enhancement offered in a slot menu: a round button with its picture and its caption as tooltip. */
RoundButton {
    id: root

    required property Boost boost
    /** @brief "generic<br />Accuracy", "Ranged Damage<br />Devastation: Accuracy/Damage", or the label alone. */
    readonly property string caption: boost.group ? boost.group.replace(/_/g, " ") + "<br />" + boost.label : boost.label

    objectName: "boostButton"
    implicitWidth: 72
    implicitHeight: 72
    padding: 0
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    Material.background: Theme.secondary
    // Tooltips follow the pointer even where the platform reports no hover preference.
    hoverEnabled: true

    contentItem: Item {
        IconView {
            anchors.centerIn: parent
            reference: root.boost.icon
            size: 41
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: caption
    Accessible.description: caption
    Activation.onActivated: clicked()

    LazyToolTip {
        text: root.caption
        shown: root.hovered || root.visualFocus
    }
}

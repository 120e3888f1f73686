pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

/**
 * The shared look: the dark theme's surfaces, the named colours, the type scale, sizes and the
 * window-width steps. Views take every colour and size from here.
 */
QtObject {
    // Surfaces and text of the dark theme
    readonly property color pageBackground: "#121212"
    readonly property color surface: "#1D1D1D"
    readonly property color text: "#FFFFFF"
    readonly property color dimText: Qt.rgba(1, 1, 1, 0.7)
    readonly property color separator: Qt.rgba(1, 1, 1, 0.28)
    readonly property color backdrop: Qt.rgba(0, 0, 0, 0.4)

    // Named colours
    readonly property color primary: "#1976D2"
    readonly property color secondary: "#26A69A"
    readonly property color accent: "#9C27B0"
    readonly property color positive: "#21BA45"
    readonly property color negative: "#C10015"
    readonly property color info: "#31CCEC"
    readonly property color warning: "#F2C037"
    readonly property color lightBlue: "#01579b"
    readonly property color paleTeal: "#e0f2f1"
    readonly property color grey: "#616161"
    readonly property color lightGrey: "#9e9e9e"
    readonly property color blue: "#2196f3"
    readonly property color red: "#F44336"
    readonly property color pink6: "#E91E63"
    readonly property color pink8: "#C2185B"
    /// A power taken into the build, in its powerset card: white on deep blue reads well on the dark surface.
    readonly property color takenBackground: lightBlue
    readonly property color takenText: text

    // Toasts: the look of each NotificationKind; an accent names one of the colours above.
    function toastColor(kind: int, accent: string): color {
        switch (accent) {
        case "info":
            return info
        case "pink6":
            return pink6
        case "pink8":
            return pink8
        }
        switch (kind) {
        case NotificationKind.Positive:
            return positive
        case NotificationKind.Negative:
            return negative
        case NotificationKind.Warning:
            return warning
        case NotificationKind.Info:
            return info
        }
        return grey
    }

    function toastTextColor(kind: int): color {
        return kind === NotificationKind.Warning ? surface : text
    }

    /// A Material icon name; none for an ongoing toast, which shows a spinning wheel.
    function toastIcon(kind: int): string {
        switch (kind) {
        case NotificationKind.Positive:
            return "check_circle"
        case NotificationKind.Negative:
            return "warning"
        case NotificationKind.Warning:
            return "priority_high"
        case NotificationKind.Info:
            return "info"
        }
        return ""
    }

    // Type
    readonly property string fontFamily: "Roboto"
    readonly property string iconFontFamily: "Material Icons"
    readonly property int fontPixelSize: 14
    /// Line height of running text (paragraphs); single-line labels keep the font's own.
    readonly property real lineHeight: 1.5
    readonly property int captionPixelSize: 12
    readonly property int toolbarTitlePixelSize: 21
    readonly property int iconPixelSize: 24
    readonly property int smallIconPixelSize: 18
    /// One rem of the type scale.
    readonly property int rem: 16

    // Sizes
    readonly property int spacing: 8
    readonly property int padding: 16
    readonly property int radius: 4
    readonly property int toolbarHeight: 50
    readonly property int denseButtonSize: 36
    readonly property int drawerWidth: 300
    readonly property int tooltipDistance: 14
    readonly property int toastMargin: 10
    readonly property int toastMaximumWidth: 440
    readonly property int toastMinimumHeight: 48
    readonly property int badgeSize: 20

    // Window-width steps: a view's rule "from N px on" means at least N px wide.
    readonly property int widthPhone: 450
    readonly property int widthSmall: 600
    readonly property int widthTablet: 768
    readonly property int widthMedium: 1024
    readonly property int widthLarge: 1440
    /// Page width from which the totals stand beside the build; narrower, the header switches between them.
    readonly property int widthTotalsBeside: 1152

    // Tooltips: opaque, so that the pills under them do not show through; white text reaches 10:1 on it.
    readonly property color tooltipBackground: "#424242"
    readonly property color tooltipBorder: "#757575"
}

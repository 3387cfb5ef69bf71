pragma Singleton
import QtQuick

// Outlines for Icon, on a grid of 24 by 24.
QtObject {
    readonly property string menu: "M4 6H20 M4 12H20 M4 18H20"
    readonly property string search: "M4 10.5a6.5 6.5 0 1 0 13 0a6.5 6.5 0 1 0 -13 0 M15.5 15.5L20.5 20.5"
    readonly property string share: "M12 15V3.5 M8 7L12 3L16 7 M5 12V20H19V12"
    readonly property string close: "M6 6L18 18 M18 6L6 18"
    readonly property string check: "M5.5 12.5L10 17L18.5 7.5"
    readonly property string plus: "M12 5V19 M5 12H19"
    readonly property string minus: "M5 12H19"
    readonly property string heart: "M12 19.5C6 15 4 12.3 4 9.4C4 7.1 5.8 5.5 7.9 5.5C9.7 5.5 11.1 6.5 12 8C12.9 6.5 14.3 5.5 16.1 5.5C18.2 5.5 20 7.1 20 9.4C20 12.3 18 15 12 19.5Z"
    readonly property string copies: "M9 9H19V19H9Z M5 15V5H15"
    readonly property string basket: "M5 9H19L18 20H6Z M9 12V7a3 3 0 0 1 6 0V12"
    readonly property string question: "M8.5 9a3.5 3.5 0 1 1 5.2 3C12.6 12.7 12 13.3 12 14.5 M12 18.6V18.8"
}

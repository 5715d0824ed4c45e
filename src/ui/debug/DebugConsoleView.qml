// A Loader refuses bound components, so the panel's parts reach the view through their context.
// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Vantorel.Ui

// The debug console over every screen: once started, F12 or a tap of three fingers opens and closes its panel of
// options and log. Until then it shows nothing and listens to neither.
Item {
    id: view
    required property DebugConsole presenter
    property bool showingLog: false

    Shortcut {
        sequence: "F12"
        context: Qt.ApplicationShortcut
        enabled: view.presenter.initialized
        onActivated: view.presenter.TogglePanel()
    }
    MultiFingerTap {
        fingers: 3
        enabled: view.presenter.initialized
        onTapped: view.presenter.TogglePanel()
    }

    Item {
        id: panel
        readonly property bool open: view.presenter.panelVisible
        property real lowered: open ? 0 : height

        anchors.fill: parent
        visible: lowered < height
        onOpenChanged: if (open) made.active = true

        Behavior on lowered {
            NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic }
        }

        // Made at its first opening, and kept: most runs never open it, and it is the heaviest view of all.
        Loader {
            id: made
            anchors.fill: parent
            active: false
            sourceComponent: Component {
                Item {
                    Scrim {
                        opacity: 1 - panel.lowered / panel.height
                        onTapped: view.presenter.HidePanel()
                    }
                    BackAction {
                        active: panel.open
                        onTriggered: view.presenter.HidePanel()
                    }
                    Card {
                        id: card
                        objectName: "debugConsole"
                        y: Theme.spaceHuge + panel.lowered
                        width: parent.width
                        height: parent.height - Theme.spaceHuge + radius
                        radius: Theme.radiusLarge
                        color: Theme.ground
                        border.color: Theme.hairline

                        InputBlocker {}
                        ColumnLayout {
                            anchors { fill: parent; topMargin: Theme.spaceLarge; bottomMargin: card.radius }
                            spacing: Theme.space

                            RowLayout {
                                Layout.leftMargin: Theme.margin
                                Layout.rightMargin: Theme.spaceSmall

                                TitleText {
                                    Layout.fillWidth: true
                                    text: "Debug console"
                                    font.pixelSize: Theme.headingSize
                                }
                                IconButton {
                                    objectName: "debugLogClear"
                                    visible: view.showingLog
                                    floating: false
                                    iconName: "delete_sweep"
                                    iconColor: Theme.textMuted
                                    onClicked: view.presenter.log.Clear()
                                }
                                IconButton {
                                    objectName: "debugConsoleClose"
                                    floating: false
                                    iconName: "close"
                                    iconColor: Theme.textMuted
                                    onClicked: view.presenter.HidePanel()
                                }
                            }
                            SegmentedTabs {
                                Layout.fillWidth: true
                                Layout.leftMargin: Theme.margin
                                Layout.rightMargin: Theme.margin
                                tabs: [{ name: "debugOptionsTab", text: "Options" }, { name: "debugLogTab", text: "Log" }]
                                currentIndex: view.showingLog ? 1 : 0
                                onChosen: index => view.showingLog = index === 1
                            }
                            DebugOptionsPanel {
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                visible: !view.showingLog
                                options: view.presenter.options
                            }
                            DebugLogPanel {
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                visible: view.showingLog
                                log: view.presenter.log
                            }
                        }
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Nexavo.Views

// Every skin and control of the kit, and below them every drawing.
Rectangle {
    id: gallery

    required property ButtonComboBox comboBox
    required property Drawer drawer
    required property var alerts
    required property var drawings

    component Shelf: Flow {
        width: parent.width
        spacing: Theme.margin
    }

    anchors.fill: parent
    color: Theme.ground

    Column {
        objectName: "shelves"
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * x
        spacing: Theme.margin

        Shelf {
            Title {
                text: "Title"
            }
            Label {
                text: "Label: ¿Señal de tráfico?"
            }
            Caption {
                text: "Caption"
            }
            BusyIndicator {
            }
            LinkButton {
                text: "Link"
            }
            RowButton {
                text: "Row"
                iconName: "map"
                height: Theme.dp(30)
                FocusRing {
                }
            }
            AlertButtonSkin {
                text: "3"
                iconName: "bell-ringing"
            }
            AlertButtonSkinDisabled {
                text: "0"
                iconName: "bell"
                enabled: false
            }
            NormalButtonSkin {
                text: "Normal"
            }
            NormalButtonSkin {
                text: "Disabled"
                enabled: false
            }
            IconButton {
                iconName: "plus"
            }
            RowLayout {
                width: Theme.dp(110)
                FormButton {
                    text: "Primary"
                    primary: true
                }
            }
        }

        Shelf {
            CheckBoxSkin {
                text: "Off"
            }
            CheckBoxSkin {
                text: "On"
                checked: true
            }
            CheckBoxSkin {
                text: "Partly"
                checkState: Qt.PartiallyChecked
                iconPlacement: "right"
            }
            CustomCheckBoxSkin {
                text: "Custom"
            }
            ToggleSwitchSkinVM {
            }
            ToggleSwitchSkinVM {
                selected: true
            }
            LabelledToggleSwitchSkinVM {
            }
            LabelledToggleSwitchSkinVM {
                checked: true
            }
            TextField {
                iconName: "user"
                placeholderText: "User"
            }
            ButtonComboBoxSkin {
                host: gallery.comboBox
            }
        }

        Shelf {
            MainButtonSkin {
                width: Theme.dp(90)
                height: width
                text: "Main"
                iconName: "lock"
            }
            MainButtonSkin {
                width: Theme.dp(90)
                height: width
                text: "Disabled"
                iconName: "horn"
                enabled: false
            }
            TrafficButtonSkin {
                width: Theme.dp(90)
                height: width
                text: "Traffic"
                iconName: "traffic"
            }
            PanelSkin {
                title: "Panel"
                contentSize: Qt.size(Theme.dp(60), Theme.dp(20))
                Label {
                    text: "Content"
                }
            }
            GroupBox {
                width: Theme.dp(110)
                label: "Group"
                Label {
                    text: "Content"
                }
            }
            SpinnerContainerSkinVelm {
                width: Theme.dp(110)
                height: Theme.dp(100)
                DisplayLabelRenderer {
                    anchors.centerIn: parent
                    width: parent.width
                    text: "Spinner"
                }
            }
            AndroidContainerSkin {
                width: Theme.dp(100)
                height: Theme.dp(100)
                ScrollList {
                    anchors.fill: parent
                    model: 4
                    delegate: ListRow {
                        text: "List row"
                    }
                }
            }
            ScrollColumn {
                width: Theme.dp(80)
                Label {
                    text: "Column"
                }
                Separator {
                    Layout.fillWidth: true
                }
            }
        }

        Shelf {
            Column {
                Repeater {
                    model: gallery.alerts
                    AlertRendererSkin {
                        required property QtObject modelData
                        width: Theme.dp(320)
                        columns: AlertColumns {
                            width: Theme.dp(320)
                        }
                        alert: modelData
                    }
                }
            }
            Column {
                width: Theme.dp(420)
                spacing: Theme.gap
                BriskoTabBar {
                    tabs: ["First", "Second"]
                    iconName: "car"
                    closeButton: Icon {
                        name: "close"
                        size: 16
                    }
                }
                DrawerLayout {
                    width: parent.width
                    host: gallery.drawer
                    title: "Drawer"
                }
                DrawerSkinDown {
                    width: parent.width
                    height: Theme.dp(14)
                }
                SkinnableContainerBottomPanelSkin {
                    width: parent.width
                    height: Theme.dp(28)
                }
                CopyRight {
                    width: parent.width
                }
            }
        }

        Shelf {
            spacing: Theme.gap
            Repeater {
                model: gallery.drawings
                Picture {
                    required property string modelData
                    width: Theme.dp(modelData.startsWith("art/") ? 64 : 32)
                    height: Theme.dp(modelData.startsWith("art/") ? 48 : 32)
                    source: modelData
                }
            }
        }
    }
}

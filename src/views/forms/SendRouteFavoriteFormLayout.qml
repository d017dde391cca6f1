pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Nexavo.Views

SessionScreen {
    id: root

    required property SendRouteFavoriteForm host
    readonly property string focusedControl: Window.activeFocusItem ? Window.activeFocusItem.objectName : ""

    view: host
    onFocusedControlChanged: host.showHelpFor(focusedControl)

    ResultStripLayout {
        id: strip
        width: parent.width
        host: root.host.headerResults
        visible: hasText
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.margin + (strip.visible ? strip.height : 0)
        columns: Stage.landscape ? 2 : 1
        columnSpacing: Theme.margin
        rowSpacing: Theme.gap

        ColumnLayout {
            Layout.fillHeight: false
            Layout.preferredWidth: 1
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gap

                TextField {
                    objectName: "txtdirection"
                    Layout.fillWidth: true
                    placeholderText: qsTrId("sendRouteFavorite.control.Address")
                    maximumLength: 200
                    text: root.host.text
                    onTextEdited: root.host.edit(text)
                    onAccepted: root.host.submit()
                }

                IconButton {
                    objectName: "btnSearch"
                    enabled: root.host.canSearch
                    primary: true
                    iconName: root.host.showsBusy ? "" : "search"
                    Accessible.name: qsTrId("sendRouteFavorite.Search")
                    onClicked: root.host.btnSearch_clickHandler()

                    BusyIndicator {
                        objectName: "_btnIconSearch"
                        anchors.centerIn: parent
                        visible: root.host.showsBusy
                    }
                }
            }

            RowLayout {
                Label {
                    Layout.fillWidth: true
                    leftPadding: Theme.dp(12)
                    text: qsTrId("sendRouteFavorite.Provider")
                }

                ToggleSwitchSkinVM {
                    objectName: "btnGMProvider"
                    enabled: root.host.canSwitch
                    selected: root.host.usesWeb
                    Accessible.name: qsTrId("sendRouteFavorite.Provider")
                    onChange: root.host.switchProvider(selected)
                }
            }
        }

        AndroidContainerSkin {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            Layout.rowSpan: Stage.landscape ? 2 : 1

            Icon {
                anchors.centerIn: parent
                visible: list.count === 0
                name: "pin"
                size: Theme.dp(44)
                color: Theme.outline
            }

            ScrollList {
                id: list
                objectName: "lstPointDirections"
                anchors.fill: parent
                anchors.margins: Theme.dp(3)
                model: root.host.results

                delegate: ListRow {
                    required property var record
                    required property int index

                    text: record.NAME ?? record.NameGeocode
                    font.pixelSize: Theme.dp(12.5)
                    highlighted: index === root.host.selectedRow
                    onClicked: root.host.tapRow(index, false)
                    onDoubleClicked: root.host.tapRow(index, true)
                }
            }
        }

        GroupBox {
            objectName: "idGroupObs"
            Layout.fillWidth: true
            visible: !Stage.landscape
            label: qsTrId("Setup.Help")

            Caption {
                objectName: "lbl_info"
                width: parent.width
                text: root.host.help
            }
        }

        RowLayout {
            Layout.fillHeight: false
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignBottom
            spacing: Theme.gap

            FormButton {
                objectName: Stage.landscape ? "btnviewMap" : "btnviewMapPort"
                horizontalPadding: Theme.dp(6)
                iconName: "map"
                text: qsTrId("sendRouteFavorite.viewMap")
                onClicked: root.host.btnviewMap_clickHandler()
            }

            FormButton {
                objectName: Stage.landscape ? "btnsendGPS" : "btnsendGPSPort"
                horizontalPadding: Theme.dp(6)
                primary: root.host.selectedRow >= 0
                iconName: "send-gps"
                text: qsTrId("sendRouteFavorite.Send")
                onClicked: root.host.btnsendGPS_clickHandler()
            }
        }
    }
}

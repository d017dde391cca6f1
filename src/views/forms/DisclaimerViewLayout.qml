import QtQuick
import QtQuick.Layouts
import Nexavo.Views

Screen {
    id: root

    required property DisclaimerView host

    GridLayout {
        anchors.fill: parent
        anchors.margins: Theme.dp(18)
        columns: Stage.landscape ? 2 : 1
        columnSpacing: Theme.dp(18)
        rowSpacing: Theme.dp(12)

        Title {
            Layout.columnSpan: Stage.landscape ? 2 : 1
            text: qsTrId("Disclaimer.Title")
            font.pixelSize: Theme.dp(20)
        }

        AndroidContainerSkin {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollColumn {
                anchors.fill: parent
                anchors.margins: Theme.line
                padding: Theme.margin

                Label {
                    objectName: "taDisclaimer"
                    Layout.fillWidth: true
                    text: root.host.terms
                    lineHeight: 1.2
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: !Stage.landscape
            Layout.fillHeight: false
            Layout.preferredWidth: Theme.dp(210)
            Layout.alignment: Qt.AlignBottom
            spacing: Theme.dp(2)

            LinkButton {
                objectName: "termsLink"
                horizontalPadding: 0
                text: qsTrId("Disclaimer.Link")
                onClicked: root.host.openFullTerms()
            }

            CheckBoxSkin {
                objectName: "DisclaimerCheckbox"
                Layout.fillWidth: true
                text: qsTrId("Disclaimer.Accept")
                checked: root.host.accepted
                onClicked: root.host.accepted = !checked
            }

            CheckBoxSkin {
                objectName: "Advertising"
                Layout.fillWidth: true
                text: qsTrId("Disclaimer.Advertising")
                checked: root.host.advertising
                onClicked: root.host.advertising = !checked
            }

            FormButton {
                objectName: "btnOK"
                Layout.topMargin: Theme.gap
                primary: true
                text: qsTrId("Disclaimer.Continue")
                onClicked: root.host.confirm()
            }
        }
    }
}

import QtQuick
import Nexavo.Views

GroupBoxLegendSkin {
    property string label

    groupBoxLabel: label
    Accessible.role: Accessible.Grouping
    Accessible.name: label
}

import QtQuick

GroupBoxLegendSkin {
    property string label

    groupBoxLabel: label
    Accessible.role: Accessible.Grouping
    Accessible.name: label
}

#pragma once

#include "core/vo/VehicleRecords.h"

#include <QQuickItem>

namespace nexavo {

/// What the user reads as an alert's name: in Spanish a speed or parking alert is preceded by the word for
/// one.
QString alertTitle(const DeviceAlertMobileVO& alert);

/// One row of the alerts list.
class AlertRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AlertRenderer(QQuickItem* parent = nullptr);

    /// The `DeviceAlertMobileVO` that it shows.
    NX_FIELD(QObject*, alert)
    NX_FIELD(bool, selected)

    NX_FIELD(QString, alertDescription)
    NX_FIELD(QString, alertDeviceName)
    NX_FIELD(QString, alertCreateDate)
    NX_FIELD(QString, alertLevelIcon)
    NX_FIELD(bool, ticked)

    Q_INVOKABLE void knowAlerts_clickHandler();
    Q_INVOKABLE void showAlerts_clickHandler();

    /// The box has been tapped, and the record has its new tick.
    Q_SIGNAL void alertRendererClick();
    /// Follows every tap; `_isClickOnlyAlert` of the model says whether it was on the box.
    Q_SIGNAL void clicked();

private:
    void fill();
    void showFields();

    QPointer<DeviceAlertMobileVO> m_record;
    Watchers m_fields;
};

} // namespace nexavo

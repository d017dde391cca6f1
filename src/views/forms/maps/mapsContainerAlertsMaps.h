#pragma once

#include "views/forms/maps/PlaceMapView.h"

namespace nexavo {

/// One pending alert at a time, on the map or, for a text message, in a panel; the user steps through the
/// alerts of the selected vehicle and acknowledges them.
class mapsContainerAlertsMaps : public nexavo::PlaceMapView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MapsContainerAlertsMaps)
    QML_UNCREATABLE("The navigator makes screens")

public:
    static constexpr int AlertZoom = 15;

    void creationComplete() override;
    void deactivate() override;

    /// The position of the shown alert among those that have not been acknowledged.
    NX_FIELD(int, countAlert)
    NX_FIELD(bool, hasAlert)
    NX_FIELD(bool, hasNext)
    NX_FIELD(bool, hasBack)
    NX_FIELD(bool, isMessage)
    NX_FIELD(QString, description)
    NX_FIELD(QString, deviceName)
    NX_FIELD(QString, date)
    NX_FIELD(QString, address)
    NX_FIELD(QString, lblSpeedValue)
    NX_FIELD(QString, lblSpeedText)

    /// Next is towards the top of the list.
    Q_INVOKABLE void next() { browseTo(countAlert - 1); }
    Q_INVOKABLE void back() { browseTo(isListed() ? countAlert + 1 : countAlert()); }
    Q_INVOKABLE void acknowledge();

private:
    [[nodiscard]] QList<Ref<DeviceAlertMobileVO>> browsed() const;
    [[nodiscard]] int positionOfShown() const;
    [[nodiscard]] bool isListed() const { return positionOfShown() >= 0; }
    void browseTo(int position);
    void refreshPosition();
    void showAlert();
    void showSpeed(double kilometresPerHour);
    void centreOnPlace() override;

    Watchers m_watchers;
    Watcher timerRefreshMap;
};

} // namespace nexavo

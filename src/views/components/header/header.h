#pragma once

#include "views/components/alertsDialog/AlertDialogBase.h"
#include "views/components/header/HeaderAlerts.h"

namespace nexavo {

/// The bar at the top of every screen after sign-in, and the bookkeeping of the selected vehicle. There is
/// one for each session, in `headerMain` of the model.
class header : public nexavo::Component
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Header)
    QML_UNCREATABLE("The model holds it")

public:
    static Ref<header> current();

    /// A screen is about to show it; the first time, it sets itself up.
    void place();
    void ShowMenuButton(bool show) { showsMenuButton = show; }
    /// Applies the vehicle that is now selected.
    void cmbDevices_itemClickHandler();
    /// Selects again the last real vehicle chosen, or else the remembered one.
    void restoreSelection();
    void ActualizeAppVersion(bool afterRelogin = false, bool show = true);
    void showalertDevice_DisabledStolen(bool suppressStolen = false);
    /// At a sign-out: what becomes of the vehicle list and the selection is no longer this header's concern.
    void stopFollowingVehicles() { m_vehicleWatchers.clear(); }

    NX_FIELD(QString, DeviceName)
    NX_FIELD(bool, enabled, true)
    NX_FIELD(bool, showsButtons, true)
    NX_FIELD(bool, showsMenuButton)
    NX_FIELD(int, alertCount)
    /// Why commands cannot be sent just now, if there is a reason.
    NX_FIELD(QString, warning)
    /// The device's active network interfaces.
    NX_FIELD(QStringList, ac)

    Q_INVOKABLE void openDevices();
    Q_INVOKABLE void openAlerts() { m_alerts.showPicker(); }
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void askToSignOut();

private:
    void subscribe();
    void Verify_Actions(bool triggered);
    void Verify_Devices();
    void reportEmptyAccount();
    void noActiveGeolocation();
    void refreshWarning();

    bool m_initialised = false;
    HeaderAlerts m_alerts;
    DialogSlot m_dialog;
    Watchers m_watchers;
    Watchers m_vehicleWatchers;
    Watcher m_positionWatcher;
};

} // namespace nexavo

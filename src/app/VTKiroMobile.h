/*
 * Declares the object that owns the application's long-lived parts and serves as its Shell. Alerts
 * go straight to the notifier, while the other Shell calls have their bodies in the source file.
 * Parts that need the device or the settings are optionals, filled in by the constructor body.
 */
#pragma once

#include "app/AlertNotifier.h"
#include "app/AllVehiclesRule.h"
#include "app/SessionLock.h"
#include "core/business/Services.h"
#include "core/control/Shell.h"
#include "core/control/VTController.h"
#include "runtime/analytics/Tracker.h"
#include "runtime/ui/Stage.h"

namespace nexavo {

/// The application: it puts everything together on the current device and shows the login screen.
class VTKiroMobile : public Shell
{
public:
    VTKiroMobile();
    ~VTKiroMobile() override;

    // Valid once the constructor has emplaced the stage.
    [[nodiscard]] Stage& stage() { return *m_stage; }

    bool newAlert(const DeviceAlertMobileVO& alert) override { return m_notifier.post(alert); }
    void cancelAlertNotification() override { m_notifier.cancel(); }
    void trackAction(const QString& action, const QString& label) override;
    void disableMap() override;
    Ref<PopUp> confirmDestinationSent() override;

private:
    void downloadSettings();

    VTController frontController;
    Services servicesLocator;
    AlertNotifier m_notifier;
    AllVehiclesRule m_allVehicles;
    std::optional<Tracker> tracker;
    // Optional because the stage makes a skin, which has to wait until the constructor body has
    // fixed the density.
    std::optional<Stage> m_stage;
    std::optional<SessionLock> m_lock;
    Watchers m_actionTimers;
    Watchers m_bridge;
    // Members are destroyed in reverse order, so this goes before m_allVehicles, which one of its
    // callbacks uses.
    Watchers m_watchers;
};

} // namespace nexavo

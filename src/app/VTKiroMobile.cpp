/*
 * Puts the application together in its constructor and takes it apart in its destructor. Density
 * is fixed first, then come the settings request, the watchers that tie timers and model together,
 * the tracker, the language, the stage and the lock, and last the login screen. The destructor
 * drops the lock and the stage itself, then clears what the longer-lived model still refers to and
 * closes the stores.
 */
#include "app/VTKiroMobile.h"

#include "app/ModelBridge.h"
#include "core/managers/VTResultActions.h"
#include "core/settings/Stores.h"
#include "core/settings/VTSettings.h"
#include "runtime/http/Http.h"
#include "runtime/http/ServiceAddress.h"
#include "runtime/ui/Labels.h"
#include "views/components/skins/IOS7ViewNavigatorApplicationSkin.h"
#include "views/forms/SessionFlow.h"
#include "views/forms/loginView.h"
#include "views/forms/maps/VTMap.h"

namespace nexavo {

VTKiroMobile::VTKiroMobile()
{
    // Before the model is first used, and before any skin is made.
    const Device& device = Device::current();
    Density::fix(SpecialCaseMapping(device.facts.dpi, device.facts.resolution).runtimeDPI());

    downloadSettings();
    m_actionTimers = attachActionTimers();
    m_bridge = bridgeModelChanges();
    m_watchers +=
        Model::instance().AlertsTimer.tick.watch([] { GetUserPendingAlertsEvent(false).dispatch(); });
    tracker.emplace(builtInAddress(httpAddress(Hosts::Analytics, "/collect")),
                    VTSettings::userIdGoogleAnalytics(), VTSettings::isDebugGoogleAnalytics() == u"1");

    const QString language = Setup::store().value(Setup::UserLanguageReference).toText();
    // A stored value other than English, whatever it is, ends up as Spanish.
    SessionFlow::applyLanguage(language == Labels::English ? Labels::English : Labels::Spanish);

    m_stage.emplace(viewLayouts(), device.facts.resolution,
                    std::make_unique<IOS7ViewNavigatorApplicationSkin>(device.os()));
    m_lock.emplace();
    // Watching starts before the login screen is pushed, so the rule can hear of that first view
    // as well.
    m_watchers += navigator().viewAdded.watch(
        [this](const View& view) { m_allVehicles.screenAdded(view.className()); });
    navigator().pushView<loginView>();
}

VTKiroMobile::~VTKiroMobile()
{
    // Left to the member destructors, the stage would still exist while the model's references are
    // cleared and the stores are closed.
    m_lock.reset();
    m_stage.reset();

    // The model outlives the application, and must not keep any of its views or timers going.
    Model& model = Model::instance();
    model.headerMain = nullptr;
    model.FooterMain = nullptr;
    model._alertDialogActions = nullptr;
    model.alertLoadingDialog = nullptr;
    model.AlertsTimer.reset();
    KeyValueStore::closeAll();
}

void VTKiroMobile::downloadSettings()
{
    m_watchers += http::get(
        http::withAntiCache(VTSettings::getServerConfigFilePath()), [](const http::Response& response) {
            // A failed request passes on an empty array, so the check runs for either outcome.
            VTSettings::CheckServerVersionFromString(response.ok() ? response.body : QByteArray());
        });
}

void VTKiroMobile::trackAction(const QString& action, const QString& label)
{
    // Relies on the tracker that the constructor emplaces; an empty optional must not be
    // dereferenced.
    tracker->trackPageview("/");
    tracker->trackEvent("ACTIONSMOBILE", action, label);
}

void VTKiroMobile::disableMap()
{
    if (VTMap* map = VTMap::GetInstance())
        map->enabled = false;
}

Ref<PopUp> VTKiroMobile::confirmDestinationSent()
{
    return AlertDialogBase::tell("", label("sendRouteFavorite.SendedGPS"));
}

} // namespace nexavo

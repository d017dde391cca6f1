/*
 * Takes the app from an accepted sign-in to its first screen, and back to the login screen at
 * sign-out. The start resets the model's session flags, drops the data of a different user, asks
 * for vehicles and alerts, and then chooses between main and the terms. That choice rests on what
 * the stores remember, so the order of reads and writes to them matters. The state is all in the
 * model and the stores; the functions keep none of their own.
 */
#include "views/forms/SessionFlow.h"

#include "core/control/RequestEvents.h"
#include "core/demo/VTDemoFunctions.h"
#include "core/settings/SettingsDatabase.h"
#include "core/settings/Stores.h"
#include "runtime/ui/Labels.h"
#include "runtime/ui/Stage.h"
#include "views/components/header/header.h"
#include "views/forms/DisclaimerView.h"
#include "views/forms/loginView.h"
#include "views/forms/main.h"

namespace nexavo {
namespace {

// Clears the stores and also the positions that the model still has in memory, or the vehicle
// places of the user before would show in this session.
void forgetPreviousUser()
{
    Stores::resetForDifferentUser();
    Model& model = Model::instance();
    model.lastPosIncomingMessagesbyDeviceId = nullptr;
    model.lastPosIncomingMessagebyDeviceIdLocalization = nullptr;
    model.lastPosforGeolocalizationbyDeviceId = nullptr;
    model._getLastPosIncomingMessagebyDeviceIdforActionsMaps = nullptr;
    model.tempArrayFollowMe = PositionList::make();
}

// The vehicle must be restored from the store before the position is fetched, because the fetch
// takes its id from the model's selection.
void welcomeBack()
{
    Model& model = Model::instance();
    model.selectedDeviceVO = Datos::store().record<DeviceVO>(Datos::Device);
    // Without geolocation support the stored position stands in for the one the phone would give.
    if (!model._supportGeolocalization)
        model.lastPosforGeolocalizationbyDeviceId =
            Datos::store().record<IncomingMessageStatusVO>(Datos::lastPosIncomingGeoNoActive);
    SessionFlow::fetchLastKnownPosition();
    navigator().pushView<main>();
}

void welcomeNewUser(const QString& userName)
{
    Model& model = Model::instance();
    // On the device before the name is, or a kill in between would let this user pass for a returning one.
    VerificaSesion::store().set(VerificaSesion::Validate, false);
    // Flushed apart from the second store, so that the cleared mark is written before the new
    // name.
    VerificaSesion::store().flush();
    Datos::store().set(Datos::Device, nullptr);
    Datos::store().set(Datos::LoginInputName, userName);
    Datos::store().flush();

    // A user whose data exists already skips the terms, though not known as returning on this
    // phone.
    if (model.ExistDataUser) {
        SessionFlow::fetchLastKnownPosition();
        navigator().pushView<main>();
    } else {
        model.selectedDeviceVO = nullptr;
        // An empty record, not null, unlike the selection above.
        model.LastSelectedDevice = std::make_shared<DeviceVO>();
        navigator().pushView<DisclaimerView>();
    }
}

} // namespace

// The user's name plays no part here: begin compares it first and resets the stores when it
// differs.
bool SessionFlow::isReturningUser()
{
    return SettingsDatabase::exists() && VerificaSesion::store().value(VerificaSesion::Validate).isTruthy();
}

void SessionFlow::begin(const QString& userName)
{
    Model& model = Model::instance();
    // First, so that the header of the session before hears nothing of this one.
    renewSharedBars();
    // These two flags are what isSignedIn reads.
    model._isLogOut = false;
    model._verifySessionActive = true;
    // Saving leaves it set, and Back on first use would then return to the terms.
    model._isOpensetFormView = false;
    model.messageActions = std::make_shared<ActionMessagesVO>();
    model.actionsResultsSingle = std::make_shared<ActionMessagesSingleVO>();
    // Compared before welcomeNewUser overwrites the stored name; afterwards the two would be equal
    // and the old data would stay.
    if (Datos::store().value(Datos::LoginInputName) != userName)
        forgetPreviousUser();

    GetUserDeviceShortEvent().dispatch();
    GetUserPendingAlertsEvent(true).dispatch();
    model.AlertsTimer.start();

    // Read after the possible reset, so that it reflects what is left for this user.
    model.ExistDataUser = Datos::store().value(Datos::DataExist).isTruthy();
    if (isReturningUser())
        welcomeBack();
    else
        welcomeNewUser(userName);
}

void SessionFlow::renewSharedBars()
{
    // A screen holds its own reference to the header it was made with, so replacing the model's
    // does not take it away from a screen that is still there.
    Model::instance().headerMain = std::make_shared<header>();
    Model::instance().FooterMain = std::make_shared<FooterMenuControls>();
}

void SessionFlow::signOut()
{
    Model& model = Model::instance();
    // Before the gateway's answer empties the vehicle list, which would otherwise reach the header.
    if (const Ref<header> bar = header::current())
        bar->stopFollowingVehicles();
    // Sent while the model still has the user and the credentials, which the next lines clear.
    LogoutEvent().dispatch();
    model.user = nullptr;
    model.credentials = nullptr;
    model.clearSingleActionFlags();
    model.IsInAlertsContainerView = false;
    model.AlertsTimer.reset();
    // The stack is emptied before the push, so the login screen has no screen of the old session
    // beneath it.
    navigator().popAll();
    navigator().pushView<loginView>();
}

bool SessionFlow::isSignedIn()
{
    // A demo session does not count as signed in, whatever the two flags say.
    const Model& model = Model::instance();
    return model._verifySessionActive && !model._isLogOut && !VTDemoFunctions::isDemoActive();
}

void SessionFlow::fetchLastKnownPosition()
{
    if (const Ref<DeviceVO> vehicle = Model::instance().selectedDeviceVO)
        GetLastPosIncomingMessageByDeviceIdforActionsMapsEvent(vehicle->Id).dispatch();
}

void SessionFlow::applyLanguage(const QString& locale)
{
    Labels::instance().locale = locale;
    Model::instance().languageCurrent = locale;
}

} // namespace nexavo

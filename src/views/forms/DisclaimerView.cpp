/*
 * Builds the text of the terms from labels, which differ between iOS and other platforms, and acts
 * on the user's choice. A refusal ends in a sign-out; an acceptance saves the advertising choice
 * and goes on to the settings form.
 */
#include "views/forms/DisclaimerView.h"

#include "core/control/RequestEvents.h"
#include "core/settings/Hosts.h"
#include "runtime/device/Device.h"
#include "runtime/http/ServiceAddress.h"
#include "runtime/ui/Labels.h"
#include "runtime/ui/Stage.h"
#include "views/forms/SessionFlow.h"
#include "views/forms/setupForm.h"

namespace nexavo {

void DisclaimerView::initialize()
{
    if (Model::instance().isIOS()) {
        terms = label("DisclaimerView.taDisclaimer.Message4") +
                label("DisclaimerView.taDisclaimer.Message5") + "\n\n" +
                label("DisclaimerView.taDisclaimer.Message6");
    } else {
        terms = label("DisclaimerView.taDisclaimer.Message1") + ' ' +
                label("DisclaimerView.taDisclaimer.Message2") + "\n\n" +
                label("DisclaimerView.taDisclaimer.Message3");
    }
}

void DisclaimerView::openFullTerms()
{
    Device::current().browse(
        builtInAddress(httpAddress(Hosts::Service, "/divazu2/terminosycondiciones.html")));
}

void DisclaimerView::confirm()
{
    // Nothing is saved on this path: the sign-out waits until the dialog is answered, so the terms
    // stay on the screen behind it.
    if (!accepted) {
        return m_dialog.show(EAlertDialogType::ALERTDIALOG_OK, label("Disclaimer.PopUpMessage.Header"),
                             label("Disclaimer.PopUpMessage.Message"),
                             [](const QString&) { SessionFlow::signOut(); });
    }
    const Ref<UserVO> user = Model::instance().user;
    const auto choice = std::make_shared<UserSettingsAdvertisingVO>();
    // The id is sent as 0 when the model has no user.
    choice->UserId = user ? toInt32(user->Id) : 0;
    choice->EnableAdvertising = advertising;
    SaveUserSettingsEvent(choice).dispatch();
    // Sends nothing while no vehicle is selected, and a new user reaches this screen with the
    // selection cleared.
    SessionFlow::fetchLastKnownPosition();
    navigator().pushView<setupForm>();
}

} // namespace nexavo

#pragma once

#include "app/VTKiroMobile.h"
#include "core/model/Model.h"
#include "runtime/ui/Labels.h"
#include "support/Environment.h"
#include "support/FakeDevice.h"
#include "support/ui/UiDriver.h"

namespace nexavo {

/// The whole app on a fake phone, used through its real screens against the stand-in.
///
/// Set up `phone` and `service` first, then `launch`, `signInAs` or `enterDemo`.
struct Flow : testing::Test, Environment, UiDriver
{
    void TearDown() override;

    /// Starts the app and dismisses the usage notice.
    void launch();
    /// Ends the app and starts it again on the same data. The model outlives it, so from the main menu this
    /// signs out first.
    void restart();
    /// Leaves on the phone what a completed first use would have, with that vehicle remembered (0 for none).
    void rememberUser(const QString& login, int vehicleId, const QString& locale = Labels::Spanish);
    void submitCredentials(const QString& login, const QString& password);
    void acceptTerms();
    /// Completes the settings screen, short of saving it.
    void fillInSettings(const QString& country);
    /// Launches and signs in as a returning user, up to the main menu.
    void signInAs(const QString& login = "ana", int vehicleId = 501, const QString& locale = Labels::Spanish);
    /// From the login screen, launching first if need be, to the demo's main menu.
    void enterDemo(const QString& country = "Colombia");
    void signOut();
    /// Through the header's vehicle button and the picker.
    void chooseVehicle(const QString& name);

    /// The message of the topmost dialog; null when there is none.
    [[nodiscard]] QString dialogMessage() const;
    /// Expects an OK dialog with the text of that key, and closes it.
    void acknowledge(const QString& key);
    /// The text of the toast on the screen; null when there is none.
    [[nodiscard]] QString toast() const;
    void waitOutToasts();
    /// "ok", "error", "incourse", "waiting", or null for a button without a badge.
    [[nodiscard]] QString badgeOf(const QString& button) const;

    ManualClock& drivenClock() override { return clock; }
    void finishRequests() override { waitForNetwork(); }

    FakeDevice phone{Device::Facts()};
    std::optional<VTKiroMobile> app;
    Model& model = Model::instance();
};

} // namespace nexavo

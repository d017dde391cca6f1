/*
 * Builds the model, controller and services of the client on the test environment, and stands in
 * as the shell by counting what would reach the screens. Tests dispatch an event, call `advance`
 * to let answers and timers through, and then read the model.
 */
#pragma once

#include "core/business/Services.h"
#include "core/control/RequestEvents.h"
#include "core/control/Shell.h"
#include "core/control/VTController.h"
#include "core/managers/VTResultActions.h"
#include "core/model/Model.h"
#include "runtime/ui/Labels.h"
#include "support/Environment.h"

namespace nexavo {

/// The client without its screens.
struct CoreFixture : testing::Test, Environment, Shell
{
    CoreFixture() { model.languageCurrent = Labels::Spanish; }

    void cancelAlertNotification() override { ++notificationsCancelled; }
    Ref<PopUp> confirmDestinationSent() override
    {
        ++destinationsConfirmed;
        return nullptr;
    }

    void advance(Duration duration = 0ms)
    {
        // Requests already under way are answered before the clock moves, so `advance()` without a
        // duration just settles the network.
        waitForNetwork();
        clock.advance(duration, [this] { waitForNetwork(); });
    }

    void trySignIn(const QString& login, const QString& password)
    {
        // Clears the result of an earlier attempt, which could otherwise pass for the result of
        // this one.
        model.isLogin = EStatusOperation::WAITING;
        model.credentials = recordFrom<UserVO>(Value::object({{"Login", login}, {"Password", password}}));
        InitializeEvent().dispatch();
        advance();
    }

    /// Signs in and prepares the session as the login screen does.
    void signIn(const QString& login = "ana")
    {
        trySignIn(login, service.fleet.account(login)->password);
        // A failed assertion leaves this function but not the test that called it.
        ASSERT_EQ(model.isLogin, EStatusOperation::OK);
        model._isLogOut = false;
        model._verifySessionActive = true;
        GetUserDeviceShortEvent().dispatch();
        advance();
    }

    void select(int vehicleId) { model.selectedDeviceVO = model.deviceWithId(vehicleId); }

    Model& model = Model::instance();
    VTController controller;
    Services services;
    // Declared after the controller and the services, so it is destroyed before them.
    Watchers engine = attachActionTimers();
    int notificationsCancelled = 0;
    int destinationsConfirmed = 0;
};

} // namespace nexavo

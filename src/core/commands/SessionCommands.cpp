#include "core/commands/SessionCommands.h"

#include "core/business/Services.h"
#include "core/control/Shell.h"
#include "core/demo/VTDemoFunctions.h"
#include "runtime/ui/Labels.h"

namespace nexavo {
namespace {

/// Passes the gateway's answer to a sign-out on, until the sign-out has been completed without it.
struct PendingLogout final : Responder
{
    void result(const Value& data) override
    {
        if (const Ref<Responder> waiting = command)
            waiting->result(data);
    }

    void fault(const Fault& info) override
    {
        if (const Ref<Responder> waiting = command)
            waiting->fault(info);
    }

    Ref<Responder> command;
};

std::weak_ptr<PendingLogout> pendingLogout;

void endSession()
{
    LogoutCommand::clearVariables();
    Shell::current().cancelAlertNotification();
}

} // namespace

void InitializeCommand::execute(const InitializeEvent&)
{
    const Ref<UserVO> credentials = Model::instance().credentials;
    if (!credentials)
        return;
    LogoutCommand::finishPending();
    Services::signIn(credentials->Login, credentials->Password, shared_from_this());
}

void InitializeCommand::result(const Value&)
{
    GetCurrentUserShortEvent().dispatch();
    SetLocaleEvent().dispatch();
}

void InitializeCommand::fault(const Fault& info)
{
    Model& model = Model::instance();
    const bool refused = info.faultCode == EStatusOperation::WEBORB_ChannelAuthenticationError;
    model._infologinString = label(refused ? "login.errorlogin.Message" : "login.errorConnect.Message");
    if (model.isLogin != EStatusOperation::EMPTY)
        model.isLogin = EStatusOperation::ERROR;
}

void LogoutCommand::execute(const LogoutEvent&)
{
    _model._isLogOut = true;
    if (VTDemoFunctions::isDemoActive()) {
        // Some requests of the demo do go to the gateway; their answers must not reach the next session.
        AccountServiceDelegate(nullptr).LogOut();
        endSession();
        VTDemoFunctions::logOutDemo();
        return;
    }
    const auto pending = std::make_shared<PendingLogout>();
    pending->command = shared_from_this();
    pendingLogout = pending;
    AccountServiceDelegate(pending).LogOut();
}

void LogoutCommand::result(const Value&)
{
    finishPending();
}

void LogoutCommand::afterFault(const Fault&)
{
    finishPending();
}

void LogoutCommand::finishPending()
{
    if (const auto pending = pendingLogout.lock(); pending && std::exchange(pending->command, nullptr))
        endSession();
}

void LogoutCommand::clearVariables()
{
    Model& model = Model::instance();
    model._isLogOut = true;
    model.AlertsTimer.reset();
    model.isLogin = EStatusOperation::WAITING;
    model.allalertsDevices = nullptr;
    model.clearSingleActionFlags();
    model.LastSelectedDevice = std::make_shared<DeviceVO>();
    model.selectedDeviceVO = nullptr;
    model.VerifyDevicesFirsTime = false;
    model.devices = DeviceList::make();
    if (model.messageActions) {
        model.messageActions->messageAction = QString();
        model.messageActions->messageDate = QString();
    }

    ActionProcessVO& badges = *model._actionsProcess;
    for (Field<QString>* badge :
         {&badges.actionDoorUnlock, &badges.actionDoorLock, &badges.actionHornAndBkliners,
          &badges.actionRemoteDisarm, &badges.actionParkingOnce, &badges.actionSpeedAlertOnce,
          &badges.actionCommandsToCar})
        *badge = QString();
    badges.actionFollowme = EStatusAction::StatusNULL;
    badges.actionFindMe = EStatusAction::StatusNULL;
    model._isDrawinFollowMe = false;
}

} // namespace nexavo

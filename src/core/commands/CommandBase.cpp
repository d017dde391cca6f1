/*
 * Applies the same rules to every command's outcome. A success marks the user as signed in and the
 * network as up. A fault is logged, may lower the network flag and start a new sign-in, may set a
 * message for the login screen, and finally reaches the command's own afterFault. The steps are
 * not exclusive: a failed message send goes through all of them outside the demo.
 */
#include "core/commands/CommandBase.h"

#include "core/business/Services.h"
#include "core/demo/VTDemoFunctions.h"
#include "core/util/VTApplicationLog.h"
#include "runtime/ui/Labels.h"

namespace nexavo {
namespace {

// Delivery in doubt is not listed, although isLostNetwork counts it: it lowers the network flag
// without a new sign-in.
bool callsForNewSignIn(const Fault& fault)
{
    return fault.faultCode == EStatusOperation::WEBORB_401 ||
           fault.faultCode == EStatusOperation::WEBORB_ClientErrorMessageSend ||
           fault.faultCode == EStatusOperation::WEBORB_ChannelCallFailed;
}

/// What the login screen is to say; nothing for a fault that leaves the sign-in state alone.
std::optional<QString> signInFailure(const Fault& fault)
{
    const QString& code = fault.faultCode;
    if (code == EStatusOperation::WEBORB_ChannelCallFailed ||
        code == EStatusOperation::WEBORB_ClientErrorDeliveryInDoubt)
        return std::nullopt;
    if (code == EStatusOperation::WEBORB_ServerProcessing) {
        // Other errors raised while the server handles a call leave the sign-in state alone; only
        // this text marks a rejected login.
        if (!fault.faultString.contains(u"WebORB security has rejected"))
            return std::nullopt;
        return label("login.errorConnect.Message");
    }
    if (code == EStatusOperation::WEBORB_ClientErrorMessageSend)
        return label("login.errorConnect.Message");
    // A 500 shows the fault's own text. Whatever is left, such as a 401, gets the general login
    // message.
    return code == EStatusOperation::WEBORB_500 ? fault.faultString : label("login.errorlogin.Message");
}

} // namespace

bool isLostNetwork(const Fault& fault)
{
    return fault.faultCode == EStatusOperation::WEBORB_ClientErrorMessageSend ||
           fault.faultCode == EStatusOperation::WEBORB_ChannelCallFailed ||
           fault.faultCode == EStatusOperation::WEBORB_ClientErrorDeliveryInDoubt;
}

void CommandBase::result(const Value&)
{
    _model.isLogin = EStatusOperation::OK;
    _model._isCoverageNetwork = true;
}

void CommandBase::fault(const Fault& info)
{
    // A first sign-in that is still undecided ends as an error on any fault, even one for which
    // signInFailure has no message.
    if (_model.isLogin == EStatusOperation::EMPTY)
        _model.isLogin = EStatusOperation::ERROR;
    VTApplicationLog::writeLOG(info);

    // The demo needs no gateway and has no session; nothing in it would raise the flag again.
    if (!VTDemoFunctions::isDemoActive()) {
        if (isLostNetwork(info))
            _model._isCoverageNetwork = false;
        if (callsForNewSignIn(info))
            signInAgain();
    }
    if (const std::optional<QString> message = signInFailure(info)) {
        // The text is stored before the state changes, so whoever reacts to isLogin finds it in
        // place.
        _model._infologinString = *message;
        _model.isLogin = EStatusOperation::ERROR;
    }
    // Comes last, so the command finds the flags already settled.
    afterFault(info);
}

bool CommandBase::answersItself(std::function<void()> answer)
{
    // The copied self keeps the command alive during the delay, because the answer itself may hold
    // only a plain pointer to it.
    if (VTDemoFunctions::isDemoActive())
        VTDemoFunctions::answerLater([self = shared_from_this(), answer = std::move(answer)] { answer(); });
    return VTDemoFunctions::isDemoActive();
}

void CommandBase::signInAgain()
{
    // Needs stored credentials and a session that has not been logged out. This command is not
    // named as responder, so a fault of the sign-in does not come back here and start another one.
    if (!_model._isLogOut && _model._verifySessionActive && _model.credentials)
        Services::signIn(_model.credentials->Login, _model.credentials->Password, nullptr);
}

} // namespace nexavo

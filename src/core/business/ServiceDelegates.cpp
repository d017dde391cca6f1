/*
 * Turns a delegate's method into a request on the channel of the service locator. The constructor
 * looks up the remote object by name and gives it the endpoint from the settings; call then passes
 * that object, the operation, the arguments and the responder to the channel.
 */
#include "core/business/ServiceDelegates.h"

#include "core/model/Model.h"
#include "core/settings/VTSettings.h"
#include "runtime/remoting/ServiceLocator.h"

namespace nexavo {

BaseServiceDelegate::BaseServiceDelegate(Ref<Responder> responder, const char* serviceName)
    : _responder(std::move(responder))
{
    updateRemoteObject(serviceName);
}

void BaseServiceDelegate::updateRemoteObject(const char* serviceName)
{
    _service = ServiceLocator::getInstance().getRemoteObject(serviceName);
    _service->endpoint = VTSettings::URLWebOrb();
}

void BaseServiceDelegate::call(const QString& operation, std::initializer_list<Value> arguments) const
{
    ServiceLocator::getInstance().channel().call(*_service, operation, arguments, _responder);
}

void BaseServiceDelegate::LogOut() const
{
    ServiceLocator::getInstance().channel().logout(_responder);
}

void CompanyServiceDelegate::GetUserCompany() const
{
    // Without a user the responder gets neither a result nor a fault from here.
    if (const Ref<UserVO> user = Model::instance().user)
        call("GetUserCompany", {user->Id()});
}

} // namespace nexavo

#pragma once

#include "runtime/remoting/ServiceLocator.h"

namespace nexavo {

/// The gateway's services, by name.
class Services : public ServiceLocator
{
    Q_OBJECT

public:
    NX_FIELD(Ref<RemoteObject>, AccountService, service("AccountService"))
    NX_FIELD(Ref<RemoteObject>, ActionService, service("ActionService"))
    NX_FIELD(Ref<RemoteObject>, CompanyService, service("CompanyService"))
    NX_FIELD(Ref<RemoteObject>, DeviceService, service("DeviceService"))
    NX_FIELD(Ref<RemoteObject>, MapService, service("MapService"))
    NX_FIELD(Ref<RemoteObject>, MessageService, service("MessageService"))
    NX_FIELD(Ref<RemoteObject>, PublicService, service("PublicService"))
    NX_FIELD(Ref<RemoteObject>, TrafficService, service("TrafficService"))
    NX_FIELD(Ref<RemoteObject>, UserService, service("UserService"))

    /// Has the channel log in with these credentials, and calls the sign-in operation on it.
    static void signIn(const QString& login, const QString& password, Ref<Responder> responder);

private:
    static Ref<RemoteObject> service(const QString& name);
};

} // namespace nexavo

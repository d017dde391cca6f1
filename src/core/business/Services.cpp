/*
 * Signs in by giving the credentials to the shared channel and then placing a call on it. It also
 * builds the remote objects, each with the endpoint that the settings give at that moment.
 */
#include "core/business/Services.h"

#include "core/settings/VTSettings.h"

namespace nexavo {

void Services::signIn(const QString& login, const QString& password, Ref<Responder> responder)
{
    Channel& channel = getInstance().channel();
    // Has to come before the call, which is meant to go out under these credentials.
    channel.setCredentials(login, password);
    channel.call(*service("UserService"), "AutVoid", {}, std::move(responder));
}

Ref<RemoteObject> Services::service(const QString& name)
{
    return std::make_shared<RemoteObject>(
        RemoteObject{"GenericDestination", "Vantor.Service." + name, VTSettings::URLWebOrb()});
}

} // namespace nexavo

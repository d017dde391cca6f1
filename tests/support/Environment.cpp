#include "support/Environment.h"

#include "runtime/http/ServiceAddress.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/KeyValueStore.h"

namespace nexavo {

Environment::Environment()
{
    files::setDataFolder(dataFolder.path());
    setOnline(true);
    setServiceUrl(service.server().url());
}

Environment::~Environment()
{
    // The folder is a member and goes only after this body, so the stores are closed while it
    // still exists.
    KeyValueStore::closeAll();
    EXPECT_THAT(service.refusals, testing::IsEmpty());
}

void Environment::waitForNetwork()
{
    EXPECT_TRUE(waitUntil([this] {
        return http::requestsUnsent() == 0 && http::requestsInFlight() == service.unanswered();
    })) << http::requestsInFlight()
        << " requests are in flight";
}

void Environment::setOnline(bool online)
{
    // The holder lets go of the port first, or the server could not listen on it again.
    m_portHolder.abort();
    if (online) {
        EXPECT_TRUE(service.server().listen());
    } else {
        service.server().close();
        m_portHolder.bind(QHostAddress::LocalHost, static_cast<quint16>(QUrl(service.server().url()).port()),
                          QAbstractSocket::ReuseAddressHint);
    }
}

Value::Array Environment::callsOf(const QString& operation) const
{
    Value::Array calls;
    for (const StandIn::Received& call : service.received(operation))
        calls.emplace_back(call.arguments);
    return calls;
}

standin::Vehicle& Environment::vehicle(int id)
{
    for (standin::Account& account : service.fleet.accounts) {
        if (standin::Vehicle* found = account.vehicle(id))
            return *found;
    }
    throw std::out_of_range("no such vehicle");
}

} // namespace nexavo

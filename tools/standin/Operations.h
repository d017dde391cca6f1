#pragma once

#include "standin/Fleet.h"

namespace nexavo::standin {

/// What the gateway keeps for one client.
struct Session
{
    Account* account = nullptr;
    int alertsVersionSent = 0;
};

/// A call that the real service would not accept.
struct Refusal
{
    QString reason;
};

/// Runs an operation for a session that is logged in. Throws Refusal.
Value runOperation(Fleet& fleet, Session& session, const QString& service, const QString& operation,
                   const Value::Array& arguments);

} // namespace nexavo::standin

#pragma once

#include "standin/StandIn.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace nexavo {

using standin::Answer;
using standin::StandIn;

/// What surrounds the client in a test: a data folder, the hand-advanced clock and the stand-in, to which
/// every built-in address leads. A request that the stand-in refuses fails the test.
class Environment
{
public:
    Environment();
    ~Environment();

    /// Waits until the only requests in flight are those that the stand-in is sitting on.
    void waitForNetwork();
    void setOnline(bool online);

    /// The arguments of every call of an operation so far, each call as one array.
    [[nodiscard]] Value::Array callsOf(const QString& operation) const;
    [[nodiscard]] int countOf(const QString& name) const
    {
        return static_cast<int>(service.received(name).size());
    }
    standin::Vehicle& vehicle(int id);

    QTemporaryDir dataFolder;
    ManualClock clock;
    StandIn service;

private:
    /// Keeps the port while the stand-in is offline, or another test could be given it.
    QTcpSocket m_portHolder;
};

} // namespace nexavo

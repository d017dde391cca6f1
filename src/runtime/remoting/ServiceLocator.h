#pragma once

#include "runtime/remoting/Channel.h"

namespace nexavo {

/// Finds remote services by name and owns the channel that they share. A subclass declares each service as a
/// field that holds a `Ref<RemoteObject>`. There is one at a time.
class ServiceLocator : public QObject
{
    Q_OBJECT

public:
    ServiceLocator();
    ~ServiceLocator() override;

    static ServiceLocator& getInstance();

    [[nodiscard]] Ref<RemoteObject> getRemoteObject(const char* name) const;
    [[nodiscard]] Channel& channel() { return m_channel; }

private:
    Channel m_channel;
};

} // namespace nexavo

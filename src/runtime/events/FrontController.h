#pragma once

#include "runtime/events/EventDispatcher.h"

#include <algorithm>
#include <variant>

namespace nexavo {

/// The app-wide dispatcher on which requests travel to their commands.
EventDispatcher& requestDispatcher();

/// A text as a template argument.
template <std::size_t Size>
struct EventName
{
    constexpr EventName(const char (&name)[Size]) { std::copy_n(name, Size, text); }
    char text[Size]{};
};

/// A request with a fixed name and one payload: `SendDoorsLockEvent({vehicleId}).dispatch()`.
template <EventName Name, class Payload = std::monostate>
class RequestEvent : public Event
{
public:
    static constexpr QLatin1StringView NAME{Name.text};

    explicit RequestEvent(Payload payload = {}) : Event(NAME), data(std::move(payload)) {}

    /// The command has been executed when this returns; its answer comes later.
    void dispatch() const { requestDispatcher().dispatchEvent(*this); }

    Payload data;
};

/// Routes requests to commands, for as long as it lives.
class FrontController
{
protected:
    /// Every dispatch runs `execute` on a new `Command`, which lives on only while something waits to answer
    /// it.
    template <class Request, class Command>
    void addCommand()
    {
        Q_ASSERT(!requestDispatcher().hasEventListener(Request::NAME));
        m_routes += requestDispatcher().addEventListener(Request::NAME, [](const Event& event) {
            if (const auto* request = dynamic_cast<const Request*>(&event))
                std::make_shared<Command>()->execute(*request);
        });
    }

private:
    Watchers m_routes;
};

} // namespace nexavo

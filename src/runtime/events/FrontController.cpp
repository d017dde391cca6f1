/*
 * Holds the one dispatcher that all requests share, built on first use.
 */
#include "runtime/events/FrontController.h"

namespace nexavo {

EventDispatcher& requestDispatcher()
{
    static EventDispatcher dispatcher;
    return dispatcher;
}

} // namespace nexavo

/*
 * Registers the living locator for static access and finds remote services through Qt's property
 * system.
 */
#include "runtime/remoting/ServiceLocator.h"

namespace nexavo {
namespace {

ServiceLocator* instance = nullptr;

} // namespace

ServiceLocator::ServiceLocator()
{
    instance = this;
}

ServiceLocator::~ServiceLocator()
{
    instance = nullptr;
}

ServiceLocator& ServiceLocator::getInstance()
{
    Q_ASSERT(instance);
    return *instance;
}

Ref<RemoteObject> ServiceLocator::getRemoteObject(const char* name) const
{
    // An unknown name gives an invalid variant, hence a null reference.
    return property(name).value<Ref<RemoteObject>>();
}

} // namespace nexavo

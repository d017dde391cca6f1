#include "core/control/Shell.h"

namespace nexavo {
namespace {

Shell* currentShell = nullptr;

} // namespace

Shell::Shell() : m_previous(std::exchange(currentShell, this)) {}

Shell::~Shell()
{
    currentShell = m_previous;
}

Shell& Shell::current()
{
    Q_ASSERT(currentShell);
    return *currentShell;
}

} // namespace nexavo

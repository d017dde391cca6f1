#pragma once

#include <stdexcept>

namespace nexavo {

/// What the constructor of a singleton asks for. Only `Owner` can make one that is accepted.
template <class Owner>
class SingletonKey
{
public:
    SingletonKey() = default;

    void require(const char* refusal) const
    {
        if (!m_granted)
            throw std::logic_error(refusal);
    }

private:
    friend Owner;

    static SingletonKey grant()
    {
        SingletonKey key;
        key.m_granted = true;
        return key;
    }

    bool m_granted = false;
};

} // namespace nexavo

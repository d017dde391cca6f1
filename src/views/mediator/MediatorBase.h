#pragma once

#include "runtime/ui/Component.h"

namespace nexavo {

/// Stands between one component and the rest of the app.
class IMediator
{
public:
    virtual ~IMediator() = default;

    [[nodiscard]] virtual Component* view() const = 0;
    virtual void setView(Component* view) = 0;
};

class MediatorBase : public IMediator
{
public:
    [[nodiscard]] Component* view() const override { return m_view; }
    void setView(Component* view) override
    {
        m_view = view;
        initView();
    }

    /// The view has been given its model.
    [[nodiscard]] bool isInitialized() const { return _initialized; }

protected:
    virtual void initView() = 0;
    virtual void startWatchData() { initialize(); }
    virtual void initialize() { _initialized = true; }

    /// Runs `startWatchData` if the property of the view holds a value now, or does after its first change.
    template <class T>
    void observeModel(const Field<Ref<T>>& property)
    {
        m_watcher = property.watch([this](const Ref<T>& value) {
            m_watcher.reset();
            if (value)
                startWatchData();
        });
        if (property)
            startWatchData();
    }

private:
    Component* m_view = nullptr;
    bool _initialized = false;
    Watcher m_watcher;
};

} // namespace nexavo

#pragma once

#include "views/components/actions/ButtonActionsComponent.h"

namespace nexavo {

class ConfigurationCommand : public ButtonActionsComponent
{
public:
    explicit ConfigurationCommand(const QString& name);
    void Execute() override;
};

class ActionsSendGpsCommand : public ButtonActionsComponent
{
public:
    explicit ActionsSendGpsCommand(const QString& name);
    void Execute() override;
};

class ActionsCommandsToCar : public ButtonActionsComponent
{
public:
    explicit ActionsCommandsToCar(const QString& name);
    void Execute() override;
};

class ActiveAlertsCommand : public ButtonActionsComponent
{
public:
    explicit ActiveAlertsCommand(const QString& name);
    void Execute() override;
};

/// Opens the vehicle map, which starts the action.
class VehicleMapButton : public ButtonActionsComponent
{
protected:
    /// Disabled for a vehicle that lacks the capability; with no vehicle chosen it stays on, to say so.
    VehicleMapButton(const QString& name, const QString& text, const QString& icon, Badge badge,
                     const Field<bool>& capability);

    virtual void setEntryFlags() = 0;

private:
    void Execute() final;

    Watchers m_availability;
};

class ActionsFollowMeCommand : public VehicleMapButton
{
public:
    explicit ActionsFollowMeCommand(const QString& name);
    void setEntryFlags() override;
};

class ActionsFindMeCommand : public VehicleMapButton
{
public:
    explicit ActionsFindMeCommand(const QString& name);
    void setEntryFlags() override;
};

} // namespace nexavo

#pragma once

#include "core/enum/EAction.h"
#include "core/managers/QueuedActions.h"
#include "views/components/actions/ButtonActionsComponent.h"
#include "views/components/alertsDialog/AlertDialogBase.h"

// A namespace of their own, because two of these buttons share their names with commands of the core.
namespace nexavo::buttons {

/// Asks the user, and then queues a command for the vehicle that was selected when it was tapped.
class CommandButton : public ButtonActionsComponent
{
protected:
    CommandButton(const QString& name, int actionId, const QString& labelKey, const QString& icon,
                  const Field<bool>& capability);

    /// Opens `dialog`. `answered` is left out if the selection has moved on, or lost the capability,
    /// meanwhile.
    void ask(const Ref<Dialog>& dialog, DialogSlot::Answered answered);
    void queue(ActionOptions options = {});

    const int m_actionId;
    const QString m_labelKey;
    DialogSlot m_dialog;
};

/// A command that needs only a Yes. It is not queued twice for a vehicle.
class ConfirmedCommandButton : public CommandButton
{
protected:
    using CommandButton::CommandButton;

    void Execute() final;
    virtual void confirmed() {}
};

class OpenDoorsBase : public ConfirmedCommandButton
{
public:
    explicit OpenDoorsBase(const QString& name)
        : ConfirmedCommandButton(name, EAction::DoorsUnlock, "CommandsToCar.Action.DoorsUnlock", "unlock",
                                 Model::instance().UnlockdoorsAction)
    {
    }
};

using OpenDoorsCommandtoCar = OpenDoorsBase;

class OpenDoorsMainMenuCommand : public OpenDoorsBase
{
public:
    using OpenDoorsBase::OpenDoorsBase;

private:
    void confirmed() override;
};

class CloseDoorsCommand : public ConfirmedCommandButton
{
public:
    explicit CloseDoorsCommand(const QString& name)
        : ConfirmedCommandButton(name, EAction::DoorsLock, "CommandsToCar.Action.DoorsLock", "lock",
                                 Model::instance().LockdoorsAction)
    {
    }
};

class RemoteDisarmCommand : public ConfirmedCommandButton
{
public:
    explicit RemoteDisarmCommand(const QString& name)
        : ConfirmedCommandButton(name, EAction::RemoteDisarm, "CommandsToCar.Action.RemoteDisarm",
                                 "remote-disarm", Model::instance().RemoteDisarmAction)
    {
    }
};

class ActionsHornCommand : public ConfirmedCommandButton
{
public:
    explicit ActionsHornCommand(const QString& name)
        : ConfirmedCommandButton(name, EAction::Horn, "CommandsToCar.Action.Horn", "horn",
                                 Model::instance().HornAction)
    {
    }

private:
    void confirmed() override;
};

class HornAndBlinkerCommand : public ConfirmedCommandButton
{
public:
    explicit HornAndBlinkerCommand(const QString& name)
        : ConfirmedCommandButton(name, EAction::HornAndBlinkers, "CommandsToCar.Action.HornAndBlinkers",
                                 "horn-blinkers", Model::instance().HornAndBlinkersAction)
    {
    }

private:
    void confirmed() override;
};

class ParkingOnceCommand : public CommandButton
{
public:
    explicit ParkingOnceCommand(const QString& name)
        : CommandButton(name, EAction::ParkingOnce, "CommandsToCar.Action.ParkingOnce", "parking",
                        Model::instance().ParkingOnceAction)
    {
    }

private:
    void Execute() override;
};

class SpeedCommandButton : public CommandButton
{
protected:
    using CommandButton::CommandButton;

private:
    void Execute() final;
};

class SpeedingAlertCommand : public SpeedCommandButton
{
public:
    explicit SpeedingAlertCommand(const QString& name)
        : SpeedCommandButton(name, EAction::SpeedAlert, "CommandsToCar.Action.SpeedAlert", "speeding",
                             Model::instance().SpeedingAlertAction)
    {
    }
};

class SpeedAlertOnceCommand : public SpeedCommandButton
{
public:
    explicit SpeedAlertOnceCommand(const QString& name)
        : SpeedCommandButton(name, EAction::SpeedAlertOnce, "CommandsToCar.Action.SpeedAlertOnce",
                             "speed-once", Model::instance().SpeedAlertOnceAction)
    {
    }
};

} // namespace nexavo::buttons

#include "views/components/actions/CommandButtons.h"

#include "core/control/Shell.h"
#include "core/managers/ActionManager.h"
#include "runtime/ui/Labels.h"
#include "views/components/alertsDialog/dialogSpeedAlert.h"
#include "views/components/header/ResultStrips.h"

namespace nexavo::buttons {

CommandButton::CommandButton(const QString& name, int actionId, const QString& labelKey, const QString& icon,
                             const Field<bool>& capability)
    : ButtonActionsComponent(name, label(labelKey, {"\n"}), icon, QueuedAction::withId(actionId)->badge),
      m_actionId(actionId), m_labelKey(labelKey)
{
    enableBy(capability);
}

void CommandButton::ask(const Ref<Dialog>& dialog, DialogSlot::Answered answered)
{
    m_dialog.open(dialog, [this, vehicleId = _model.selectedDeviceVO->Id(),
                           answered = std::move(answered)](const QString& result) {
        if (enabled && _model.selectedDeviceVO && _model.selectedDeviceVO->Id == vehicleId)
            answered(result);
    });
}

void CommandButton::queue(ActionOptions options)
{
    // The batch may have ended while the dialog was up.
    cleanButtonsActions();
    ActionManager::showBadge(m_actionId, *_model.selectedDeviceVO, EStatusAction::StatusWait);
    const auto line = std::make_shared<ActionMessagesVO>();
    line->isVisibleAction = true;
    _model.messageActions = line;
    ActionManager::addActions(m_actionId, std::move(options));
}

void ConfirmedCommandButton::Execute()
{
    const auto question = AlertDialogBase::make(EAlertDialogType::ALERTDIALOG_YESNO, label(m_labelKey, {""}),
                                                label("CommandsToCar.Alert.Message"));
    ask(question, [this](const QString& result) {
        if (result != EStatusOperation::BUTTONYES)
            return;
        confirmed();
        if (!ActionManager::isQueued(m_actionId, *_model.selectedDeviceVO))
            queue();
    });
}

// The main menu has no result strip, and it is the strip that arms the polling.
void OpenDoorsMainMenuCommand::confirmed()
{
    resultsActions::resultActions_creationCompleteHandler();
}

void ActionsHornCommand::confirmed()
{
    Shell::current().trackAction("HORN", "HornAction");
}

void HornAndBlinkerCommand::confirmed()
{
    Shell::current().trackAction("HORNANDBLINKERS", "HornAndBlinkersAction");
}

void ParkingOnceCommand::Execute()
{
    cleanButtonsActions();
    const auto question = AlertDialogBase::make(EAlertDialogType::ALERTDIALOG_ENABLEDISABLE,
                                                label("CommandsToCar.Alert.Message"),
                                                label("CommandsToCar.Action.ParkingOnce.Label"));
    ask(question, [this](const QString& result) {
        const bool enable = result == EStatusOperation::BUTTONYES;
        if (!enable && result != EStatusOperation::BUTTONNO)
            return;
        _model._setParkingOnceStatus = enable;
        queue(TheftOptionsVO{_model.selectedDeviceVO, enable});
    });
    m_dialog.closeOnOutsidePress();
}

void SpeedCommandButton::Execute()
{
    cleanButtonsActions();
    const auto question = std::make_shared<dialogSpeedAlert>();
    question->header = label("CommandsToCar.Alert.Message");
    question->message = label("CommandsToCar.Action.SpeedOnce.Label");
    ask(question, [this, &typed = question->valueTextInput](const QString& result) {
        if (result.isNull())
            return;
        const auto options = std::make_shared<SpeedingOptionsVO>();
        options->devices = _model.selectedDeviceVO;
        options->speedAlertActive = result == EStatusOperation::BUTTONENABLE;
        options->speedLimit =
            typed().toDouble() * (_model.readsMiles() ? EDistanceUnit::KilometresPerMile : 1);
        (m_actionId == EAction::SpeedAlert ? _model._setSpeedAlertStatus : _model._setSpeedAlertOnceStatus) =
            options->speedAlertActive;
        queue(options);
    });
    m_dialog.closeOnOutsidePress();
}

} // namespace nexavo::buttons

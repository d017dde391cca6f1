#include "views/components/actions/ButtonActionsComponent.h"

#include "core/managers/ActionManager.h"
#include "runtime/ui/Labels.h"

namespace nexavo {

ButtonActionsComponent::ButtonActionsComponent(const QString& name, const QString& text, const QString& icon,
                                               Badge badge)
{
    setObjectName(name);
    LabelButton = text;
    iconButton = icon;
    if (!badge)
        return;
    const ActionProcessVO& badges = *_model._actionsProcess;
    const auto show = [this, badge] { showStatus(badge); };
    m_watchers += (badges.*badge).watch(show);
    m_watchers += badges.vehiclesOfBadges.watch(show);
    m_watchers += _model.selectedDeviceVO.watch(show);
    show();
}

void ButtonActionsComponent::showStatus(Badge badge)
{
    const Ref<DeviceVO> selected = _model.selectedDeviceVO;
    actionResultStatus(selected ? _model._actionsProcess->statusFor(badge, selected->Id) : QString());
}

void ButtonActionsComponent::tap()
{
    if (enabled)
        Execute();
}

void ButtonActionsComponent::actionResultStatus(const QString& status)
{
    static const QHash<QString, std::pair<QString, QString>> badges{
        {EStatusAction::StatusOk, {"art/okProcess", "CommandsToCar.Status.Done"}},
        {EStatusAction::StatusCanceled, {"art/errorProcess", "CommandsToCar.Status.Failed"}},
        {EStatusAction::StatusError, {"art/errorProcess", "CommandsToCar.Status.Failed"}},
        {EStatusAction::StatusWait, {"art/waitingProcess", "CommandsToCar.Status.Waiting"}},
        {EStatusAction::StatusInProgress, {"art/incourseProcess", "CommandsToCar.Status.InProgress"}},
    };
    const auto [picture, meaning] = badges.value(status);
    IconProcesAction = picture;
    badgeText = meaning.isEmpty() ? QString() : label(meaning);
}

void ButtonActionsComponent::cleanButtonsActions()
{
    ActionManager::clearEndedBatch();
}

QVariantList buttonList(std::initializer_list<ButtonActionsComponent*> buttons)
{
    QVariantList list;
    for (ButtonActionsComponent* button : buttons)
        list.append(QVariant::fromValue(button));
    return list;
}

} // namespace nexavo

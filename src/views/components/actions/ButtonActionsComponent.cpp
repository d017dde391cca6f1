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
    if (badge)
        m_watchers += ((*_model._actionsProcess).*badge).follow([this](const QString& status) {
            actionResultStatus(status);
        });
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

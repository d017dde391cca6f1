#pragma once

#include "core/model/Model.h"
#include "runtime/ui/Component.h"

#include <QtQml/qqmlregistration.h>

namespace nexavo {

/// A large button of the main menu, the footer or the commands screen, with the badge of its action.
class ButtonActionsComponent : public nexavo::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen owns it")

public:
    NX_FIELD(QString, LabelButton)
    NX_FIELD(QString, iconButton)
    NX_FIELD(bool, iconBelow)
    NX_FIELD(bool, enabled, true)
    /// Shows the alert icon in place of the normal one.
    NX_FIELD(bool, AlertIcon)
    /// The picture of the badge and what it means; both empty when there is none.
    NX_FIELD(QString, IconProcesAction)
    NX_FIELD(QString, badgeText)

    /// The tap; a button that is disabled does nothing.
    Q_INVOKABLE void tap();

    void enableBy(const Field<bool>& capability) { m_watchers += capability.mirror(enabled); }
    /// Sets the badge from an `EStatusAction` text.
    void actionResultStatus(const QString& status);
    /// Wipes the badges and the result line of a batch that has ended.
    static void cleanButtonsActions();

protected:
    ButtonActionsComponent(const QString& name, const QString& text, const QString& icon,
                           Badge badge = nullptr);

    virtual void Execute() = 0;

    Model& _model = Model::instance();

private:
    /// A badge shows only while a vehicle whose action it reports is selected.
    void showStatus(Badge badge);

    Watchers m_watchers;
};

/// Buttons as a layout's Repeater takes them.
QVariantList buttonList(std::initializer_list<ButtonActionsComponent*> buttons);

} // namespace nexavo

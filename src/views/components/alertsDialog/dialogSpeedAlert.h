#pragma once

#include "views/components/alertsDialog/AlertDialogBase.h"

namespace nexavo {

/// Asks for a speed limit, in the user's unit, and whether its alert is to be on or off.
class dialogSpeedAlert : public nexavo::Dialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(DialogSpeedAlert)
    QML_UNCREATABLE("Dialogs are opened from C++")

public:
    static constexpr int Step = 5;
    static constexpr int TypedCap = 200;

    void creationComplete() override;

    /// What the speed field shows.
    NX_FIELD(QString, speedText)
    /// A speed above 0 has been given. An alert at 0 would be raised by any drive.
    NX_FIELD(bool, canEnable)
    NX_FIELD(QString, unitText)
    /// The speed at the moment Enable or Disable was pressed.
    NX_FIELD(QString, valueTextInput)

    Q_INVOKABLE void edit(const QString& typed);
    Q_INVOKABLE void decrease() { step(-Step); }
    Q_INVOKABLE void increase() { step(Step); }
    Q_INVOKABLE void enable();
    Q_INVOKABLE void disable();

private:
    void step(int by);

    Watcher m_given = speedText.follow([this](const QString& text) { canEnable = text.toDouble() > 0; });
    Watcher m_turn;
};

} // namespace nexavo

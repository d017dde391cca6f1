#pragma once

#include "views/components/alertsDialog/AlertDialogBase.h"

namespace nexavo {

/// Covers the app after a time without activity, until the password of the session is typed again.
class TimeOutPanel : public nexavo::PopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The session lock opens it")

public:
    static constexpr int MostAttempts = 3;

    void creationComplete() override;

    NX_FIELD(QString, userName)
    NX_FIELD(QString, password, "")

    Q_INVOKABLE void checkPassword();
    Q_INVOKABLE void leave();

private:
    int attemptsNumbers = 0;
    DialogSlot m_dialog;
};

} // namespace nexavo

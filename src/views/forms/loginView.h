#pragma once

#include "core/model/Model.h"
#include "runtime/ui/View.h"
#include "views/components/alertsDialog/AlertDialogBase.h"

namespace nexavo {

class DemoCountry;

/// The first screen, and the one that every sign-out returns to. It also leads to a new account and into the
/// demo.
class loginView : public nexavo::View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LoginView)
    QML_UNCREATABLE("The navigator makes screens")

public:
    void initialize() override;
    void creationComplete() override;

    NX_FIELD(QString, userName, "")
    NX_FIELD(QString, password, "")
    NX_FIELD(bool, passwordHasFocus)
    NX_FIELD(QString, picture)
    NX_FIELD(QString, version)
    NX_FIELD(bool, canExit, true)

    Q_INVOKABLE void signIn();
    /// Enter in the password field, which signs in on iOS only.
    Q_INVOKABLE void submitPassword();
    Q_INVOKABLE void openNewAccount();
    Q_INVOKABLE void chooseDemo();
    Q_INVOKABLE void showDensity();
    Q_INVOKABLE void exit();

private:
    void readPhoneFacts();
    void onKeyboardChanged();
    void askTelephony();
    void onLoginState(const QString& state);
    void showFailure();
    void enterDemo(const Ref<DemoCountry>& country);

    Model& _model = Model::instance();
    DialogSlot alertDialog;
    Watcher closeLoginPopupTimer;
    Watcher m_loginState;
};

} // namespace nexavo

/*
 * Compares the typed password with the one the session keeps in the model, without asking the
 * gateway. A match closes the panel; a mismatch shows a refusal, until the last permitted one ends
 * the session as leave does.
 */
#include "views/forms/TimeOutPanel.h"

#include "core/model/Model.h"
#include "core/settings/Stores.h"
#include "runtime/ui/Labels.h"
#include "views/components/ToastVM/Toast.h"
#include "views/components/header/UpdatePrompt.h"
#include "views/components/header/header.h"
#include "views/forms/SessionFlow.h"

namespace nexavo {

void TimeOutPanel::creationComplete()
{
    userName = Datos::store().value(Datos::LoginInputName).toText();
    Q_EMIT focusRequested("txtPassword");
}

void TimeOutPanel::checkPassword()
{
    const Ref<UserVO> credentials = Model::instance().credentials;
    // Missing credentials count as a wrong password, so the panel does not open without them.
    const bool isRight = credentials && credentials->Password == password;
    // Emptied after the comparison, so that each attempt starts with a blank field.
    password = "";

    if (isRight) {
        close();
        if (UpdatePrompt::isAllowed())
            header::current()->ActualizeAppVersion(true, true);
    } else if (++attemptsNumbers == MostAttempts) {
        // With MostAttempts at 3, the first and second mistakes show the refusal and the third
        // comes here. The count belongs to the panel, so a new one starts from 0.
        leave();
    } else {
        Q_EMIT focusRequested("txtPassword");
        const auto refusal =
            AlertDialogBase::make(EAlertDialogType::ALERTDIALOG_OK, label("login.Alert.Header.Login.Error"),
                                  label("login.errorlogin.Message"));
        refusal->staysOnTop = true;
        m_dialog.open(refusal);
    }
}

void TimeOutPanel::leave()
{
    // Or the next one would show over the login screen as soon as the one on the screen goes.
    Toast::withdrawAll();
    // This panel is itself a pop-up, so the lines that follow use no member of it.
    PopUp::removeAll();
    SessionFlow::signOut();
    Model::instance().isLogin = EStatusOperation::ERROR;
}

} // namespace nexavo

/*
 * Checks the typed address at each change, sends it to the service of the chosen country and turns
 * the answer into one message. The panel closes only after a success has been acknowledged, so a
 * failed attempt can be repeated with the same input.
 */
#include "views/forms/NewAccountPanel.h"

#include "runtime/soap/Soap.h"
#include "runtime/ui/Labels.h"

#include <QRegularExpression>

namespace nexavo {

NewAccountPanel::NewAccountPanel()
{
    m_country->preselectByPosition([] { return true; });
    connect(this, &NewAccountPanel::emailChanged, this, [this] {
        static const QRegularExpression address(
            QRegularExpression::anchoredPattern(R"([^\s@,;<>]+@([^\s@,;<>.]+\.)+[^\s@,;<>.]{2,})"));
        isEmailValid = address.match(email).hasMatch();
    });
}

void NewAccountPanel::create()
{
    // Without a country there is no service address to call, so the tap opens the country list
    // instead and the panel does not become busy.
    if (!m_country->hasSelection)
        return m_country->click();
    busy = true;
    m_dialog.showBusy(label("Login.CreateAccount.Porcessing"));
    m_request = soap::call(CountryServices::newAccountWsdl(m_country->country()), "SearchClient", {email},
                           Timeout, [this](const std::optional<QString>& answer) { showAnswer(answer); });
}

void NewAccountPanel::showAnswer(const std::optional<QString>& answer)
{
    // The text "true" counts as 1. Other text that is not a number becomes 0 and ends as the
    // general error.
    const double code = answer == u"true" ? 1 : answer.value_or("").toDouble();
    const char* key = "Login.CreateAccount.Error";
    if (!answer)
        key = "Login.CreateAccount.FailConect";
    else if (code == 1)
        key = "Login.CreateAccount.Ok";
    else if (code == 2)
        key = "Login.CreateAccount.MailExist";

    busy = false;
    m_dialog.show(EAlertDialogType::ALERTDIALOG_OK, label("Login.NewAccount"), label(key),
                  [this, code](const QString&) {
                      if (code == 1)
                          close();
                  });
}

} // namespace nexavo

/*
 * Keeps the state of a form that asks for an account by e-mail address and country, with one
 * dialog slot for both progress and result.
 */
#pragma once

#include "views/components/ComboBoxVM/CountryComboBox.h"
#include "views/components/alertsDialog/AlertDialogBase.h"

namespace nexavo {

/// Asks the service of a country for an account.
class NewAccountPanel : public nexavo::PopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The login screen opens it")

    CountryComboBox* const m_country = new CountryComboBox(this);

public:
    static constexpr Duration Timeout = 60s;

    NewAccountPanel();

    NX_FIELD(QString, email)
    NX_FIELD(bool, isEmailValid)
    NX_FIELD(nexavo::ButtonComboBox*, cmbCountry, m_country)
    NX_FIELD(bool, busy)

    Q_INVOKABLE void create();

private:
    // Null means that the call brought no answer, which has its own message, apart from an answer
    // that reports an error.
    void showAnswer(const std::optional<QString>& answer);

    DialogSlot m_dialog;
    Watcher m_request;
};

} // namespace nexavo

#pragma once

#include "views/components/ComboBoxVM/CountryComboBox.h"
#include "views/forms/SessionView.h"

namespace nexavo {

class LanguageRow : public Record
{
    Q_OBJECT

public:
    /// English and Spanish; the position of a row is its `nivel`.
    static Ref<RecordList<LanguageRow>> all();
    /// The row of that locale; Spanish for one that has none, as for the texts.
    static int rowOf(const QString& locale);

    NX_FIELD(QString, Nombre)
    NX_FIELD(int, nivel)
    NX_FIELD(QString, languageReference)
};

/// The user's name, phone number, language, country and vibration: shown on first use and from the main menu.
class setupForm : public nexavo::SessionView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SetupForm)
    QML_UNCREATABLE("The navigator makes screens")

    CountryComboBox* const m_country = new CountryComboBox(this);

public:
    setupForm();

    void initialize() override;
    void deactivate() override;

    NX_FIELD(QString, firstName)
    NX_FIELD(QString, lastName)
    NX_FIELD(QString, phone)
    NX_FIELD(bool, vibrates, true)
    NX_FIELD(nexavo::ButtonComboBox*, cmbLanguage)
    NX_FIELD(nexavo::ButtonComboBox*, cmbCountry, m_country)
    NX_FIELD(QString, help)
    NX_FIELD(bool, canGoBack)

    /// The control of that name has the focus.
    Q_INVOKABLE void showHelpFor(const QString& control);
    /// Enter in the last field: opens the pickers that have no choice yet.
    Q_INVOKABLE void changeFieldCombo();
    Q_INVOKABLE void btnSaveData();
    Q_INVOKABLE void btn_Back_clickHandler();
    Q_INVOKABLE void UserManual_clickHandler();

private:
    void fillFromStore();
    [[nodiscard]] bool isComplete() const;
    /// Whether the assistance number is to follow the chosen country, as it does on Save.
    enum class Assistance { FromCountry, Kept };
    /// Tells the user when it fails.
    [[nodiscard]] bool save(Assistance assistance);
    void setData();

    DialogSlot m_dialog;
};

} // namespace nexavo

#pragma once

#include "runtime/ui/View.h"
#include "views/components/alertsDialog/AlertDialogBase.h"

namespace nexavo {

/// The terms of use, which a user who is new on this phone accepts or is signed out.
class DisclaimerView : public nexavo::View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes screens")

public:
    void initialize() override;

    NX_FIELD(QString, terms)
    NX_FIELD(bool, accepted)
    NX_FIELD(bool, advertising)

    Q_INVOKABLE void openFullTerms();
    Q_INVOKABLE void confirm();

private:
    DialogSlot m_dialog;
};

} // namespace nexavo

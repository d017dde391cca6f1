#include "views/forms/maps/ProgressDialog.h"

#include "core/model/Model.h"
#include "runtime/ui/Labels.h"
#include "views/components/alertsDialog/AlertDialogBase.h"
#include "views/forms/maps/VTMap.h"

namespace nexavo {

void ProgressDialog::showFindMe()
{
    callPopUpAction(label("mapsContainerActionsMaps.MessageStatus",
                          {Model::instance()._deviceInfoSelectedTempFindMe->Name}));
}

void ProgressDialog::showFollowMe()
{
    callPopUpAction(label("maps.ContainerActionsMaps.PleaseWaitSendAction") + ' ' +
                    Model::instance()._deviceInfoSelectedTempFollowMe->Name());
}

void ProgressDialog::callPopUpAction(const QString& message)
{
    removePopUpAction();
    m_dialog = AlertDialogBase::make(EAlertDialogType::ALERTDIALOG_LOGIN, {}, message);
    Model::instance()._alertDialogActions = m_dialog;
    m_dialog->open(PopUp::Modality::Modeless);
    m_view.enabled = false;
}

void ProgressDialog::removePopUpAction()
{
    m_view.enabled = true;
    const Ref<PopUp> dialog = std::exchange(m_dialog, nullptr);
    if (!dialog)
        return;
    dialog->remove();
    if (Model::instance()._alertDialogActions == dialog)
        Model::instance()._alertDialogActions = nullptr;
}

} // namespace nexavo

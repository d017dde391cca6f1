#include "views/components/alertsDialog/AlertDialogBase.h"

#include "core/model/Model.h"
#include "runtime/device/Device.h"
#include "runtime/ui/Labels.h"

namespace nexavo {

Dialog::Dialog()
{
    skin = Model::instance().isIOS() ? "alertSkinIOS.qml" : "alertSkinAndroid.qml";
}

void Dialog::answer(const QString& choice, bool commit)
{
    result = choice;
    close(commit);
}

AlertDialogBase::AlertDialogBase()
{
    connect(this, &AlertDialogBase::typeAlertChanged, this, &AlertDialogBase::applyKind);
}

Ref<AlertDialogBase> AlertDialogBase::make(unsigned kind, const QString& header, const QString& message)
{
    auto dialog = std::make_shared<AlertDialogBase>();
    dialog->typeAlert = kind;
    dialog->header = header;
    dialog->message = message;
    return dialog;
}

Ref<AlertDialogBase> AlertDialogBase::tell(const QString& header, const QString& message)
{
    auto dialog = make(EAlertDialogType::ALERTDIALOG_OK, header, message);
    dialog->open();
    return dialog;
}

void AlertDialogBase::applyKind()
{
    const auto captions = [this](const QString& yesCaption, const QString& noCaption) {
        labelShowButtonYES = yesCaption;
        labelShowButtonNO = noCaption;
    };
    showsBusy = typeAlert == EAlertDialogType::ALERTDIALOG_LOGIN;
    showsOk = typeAlert == EAlertDialogType::ALERTDIALOG_OK;
    showsCall = typeAlert == EAlertDialogType::ALERTCALLPHONE;
    showsCancel = typeAlert == EAlertDialogType::ALERTDIALOG_ENABLEDISABLE;
    showsChoice = showsCancel || typeAlert == EAlertDialogType::ALERTDIALOG_YESNO ||
                  typeAlert == EAlertDialogType::ALERTDIALOG_ACTUALIZE;

    if (showsBusy || showsOk || showsCall) {
        captions(EStatusOperation::NOASSIGNED, EStatusOperation::NOASSIGNED);
    } else if (showsCancel) {
        captions(label("CommandsToCar.Action.Button.Enable"), label("CommandsToCar.Action.Button.Disable"));
        labelShowButtonCancel = label("General.Button.Cancel");
    } else if (typeAlert == EAlertDialogType::ALERTDIALOG_YESNO) {
        captions(label("General.Button.YES"), label("General.Button.NO"));
    } else if (showsChoice) {
        captions(label("Header.ActualizeVersion.Now"), label("Header.ActualizeVersion.Later"));
    }
}

void AlertDialogBase::callDriver()
{
    const Model& model = Model::instance();
    if (model._isSupportNetworkMobile && !model.devices->isEmpty())
        Device::current().dial(model.devices->first()->Phone);
    close();
}

void DialogSlot::open(const Ref<Dialog>& dialog, Answered answered)
{
    remove();
    m_dialog = dialog;
    if (answered)
        m_watchers += dialog->closed.watch(
            [&shown = *dialog, answered = std::move(answered)] { answered(shown.result); });
    dialog->open();
}

void DialogSlot::show(unsigned kind, const QString& header, const QString& message, Answered answered)
{
    open(AlertDialogBase::make(kind, header, message), std::move(answered));
}

void DialogSlot::showBusy(const QString& message)
{
    show(EAlertDialogType::ALERTDIALOG_LOGIN, {}, message);
}

void DialogSlot::closeOnOutsidePress()
{
    m_watchers += m_dialog->pressedOutside.watch([&shown = *m_dialog] { shown.close(); });
}

void DialogSlot::remove()
{
    m_watchers.clear();
    if (const Ref<Dialog> dialog = std::exchange(m_dialog, nullptr))
        dialog->remove();
}

} // namespace nexavo

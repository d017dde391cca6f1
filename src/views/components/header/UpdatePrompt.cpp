/*
 * Decides whether to offer a store update, builds the prompt and opens the store page. The store's
 * version and notes come from one semicolon-separated setting, chosen by language and platform.
 * Callers check isAllowed() first, since make() compares versions without looking at permissions,
 * and they open the prompt themselves.
 */
#include "views/components/header/UpdatePrompt.h"

#include "core/model/Model.h"
#include "core/settings/VTSettings.h"
#include "runtime/device/Device.h"
#include "runtime/ui/Labels.h"

namespace nexavo {
namespace {

constexpr int MostNotes = 4;

/// The version in the store and then its release notes.
QStringList storeFields()
{
    const Model& model = Model::instance();
    if (model.languageCurrent == Labels::Spanish)
        return (model.isAndroid() ? VTSettings::Marketversion_Es_AND : VTSettings::Marketversion_Es)().split(
            u';');
    return (model.isAndroid() ? VTSettings::Marketversion_En_AND : VTSettings::Marketversion_En)().split(
        u';');
}

} // namespace

bool UpdatePrompt::isAllowed()
{
    const Model& model = Model::instance();
    const Setting& allowed =
        model.isAndroid() ? VTSettings::isShowUpdateAndroid : VTSettings::isShowUpdateiOS;
    return model.statusUpdatePopupCountryByAccount == VTGetStatusByAccountVO::STATUS_1 && allowed() == u"1";
}

Ref<AlertDialogBase> UpdatePrompt::make()
{
    const QStringList fields = storeFields();
    // A test for difference, not for newer: any other version in the store leads to a prompt.
    // first() has an element to return because split() yields at least one.
    if (fields.first() == NEXAVO_VERSION)
        return nullptr;

    QString message = label("Header.ActualizeVersion", {fields.first()}) + "\n ";
    // Field 0 is the version, so "V;a;b;c;d;e" lists a to d and drops e; with fewer notes mid()
    // returns what there is.
    for (const QString& note : fields.mid(1, MostNotes))
        message += "\n * " + note;
    auto prompt =
        AlertDialogBase::make(EAlertDialogType::ALERTDIALOG_ACTUALIZE, label("Main.Nexavo"), message + "\n ");
    prompt->maxLabelsize = 450;
    prompt->alignText = "left";
    return prompt;
}

void UpdatePrompt::openStore()
{
    Device::current().browse(
        (Model::instance().isIOS() ? VTSettings::URLactualize_IOS : VTSettings::URLactualize_AND)());
}

} // namespace nexavo

#include "views/components/actions/AssistanceButtons.h"

#include "core/demo/VTDemoFunctions.h"
#include "core/geo/Countries.h"
#include "core/settings/Stores.h"
#include "core/util/VTStrings.h"
#include "runtime/device/Device.h"
#include "runtime/soap/Soap.h"
#include "runtime/ui/Labels.h"
#include "views/components/ToastVM/Toast.h"
#include "views/components/alertsDialog/AlertDialogBase.h"

#include <QRegularExpression>

namespace nexavo {
namespace {

/// One request for a call-back. It keeps itself alive to its end, since the footer may be replaced before
/// then.
class CallBackRequest : public std::enable_shared_from_this<CallBackRequest>
{
public:
    void awaitFix()
    {
        tell("login.Alert.SendCallBack");
        m_waiting += Device::current().geolocation().firstFix(
            1s, [self = shared_from_this()](GeoPoint fix) { self->onUpdate(fix); });
        m_waiting += Clock::current().after(ActionsSOSCommand::FixTimeout,
                                            [self = shared_from_this()] { self->callBackNoActiveGPS(); });
    }

    void callBackNoActiveGPS()
    {
        const auto self = stopWaiting();
        Model& model = Model::instance();
        if (!model.selectedDeviceVO)
            return finish(false);
        tell("login.Alert.SendCallBackNOGPS");

        const auto stored = Datos::store().record<IncomingMessageStatusVO>(Datos::lastPosIncomingGeoNoActive);
        model.lastPosforGeolocalizationbyDeviceId = stored;
        const GeoPoint position = stored && stored->point().isValid() ? stored->point() : GeoPoint();
        send(VTStrings::fromNumber(position.latitude), VTStrings::fromNumber(position.longitude));
    }

private:
    /// What it waits for is what keeps it alive, so the caller is handed a reference.
    Ref<CallBackRequest> stopWaiting()
    {
        auto self = shared_from_this();
        m_waiting.clear();
        return self;
    }

    void onUpdate(GeoPoint fix)
    {
        const auto self = stopWaiting();
        send(QString::number(fix.latitude, 'f', 12), QString::number(fix.longitude, 'f', 12));
    }

    void send(const QString& latitude, const QString& longitude)
    {
        const KeyValueStore& datos = Datos::store();
        const QString wsdl = CountryServices::callBackWsdl(datos.value(Datos::PhonePrefixCountry).toText());
        const QString phone = datos.value(Datos::PhoneNumberUser).toText();
        const QString login = datos.value(Datos::LoginName).toText();
        if (wsdl.isEmpty() || !isDialable(phone) || login.isEmpty())
            return finish(false);

        const auto onResult = [](const std::optional<QString>& answer) {
            finish(answer && !QStringList{"", "false", "0"}.contains(answer->trimmed(), Qt::CaseInsensitive));
        };
        soap::call(wsdl, "setCallback", {phone, login, latitude, longitude}, ActionsSOSCommand::AnswerTimeout,
                   onResult)
            .detach();
    }

    /// What the settings screen lets one type, with a digit at least. A number stored before the field was
    /// restricted may hold anything.
    static bool isDialable(const QString& phone)
    {
        static const QRegularExpression dialable(QStringLiteral(R"(^\+?[0-9 ]*[0-9][0-9 ]*$)"));
        return dialable.match(phone).hasMatch();
    }

    static void finish(bool accepted)
    {
        tell(accepted ? "login.Alert.SendCallBack.StatusOK" : "login.Alert.SendCallBack.StatusError");
    }

    static void tell(const QString& key)
    {
        static std::weak_ptr<PopUp> shown;
        if (const Ref<PopUp> earlier = shown.lock())
            earlier->remove();
        shown = AlertDialogBase::tell(label("login.Alert.Header.CallBack"), label(key));
    }

    Watchers m_waiting;
};

} // namespace

ActionsSOSCommand::ActionsSOSCommand(const QString& name)
    : ButtonActionsComponent(name, label("login.Button.CallBack"), "call-back")
{
    iconBelow = true;
}

void ActionsSOSCommand::Execute()
{
    if (_model._supportGeolocalization && !Device::current().geolocation().isMuted())
        std::make_shared<CallBackRequest>()->awaitFix();
    else if (_model.selectedDeviceVO)
        std::make_shared<CallBackRequest>()->callBackNoActiveGPS();
    else
        Toast::notice("Main.deviceNotSelectedMessage");
}

ActionsCallNexavoCommand::ActionsCallNexavoCommand(const QString& name)
    : ButtonActionsComponent(name, label("login.Button.CallAssistance"), "call-center")
{
    iconBelow = true;
}

void ActionsCallNexavoCommand::Execute()
{
    const QString country = VTDemoFunctions::isDemoActive()
                                ? VTDemoFunctions::SelectedCountry->Name()
                                : Datos::store().value(Datos::PhonePrefixCountry).toText();
    Device::current().dial(CountryServices::assistancePhone(country));
}

} // namespace nexavo

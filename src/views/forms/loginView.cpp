#include "views/forms/loginView.h"

#include "core/control/RequestEvents.h"
#include "core/demo/VTDemoFunctions.h"
#include "core/settings/Stores.h"
#include "core/settings/VTSettings.h"
#include "core/util/VerifyDeviceTelephony.h"
#include "runtime/device/Device.h"
#include "runtime/http/Http.h"
#include "runtime/storage/Files.h"
#include "runtime/ui/Labels.h"
#include "runtime/ui/Stage.h"
#include "views/components/ComboBoxVM/ButtonComboBox.h"
#include "views/forms/NewAccountPanel.h"
#include "views/forms/SessionFlow.h"
#include "views/forms/main.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace nexavo {
namespace {

constexpr Duration SignInTimeout = 60s;

QString pictureOf(const Value& countryRow)
{
    static const QStringList countries{"ecuador", "colombia", "venezuela"};
    return "art/" + countries.value(countryRow.isNumber() ? countryRow.toInt() : -1, "common") +
           "Vehicle240dpi";
}

/// By the sum of the screen's sides; 0 for a screen of no known class.
int resolutionClass(QSize screen)
{
    const int sum = screen.width() + screen.height();
    static const QHash<int, int> classes{{1600, 640}, {800, 320}, {1792, 768}, {1744, 720}};
    return sum > 1279 && sum < 1335 ? 480 : classes.value(sum);
}

/// Its answer decides whether the update prompt may be shown, and often comes after the login screen has
/// gone.
void askCountryRestriction(const QString& userName)
{
    static Watcher request;
    request = http::postForm(
        VTSettings::URLGetCountryByAccount(), {{"Login", userName}}, [](const http::Response& response) {
            if (response.ok())
                Model::instance().statusUpdatePopupCountryByAccount = QString::fromUtf8(response.body);
        });
}

} // namespace

void loginView::initialize()
{
    _model.selectedDeviceVO = nullptr;
    userName = Datos::store().value(Datos::LoginInputName).toText();
    picture = pictureOf(Setup::store().value(Setup::Country));
    version = label("Login.Version", {NEXAVO_VERSION});
    readPhoneFacts();
    canExit = !_model.isIOS();
}

void loginView::readPhoneFacts()
{
    Device& device = Device::current();
    _model._currentOS = device.version().left(3).toUpper();
    _model._supportGeolocalization = device.geolocation().isSupported();
    _model._ismutedGeolocalization = _model._supportGeolocalization && device.geolocation().isMuted();
    _model.ResolutionActualAPP = resolutionClass(device.facts.resolution);
}

void loginView::creationComplete()
{
    files::makeFolderOf(files::documentPath(VTSettings::fileName));
    if (!SessionFlow::isReturningUser()) {
        Datos::store().set(Datos::DataExist, false);
        Datos::store().set(Datos::UserName, nullptr);
        Datos::store().flush();
    }
    callLater([this] {
        alertDialog.show(EAlertDialogType::ALERTDIALOG_OK, label("popup.infoWarning.UsetoAPP.Header"),
                         label("popup.infoWarning.UsetoAPP.Message"));
    });
    connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this,
            &loginView::onKeyboardChanged);
}

// Whoever puts the soft keyboard away after the password is done with typing.
void loginView::onKeyboardChanged()
{
    if (passwordHasFocus && !QGuiApplication::inputMethod()->isVisible())
        callLater([this] { Q_EMIT focusRequested("btnLogin"); });
}

void loginView::askTelephony()
{
    if (!_model.isAndroid())
        return;
    const std::optional<infoDevice> answer = VerifyDeviceTelephony().devicestatusInfo();
    _model._isSupportNetworkMobile = answer && answer->infoDeviceStatus();
}

void loginView::submitPassword()
{
    if (_model.isIOS())
        signIn();
}

void loginView::signIn()
{
    VTDemoFunctions::isDemoActive() = false;
    VTDemoFunctions::restoreLocalData();
    Q_EMIT focusRequested("btnLogin");

    m_loginState.reset();
    _model._infologinString = QString();
    _model.isLogin = EStatusOperation::WAITING;
    m_loginState = _model.isLogin.watch([this](const QString& state) { onLoginState(state); });

    const auto credentials = std::make_shared<UserVO>();
    credentials->Login = userName().isNull() ? "" : userName();
    credentials->Password = password;
    _model.credentials = credentials;
    askTelephony();
    InitializeEvent().dispatch();

    alertDialog.showBusy(label("login.waitConnect.Message"));
    // The watcher stays, so an answer that comes after this still signs the user in.
    closeLoginPopupTimer = Clock::current().after(SignInTimeout, [this] { showFailure(); });
    askCountryRestriction(userName);
}

void loginView::onLoginState(const QString& state)
{
    if (state != EStatusOperation::OK && state != EStatusOperation::ERROR)
        return;
    closeLoginPopupTimer.reset();
    m_loginState.reset();
    if (state == EStatusOperation::OK) {
        alertDialog.remove();
        SessionFlow::begin(_model.credentials->Login);
    } else {
        showFailure();
        _model.isLogin = EStatusOperation::EMPTY;
    }
}

void loginView::showFailure()
{
    const QString reason = _model._infologinString;
    alertDialog.show(EAlertDialogType::ALERTDIALOG_OK, label("login.Alert.Header.Login.Error"),
                     reason.isEmpty() ? label("login.errorConnect.Message") : reason);
}

void loginView::openNewAccount()
{
    std::make_shared<NewAccountPanel>()->open();
}

void loginView::chooseDemo()
{
    ButtonComboBoxImpl::ask(label("Setup.Country"), rowsOf(VTDemoFunctions::getCountryList()), "Name",
                            [screen = QPointer(this)](const Ref<Record>& row) {
                                if (screen)
                                    screen->enterDemo(std::static_pointer_cast<DemoCountry>(row));
                            });
}

void loginView::enterDemo(const Ref<DemoCountry>& country)
{
    m_loginState.reset();
    askTelephony();
    _model.alertLoadingDialog = AlertDialogBase::make(EAlertDialogType::ALERTDIALOG_LOGIN, {},
                                                      label("Login.CreateAccount.Porcessing"));
    _model.alertLoadingDialog->open();

    VTDemoFunctions::SelectedCountry = country;
    VTDemoFunctions::isDemoActive() = true;
    VTDemoFunctions::loadDemoDBFromURL();
    SessionFlow::renewSharedBars();
    _model._enterDemoVersion = true;
    navigator().pushView<main>();
}

void loginView::showDensity()
{
    const Device::Facts& facts = Device::current().facts;
    alertDialog.show(EAlertDialogType::ALERTDIALOG_OK, label("login.Alert.Header.CallBack"),
                     QStringLiteral("dpi%1 %2 %3")
                         .arg(facts.dpi)
                         .arg(facts.resolution.width())
                         .arg(facts.resolution.height()));
}

void loginView::exit()
{
    Device::current().exit();
}

} // namespace nexavo

#pragma once

#include "core/settings/Hosts.h"

#include <QList>

#include <optional>

namespace nexavo {

/// One line of the settings file. Calling it gives its value.
class Setting
{
public:
    Setting(const char* key, QString builtIn);
    Q_DISABLE_COPY_MOVE(Setting)

    /// An address on one of our own hosts follows the service URL, where one is set.
    QString operator()() const;
    /// 0 for a text that is not a number.
    [[nodiscard]] int toInt() const;

private:
    friend class VTSettings;
    static QList<Setting*>& all();

    QString m_key;
    QString m_value;
};

/// The client's configuration: built-in values, cached in a file, which the server's copy replaces whenever
/// that carries another `Version`.
class VTSettings
{
    static constexpr auto CallBackPath = "/CBackLocator/Callback.asmx?wsdl";
    static constexpr auto NewAccountPath = "/WebServiceClient/WebServiceClient.asmx?wsdl";
    static constexpr auto ManualPath = "/vantorsite/WebHelp/sp/NexavoManual.pdf";
    static constexpr auto EnglishNotes =
        "1.2.1;Editing Buttons position;Navigation between Screens;Go to Vehicle;Login reminder";
    static constexpr auto SpanishNotes = "1.2.1;Edición de posición de Botones;Navegación entre Pantallas;Ir "
                                         "al Vehículo;Recordatorio de Usuario";

public:
    VTSettings() = delete;

    // In the order of the file.
    static inline Setting currentVersion{"Version", "3.9"};
    static inline Setting URLWebOrb{"URLWebOrb", httpAddress(Hosts::Service, "/QKAPP/weborb.aspx")};
    static inline Setting URLCustomerSite{
        "URLCustomerSite",
        httpAddress(Hosts::Mexico, "/nexavoclientemobile/mobile/createAccountMobile.aspx")};
    static inline Setting DNSSoSEC{"DNSSoSEC", httpsAddress(Hosts::Ecuador, CallBackPath)};
    static inline Setting DNSSoSVE{"DNSSoSVE", httpAddress(Hosts::Venezuela, CallBackPath)};
    static inline Setting DNSSoSCO{"DNSSoSCO", httpAddress(Hosts::Colombia, CallBackPath)};
    static inline Setting DNSSoSMX{"DNSSoSMX", httpAddress(Hosts::Mexico, CallBackPath)};

private:
    static inline Setting URLConfigFile{
        "URLConfigFile", httpAddress(Hosts::Service, "/DIVazu2/conffile/mobileClientVersion.txt")};

public:
    static inline Setting AssistancePhoneEC{"AssistancePhoneEC", "1800000593"};
    static inline Setting AssistancePhoneCOANDROID{"AssistancePhoneCOANDROID", "#000"};
    static inline Setting AssistancePhoneCOIOS{"AssistancePhoneCOIOS", "018000000057"};
    static inline Setting AssistancePhoneVE{"AssistancePhoneVE", "08000000058"};
    static inline Setting AssistancePhoneMX{"AssistancePhoneMX", "NoData"};
    static inline Setting SessionEndmsec{"SessionEndmsec", "900000"};
    static inline Setting IsDebugMode{"IsDebugMode", "0"};
    static inline Setting userIdGoogleAnalytics{"userIdGoogleAnalytics", "UA-00000000-0"};
    static inline Setting isDebugGoogleAnalytics{"isDebugGoogleAnalytics", "0"};
    static inline Setting urlGoogleAnalytics{"urlGoogleAnalytics", httpAddress(Hosts::Site, "/DIVazu2/")};
    static inline Setting DNSNewAccountEC{"DNSNewAccountEC", httpsAddress(Hosts::Ecuador, NewAccountPath)};
    static inline Setting DNSNewAccountVE{"DNSNewAccountVE", httpAddress(Hosts::Venezuela, NewAccountPath)};
    static inline Setting DNSNewAccountCO{"DNSNewAccountCO", httpAddress(Hosts::Colombia, NewAccountPath)};
    static inline Setting DNSNewAccountME{"DNSNewAccountME", httpAddress(Hosts::Mexico, NewAccountPath)};
    static inline Setting UserManualEC{"UserManualEC", httpAddress(Hosts::Site, ManualPath)};
    static inline Setting UserManualVE{"UserManualVE", httpAddress(Hosts::Site, ManualPath)};
    static inline Setting UserManualCO{"UserManualCO", httpAddress(Hosts::Site, ManualPath)};
    static inline Setting Marketversion_En{"Marketversion_En", EnglishNotes};
    static inline Setting Marketversion_Es{"Marketversion_Es", SpanishNotes};
    static inline Setting Marketversion_En_AND{"Marketversion_En_AND", EnglishNotes};
    static inline Setting Marketversion_Es_AND{"Marketversion_Es_AND", SpanishNotes};
    static inline Setting URLactualize_IOS{"URLactualize_IOS",
                                           httpsAddress(Hosts::Store, "/ios/nexavo?mt=8")};
    static inline Setting URLactualize_AND{"URLactualize_AND",
                                           httpsAddress(Hosts::Store, "/android/details?id=nexavo&hl=es")};
    static inline Setting isShowUpdateAndroid{"isShowUpdateAndroid", "0"};
    static inline Setting isShowUpdateiOS{"isShowUpdateiOS", "0"};
    static inline Setting GooglePlacesKey{"GooglePlacesKey", "PLACEHOLDER-PUT-YOUR-PLACES-KEY-HERE-00"};
    static inline Setting DataBaseDemoPath{"DataBaseDemoPath",
                                           httpAddress(Hosts::Service, "/DIVazu2/conffile/demoData.sqlite")};

    static constexpr QLatin1StringView fileName{"NexaData/mobileClientVersion.txt"};
    /// The `Version` of the last download that had one.
    static inline QString serverVersion;
    /// Built in; the file does not carry it.
    static QString URLGetCountryByAccount();

    /// Loads the cached file and tells where the server's copy is.
    static QString getServerConfigFilePath();
    /// Applies the version rule to the server's copy, which is empty when the download has failed.
    static void CheckServerVersionFromString(const QByteArray& downloaded);
    static void generateTxtConfig();

private:
    static void loadSettigsFromTxt();
    static void assignFrom(const QByteArray& text);
};

} // namespace nexavo

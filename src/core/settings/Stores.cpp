#include "core/settings/Stores.h"

namespace nexavo {
namespace {

constexpr QLatin1StringView LoginAsDemo{"LoginAsDemo"};

KeyValueStore& marker()
{
    return KeyValueStore::open("DatosDemo");
}

void copyStores(const QString& fromSuffix, const QString& toSuffix)
{
    const std::pair<QString, QStringList> stores[] = {
        {"Datos",
         {Datos::LoginInputName, Datos::ContacttoAsistence, Datos::DataExist, Datos::UserName,
          Datos::VibrationVal, Datos::PhoneNumberUser, Datos::PhonePrefixCountry, Datos::LoginName,
          Datos::lastPosIncomingGeoNoActive, Datos::Device}},
        {"Setup",
         {Setup::UserLanguageReference, Setup::Country, Setup::DataExist, Setup::UserName,
          Setup::UserLastName, Setup::UserLanguage, Setup::PhoneNumberUser, Setup::VibrationVal}},
        {"VerificaSesion", {VerificaSesion::Validate}}};

    for (const auto& [name, keys] : stores) {
        KeyValueStore& target = KeyValueStore::open(name + toSuffix);
        for (const QString& key : keys)
            target.set(key, KeyValueStore::open(name + fromSuffix).value(key));
        target.flush();
    }
}

// Written last, so that a copy which was cut short is never taken for a whole one.
void setBackupWaiting(bool waiting)
{
    marker().set(LoginAsDemo, waiting);
    marker().flush();
}

} // namespace

void Stores::resetForDifferentUser()
{
    VerificaSesion::store().set(VerificaSesion::Validate, false);

    Datos::store().set(Datos::DataExist, false);
    Datos::store().set(Datos::Device, nullptr);
    Datos::store().set(Datos::lastPosIncomingGeoNoActive, nullptr);

    Setup::store().set(Setup::DataExist, false);
    for (const auto key : {Setup::UserName, Setup::UserLastName, Setup::UserLanguage, Setup::Country,
                           Setup::PhoneNumberUser, Setup::VibrationVal})
        Setup::store().set(key, "");
    Setup::store().flush();
}

void Stores::backUpForDemo()
{
    if (marker().value(LoginAsDemo).isTruthy())
        return;
    copyStores("", "Demo");
    setBackupWaiting(true);
}

void Stores::restoreAfterDemo()
{
    if (marker().value(LoginAsDemo).isTruthy())
        copyStores("Demo", "");
    setBackupWaiting(false);
}

} // namespace nexavo

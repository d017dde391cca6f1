#pragma once

#include "runtime/storage/KeyValueStore.h"

namespace nexavo {

/// The remembered user and vehicle, and the contact data of the call-back and assistance buttons.
struct Datos
{
    static KeyValueStore& store() { return KeyValueStore::open("Datos"); }

    static constexpr QLatin1StringView LoginInputName{"LoginInputName"};
    static constexpr QLatin1StringView DataExist{"DataExist"};
    static constexpr QLatin1StringView UserName{"UserName"};
    static constexpr QLatin1StringView Device{"Device"};
    static constexpr QLatin1StringView VibrationVal{"VibrationVal"};
    static constexpr QLatin1StringView PhoneNumberUser{"PhoneNumberUser"};
    /// Holds the name of the country, not its dialling prefix.
    static constexpr QLatin1StringView PhonePrefixCountry{"PhonePrefixCountry"};
    static constexpr QLatin1StringView LoginName{"LoginName"};
    static constexpr QLatin1StringView ContacttoAsistence{"ContacttoAsistence"};
    static constexpr QLatin1StringView lastPosIncomingGeoNoActive{"lastPosIncomingGeoNoActive"};
};

/// The values of the settings screen.
struct Setup
{
    static KeyValueStore& store() { return KeyValueStore::open("Setup"); }

    static constexpr QLatin1StringView DataExist{"DataExist"};
    static constexpr QLatin1StringView UserName{"UserName"};
    static constexpr QLatin1StringView UserLastName{"UserLastName"};
    /// A row: 0 English, 1 Español.
    static constexpr QLatin1StringView UserLanguage{"UserLanguage"};
    static constexpr QLatin1StringView UserLanguageReference{"UserLanguageReference"};
    /// A row: 0 Ecuador, 1 Colombia, 2 Venezuela.
    static constexpr QLatin1StringView Country{"Country"};
    static constexpr QLatin1StringView PhoneNumberUser{"PhoneNumberUser"};
    static constexpr QLatin1StringView VibrationVal{"VibrationVal"};
};

/// Whether the remembered user has been through the terms and the settings.
struct VerificaSesion
{
    static KeyValueStore& store() { return KeyValueStore::open("VerificaSesion"); }

    static constexpr QLatin1StringView Validate{"Validate"};
};

/// What spans the three stores.
class Stores
{
public:
    /// Makes the next user a new one. The language and the contact data stay until the settings are saved.
    static void resetForDifferentUser();

    /// Copies the stores aside before the demo writes to them. A copy that waits to be restored is kept.
    static void backUpForDemo();
    /// Brings back the copies, at most once.
    static void restoreAfterDemo();
};

} // namespace nexavo

#pragma once

#include <QString>

namespace nexavo {

/// How a session begins and ends, for the screens that begin and end one.
class SessionFlow
{
public:
    /// Whether the user who is remembered has been through the terms and the settings on this phone.
    static bool isReturningUser();
    /// Prepares the session of a user whom the gateway has accepted, and shows its first screen.
    static void begin(const QString& userName);
    /// Gives the model a new header and a new footer.
    static void renewSharedBars();
    /// Ends the session at once and goes back to the login screen.
    static void signOut();
    /// True from a real sign-in until the sign-out, whatever the network has done to `isLogin` meanwhile.
    static bool isSignedIn();
    /// Asks for the last position of the selected vehicle, if there is one.
    static void fetchLastKnownPosition();
    static void applyLanguage(const QString& locale);
};

} // namespace nexavo

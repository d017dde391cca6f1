/*
 * Turns the command line into checked settings for the simulated phone, the data folder and the
 * service address. Each value has its own converter, which either returns a usable result or
 * throws BadOption with a message naming the option and what it takes. Nothing is printed here:
 * help and version text go back to the caller in the result.
 */
#include "app/Options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace nexavo {
namespace {

[[noreturn]] void reject(const char* option, const QString& value, const char* expected)
{
    // simplified() folds line breaks and runs of blanks, so the message stays on one line.
    throw BadOption(
        QStringLiteral("--%1 takes %2, not '%3'").arg(option, expected, value.simplified()).toStdString());
}

Device::Facts factsOf(const QString& platform, const QString& screen)
{
    if (platform != u"android" && platform != u"ios")
        reject("platform", platform, "android or ios");

    // The density has two or three digits before an optional fraction, so 10 to 999.9 fits and 0
    // can't get through.
    const QRegularExpressionMatch match =
        QRegularExpression(R"(^(\d{3,4})x(\d{3,4})@([1-9]\d{1,2}(?:\.\d+)?)$)").match(screen);
    // Without a match the captures are empty and both sides become 0, so the check below rejects
    // malformed text as well as 200x800.
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (std::min(size.width(), size.height()) < 240)
        reject("screen", screen, "WxH@DPI with sides of 240 to 9999 pixels");
    return {platform == u"ios" ? Device::Platform::IOS : Device::Platform::Android, size,
            match.captured(3).toDouble()};
}

DesktopDevice::Position positionOf(const QString& text)
{
    using Source = DesktopDevice::Position::Source;
    if (text == u"none")
        return {Source::None};
    bool hasLatitude = false;
    bool hasLongitude = false;
    // The second part is everything after the first comma, so "4.65,-74.06,1" fails as a number
    // instead of losing its tail.
    const GeoPoint point{text.section(u',', 0, 0).toDouble(&hasLatitude),
                         text.section(u',', 1).toDouble(&hasLongitude)};
    if (!hasLatitude || !hasLongitude || !point.isValid())
        reject("position", text, "LAT,LNG or none");
    return {Source::Fixed, point};
}

// Tried at once: a folder that fails later would make every save look like a mistake of the user's.
bool canWriteIn(const QString& folder)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    // Qt replaces the XXXXXX with a unique name, and the file is removed when probe goes out of
    // scope.
    QTemporaryFile probe(QDir(folder).filePath("write-test-XXXXXX"));
    return probe.open();
}

QString dataFolderOf(const QString& text)
{
    if (!canWriteIn(text))
        reject("data-dir", text, "a folder that can be made and written");
    return text;
}

QUrl serviceUrlOf(const QString& text)
{
    QUrl url(text, QUrl::StrictMode);
    if ((url.scheme() != u"http" && url.scheme() != u"https") || url.host().isEmpty())
        reject("service-url", text, "an http or https address");
    return url;
}

} // namespace

Options Options::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Nexavo: find, lock and follow your vehicle. Escape is the back key.");
    parser.addOptions({
        {{"h", "help"}, "Lists these options."},
        {"version", "Prints the version."},
        {"platform", "The phone's system; android by default.", "android|ios", "android"},
        {"screen", "Resolution and density; 480x800@240 by default. Resizing the window turns the phone.",
         "WxH@DPI", "480x800@240"},
        {"position", "What the phone's sensor reports; by default the system's position, if it has one.",
         "LAT,LNG|none"},
        {"data-dir", "Where NexaData, the stores and the tile cache go; by default the user's own folders.",
         "DIR"},
        {"service-url", "Replaces the scheme, host and port of every built-in address.", "URL"},
    });
    // parse() reports errors back, where process() would print them and end the program itself.
    if (!parser.parse(arguments))
        throw BadOption(parser.errorText().simplified().toStdString());
    if (!parser.positionalArguments().isEmpty())
        throw BadOption("Unexpected argument '" +
                        parser.positionalArguments().first().simplified().toStdString() + "'");

    // Platform and screen have defaults and are always converted. The options below are looked at
    // only when given, so an explicitly empty data-dir is rejected rather than ignored.
    Options options{.facts = factsOf(parser.value("platform"), parser.value("screen"))};
    if (parser.isSet("data-dir"))
        options.dataFolder = dataFolderOf(parser.value("data-dir"));
    if (parser.isSet("position"))
        options.position = positionOf(parser.value("position"));
    if (parser.isSet("service-url"))
        options.serviceUrl = serviceUrlOf(parser.value("service-url"));
    // Comes after the checks, so a bad value is reported even next to --help; with both given,
    // help wins over version.
    if (parser.isSet("help"))
        options.printout = parser.helpText();
    else if (parser.isSet("version"))
        options.printout = "nexavo " NEXAVO_VERSION "\n";
    return options;
}

} // namespace nexavo

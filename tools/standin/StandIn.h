#pragma once

#include "runtime/events/Signal.h"
#include "standin/Gateway.h"

#include <limits>

namespace nexavo::standin {

/// How the stand-in is to treat a request, where not in the ordinary way.
struct Answer
{
    enum class Kind { Ordinary, Result, Fault, Status, Body, Drop, RunAndDrop, Hold };

    Kind kind = Kind::Ordinary;
    Value value;
    QString text;
    /// How long the answer, whichever it is, takes to leave.
    Duration delay{};

    static Answer result(Value result) { return {Kind::Result, std::move(result)}; }
    static Answer fault(const QString& code, const QString& text = "Scripted fault")
    {
        return {Kind::Fault, code, text};
    }
    static Answer status(int status) { return {Kind::Status, status}; }
    /// Status 200 with these bytes.
    static Answer body(QByteArray bytes) { return {Kind::Body, std::move(bytes)}; }
    /// Closes the connection before the request has had any effect.
    static Answer drop() { return {Kind::Drop}; }
    static Answer runAndDrop() { return {Kind::RunAndDrop}; }
    /// Runs the request, and stays silent until `release`.
    static Answer hold() { return {Kind::Hold}; }
    static Answer late(Duration delay) { return {.delay = delay}; }
};

/// Plays all the service's servers on one loopback port. It is strict: whatever the real ones would not
/// accept is answered with an error and listed in `refusals`.
///
/// A request goes by a name: its operation (of the gateway or SOAP), "ping", "login", "logout", "tile", or
/// its path.
class StandIn
{
public:
    static constexpr int Always = std::numeric_limits<int>::max();
    static constexpr auto SettingsPath = "/DIVazu2/conffile/mobileClientVersion.txt";
    static constexpr auto DemoPath = "/DIVazu2/conffile/demoData.sqlite";
    static constexpr auto RestrictionPath = "/divazu2/RestrictionAPPByCountry.ashx";
    static constexpr auto PlacesPath = "/maps/api/place/search/json";
    static constexpr auto GeocodePath = "/maps/api/geocode/xml";
    static constexpr auto AnalyticsPath = "/collect";

    struct Received
    {
        QString name;
        Value::Array arguments;
        Request request;
    };

    StandIn();

    HttpServer& server() { return m_server; }
    Gateway& gateway() { return m_gateway; }

    /// Treats the next `times` requests of that name so.
    void script(const QString& name, const Answer& answer, int times = 1);
    void clearScript() { m_script.clear(); }
    /// Sends the answers that were held.
    void release();
    /// How many requests wait for an answer that is held or delayed.
    [[nodiscard]] int unanswered() const;

    [[nodiscard]] QList<Received> received(const QString& name) const;

    Fleet fleet;
    QByteArray settingsFile = "Version = 3.9\r\n";
    /// Where tiles are redirected to, with {z}, {x} and {y}; empty for tiles of the stand-in's own drawing.
    QString streetTiles;
    /// Decides for the requests that have no script.
    std::function<Answer(const QString& name)> chooseAnswer;
    bool keepsLog = true;
    QList<Received> log;
    QStringList refusals;
    Signal<const QString&> refused;

private:
    struct Route
    {
        QString name;
        Value::Array arguments;
        std::function<Response()> run;
        std::function<Response(const Answer&)> scripted;
    };
    struct Waiting
    {
        Connection connection;
        std::function<void()> deliver;
        Watcher delay;
    };

    void handle(const Request& request, const Connection& connection);
    [[nodiscard]] Route routeOf(const Request& request);
    [[nodiscard]] std::optional<Route> soapRoute(const Request& request) const;
    [[nodiscard]] std::optional<Route> tileRoute(const QString& path) const;
    Answer nextAnswer(const QString& name);
    void respond(const Route& route, const Answer& answer, const Connection& connection);

    Gateway m_gateway{fleet};
    QHash<QString, QList<std::pair<Answer, int>>> m_script;
    std::vector<Waiting> m_waiting;
    HttpServer m_server;
};

} // namespace nexavo::standin

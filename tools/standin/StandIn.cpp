/*
 * Takes each request from the server through the same steps. routeOf() finds what the request asks
 * for, nextAnswer() decides whether to serve it as usual or to answer in a scripted way, and
 * respond() puts the two together and sends the outcome now or later. Scripts are queued by the
 * route's name, which is an operation, a path or "tile". Answers that are held or delayed sit in
 * m_waiting until their time comes or release() is called. A Refusal thrown on the way is noted
 * and answered with status 400.
 */
#include "standin/StandIn.h"

#include "standin/Places.h"
#include "standin/SoapService.h"
#include "standin/Streets.h"

#include <QRegularExpression>

namespace nexavo::standin {

// The handler keeps this pointer, so the object has to stay where it is while the server runs.
StandIn::StandIn()
    : m_server([this](const Request& request, const Connection& connection) { handle(request, connection); })
{
}

void StandIn::script(const QString& name, const Answer& answer, int times)
{
    m_script[name].append({answer, times});
}

void StandIn::release()
{
    // The list is emptied before anything is delivered, so an answer that starts to wait meanwhile
    // is left for the next release. Delayed answers go out early here as well.
    for (const Waiting& waiting : std::exchange(m_waiting, {}))
        waiting.deliver();
}

int StandIn::unanswered() const
{
    // Entries whose connection has closed stay in the list until respond() sweeps it, so they are
    // left out of the count.
    return static_cast<int>(std::ranges::count_if(m_waiting, &Connection::isOpen, &Waiting::connection));
}

QList<StandIn::Received> StandIn::received(const QString& name) const
{
    QList<Received> found;
    std::ranges::copy_if(log, std::back_inserter(found),
                         [&](const Received& entry) { return entry.name == name; });
    return found;
}

void StandIn::handle(const Request& request, const Connection& connection)
{
    try {
        // Routing comes first: a request that it refuses is neither logged nor uses up a scripted
        // answer. One that is refused later, while it runs, has done both.
        const Route route = routeOf(request);
        if (keepsLog)
            log.append({route.name, route.arguments, request});
        respond(route, nextAnswer(route.name), connection);
    } catch (const Refusal& refusal) {
        refusals.append(refusal.reason);
        refused.notify(refusal.reason);
        connection.answer({.status = 400, .body = refusal.reason.toUtf8()});
    }
}

StandIn::Route StandIn::routeOf(const Request& request)
{
    const QString path = request.path();
    if (path == u"/QKAPP/weborb.aspx") {
        const GatewayCall call = GatewayCall::read(request);
        // The work is wrapped in a function and not done here, so that a scripted answer can take
        // its place. The functions copy the call because they outlive this scope.
        return {call.name, call.message["body"].items(), [this, call] { return m_gateway.run(call); },
                [call](const Answer& answer) {
                    return answer.kind == Answer::Kind::Result
                               ? call.result(answer.value)
                               : call.fault(answer.value.toText(), answer.text);
                }};
    }
    if (const std::optional<Route> route = soapRoute(request))
        return *route;
    if (const std::optional<Route> route = tileRoute(path))
        return *route;
    if (path == PlacesPath || path == GeocodePath)
        return {path, {}, [request] {
                    return request.path() == PlacesPath ? webPlaceSearch(request) : webGeocoding(request);
                }};

    // Built for each request, so a change to settingsFile shows at the next one. These routes have
    // no scripted form; a Result or Fault for them becomes a bare status 500.
    const QHash<QString, QByteArray> pages{
        {SettingsPath, settingsFile},
        {DemoPath, ""},
        {RestrictionPath, "1"},
        {AnalyticsPath, ""},
        {"/divazu2/terminosycondiciones.html", "The terms of use would be here."},
        {"/vantorsite/WebHelp/sp/NexavoManual.pdf", "The user manual would be here."},
        {"/ios/nexavo", "The store page would be here."},
        {"/android/details", "The store page would be here."},
    };
    if (!pages.contains(path))
        throw Refusal{"unknown path " + path};
    return {path, {}, [page = pages[path]] { return Response{.body = page}; }};
}

std::optional<StandIn::Route> StandIn::soapRoute(const Request& request) const
{
    // Static because the routes below keep a pointer to an element after this function has
    // returned.
    static const SoapService services[] = {
        {"/CBackLocator/Callback.asmx", "setCallback", {"telefono", "usuario", "latitud", "longitud"}},
        {"/WebServiceClient/WebServiceClient.asmx", "SearchClient", {"correo"}},
    };
    const auto* service = std::ranges::find(services, request.path(), &SoapService::path);
    if (service == std::end(services))
        return std::nullopt;
    // The description goes by the path and the call by the operation, so a script for one does not
    // touch the other.
    if (request.method == "GET")
        return Route{service->path, {}, [this, service] { return service->wsdl(m_server.url()); }};

    const QStringList arguments = service->argumentsOf(request);
    // An address that begins with the login of an account counts as registered.
    const bool isRegistered =
        std::ranges::count(fleet.accounts, arguments[0].section(u'@', 0, 0), &Account::login) > 0;
    // SearchClient answers "2" if the part before the @ equals a login and "1" otherwise;
    // setCallback gives "true" in either case.
    const QString result = service->operation == u"setCallback" ? "true" : isRegistered ? "2" : "1";
    return Route{service->operation,
                 {arguments.begin(), arguments.end()},
                 [service, result] { return service->result(result); },
                 [service](const Answer& answer) { return service->result(answer.value.toText()); }};
}

std::optional<StandIn::Route> StandIn::tileRoute(const QString& path) const
{
    // Here the row precedes the column and both are hexadecimal: L05/R0000001a/C00000009 is zoom
    // 5, row 26, column 9. The plain form below is decimal with the column first, so the same tile
    // is /5/9/26.png.
    static const QRegularExpression exploded(
        R"(^/tiles/(?:Colombia|Ecuador|Venezuela)/L(?<z>\d\d)/R(?<y>[0-9a-f]{8})/C(?<x>[0-9a-f]{8})\.png$)");
    static const QRegularExpression plain(R"(^/(?<z>\d\d?)/(?<x>\d{1,7})/(?<y>\d{1,7})\.png$)");
    const bool isOwn = path.startsWith(u"/tiles/");
    const QRegularExpressionMatch match = (isOwn ? exploded : plain).match(path);
    if (!match.hasMatch())
        return std::nullopt;

    const int zoom = match.captured("z").toInt();
    const int column = match.captured("x").toInt(nullptr, isOwn ? 16 : 10);
    const int row = match.captured("y").toInt(nullptr, isOwn ? 16 : 10);
    // Zoom z has 2 to the power of z columns and rows, so at zoom 5 the last index is 31. Testing
    // the zoom first keeps the shift within the range of an int.
    if (zoom > 19 || std::max(column, row) >= 1 << zoom)
        throw Refusal{"there is no tile " + path};
    // The address template is copied because filling it in changes it, hence the mutable. If it is
    // empty, the tile is drawn here; otherwise the client is redirected, with {z}/{x}/{y} turned
    // into 5/9/26, for example.
    return Route{"tile", {zoom, column, row}, [=, elsewhere = streetTiles]() mutable -> Response {
                     if (elsewhere.isEmpty())
                         return {200,
                                 "image/png",
                                 Streets::tile(zoom, column, row),
                                 {{"Cache-Control", "max-age=86400"}}};
                     elsewhere.replace("{z}", QString::number(zoom))
                         .replace("{x}", QString::number(column))
                         .replace("{y}", QString::number(row));
                     return {.status = 302, .headers = {{"Location", elsewhere.toUtf8()}}};
                 }};
}

Answer StandIn::nextAnswer(const QString& name)
{
    auto& answers = m_script[name];
    if (answers.isEmpty())
        return chooseAnswer ? chooseAnswer(name) : Answer();
    // Copied before the entry may be removed. An entry with a count of 2 serves two requests and
    // goes; one that starts at 0 drops to -1, misses the test and stays in front.
    Answer next = answers.first().first;
    if (--answers.first().second == 0)
        answers.removeFirst();
    return next;
}

void StandIn::respond(const Route& route, const Answer& answer, const Connection& connection)
{
    std::optional<Response> response;
    switch (answer.kind) {
    case Answer::Kind::Ordinary:
    // A held request runs at once and only its answer waits, so its effects are visible before
    // release().
    case Answer::Kind::Hold:
        response = route.run();
        break;
    case Answer::Kind::Result:
    case Answer::Kind::Fault:
        response = route.scripted ? route.scripted(answer) : Response{.status = 500};
        break;
    case Answer::Kind::Status:
        response = {.status = answer.value.toInt(),
                    .contentType = "text/html",
                    .body = "<html>An error page\nVersion = 2.4\n</html>"};
        break;
    case Answer::Kind::Body:
        response = {.body = answer.value.toBytes()};
        break;
    // The operation takes effect but the client learns nothing: the response stays empty and the
    // connection is just closed.
    case Answer::Kind::RunAndDrop:
        route.run();
        break;
    case Answer::Kind::Drop:
        break;
    }

    // Captures copies, as it may run long after this function has returned.
    const auto deliver = [connection, response] {
        response ? connection.answer(*response) : connection.close();
    };
    // A delay applies to every kind, so even a dropped connection can close late.
    if (answer.kind != Answer::Kind::Hold && answer.delay == 0ms)
        return deliver();
    std::erase_if(m_waiting, [](const Waiting& waiting) { return !waiting.connection.isOpen(); });
    // Held without a delay, the entry gets an empty Watcher and only release() delivers it; with a
    // delay the clock does so too.
    m_waiting.push_back({connection, deliver,
                         answer.delay > 0ms ? Clock::current().after(answer.delay, deliver) : Watcher()});
}

} // namespace nexavo::standin

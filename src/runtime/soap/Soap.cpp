/*
 * Makes a SOAP call in two requests: the first loads the WSDL, and its callback `described` builds
 * the envelope and posts it. Both share one deadline and one handle, and a failure at either step
 * reaches `done` as nothing.
 */
#include "runtime/soap/Soap.h"

#include "runtime/http/Http.h"
#include "runtime/soap/Envelope.h"

namespace nexavo::soap {

Watcher call(const QString& wsdlAddress, const QString& operation, const QStringList& arguments,
             Duration timeout, std::function<void(const std::optional<QString>&)> done)
{
    // Fixed before the first request: if the WSDL takes 4 of 10 s, the call gets 6, and never less
    // than zero.
    const Duration deadline = Clock::current().elapsed() + timeout;
    // Holds whichever request is in flight. The callbacks share it, so that a detached call runs to its end.
    const auto step = std::make_shared<Watcher>();

    const auto answered = [step, done](const http::Response& answer) {
        done(answer.ok() ? readResult(answer.body) : std::nullopt);
    };
    const auto described = [=](const http::Response& wsdl) {
        const auto target = wsdl.ok() ? readOperation(wsdl.body, QUrl(wsdlAddress), operation) : std::nullopt;
        const auto envelope = target ? writeRequest(*target, arguments) : std::nullopt;
        if (!envelope)
            return done(std::nullopt);
        *step = http::send({.url = target->address,
                            .body = envelope,
                            .headers = {{"Content-Type", "text/xml; charset=utf-8"},
                                        {"SOAPAction", '"' + target->action.toUtf8() + '"'}},
                            .timeout = std::max(deadline - Clock::current().elapsed(), 0ms)},
                           answered);
    };
    *step = http::get(wsdlAddress, described, timeout);
    // Resets what `step` holds at that time, so the same handle cancels either request.
    return Watcher([step] { step->reset(); });
}

} // namespace nexavo::soap

/*
 * Writes the envelope of a SOAP request and takes the result's text out of the answer.
 */
#include "runtime/soap/Envelope.h"

#include "runtime/soap/XmlElement.h"

#include <QXmlStreamWriter>

namespace nexavo::soap {
namespace {

constexpr QLatin1StringView Envelope{"http://schemas.xmlsoap.org/soap/envelope/"};

} // namespace

std::optional<QByteArray> writeRequest(const Operation& operation, const QStringList& arguments)
{
    // Fewer arguments are fine: with two for three parameters, the third element is left out.
    if (arguments.size() > operation.parameters.size())
        return std::nullopt;

    QByteArray request;
    QXmlStreamWriter writer(&request);
    // Qt does not escape the namespaces that it declares itself, so they are written as attributes.
    const auto open = [&](const QString& name, const QString& declaration, const QString& space) {
        writer.writeStartElement(name);
        writer.writeAttribute(declaration, space);
    };
    writer.writeStartDocument();
    open("s:Envelope", "xmlns:s", Envelope);
    writer.writeStartElement("s:Body");
    open(operation.element, "xmlns", operation.elementNamespace);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // An empty namespace matters here too: `xmlns=""` takes the parameter out of the
        // operation's namespace, which it would otherwise inherit.
        open(operation.parameters[i], "xmlns", operation.parameterNamespace);
        writer.writeCharacters(arguments[i]);
        writer.writeEndElement();
    }
    // Also closes the operation, the body and the envelope, which are still open.
    writer.writeEndDocument();
    return writer.hasError() ? std::nullopt : std::optional(request);
}

std::optional<QString> readResult(const QByteArray& answer)
{
    const auto root = XmlElement::parse(answer);
    if (!root || !root->is(Envelope, u"Envelope"))
        return std::nullopt;
    const XmlElement& body = root->child(Envelope, u"Body");
    if (!body || body.child(Envelope, u"Fault"))
        return std::nullopt;
    // The body holds a wrapper, and that holds the result. Where either is absent, the lookup goes
    // on with an empty element and ends in an empty text.
    return body.firstChild().firstChild().text();
}

} // namespace nexavo::soap

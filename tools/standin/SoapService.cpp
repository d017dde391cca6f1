/*
 * Writes and reads the XML for a service that is described only by its path, its operation and the
 * names of its parameters. wsdl() announces the operation, argumentsOf() takes the texts out of a
 * call and result() wraps the answer. The three agree through the shared namespace and the order
 * of the parameters.
 */
#include "standin/SoapService.h"

#include "standin/Operations.h"

#include <QXmlStreamReader>

namespace nexavo::standin {
namespace {

// Ends in a slash because the SOAP action is this text with the operation appended, both in wsdl()
// and in argumentsOf().
constexpr QLatin1StringView Namespace{"http://services.nexavo.example/"};

Response xml(const QString& text)
{
    return {.contentType = "text/xml; charset=utf-8", .body = text.toUtf8()};
}

} // namespace

Response SoapService::wsdl(const QString& origin) const
{
    QString sequence;
    for (const QString& parameter : parameters)
        sequence += QStringLiteral(R"(<s:element minOccurs="0" name="%1" type="s:string"/>)").arg(parameter);
    // The SOAP 1.2 binding and port come first and carry a wrong action and address, so only a
    // client that picks the SOAP 1.1 port by its binding reaches the service. The arg() call fills
    // all places in one pass, so a percent sign inside a value is not taken for a place.
    return xml(QStringLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<wsdl:definitions xmlns:wsdl="http://schemas.xmlsoap.org/wsdl/" xmlns:s="http://www.w3.org/2001/XMLSchema"
    xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/" xmlns:soap12="http://schemas.xmlsoap.org/wsdl/soap12/"
    xmlns:tns="%1" targetNamespace="%1">
  <wsdl:types><s:schema elementFormDefault="qualified" targetNamespace="%1">
    <s:element name="%2"><s:complexType><s:sequence>%3</s:sequence></s:complexType></s:element>
  </s:schema></wsdl:types>
  <wsdl:message name="In"><wsdl:part name="parameters" element="tns:%2"/></wsdl:message>
  <wsdl:portType name="Port">
    <wsdl:operation name="%2"><wsdl:input message="tns:In"/></wsdl:operation>
  </wsdl:portType>
  <wsdl:binding name="Soap12" type="tns:Port">
    <wsdl:operation name="%2"><soap12:operation soapAction="wrong"/></wsdl:operation>
  </wsdl:binding>
  <wsdl:binding name="Soap" type="tns:Port">
    <wsdl:operation name="%2"><soap:operation soapAction="%1%2" style="document"/></wsdl:operation>
  </wsdl:binding>
  <wsdl:service name="Service">
    <wsdl:port name="Soap12" binding="tns:Soap12"><soap12:address location="%4/wrong"/></wsdl:port>
    <wsdl:port name="Soap" binding="tns:Soap"><soap:address location="%4"/></wsdl:port>
  </wsdl:service>
</wsdl:definitions>)")
                   .arg(Namespace, operation, sequence, origin + path));
}

QStringList SoapService::argumentsOf(const Request& request) const
{
    // The quotation marks are part of the expected header value; the same action without them is
    // refused.
    if (request.headers.value("soapaction") != ('"' + Namespace + operation + '"').toUtf8())
        throw Refusal{"wrong SOAP action for " + operation};
    QXmlStreamReader reader(request.body);
    // Steps into the next child element, which must bear this name. Nothing is skipped, so a
    // Header before the Body is refused, and so are parameters that are missing or in another
    // order.
    const auto enter = [&](const QString& name) {
        if (!reader.readNextStartElement() || reader.name() != name)
            throw Refusal{"the SOAP request lacks " + name};
    };
    for (const QString& name : {QString("Envelope"), QString("Body"), operation})
        enter(name);

    QStringList arguments;
    for (const QString& parameter : parameters) {
        enter(parameter);
        if (reader.namespaceUri() != Namespace)
            throw Refusal{parameter + " is in the wrong namespace"};
        // Reading the text also moves past the end of the element, so the next enter() finds its
        // sibling.
        arguments.append(reader.readElementText());
    }
    return arguments;
}

Response SoapService::result(const QString& text) const
{
    // The text is escaped so that angle brackets and ampersands in it do not break the XML.
    return xml(
        QStringLiteral(
            R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>)"
            R"(<%2Response xmlns="%1"><%2Result>%3</%2Result></%2Response></soap:Body></soap:Envelope>)")
            .arg(Namespace, operation, text.toHtmlEscaped()));
}

} // namespace nexavo::standin

#include "runtime/soap/Wsdl.h"

#include "runtime/soap/XmlElement.h"

#include <QRegularExpression>

namespace nexavo::soap {
namespace {

constexpr QLatin1StringView Wsdl{"http://schemas.xmlsoap.org/wsdl/"};
constexpr QLatin1StringView Soap11{"http://schemas.xmlsoap.org/wsdl/soap/"};
constexpr QLatin1StringView Schema{"http://www.w3.org/2001/XMLSchema"};

/// The first port that speaks SOAP 1.1; its twin for 1.2 is in another namespace.
const XmlElement& portOf(const XmlElement& definitions)
{
    for (const XmlElement* service : definitions.children(Wsdl, u"service")) {
        for (const XmlElement* port : service->children(Wsdl, u"port")) {
            if (port->child(Soap11, u"address"))
                return *port;
        }
    }
    return XmlElement::missing();
}

struct Declaration
{
    const XmlElement& schema;
    const XmlElement& element;
};

/// The declaration of a `kind` that an attribute of `user` refers to.
Declaration declarationOf(const XmlElement& definitions, QStringView kind, const XmlElement& user,
                          QStringView attribute)
{
    const QString space = user.referredNamespace(attribute);
    const QString name = user.referredName(attribute);
    for (const XmlElement* schema : definitions.child(Wsdl, u"types").children(Schema, u"schema")) {
        const XmlElement& element = schema->child(Schema, kind, name);
        if (element && schema->attribute(u"targetNamespace") == space)
            return {*schema, element};
    }
    return {XmlElement::missing(), XmlElement::missing()};
}

/// A service behind a TLS proxy does not know of it, and names its own plain address. The call then goes
/// where the description came from, so that what was asked for over TLS is never sent in the clear.
QUrl addressOf(const XmlElement& port, const QUrl& source)
{
    QUrl address(port.child(Soap11, u"address").attribute(u"location"));
    if (source.scheme() == u"https" && address.scheme() == u"http") {
        address.setScheme(source.scheme());
        address.setAuthority(source.authority());
    }
    return address;
}

/// The names become tags and the action a header, so none may hold what would end one.
bool isSound(const Operation& operation)
{
    static const QRegularExpression name(QStringLiteral(R"(\A[\p{L}_][\p{L}\p{Nd}_.-]*\z)"));
    static const QRegularExpression action(QStringLiteral(R"(\A[^"\p{Cc}]*\z)"));
    const auto isName = [](const QString& text) { return name.match(text).hasMatch(); };
    const QString scheme = operation.address.scheme();
    return operation.address.isValid() && (scheme == u"http" || scheme == u"https") &&
           action.match(operation.action).hasMatch() && isName(operation.element) &&
           std::ranges::all_of(operation.parameters, isName);
}

} // namespace

std::optional<Operation> readOperation(const QByteArray& wsdl, const QUrl& source, const QString& name)
{
    const auto root = XmlElement::parse(wsdl);
    if (!root || !root->is(Wsdl, u"definitions"))
        return std::nullopt;

    const XmlElement& port = portOf(*root);
    const XmlElement& binding = root->child(Wsdl, u"binding", port.referredName(u"binding"));
    const XmlElement& bound = binding.child(Wsdl, u"operation", name);
    const XmlElement& portType = root->child(Wsdl, u"portType", binding.referredName(u"type"));
    const XmlElement& input = portType.child(Wsdl, u"operation", name).child(Wsdl, u"input");
    const XmlElement& part =
        root->child(Wsdl, u"message", input.referredName(u"message")).child(Wsdl, u"part");
    const Declaration request = declarationOf(*root, u"element", part, u"element");
    // The element holds its type, or names it.
    const XmlElement& ownType = request.element.child(Schema, u"complexType");
    const Declaration type = ownType ? Declaration{request.schema, ownType}
                                     : declarationOf(*root, u"complexType", request.element, u"type");

    Operation operation{.address = addressOf(port, source),
                        .action = bound.child(Soap11, u"operation").attribute(u"soapAction"),
                        .element = request.element.attribute(u"name"),
                        .elementNamespace = request.schema.attribute(u"targetNamespace")};
    for (const XmlElement* parameter : type.element.child(Schema, u"sequence").children(Schema, u"element"))
        operation.parameters.append(parameter->attribute(u"name"));
    if (type.schema.attribute(u"elementFormDefault") == u"qualified")
        operation.parameterNamespace = type.schema.attribute(u"targetNamespace");

    if (!bound || !type.element || !isSound(operation))
        return std::nullopt;
    return operation;
}

} // namespace nexavo::soap

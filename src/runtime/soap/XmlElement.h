#pragma once

#include <QXmlStreamReader>

#include <memory>
#include <vector>

namespace nexavo::soap {

/// An element of a small XML document that came from outside. Looking for what is not there gives an element
/// that is false and empty, so a path can be followed to its end and checked once.
class XmlElement
{
public:
    using List = std::vector<const XmlElement*>;

    /// The root of a document in UTF-8 or UTF-16; null if it is malformed, too large or too deep, or has a
    /// DTD.
    static std::unique_ptr<const XmlElement> parse(const QByteArray& document);

    explicit operator bool() const { return !m_name.isEmpty(); }
    [[nodiscard]] bool is(QLatin1StringView space, QStringView name) const;
    [[nodiscard]] const QString& text() const { return m_text; }
    [[nodiscard]] QString attribute(QStringView name) const;

    /// The two halves of an attribute that refers to something by a prefixed name.
    [[nodiscard]] QString referredName(QStringView attributeName) const;
    [[nodiscard]] QString referredNamespace(QStringView attributeName) const;

    [[nodiscard]] List children(QLatin1StringView space, QStringView name) const;
    [[nodiscard]] const XmlElement& firstChild() const;
    [[nodiscard]] const XmlElement& child(QLatin1StringView space, QStringView name) const;
    /// The child whose `name` attribute is `title`.
    [[nodiscard]] const XmlElement& child(QLatin1StringView space, QStringView name,
                                          const QString& title) const;

    static const XmlElement& missing();

private:
    const XmlElement* m_parent = nullptr;
    QString m_namespace;
    QString m_name;
    QString m_text;
    QXmlStreamAttributes m_attributes;
    QXmlStreamNamespaceDeclarations m_prefixes;
    std::vector<std::unique_ptr<XmlElement>> m_children;
};

} // namespace nexavo::soap

/*
 * Parses a document into a tree of elements with their namespaces, and looks things up in it.
 * `parse` checks the text with `harmlessText` before Qt's reader sees it. Lookups that find
 * nothing return the shared `missing` element instead of null, so callers can chain them and test
 * only the end. The tree owns its elements, and the references and pointers handed out last as
 * long as it does.
 */
#include "runtime/soap/XmlElement.h"

#include <QStringDecoder>

namespace nexavo::soap {
namespace {

constexpr qsizetype MaxBytes = 1 << 20;
// End tags count as well, so this allows about 10,000 elements that are written with a start and
// an end tag.
constexpr qsizetype MaxMarks = 20'000;
// Elements own their children and are destroyed recursively, so the depth also bounds the use of
// the stack.
constexpr size_t MaxDepth = 64;

/// The text of a document, or none if it could keep Qt's reader busy for long. That reader expands a DTD's
/// entities before it reports the DTD, without any limit if they are empty, and it compares every attribute
/// of an element with every other.
QString harmlessText(const QByteArray& document)
{
    if (document.size() > MaxBytes)
        return {};
    // Decoded before the search, as the marks would not be found in the raw bytes of a UTF-16
    // document.
    QStringDecoder decode(QStringConverter::encodingForData(document, u'<').value_or(QStringConverter::Utf8));
    const QString text = decode(document);
    const bool harmless =
        !text.contains(u"<!DOCTYPE") && text.count(u'<') <= MaxMarks && text.count(u'=') <= MaxMarks;
    return harmless && !decode.hasError() ? text : QString();
}

} // namespace

std::unique_ptr<const XmlElement> XmlElement::parse(const QByteArray& document)
{
    std::unique_ptr<XmlElement> root;
    // The path from the root to the current element; the last one is the parent of what comes
    // next.
    std::vector<XmlElement*> open;
    QXmlStreamReader reader(harmlessText(document));
    while (!reader.atEnd()) {
        reader.readNext();
        if (open.size() > MaxDepth)
            return nullptr;
        if (reader.isStartElement()) {
            XmlElement* parent = open.empty() ? nullptr : open.back();
            // Refers to the empty slot that will own the new element, either in its parent or at
            // the root.
            auto& element = parent ? parent->m_children.emplace_back() : root;
            element = std::make_unique<XmlElement>();
            element->m_parent = parent;
            element->m_namespace = reader.namespaceUri().toString();
            element->m_name = reader.name().toString();
            element->m_attributes = reader.attributes();
            element->m_prefixes = reader.namespaceDeclarations();
            open.push_back(element.get());
        } else if (reader.isEndElement()) {
            open.pop_back();
        } else if (reader.isCharacters() && !open.empty()) {
            // Text comes in pieces and goes to the innermost element: in `<a>x<b>y</b>z</a>`, `a`
            // gets "xz" and `b` gets "y".
            open.back()->m_text += reader.text();
        }
    }
    // A document that breaks off or is malformed gives nothing, even if part of the tree was
    // built.
    return reader.hasError() ? nullptr : std::move(root);
}

const XmlElement& XmlElement::missing()
{
    static const XmlElement element;
    return element;
}

bool XmlElement::is(QLatin1StringView space, QStringView name) const
{
    return m_name == name && m_namespace == space;
}

QString XmlElement::attribute(QStringView name) const
{
    return m_attributes.value(name.toString()).toString();
}

QString XmlElement::referredName(QStringView attributeName) const
{
    // Drops the prefix if there is one: "tns:Add" and "Add" both give "Add".
    return attribute(attributeName).section(u':', -1);
}

QString XmlElement::referredNamespace(QStringView attributeName) const
{
    const QString reference = attribute(attributeName);
    const QString prefix = reference.contains(u':') ? reference.section(u':', 0, 0) : QString();
    // Goes from the inside out, since an inner declaration hides an outer one of the same prefix.
    // A reference without a prefix looks for the default namespace.
    for (const XmlElement* scope = this; scope; scope = scope->m_parent) {
        for (const QXmlStreamNamespaceDeclaration& declaration : scope->m_prefixes) {
            if (declaration.prefix() == prefix)
                return declaration.namespaceUri().toString();
        }
    }
    return {};
}

XmlElement::List XmlElement::children(QLatin1StringView space, QStringView name) const
{
    // Direct children only, in document order.
    List found;
    for (const auto& element : m_children) {
        if (element->is(space, name))
            found.push_back(element.get());
    }
    return found;
}

const XmlElement& XmlElement::firstChild() const
{
    return m_children.empty() ? missing() : *m_children.front();
}

const XmlElement& XmlElement::child(QLatin1StringView space, QStringView name) const
{
    const List found = children(space, name);
    return found.empty() ? missing() : *found.front();
}

const XmlElement& XmlElement::child(QLatin1StringView space, QStringView name, const QString& title) const
{
    for (const XmlElement* element : children(space, name)) {
        if (element->attribute(u"name") == title)
            return *element;
    }
    return missing();
}

} // namespace nexavo::soap

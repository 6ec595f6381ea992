/*
 * Turns an XML document into a tree of shared, constant elements. `parse` finds the root, and
 * `read` calls itself for each child. Errors stay in the reader until `parse` asks for them at the
 * end.
 */
#include "host/xml_node.h"

#include <QXmlStreamReader>

#include <utility>

std::optional<XMLNode> XMLNode::parse(const QByteArray& document, QString& error) {
    QXmlStreamReader reader(document);
    XMLNode root;
    if (reader.readNextStartElement()) root = read(reader, 0);
    while (!reader.atEnd()) reader.readNext();
    // The rest of the document has been read by now, so an error after the root also rejects it.
    if (!reader.hasError()) return root;

    error = QString("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
    return std::nullopt;
}

XMLNode XMLNode::read(QXmlStreamReader& reader, int depth) {
    constexpr int maxDepth = 100;  // A flow needs 3; this keeps a wild file off the stack.
    // The raised error makes `atEnd` true, which ends the loops of all the calls above.
    if (depth > maxDepth) reader.raiseError("Elements are nested too deeply.");

    Element element;
    element.name = reader.name().toString();
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        element.attributes.push_back({attribute.name().toString(), attribute.value().toString()});
    }
    // A nested `read` consumes its child's end tag, so the one that stops this loop is the
    // element's own.
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isStartElement()) element.children.push_back(read(reader, depth + 1));
        if (reader.isCharacters()) element.text += reader.text();
    }

    XMLNode node;
    node.shared = std::make_shared<const Element>(std::move(element));
    return node;
}

const XMLAttribute* XMLNode::getAttribute(QStringView attributeName, int skipped) const {
    for (const XMLAttribute& attribute : element().attributes) {
        // `skipped` counts down only where the name matches.
        if (attribute.name == attributeName && skipped-- == 0) return &attribute;
    }
    return nullptr;
}

const XMLNode::Element& XMLNode::element() const {
    static const Element empty;
    return shared ? *shared : empty;
}

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

class QXmlStreamReader;

struct XMLAttribute {
    QString name;
    QString text;
};

/// An element of a flow's XML. It never changes, and copies share it.
class XMLNode {
public:
    /// An element without a name, attributes or content.
    static XMLNode emptyNode() noexcept { return {}; }
    /// The root of a document; or nothing, with the line and the reason in `error`.
    static std::optional<XMLNode> parse(const QByteArray& document, QString& error);

    const QString& name() const { return element().name; }
    /// The element's own characters, blanks included.
    const QString& text() const { return element().text; }
    const std::vector<XMLNode>& children() const { return element().children; }

    /// The attribute of this name after `skipped` others of the same name, or null.
    const XMLAttribute* getAttribute(QStringView attributeName, int skipped) const;

private:
    struct Element {
        QString name;
        QString text;
        std::vector<XMLAttribute> attributes;
        std::vector<XMLNode> children;
    };

    static XMLNode read(QXmlStreamReader& reader, int depth);
    const Element& element() const;

    std::shared_ptr<const Element> shared;
};

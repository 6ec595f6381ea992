#pragma once

#include <QString>
#include <QStringView>

#include <type_traits>
#include <utility>

#include "host/xml_node.h"
#include "host/xml_values.h"

/// An attribute of an action's element. Its name and default are said once, for reading and saving.
template <typename T>
struct Attribute {
    Attribute(const XMLNode& node, QStringView name, T byDefault)
        : name(name), fallback(std::move(byDefault)), value(read(node.getAttribute(name, 0))) {}

    const T& operator*() const { return value; }
    const T* operator->() const { return &value; }

    const QStringView name;
    const T fallback;
    T value;

private:
    T read(const XMLAttribute* attribute) const {
        if constexpr (std::is_same_v<T, bool>) {
            return xmltob(attribute, fallback);
        } else if constexpr (std::is_same_v<T, int>) {
            return xmltoi(attribute, fallback);
        } else if constexpr (std::is_same_v<T, double>) {
            return xmltof(attribute, fallback);
        } else {
            return xmltoa(attribute, fallback);
        }
    }
};

/// Writes an action's element after its opening. All writers share one escaper, so they must work
/// one at a time.
class ElementWriter {
public:
    explicit ElementWriter(XMLStream& stream) : stream(stream) {}
    ElementWriter(const ElementWriter&) = delete;
    ElementWriter& operator=(const ElementWriter&) = delete;
    ~ElementWriter();

    template <typename... T>
    void always(const Attribute<T>&... attributes) {
        (attribute(attributes.name, attributes.value), ...);
    }

    template <typename... T>
    void unlessDefault(const Attribute<T>&... attributes) {
        ((attributes.value != attributes.fallback ? always(attributes) : void()), ...);
    }

    void markup(QStringView text) { writeText(stream, text); }
    void columns(const QStringList& names) { toXML(names, stream); }

private:
    void attribute(QStringView name, const QString& text);
    void attribute(QStringView name, int number);
    void attribute(QStringView name, double number);

    XMLStream& stream;
};

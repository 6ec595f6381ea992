/*
 * Reads typed values from attributes and writes column names as XML. The number and boolean
 * readers share a pattern: a null attribute gives the fallback silently, and a text that does not
 * convert goes through `rejectFor`, which logs it and hands the fallback back. On the way out,
 * `toXML` escapes each name with `ToXMLStringTool` and sends it through `writeText`.
 */
#include "host/xml_values.h"

#include <cmath>

#include "host/main_ui.h"

namespace {

template <typename T>
T rejectFor(T fallback, const XMLAttribute& attribute, const char* expected) {
    // One `arg` call fills all three places at once, so a `%1` within the attribute's text is left
    // alone.
    MainUI::addLog(LogLevel::Warning, QString("Warning: %1='%2' is not %3: the default is used.")
                                          .arg(attribute.name, attribute.text, expected));
    return fallback;
}

}  // namespace

QString xmltoa(const XMLAttribute* attribute, const QString& fallback) {
    return attribute != nullptr ? attribute->text : fallback;
}

bool xmltob(const XMLAttribute* attribute, bool fallback) {
    if (attribute == nullptr) return fallback;
    // Blanks around the word and its case do not matter.
    const QString text = attribute->text.trimmed().toLower();
    if (text == "true" || text == "false") return text == "true";
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? number != 0 : rejectFor(fallback, *attribute, "a boolean");
}

int xmltoi(const XMLAttribute* attribute, int fallback) {
    if (attribute == nullptr) return fallback;
    bool ok = false;
    // Fails for a fraction or an overflow: "3.5" and "3000000000" both give the fallback.
    const int number = attribute->text.toInt(&ok);
    return ok ? number : rejectFor(fallback, *attribute, "a 32-bit integer");
}

double xmltof(const XMLAttribute* attribute, double fallback) {
    if (attribute == nullptr) return fallback;
    bool ok = false;
    const double number = attribute->text.toDouble(&ok);
    return ok && std::isfinite(number) ? number : rejectFor(fallback, *attribute, "a number");
}

QStringList fromXMLSL(const XMLNode& node) {
    QStringList names;
    for (const XMLNode& child : node.children()) {
        if (child.name() == "Column") names.append(child.text());
    }
    return names;
}

void writeText(XMLStream& stream, QStringView text) {
    // `write` copies the units unformatted and so needs no facet. The cast only changes the type,
    // as both are 16 bits wide.
    stream.write(reinterpret_cast<const unsigned short*>(text.utf16()), text.size());
}

void toXML(const QStringList& names, XMLStream& stream) {
    ToXMLStringTool escaper;
    for (const QString& name : names) {
        writeText(stream, u"<Column>");
        // The view lies in the escaper's buffer, so it has to be written before the next name is
        // escaped.
        writeText(stream, escaper.toXML(name));
        writeText(stream, u"</Column>");
    }
}

QStringView ToXMLStringTool::toXML(QStringView text) {
    // Empties the buffer for reuse, which ends the view from the call before.
    buffer.resize(0);
    for (const QChar character : text) {
        // clang-format off
        switch (character.unicode()) {
        case '&':  buffer += "&amp;";  break;
        case '<':  buffer += "&lt;";   break;
        case '>':  buffer += "&gt;";   break;
        case '\'': buffer += "&apos;"; break;
        case '"':  buffer += "&quot;"; break;
        // A parser would turn these into blanks, or one line end into another.
        case '\t': buffer += "&#9;";   break;
        case '\n': buffer += "&#10;";  break;
        case '\r': buffer += "&#13;";  break;
        default:   buffer += character;
        }
        // clang-format on
    }
    return buffer;
}

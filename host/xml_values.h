#pragma once

// Values in a flow's XML, read and written.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <sstream>

#include "host/xml_node.h"

// Each reader gives `fallback` for an absent attribute, and with a warning for a malformed one.
QString xmltoa(const XMLAttribute* attribute, const QString& fallback);
/// Reads "true", "false" or an integer, which is true unless it is 0.
bool xmltob(const XMLAttribute* attribute, bool fallback);
int xmltoi(const XMLAttribute* attribute, int fallback);
double xmltof(const XMLAttribute* attribute, double fallback);

/// The names in the `<Column>` children of `node`.
QStringList fromXMLSL(const XMLNode& node);

/// The stream that a flow is saved to. It has no locale facets, so `<<` fails on it without a
/// word: use `writeText`.
using XMLStream = std::basic_ostringstream<unsigned short>;

void writeText(XMLStream& stream, QStringView text);

/// Writes `<Column>name</Column>` for each name.
void toXML(const QStringList& names, XMLStream& stream);

/// Escapes texts so that they load unchanged, from an attribute or from an element's content.
class ToXMLStringTool {
public:
    /// The result is valid until the next call.
    QStringView toXML(QStringView text);
    void freeBuffer() { buffer = QString(); }

private:
    QString buffer;
};

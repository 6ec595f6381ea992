/*
 * Writes each attribute as a space, its name and its escaped value in single quotes, with numbers
 * turned into text first.
 */
#include "actions/attributes.h"

#include "host/decimal.h"

namespace {

ToXMLStringTool escaper;

}  // namespace

ElementWriter::~ElementWriter() {
    escaper.freeBuffer();
}

void ElementWriter::attribute(QStringView name, const QString& text) {
    markup(u" ");
    markup(name);
    markup(u"='");
    markup(escaper.toXML(text));
    markup(u"'");
}

// Bool attributes also land here, by integral promotion.
void ElementWriter::attribute(QStringView name, int number) {
    attribute(name, Decimal::integer(number).text());
}

void ElementWriter::attribute(QStringView name, double number) {
    attribute(name, Decimal::general(number).text());
}

/*
 * Declares an action that keeps its encoder, upper-caser and buffer as members, so that they serve
 * row after row.
 */
#pragma once

#include <QStringList>

#include <vector>

#include "actions/plugin_action.h"
#include "actions/upper_case.h"
#include "metaphone3/encoder.h"

/// Appends the phonetic key of each chosen column, and on request the alternate keys after them.
class PhoneticEncoding final : public RowByRowAction {
public:
    PhoneticEncoding(const XMLNode& node, GlobalParameters* run);

    const char* getTypeName() override { return "PhoneticEncoding"; }
    char init() override;
    char close() override;
    RowFunction setRowFunction() override { return install<&PhoneticEncoding::processRow>(); }
    ActionItem* createFromXML(XMLNode node, GlobalParameters* run) override {
        return create<PhoneticEncoding>(node, run);
    }

private:
    void writeElement(ElementWriter& element) const override;
    bool processRow();
    void setUp(const OneRow& input);
    // Copies the key into rowBuffer, because the encoder's own string changes with the next word.
    Value keyValue(const std::string& key);

    Attribute<bool> encodeVowels;
    Attribute<bool> encodeExact;
    Attribute<bool> outputAlt;
    Attribute<int> maxLength;
    QStringList columns;

    bool firstRow = true;
    // Parallel to `columns`: entry i is the input index of the name at i. Filled on the first row
    // and cleared by close().
    std::vector<int> columnIndexes;
    RowBuffer rowBuffer{0};
    UpperCaser upperCased;
    Metaphone3Encoder encoder;
};

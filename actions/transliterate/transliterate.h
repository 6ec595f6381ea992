#pragma once

#include <QStringList>

#include <cstdint>
#include <vector>

#include "actions/plugin_action.h"

/// Appends an ASCII copy of each chosen text column.
class Transliterate final : public RowByRowAction {
public:
    Transliterate(const XMLNode& node, GlobalParameters* run);

    const char* getTypeName() override { return "Transliterate"; }
    char init() override { return 0; }
    char close() override;
    RowFunction setRowFunction() override { return install<&Transliterate::processFirstRow>(); }
    ActionItem* createFromXML(XMLNode node, GlobalParameters* run) override {
        return create<Transliterate>(node, run);
    }

private:
    /// The values of `err`: what becomes of a character without a transliteration. Any other
    /// value keeps it.
    enum ErrorMode { Drop = 0, Stop = 1, Replace = 2 };

    void writeElement(ElementWriter& element) const override;
    bool processFirstRow();
    bool processRow();
    void handOver(const OneRow& input);
    Value convert(QStringView text);
    std::size_t capacityFor(QStringView text) const;
    /// Calls `write(characters, count)` for each piece of the result.
    template <typename Write>
    void forEachPiece(QStringView text, Write write) const;
    QStringView substituteFor(QStringView character) const;

    Attribute<int> err;
    Attribute<QString> replacement;
    Attribute<QString> prefix;
    QStringList columns;

    std::vector<int> columnIndexes;
    RowBuffer rowBuffer{1000};
    QString expandedReplacement;
    std::uint64_t maxExpansion = 0;  ///< The most units that one input unit can become.
    std::uint64_t rowCounter = 0;
};

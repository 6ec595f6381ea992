#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "actions/plugin_action.h"
#include "actions/upper_case.h"

/// Appends the three most likely languages of a text column, as CLD2 sees them.
class DetectLang final : public RowByRowAction {
public:
    DetectLang(const XMLNode& node, GlobalParameters* run);

    const char* getTypeName() override { return "DetectLang"; }
    char init() override;
    char close() override { return 0; }
    RowFunction setRowFunction() override { return install<&DetectLang::processRow>(); }
    ActionItem* createFromXML(XMLNode node, GlobalParameters* run) override {
        return create<DetectLang>(node, run);
    }

private:
    /// An input column that CLD2 reads, and the UTF-8 of its current value.
    struct Utf8Column {
        /// NUL-terminated, and null when there is no such column.
        const char* read(const OneRow& row);

        int index = -1;
        std::string bytes;
    };

    static constexpr int ranks = 3;

    void writeElement(ElementWriter& element) const override;
    bool processRow();
    void findInputs(const OneRow& input);
    void declareOutput(const OneRow& input);
    int encodingOf(const OneRow& input);
    /// Fills the result fields and the `ranks` slots of `languageNames`.
    void detect(const OneRow& input, Value* languageNames);

    Attribute<QString> col;
    Attribute<bool> extendedSet;  ///< Only read and saved.
    Attribute<bool> bestEffort;
    Attribute<bool> fixedEncoding;
    Attribute<QString> encoding;
    Attribute<QString> encodingCol;
    Attribute<bool> isHTML;
    Attribute<QString> httpLanguage;
    Attribute<QString> tldhint;
    Attribute<QString> langTag;
    Attribute<QString> prefix;

    bool firstRow = true;
    std::uint64_t rowCounter = 0;
    int encodingIndex = 0;
    int encodingColumn = -1;
    Utf8Column textColumn;
    Utf8Column httpLanguageColumn;
    Utf8Column tldhintColumn;
    Utf8Column langTagColumn;
    UpperCaser upperCased;

    // The output row points at these for the whole run.
    std::array<double, ranks> percent{};
    std::array<double, ranks> normalizedScore{};
    std::int32_t textBytes = 0;
    std::int32_t isReliable = 0;
    RowBuffer rowBuffer{200};
};

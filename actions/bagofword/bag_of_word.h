#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "actions/plugin_action.h"

/// Appends one column for each word that occurs in enough rows, with its count or weight.
///
/// The columns are known only after the whole input. So a first pass stores the rows in a temporary
/// table and finds in how many each word occurs, and a second pass replays them. Pin 1 may give
/// texts that must not be split.
class BagOfWord final : public PluginAction {
public:
    BagOfWord(const XMLNode& node, GlobalParameters* run);
    ~BagOfWord() override;

    const char* getTypeName() override { return "BagOfWord"; }
    char init() override;
    char close() override;
    RowFunction setRowFunction() override { return install<&BagOfWord::processRow>(); }
    float computeCompletion() const override;
    char fullTableRequiredToComputeMetas(int pin, bool* answer) override;
    ActionItem* createFromXML(XMLNode node, GlobalParameters* run) override {
        return create<BagOfWord>(node, run);
    }

    QString getTempFileName() const;

private:
    /// The values of `mode`. Any other one stems nothing.
    enum Mode { FixedStemmer = 1, StemmerPerRow = 2 };
    struct Run;

    void writeElement(ElementWriter& element) const override;
    bool processRow();
    void setUp(const OneRow& input);
    void chooseStemmer(QStringView name, QStringView shownName);
    /// The number of each word in the row's text.
    std::span<const int> tokenizeRow(const OneRow& row);
    void countDocument(const OneRow& input);
    void chooseColumns();
    bool emitNextRow();
    void writeWordValues(Value* values);

    Attribute<QString> column;
    Attribute<QString> prefix;
    Attribute<int> mode;
    Attribute<QString> stemmer;
    Attribute<QString> language;
    Attribute<bool> tfidf;
    Attribute<bool> eol;
    Attribute<int> minCount;
    Attribute<int> maxWordLen;

    std::uint64_t rowsRead = 0;
    std::uint64_t rowsEmitted = 0;
    std::uint64_t randomId = 0;
    std::unique_ptr<Run> state;  ///< All that lives from the first row to `close`.
};

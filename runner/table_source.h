#pragma once

#include "host/action_item.h"

/// An action without inputs that only gives rows, and is never saved or copied.
class TableSource : public ActionItem {
public:
    explicit TableSource(GlobalParameters* run) : ActionItem(XMLNode::emptyNode(), run) {
        inPinCount = 0;
    }

    const char* getTypeName() final { return "TableSource"; }
    void writeAttributes(XMLStream& /*stream*/, QString /*name*/) final {}
    ActionItem* createFromXML(XMLNode /*node*/, GlobalParameters* /*run*/) final { return nullptr; }
    RowFunction setRowFunction() final {
        return rowFunction = static_cast<RowFunction>(&TableSource::processRow);
    }

protected:
    /// Puts the next row into `row`, or answers false. It must not throw.
    virtual bool fill(OneRow& row) = 0;

private:
    bool processRow() {
        if (!fill(*getOutputRowForOutputPin(0))) return true;
        setRowReadyForOutput(0);
        return false;
    }
};

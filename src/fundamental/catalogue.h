#pragma once

#include "state/fundamental.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace vs::fund {

// One event of the fundamental catalogue. Both countries share it.
struct CatalogueEntry {
    FundKind kind;
    int index;  // position in its list and record index in its bank
    const char* text;
    std::int16_t weight;
};

constexpr int kCatalogueSize = kGoodEntries + kBadEntries + kAffairEntries + kRiskEntries;

// The 40 events in list order, good, bad, affair, risk: the one source of the
// lists' texts, the weights, the Summary's event lists and the memo texts.
const std::array<CatalogueEntry, kCatalogueSize>& catalogue();

// The entries of one list, in list order.
class CatalogueList {
public:
    CatalogueList(const CatalogueEntry* first, int size) : m_first(first), m_size(size) {}
    int size() const { return m_size; }
    const CatalogueEntry& operator[](int k) const;
    const CatalogueEntry* begin() const { return m_first; }
    const CatalogueEntry* end() const { return m_first + m_size; }

private:
    const CatalogueEntry* m_first;
    int m_size;
};

CatalogueList catalogueList(FundKind kind);
QString entryText(FundKind kind, int k);
// The texts a list is filled with, in order.
QStringList listTexts(FundKind kind);

// Sets the weight of all 80 records from the catalogue, and nothing else; a
// second run changes nothing. Runs once, at the window's load: a weight a file
// brought later must survive every reset.
void applyCatalogueWeights(Fundamental& store);

// What differs between the four lists of a country.
struct FundKindInfo {
    FundKind kind;
    const char* listName;       // the first country's list; the rival's adds "1"
    const char* summaryHeader;  // the Summary's group header
    int blankHintFrom;          // first entry whose status hint begins with a blank
};

const FundKindInfo& kindInfo(FundKind kind);

// What differs between the two countries.
struct FundSideInfo {
    FundSide side;
    const char* headingName;  // the caption button that titles the prompts
    const char* listSuffix;   // after the list's name
    char buttonSuffix;        // after a declaration button's number
};

const FundSideInfo& sideInfo(FundSide side);

// "Good", "Bad1", "Risk1", …: the list's name in the window.
QString listName(FundSide side, FundKind kind);
// The declaration button beside risk entry k (0 to 14): "Riskmove1a",
// "riskmove2a" … "riskmove12a", "Riskmove13a" … "Riskmove15a"; "Riskmove1b",
// "riskmove2b" … "riskmove15b".
QString riskButtonName(FundSide side, int k);

}  // namespace vs::fund

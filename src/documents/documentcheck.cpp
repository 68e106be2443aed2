#include "documents/documentcheck.h"

#include "fundamental/selection.h"
#include "platform/errors.h"

namespace vs::doc {

std::optional<QString> applyRefusal(const AnalysisDocument& document) {
    // The restore selects every flagged entry over the records as the file
    // gave them, behind a reset that left every declaration undeclared.
    Fundamental records = document.fund;
    for (FundSide side : kFundSideOrder)
        for (FundKind kind : kFundKindOrder) {
            const MarkRow& flags = document.marks.flags(side, kind);
            fund::EntrySet selected;
            for (int k = 0; k < flags.size(); ++k)
                if (flags.number(k) != 0)
                    selected.set(std::size_t(k));
            try {
                if (kind == FundKind::Risk)
                    fund::riskSelectionChanged(records, side, selected, fund::undeclaredCaptions(),
                                               QString(), QString());
                else
                    fund::listSelectionChanged(records, side, kind, selected, QString(), QString());
            } catch (const Error& e) {
                return QString::fromLatin1(records.bank(side, kind).name()) + QStringLiteral(": ") +
                       QString::fromStdString(e.what());
            }
        }
    return std::nullopt;
}

}  // namespace vs::doc

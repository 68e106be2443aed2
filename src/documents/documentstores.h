#pragma once

#include "documents/analysisdocument.h"
#include "state/decval.h"
#include "state/mainwindowstore.h"
#include "state/summarystore.h"

namespace vs::doc {

// The parts of a document that live in stores below the windows. The
// windows' own parts (the list indexes, the selections and captions, the
// economic boxes, the periods, the pictures, the spare window values) are
// filled and applied by the windows themselves.

// Before a save: the fundamental, technical and trend stores, the spare
// value, Curfactor and the confirmed reference prices.
void captureStores(AnalysisDocument& document, const Decval& decval);

// After an open: the same stores get the file's values, in their kinds (the
// file's weights replace the catalogue's), and its reference prices become
// the next confirmation's FileLastOpen, FileLastClose and FileCurOpen.
// Curfactor is left alone: it comes from the digits answer.
void applyStores(const AnalysisDocument& document, Decval& decval);

// Before a save: the price as shown, its pattern, the currency codes and the
// countries' names, as the main window last published them.
void captureMainWindow(AnalysisDocument& document, const MainWindowStore& window);

// Before a save: the Summary's result texts and the first ten entries of
// each country list, an empty text past a list's end.
void captureSummary(AnalysisDocument& document, const SummaryContent& summary);

// After an open: the Summary's texts, the price pattern of its boxes (the
// file's), and each non-empty entry of the two lists added behind what the
// lists hold, which the reset before opening has emptied.
void applySummary(const AnalysisDocument& document, SummaryStore& summary);

}  // namespace vs::doc

#pragma once

namespace vs {

// The main window's Summary button: warns when a Summary chart has not been
// drawn, completes the Summary window from what the main window shows
// (caption, country panels, price formats, current price, currency pair)
// and shows it modally; returns when it is hidden or destroyed.
void summaryButtonClick();

}  // namespace vs

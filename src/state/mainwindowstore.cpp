/*
 * Holds the single copy of the main window's values that readers share.
 */
#include "state/mainwindowstore.h"

namespace vs {
namespace {
MainWindowStore& instance() {
    static MainWindowStore store;
    return store;
}
}  // namespace

// A new field must be added here too, or differences in it go unnoticed.
bool MainWindowStore::operator==(const MainWindowStore& o) const {
    return country1 == o.country1 && country2 == o.country2 && currency1 == o.currency1 &&
           currency2 == o.currency2 && price == o.price && priceFormat == o.priceFormat &&
           fileName == o.fileName && clock == o.clock;
}

const MainWindowStore& MainWindowStore::current() {
    return instance();
}

void MainWindowStore::publish(const MainWindowStore& now) {
    // Overwrites in place, so references from current() see the new values.
    instance() = now;
}

}  // namespace vs

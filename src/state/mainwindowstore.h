#pragma once

#include <QString>

namespace vs {

// What the analyses read of the main window. The main window writes it at
// every change of what it shows, so a reader below the shell always sees
// the current pair, codes and price without reaching the window.
struct MainWindowStore {
    QString country1;     // the country to analyse, as its list shows it
    QString country2;     // the rival country
    QString currency1;    // the first country's currency code
    QString currency2;    // the rival's
    QString price;        // the price box's content
    QString priceFormat;  // PriceFormat, the price box's pattern
    QString fileName;     // the current analysis file name; empty without one
    QString clock;        // the clock label as it reads ("time" before its first tick)

    bool operator==(const MainWindowStore& o) const;
    bool operator!=(const MainWindowStore& o) const { return !(*this == o); }

    // The store as the main window last wrote it (all empty before).
    static const MainWindowStore& current();
    // The main window's part; nothing else writes it.
    static void publish(const MainWindowStore& now);
};

}  // namespace vs

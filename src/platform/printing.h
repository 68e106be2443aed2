#pragma once

#include <QPageLayout>
#include <QRectF>
#include <QSize>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace vs {

// Prints a window's image on the default printer, with no print dialog: the
// job named after the window's title, the page turned to the window's shape,
// the window drawn at the printer's resolution and scaled to the page. False
// when no printer is set up or printing fails: the caller shows its "Print
// Error" message.
class Printing {
public:
    using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;

    static bool printWidget(QWidget* widget);
    // Tests inject a printer that writes a PDF; nullptr restores the default.
    static void setPrinterFactory(PrinterFactory factory);
    static bool hasPrinterFactory();

    // Landscape for a window wider than high, portrait otherwise.
    static QPageLayout::Orientation orientationFor(const QSize& size);
    // Where a window of size goes on the printable area page: as large as
    // its shape allows, centred across, from the top.
    static QRectF placeOnPage(const QSize& size, const QRectF& page);
};

}  // namespace vs

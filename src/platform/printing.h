#pragma once

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace vs {

// Prints a window's image on the default printer, scaled to the page, with
// no print dialog. False when no printer is set up or printing fails: the
// caller shows its "Print Error" message.
class Printing {
public:
    using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;

    static bool printWidget(QWidget* widget);
    // Tests inject a printer that writes a PDF; nullptr restores the default.
    static void setPrinterFactory(PrinterFactory factory);
    static bool hasPrinterFactory();
};

}  // namespace vs

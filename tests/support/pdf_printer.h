#pragma once

#include <QPrinter>
#include <QString>

#include <memory>

namespace vs::test {

// A printer that writes a PDF file, for a printer factory in a test:
// printing then leaves a file to look at instead of reaching a device.
inline std::unique_ptr<QPrinter> pdfPrinter(
    const QString& path, QPrinter::PrinterMode mode = QPrinter::ScreenResolution) {
    auto p = std::make_unique<QPrinter>(mode);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(path);
    return p;
}

}  // namespace vs::test

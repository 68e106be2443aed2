#include "platform/printing.h"

#include <QApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <algorithm>

namespace vs {
namespace {
Printing::PrinterFactory& factory() {
    static Printing::PrinterFactory f;
    return f;
}

std::unique_ptr<QPrinter> defaultPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}
}  // namespace

void Printing::setPrinterFactory(PrinterFactory f) {
    factory() = std::move(f);
}

bool Printing::hasPrinterFactory() {
    return bool(factory());
}

QPageLayout::Orientation Printing::orientationFor(const QSize& size) {
    return size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QRectF Printing::placeOnPage(const QSize& size, const QRectF& page) {
    if (size.isEmpty() || page.isEmpty())
        return QRectF(page.topLeft(), QSizeF(0, 0));
    const qreal scale = std::min(page.width() / size.width(), page.height() / size.height());
    const QSizeF shown = QSizeF(size) * scale;
    // Centred across the page, from its top.
    return QRectF(page.left() + (page.width() - shown.width()) / 2, page.top(), shown.width(),
                  shown.height());
}

bool Printing::printWidget(QWidget* widget) {
    if (!widget)
        return false;
    std::unique_ptr<QPrinter> printer = factory() ? factory()() : defaultPrinter();
    if (!printer)
        return false;
    // A print queue lists the job under the window's title.
    const QString title = widget->window()->windowTitle();
    printer->setDocName(title.isEmpty() ? QApplication::applicationName() : title);
    printer->setPageOrientation(orientationFor(widget->size()));
    // The window records itself as drawing commands, which the printer draws
    // scaled to fill the printable area as far as the window's shape allows:
    // lines stay sharp and texts stay texts at whatever resolution the device
    // prints. (Rendered onto a printer directly, Qt draws the window into one
    // large image.) The page is measured in the window's own units, as the
    // recorded fonts are played back at the resolution of the device.
    printer->setResolution(widget->logicalDpiY());
    QPainter painter;
    if (!painter.begin(printer.get()))
        return false;
    QPicture picture;
    {
        QPainter recorder(&picture);
        widget->render(&recorder, QPoint(), QRegion(),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    const QRectF place = placeOnPage(widget->size(), QRectF(painter.viewport()));
    if (!place.isEmpty()) {
        painter.translate(place.topLeft());
        painter.scale(place.width() / widget->width(), place.height() / widget->height());
        painter.drawPicture(0, 0, picture);
    }
    return painter.end();
}

}  // namespace vs

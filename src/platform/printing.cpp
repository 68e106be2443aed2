#include "platform/printing.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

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

bool Printing::printWidget(QWidget* widget) {
    if (!widget)
        return false;
    std::unique_ptr<QPrinter> printer = factory() ? factory()() : defaultPrinter();
    if (!printer)
        return false;
    const QPixmap image = widget->grab();
    QPainter painter;
    if (!painter.begin(printer.get()))
        return false;
    const QRect page = painter.viewport();
    QSize size = image.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(image.rect());
    painter.drawPixmap(0, 0, image);
    return painter.end();
}

}  // namespace vs

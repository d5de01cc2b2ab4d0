/*
 * Puts an image's printout on a paged Qt device. PrintImage builds the content, lays it out for
 * the device's current size and paints it page by page; RenderPdf runs SetUpPage and then
 * PrintImage on a PDF writer over a memory buffer. Page size, margins and resolution must be
 * settled before PrintImage, because the layout is computed once from the device's width and
 * height.
 */
#include "print/PrintDocument.h"

#include "print/PageComposer.h"
#include "print/PrintContent.h"
#include "print/PrintWords.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace tq::print {

namespace {

constexpr double kMarginMm = 12.0;

} // namespace

void SetUpPage(QPagedPaintDevice& device, const PrintOptions& options) {
    device.setPageSize(
        QPageSize(options.paper == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4));
    device.setPageOrientation(options.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    device.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                          QPageLayout::Millimeter);
}

int PrintImage(QPagedPaintDevice& device, const Image& image, const PrintOptions& options) {
    const PrintWords words(options.language);
    const PrintContent content = BuildPrintContent(image, options, words);
    const Composition composition = ComposePages(content, options.layout, words, device,
                                                 QSizeF(device.width(), device.height()));
    QPainter painter;
    if (!painter.begin(&device)) {
        return 0;
    }
    for (std::size_t page = 0; page < composition.pages.size(); ++page) {
        // The painter starts on the first page, so three pages take two newPage() calls.
        if (page > 0 && !device.newPage()) {
            painter.end();
            return 0;
        }
        PaintPage(painter, composition, page);
    }
    return painter.end() ? static_cast<int>(composition.pages.size()) : 0;
}

QByteArray RenderPdf(const Image& image, const PrintOptions& options, int* pages) {
    QByteArray bytes;
    int made = 0;
    {
        // Writer and buffer live in this inner block so that both are gone, and no longer refer to
        // bytes, before it is cleared or returned.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("tq380"));
        writer.setTitle(QStringLiteral("TQ-380 channels"));
        SetUpPage(writer, options);
        made = PrintImage(writer, image, options);
    }
    if (made == 0) {
        bytes.clear();
    }
    if (pages != nullptr) {
        *pages = made;
    }
    return bytes;
}

} // namespace tq::print

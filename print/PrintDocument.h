// A printout of the image on a printer, in a preview or as a PDF: the one
// entry of the print library that both programs call.
#pragma once

#include "core/Image.h"
#include "print/PrintOptions.h"

#include <QByteArray>

class QPagedPaintDevice;

namespace tq::print {

// Gives device the paper, orientation and margins of options.
void SetUpPage(QPagedPaintDevice& device, const PrintOptions& options);

// Lays the printout out on device's pages as they are set up (a print dialog
// may have changed them) and paints it. Returns the number of pages, 0 when
// the device could not be painted on.
int PrintImage(QPagedPaintDevice& device, const Image& image, const PrintOptions& options);

// The printout as the bytes of a PDF file; pages, when given, gets the number
// of pages (0 when nothing could be made, and the bytes are empty).
QByteArray RenderPdf(const Image& image, const PrintOptions& options, int* pages = nullptr);

} // namespace tq::print

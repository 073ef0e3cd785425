#pragma once

#include <QByteArray>
#include <QImage>
#include <QStringList>

// A ZPL II label as a label printer would print it, drawn into an image:
// written from the command language alone, for the PC program's peer on the
// clock's PC port. It knows what a label of the clock uses (start and end,
// media tracking, field origin, module width, Code 128 barcode, fonts, field
// data and separator) and a few layout commands; the barcode's bars come
// from libzint. A command it does not know, or one it cannot read, is noted
// and skipped, and the rest is drawn. Any thread (the drawing needs a
// QGuiApplication for its fonts).
class ZplLabel
{
public:
    // Draws the label of `zpl` (from ^XA, which may be missing, to ^XZ).
    explicit ZplLabel(const QByteArray &zpl);

    QImage image() const { return picture; }
    // The field data drawn, in order (barcodes and texts).
    QStringList fields() const { return drawn; }
    // What was not understood, one note each.
    QStringList problems() const { return notes; }

    static constexpr int kDotsPerInch = 203;

private:
    QImage picture;
    QStringList drawn;
    QStringList notes;
};

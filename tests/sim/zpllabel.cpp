/*
 * Turns ZPL text into a QImage in two passes. The first pass splits the input at each caret and
 * walks the commands in order. It keeps layout state (width, length, label home, module width,
 * default bar height and font) plus one Pending field. ^FO or ^FT starts that field, ^A, ^BC and
 * ^FD fill it, and ^FS moves it to the list. The second pass sizes the image from ^PW and ^LL, or
 * from the lowest field. It then paints barcodes from libzint's bitmap and texts in a monospace
 * font stretched to the cell width. Anything not understood goes to notes instead of stopping the
 * parse.
 */
#include "zpllabel.h"

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPainter>

#include <zint.h>

#include <algorithm>
#include <memory>

namespace {

// A label 4 inches wide unless ^PW says otherwise; as long as its fields
// need, at least 1 inch, unless ^LL says otherwise.
constexpr int kDefaultWidthDots = 4 * ZplLabel::kDotsPerInch;
// Floor of the length computed from the fields, so a label without fields is still 203 dots long.
constexpr int kMinLengthDots = ZplLabel::kDotsPerInch;
constexpr int kMarginDots = 20;
// Upper bound for every number parameter and for each side of the image.
constexpr int kMaxDots = 4000;
// ^BY defaults: module width 2 dots, bar height 10 dots.
constexpr int kDefaultModuleDots = 2;
constexpr int kDefaultBarDots = 10;
// Font 0 and the bitmap fonts A to H by their cell (height, width) in dots.
struct FontCell
{
    char name;
    int height;
    int width;
};
constexpr FontCell kFonts[] = {{'0', 15, 12}, {'A', 9, 5},   {'B', 11, 7},  {'C', 18, 10}, {'D', 18, 10},
                               {'E', 28, 15}, {'F', 26, 13}, {'G', 60, 40}, {'H', 21, 13}};
// zint draws a module 2 pixels wide at scale 1.
constexpr int kZintPixelsPerModule = 2;

FontCell fontCell(char name)
{
    for (const FontCell &cell : kFonts) {
        if (cell.name == name)
            return cell;
    }
    return kFonts[0];
}

// What a field is, as the commands before its ^FS set it up.
enum class Kind { Text, Code128 };

struct Pending
{
    int x = 0;
    int y = 0;
    Kind kind = Kind::Text;
    char font = '0';
    int fontHeight = 0;
    int fontWidth = 0;
    int barHeight = 0;
    bool barText = true;
    QByteArray data;
    bool hasData = false;
};

// A number parameter: empty keeps the default; false when it is no number.
bool numberParam(const QList<QByteArray> &params, int index, int *value)
{
    const QByteArray text = params.value(index).trimmed();
    if (text.isEmpty())
        return true;
    bool ok = false;
    const int v = text.toInt(&ok);
    // A negative value or one above kMaxDots counts as unreadable and leaves *value untouched, so
    // "^PW-5" keeps the previous width.
    if (!ok || v < 0 || v > kMaxDots)
        return false;
    *value = v;
    return true;
}

// The bar pattern of a Code 128 symbol, one flag a module (true: a bar),
// or an empty list when libzint refuses the data.
QList<bool> code128Modules(const QByteArray &data, QString *error)
{
    std::unique_ptr<zint_symbol, void (*)(zint_symbol *)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = BARCODE_CODE128;
    symbol->show_hrt = 0;
    symbol->scale = 1.0f;
    const int status =
        ZBarcode_Encode_and_Buffer(symbol.get(), reinterpret_cast<const unsigned char *>(data.constData()),
                                   int(data.size()), 0);
    QList<bool> modules;
    // errtxt is copied into the QString before the unique_ptr deletes the symbol on return.
    if (status >= ZINT_ERROR || !symbol->bitmap || symbol->bitmap_width <= 0) {
        *error = QString::fromLatin1(symbol->errtxt);
        return modules;
    }
    // One row across the middle of the bitmap, a module every two pixels.
    const int row = symbol->bitmap_height / 2;
    for (int x = 0; x + kZintPixelsPerModule <= symbol->bitmap_width; x += kZintPixelsPerModule) {
        // The bitmap holds three bytes per pixel, and only the first is tested, dark below 128. At
        // 2 pixels a module, a 140-pixel-wide bitmap yields 70 modules.
        const unsigned char *pixel = symbol->bitmap + 3 * (row * symbol->bitmap_width + x);
        modules.append(pixel[0] < 128);
    }
    return modules;
}

} // namespace

ZplLabel::ZplLabel(const QByteArray &zpl)
{
    int widthDots = kDefaultWidthDots;
    int lengthDots = 0;
    int homeX = 0;
    int homeY = 0;
    int moduleDots = kDefaultModuleDots;
    int barDefault = kDefaultBarDots;
    char defaultFont = '0';
    int defaultFontHeight = 0;
    int defaultFontWidth = 0;
    Pending field;
    QList<Pending> fields;
    bool ended = false;

    // Element 0 is the text before the first caret. Each later element is a two-letter name
    // followed by comma-separated parameters.
    const QList<QByteArray> commands = zpl.split('^');
    for (int i = 0; i < commands.size() && !ended; ++i) {
        const QByteArray command = commands.at(i);
        if (i == 0) {
            if (!command.trimmed().isEmpty())
                notes << QStringLiteral("text before the first command: \"%1\"").arg(QString::fromLatin1(command));
            continue;
        }
        // A caret followed by at most one character has no two-letter name to look up.
        if (command.size() < 2) {
            notes << QStringLiteral("a command cut short: \"^%1\"").arg(QString::fromLatin1(command));
            continue;
        }
        const QByteArray name = command.left(2).toUpper();
        const QByteArray rest = command.mid(2);
        const QList<QByteArray> params = rest.split(',');
        bool readable = true;
        if (name == "XA" || name == "MN" || name == "PQ" || name == "CI") {
            // Start of a label; media tracking, quantity and character set change nothing drawn.
        } else if (name == "XZ") {
            ended = true;
        } else if (name == "FO" || name == "FT") {
            // A new origin discards any unfinished field, resetting kind, data and bar settings.
            // The font returns to the ^CF default.
            field = Pending();
            field.font = defaultFont;
            field.fontHeight = defaultFontHeight;
            field.fontWidth = defaultFontWidth;
            readable = numberParam(params, 0, &field.x) && numberParam(params, 1, &field.y);
            // Label home is added when ^FO is read, so a later ^LH moves only later fields:
            // ^LH10,20 then ^FO50,50 gives 60,70.
            field.x += homeX;
            field.y += homeY;
        } else if (name == "LH") {
            readable = numberParam(params, 0, &homeX) && numberParam(params, 1, &homeY);
        } else if (name == "PW") {
            readable = numberParam(params, 0, &widthDots);
        } else if (name == "LL") {
            readable = numberParam(params, 0, &lengthDots);
        } else if (name == "BY") {
            // Parameter 1 is not read. Parameter 2 sets the bar height that later ^BC fields start
            // from.
            readable = numberParam(params, 0, &moduleDots) && numberParam(params, 2, &barDefault);
        } else if (name == "BC") {
            field.kind = Kind::Code128;
            field.barHeight = barDefault;
            // Parameter 0 is ignored, and an empty height keeps the ^BY default. The
            // interpretation line is on unless parameter 2 is N.
            readable = numberParam(params, 1, &field.barHeight);
            field.barText = params.value(2).trimmed().toUpper() != "N";
        } else if (name.at(0) == 'A' && name != "A@") {
            // ^Af o,h,w: the font's name is the character after the A.
            const char font = name.at(1);
            field.font = font;
            field.fontHeight = 0;
            field.fontWidth = 0;
            // Parameter 0 is skipped. A height or width left at zero means the font cell's own
            // size is used.
            readable = numberParam(params, 1, &field.fontHeight) && numberParam(params, 2, &field.fontWidth);
        } else if (name == "CF") {
            // The font is the first character after the name, and params index the same text, so
            // ^CFA,30 sets font A at height 30.
            defaultFont = rest.isEmpty() ? '0' : char(QChar::fromLatin1(rest.at(0)).toUpper().toLatin1());
            readable = numberParam(params, 1, &defaultFontHeight) && numberParam(params, 2, &defaultFontWidth);
        } else if (name == "FD") {
            field.data = rest;
            field.hasData = true;
        } else if (name == "FS") {
            // A ^FS without ^FD adds nothing, but the field's position and font remain for a
            // following ^FD.
            if (field.hasData)
                fields.append(field);
            else
                notes << QStringLiteral("a field without data (^FS with no ^FD before it)");
            field.hasData = false;
            field.data.clear();
        } else {
            notes << QStringLiteral("^%1 not understood, skipped").arg(QString::fromLatin1(name));
            // The continue skips the readability check, so an unknown command yields exactly one
            // note.
            continue;
        }
        if (!readable)
            notes << QStringLiteral("^%1 with parameters that are no numbers (\"%2\"), read as far as they go")
                         .arg(QString::fromLatin1(name), QString::fromLatin1(rest));
    }
    if (!ended)
        notes << QStringLiteral("no ^XZ: the label ends where its bytes end");
    // A field left open by the end of input or by ^XZ is still drawn.
    if (field.hasData) {
        notes << QStringLiteral("a field without ^FS, drawn all the same");
        fields.append(field);
    }

    // Where each field ends, so the label is as long as they need.
    int needed = kMinLengthDots;
    for (const Pending &f : fields) {
        const FontCell cell = fontCell(f.font);
        // A barcode needs its bar height. A text needs its font height or, if none was given, its
        // cell height.
        const int height = f.kind == Kind::Code128 ? f.barHeight : (f.fontHeight > 0 ? f.fontHeight : cell.height);
        needed = std::max(needed, f.y + height + kMarginDots);
    }
    // An ^LL above zero overrides the computed length. Both sides are clamped to 1..kMaxDots.
    picture = QImage(std::clamp(widthDots, 1, kMaxDots), std::clamp(lengthDots > 0 ? lengthDots : needed, 1, kMaxDots),
                     QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (const Pending &f : fields) {
        if (f.kind == Kind::Code128) {
            QString error;
            const QList<bool> modules = code128Modules(f.data, &error);
            if (modules.isEmpty()) {
                notes << QStringLiteral("Code 128 of \"%1\" not drawn: %2").arg(QString::fromLatin1(f.data), error);
                continue;
            }
            for (int m = 0; m < modules.size(); ++m) {
                if (modules.at(m))
                    painter.fillRect(f.x + m * moduleDots, f.y, moduleDots, f.barHeight, Qt::black);
            }
            if (f.barText)
                notes << QStringLiteral("the interpretation line of a barcode is not drawn");
        } else {
            const FontCell cell = fontCell(f.font);
            const int height = f.fontHeight > 0 ? f.fontHeight : cell.height;
            // A height alone scales the width with it, as the printer does.
            const int width = f.fontWidth > 0 ? f.fontWidth : cell.width * height / cell.height;
            QFont font(QStringLiteral("DejaVu Sans Mono"));
            font.setStyleHint(QFont::Monospace);
            font.setPixelSize(height);
            const qreal natural = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
            // QFont stretch is a percentage of the natural width of '0': a natural 11 px against a
            // target of 10 gives int(90.9) = 90.
            if (natural > 0)
                font.setStretch(std::clamp(int(100 * width / natural), 1, 4000));
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QRect(f.x, f.y, picture.width() - f.x, height), Qt::AlignLeft | Qt::AlignTop,
                             QString::fromLatin1(f.data));
        }
        // Every drawn field is listed in drawing order. A barcode libzint refused is left out,
        // having hit the continue above.
        drawn << QString::fromLatin1(f.data);
    }
}

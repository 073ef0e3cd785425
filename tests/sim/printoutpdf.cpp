/*
 * Gathers printer lines into pages and pages into lists, and writes each list as a PDF once it is
 * due. addLine and formFeed fill page and pages and stamp lastMs. finish is polled: it first hands
 * out lists already closed in whole, then writes the current list once the quiet time has passed.
 * nameOf reads a title from the first page, which both splits one list from the next and names the
 * file. write lays out every page in one monospace font, sized to the list's longest line and
 * longest page.
 */
#include "printoutpdf.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>

namespace {

// A page of the club printer: 80 columns and up to 66 lines on A4.
constexpr int kColumns = 80;
constexpr int kLines = 66;
constexpr int kMarginMm = 10;
constexpr int kResolution = 300;
constexpr int kTitleLines = 5;

// "Záverecná listina závodu" as "zaverecna-listina-zavodu": a translated
// title's accented letters keep their base letter in the file's name.
QString asciiName(const QString &title)
{
    QString plain;
    // NFKD splits an accented letter into its base and a non-spacing mark, and the mark is
    // dropped, so "á" becomes "a".
    for (const QChar c : title.trimmed().toLower().normalized(QString::NormalizationForm_KD)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    }
    static const QRegularExpression others(QStringLiteral("[^a-z0-9]+"));
    // Every run of other characters, spaces included, becomes one dash: "race finalization list"
    // gives "race-finalization-list".
    return plain.replace(others, QStringLiteral("-"));
}

} // namespace

PrintoutPdf::PrintoutPdf(const QString &outFolder, int quiet)
    : folder(outFolder)
    , quietMs(quiet)
{
}

void PrintoutPdf::addLine(const QString &line, qint64 nowMs)
{
    page << line;
    // A page titled as another list starts that list: the one before is whole.
    if (!pages.isEmpty() && page.size() <= kTitleLines) {
        const QString title = nameOf({page});
        if (title != QLatin1String("printout") && title != nameOf(pages)) {
            whole << pages;
            pages.clear();
        }
    }
    lastMs = nowMs;
    // A false pageEnded selects the doubled quiet wait in finish.
    pageEnded = false;
}

void PrintoutPdf::formFeed(qint64 nowMs)
{
    pages << page;
    page.clear();
    lastMs = nowMs;
    pageEnded = true;
}

QString PrintoutPdf::finish(qint64 nowMs, bool now, QString *error)
{
    // One closed list is written per call, ahead of the current list, so the caller keeps polling
    // to get the rest.
    if (!whole.isEmpty())
        return writeList(whole.takeFirst(), error);
    if (pages.isEmpty() && page.isEmpty())
        return QString();
    // With quietMs 1000, a list is due 1000 ms after a form feed, but in the middle of a page only
    // 2000 ms after the last line.
    if (!now && nowMs - lastMs < (pageEnded ? quietMs : 2 * quietMs))
        return QString();
    // A list cut off before its last form feed keeps what came of that page;
    // blank lines after its last form feed make no page.
    if (std::any_of(page.cbegin(), page.cend(), [](const QString &line) { return !line.trimmed().isEmpty(); }))
        pages << page;
    page.clear();
    pageEnded = false;
    if (pages.isEmpty())
        return QString();
    // pages is cleared before writing, so a list that fails to write is dropped, not retried.
    const QList<QStringList> done = pages;
    pages.clear();
    return writeList(done, error);
}

QString PrintoutPdf::writeList(const QList<QStringList> &done, QString *error)
{
    // The stamp has second resolution; lists written in the same second get -2, -3 and so on from
    // the exists loop below.
    const QString stem = folder + QLatin1Char('/') + nameOf(done) + QLatin1Char('-')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = stem + QStringLiteral(".pdf");
    for (int n = 2; QFile::exists(path); ++n)
        path = stem + QStringLiteral("-%1.pdf").arg(n);
    QDir().mkpath(folder);
    if (!write(path, done, error))
        return QString();
    // Only a list that was written updates pagesWritten.
    lastPages = int(done.size());
    return path;
}

QString PrintoutPdf::nameOf(const QList<QStringList> &pages)
{
    // value(0) gives an empty page when there are no pages, so the result is then "printout".
    const QStringList first = pages.value(0);
    for (int i = 0; i < std::min<qsizetype>(kTitleLines, first.size()); ++i) {
        QString title = first.at(i);
        title.remove(QLatin1Char('|'));
        // The title is what follows the last " - " once '|' is removed: "Club | 2 - Race
        // Finalization List" gives "race-finalization-list".
        const qsizetype dash = title.lastIndexOf(QLatin1String(" - "));
        if (dash < 0)
            continue;
        const QString name = asciiName(title.mid(dash + 3));
        if (!name.isEmpty())
            return name;
    }
    return QStringLiteral("printout");
}

bool PrintoutPdf::write(const QString &path, const QList<QStringList> &pages, QString *error)
{
    QPdfWriter writer(path);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
    writer.setTitle(nameOf(pages));
    QPainter painter;
    if (!painter.begin(&writer)) {
        *error = QStringLiteral("cannot write ") + path;
        return false;
    }
    const QRect area = painter.viewport();
    int columns = kColumns;
    int lines = kLines;
    for (const QStringList &page : pages) {
        // The grid is at least 80 by 66 and grows to fit the longest page and line, so nothing is
        // cut off, and every page shares one size.
        lines = std::max(lines, int(page.size()));
        for (const QString &line : page)
            columns = std::max(columns, int(line.size()));
    }
    // The printer's font: fixed width, as large as the page holds.
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    // The pixel size equals the line pitch. If the widest line would overrun, the size shrinks in
    // proportion: an advance needing 120% of the width scales the size to about 83%.
    const int lineHeight = area.height() / lines;
    font.setPixelSize(lineHeight);
    const qreal advance = QFontMetricsF(font, &writer).horizontalAdvance(QLatin1Char('M'));
    if (advance * columns > area.width())
        font.setPixelSize(std::max(1, int(lineHeight * area.width() / (advance * columns))));
    painter.setFont(font);
    // Each baseline sits at its row's top plus the ascent, so the first line starts at the top of
    // the viewport.
    const int ascent = int(QFontMetricsF(font, &writer).ascent());
    for (int p = 0; p < pages.size(); ++p) {
        if (p > 0)
            writer.newPage();
        const QStringList &page = pages.at(p);
        for (int i = 0; i < page.size(); ++i)
            painter.drawText(0, i * lineHeight + ascent, page.at(i));
    }
    if (!painter.end()) {
        *error = QStringLiteral("cannot finish ") + path;
        return false;
    }
    return true;
}

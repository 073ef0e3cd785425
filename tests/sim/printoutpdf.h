#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The paper of the club router's printer, kept as PDF files: the lines of one
// printed list are gathered as they complete, a form feed ends a page, and
// once the printer has stayed quiet after a page the list is written to
// <folder>/<list>-<yyyyMMdd-hhmmss>.pdf, one page per form feed, in a
// fixed-width font as the printer has. The list's name comes from its title
// line; a page titled as another list also ends the list before it. Used by one thread; writing needs a QGuiApplication (fonts).
class PrintoutPdf
{
public:
    PrintoutPdf(const QString &folder, int quietMs);

    // A line as the printer completed it (without its line end).
    void addLine(const QString &line, qint64 nowMs);
    // A form feed: the page ends.
    void formFeed(qint64 nowMs);
    // Once the printer has been quiet for quietMs after a page (twice that
    // in the middle of one, or at once with `now`), writes the list gathered
    // and returns the file's path; an
    // empty text when nothing was due. `error` tells why a due list could
    // not be written (it is dropped then).
    QString finish(qint64 nowMs, bool now, QString *error);
    int pagesWritten() const { return lastPages; }

    // Writes pages of lines as a PDF; false with the reason in `error`.
    static bool write(const QString &path, const QList<QStringList> &pages, QString *error);
    // "race-finalization-list" for a list titled "... - Race Finalization
    // List" (accents dropped: "zaverecna-listina-zavodu"), "printout" when
    // no title is found.
    static QString nameOf(const QList<QStringList> &pages);

private:
    QString writeList(const QList<QStringList> &done, QString *error);

    QString folder;
    int quietMs = 0;
    QList<QStringList> pages;
    QList<QList<QStringList>> whole; // lists ended by the next one's title, not written yet
    QStringList page;
    qint64 lastMs = 0;
    bool pageEnded = false;
    int lastPages = 0;
};

/*
 * Keeps the ring-to-random-number memory as one text file, with nothing cached between calls.
 * Every read parses the whole file into an ordered map. Every write reads the file, changes one
 * entry and replaces the file through QSaveFile. normal() is the single gate for ring numbers,
 * applied both to lines read from the file and to callers' input.
 */
#include "ringmemory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstdio>

namespace {

const char kRelativePath[] = "/var/sim/rings";

// Ring to random number, as the file holds them; an unreadable line is skipped.
QMap<QString, quint8> readAll(const QString &path)
{
    QMap<QString, quint8> rings;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return rings;
    for (const QByteArray &line : in.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        bool ok = false;
        // Read as base-16 digits without a prefix, so "A7" gives 167. A value above 0xFF, such as
        // "1FF", parses but the line is then dropped below.
        const uint rand = words.value(1).toUInt(&ok, 16);
        const QString ring = RingMemory::normal(QString::fromLatin1(words.value(0)));
        // A line adds nothing if it has a third word, a bad hex value or a ring that is not 8 hex
        // digits. If a ring repeats, its last line wins.
        if (words.size() == 2 && ok && rand <= 0xFF && !ring.isEmpty())
            rings.insert(ring, quint8(rand));
    }
    return rings;
}

} // namespace

RingMemory::RingMemory(const QString &root)
    : file(pathUnder(root))
{
}

QString RingMemory::pathUnder(const QString &root)
{
    return root + QLatin1String(kRelativePath);
}

QString RingMemory::normal(const QString &ringHex)
{
    static const QRegularExpression eightHex(QStringLiteral("^[0-9A-Fa-f]{8}$"));
    return eightHex.match(ringHex).hasMatch() ? ringHex.toUpper() : QString();
}

quint8 RingMemory::randomOf(const QString &ringHex) const
{
    // A missing file, a malformed ring and a ring not in the file all read as 0.
    return readAll(file).value(normal(ringHex), 0);
}

bool RingMemory::write(const QString &ringHex, quint8 rand) const
{
    const QString ring = normal(ringHex);
    if (ring.isEmpty())
        return false;
    QMap<QString, quint8> rings = readAll(file);
    rings.insert(ring, rand);
    QDir().mkpath(QFileInfo(file).path());
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        for (auto it = rings.cbegin(); it != rings.cend(); ++it)
            out.write(QStringLiteral("%1 %2\n").arg(it.key()).arg(int(it.value()), 2, 16, QLatin1Char('0')).toUpper().toLatin1());
        if (out.commit())
            return true;
    }
    std::fprintf(stderr, "ring memory %s: %s\n", qPrintable(file), qPrintable(out.errorString()));
    return false;
}

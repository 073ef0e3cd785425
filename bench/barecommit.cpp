/*
 * Times durable single-row inserts on a SQLite file of its own, opened with the product's
 * connection settings and the write-ahead log. Each BareCommitter opens one connection under a
 * name unique in the process, and commitMs times one insert on it. bareCommitsMs collects the
 * commits of one committer.
 */
#include "barecommit.h"

#include "storage/storage.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {
// Numbers the connection names so several committers can coexist.
int committers = 0;
} // namespace

std::vector<double> bareCommitsMs(const QString &dir, int commits)
{
    std::vector<double> times;
    BareCommitter committer(dir);
    for (int i = 0; i < commits; ++i) {
        const double ms = committer.commitMs();
        // A failed open returns -1 at once, so the result is then empty.
        if (ms < 0)
            break;
        times.push_back(ms);
    }
    return times;
}

BareCommitter::BareCommitter(const QString &dir)
    : name(QStringLiteral("bench-bare-%1").arg(++committers))
{
    QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    raw.setDatabaseName(dir + QStringLiteral("/bare.db3"));
    open = raw.open();
    if (!open)
        return;
    QSqlQuery q(raw);
    // The journal and the sync of the program's own file: a commit
    // equally durable, so that the ratio shows the program's own work.
    for (const QString &setting : Storage::connectionSettings())
        q.exec(setting);
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    q.exec(QStringLiteral("create table if not exists t(id INTEGER PRIMARY KEY, v BIGINT)"));
}

BareCommitter::~BareCommitter()
{
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
}

double BareCommitter::commitMs()
{
    if (!open)
        return -1;
    QSqlQuery q(QSqlDatabase::database(name, false));
    QElapsedTimer timer;
    timer.start();
    // Each insert runs alone, so its own commit and sync fall inside the timing.
    q.exec(QStringLiteral("insert into t(v) values(%1)").arg(rows++));
    return double(timer.nsecsElapsed()) / 1e6;
}

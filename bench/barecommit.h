#pragma once

#include <QString>

#include <vector>

// The reference of the storage benchmarks: single-row commits on a file of
// its own in dir, with the settings the product opens its database with
// (write-ahead log, every commit synced), each timed in ms.
std::vector<double> bareCommitsMs(const QString &dir, int commits);

// The same commits one at a time, on a connection kept open: a benchmark
// takes them between its own samples, so that both meet the disk as it is
// at that moment.
class BareCommitter
{
public:
    explicit BareCommitter(const QString &dir);
    ~BareCommitter();
    BareCommitter(const BareCommitter &) = delete;
    BareCommitter &operator=(const BareCommitter &) = delete;

    // One commit, timed; -1 when the file could not be opened.
    double commitMs();

private:
    QString name;
    bool open = false;
    int rows = 0;
};

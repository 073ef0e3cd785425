#pragma once

#include "innermodulepeer.h"
#include "storagefixture.h"

#include <QList>
#include <QString>

// A loft of trained pigeons in a fresh database and the inner module's peer
// on the simulated device's ring-reader port (/dev/ttyS3), for the suites
// that run the polling thread against the peer and read back what it did:
// the exchanges the peer answered, the tag version the clock holds, the
// arrivals stored. While the loft lives, a store under a held database fails
// after a tenth of a second instead of five. Test thread; the polling thread
// and the engine must stop before the loft dies.
class ModuleLoft
{
public:
    explicit ModuleLoft(int pigeons);
    ~ModuleLoft();
    ModuleLoft(const ModuleLoft &) = delete;
    ModuleLoft &operator=(const ModuleLoft &) = delete;

    // The ring pigeon n wears.
    static QString ringOf(int pigeon);
    // Gives the pigeon a training record, as its basketing would.
    bool basket(int pigeon) const;

    // The clock's requests of this race-group command, in order.
    QList<RingWire::Frame> race(quint8 command) const;
    // The tag version the clock sent with its last exchange.
    quint32 versionHeld() const;
    // Waits until the clock has sent more exchanges.
    bool morePolls(int more) const;
    // Waits until the clock holds the peer's version.
    bool waitForVersionTaken() const;
    // The next exchange goes unanswered, as on a link failure, and the
    // clock connects again: true once it has sent exchanges more exchanges,
    // the unanswered one among them.
    bool failNextExchange(int exchanges = 1);

    // Rings stored as arrivals, the arrival log's rows, and a ring's time.
    int stored() const;
    int logged() const;
    qint64 storedTime(const QString &ring) const;

    StorageFixture db;
    InnerModulePeer peer;
};

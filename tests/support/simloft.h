#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The loft a simulated device starts with: loft number and password, owner,
// upload host, notification phone and a few pigeons wearing rings, all set up
// through the clock's own storage operations (the way the PC's device
// initialisation and the ring-assignment screen store them), so that no SQL is
// written outside Storage. Also the read-outs a console shows. Works on the
// database in the current working directory, on the calling thread.
class SimLoft
{
public:
    struct Pigeon
    {
        QString assocNum;
        QString ring; // 8 upper-case hex digits
    };

    static const QString kLoftNum;
    static const QString kPassword;
    static const QString kOwnerPhone;
    static const QString kUploadHost;
    static const QString kUploadPath;

    // The pigeons of a new loft.
    static QList<Pigeon> defaultPigeons();

    // Creates or repairs the database; on a clock without a loft number,
    // initialises it with the loft above and registers the default pigeons.
    // False when a loft was there already (it is kept as it is).
    static bool setUp();
    // Registers a pigeon and assigns it the ring; throws VexException when
    // the ring is worn by another pigeon or the values are not acceptable.
    static void registerPigeon(const QString &assocNum, const QString &ring);
    // A big loft in one step: registers `count` more pigeons, each wearing a
    // ring, as the PC program's pigeon write stores them (the pigeon and its
    // empty record), all in one transaction. They are numbered on from the
    // default pigeons, past every number and ring the loft has already.
    // Throws VexException, with nothing written, for a count outside
    // 1..kMaxAddedPigeons or a write that fails.
    static QList<Pigeon> addPigeons(int count);
    static constexpr int kMaxAddedPigeons = 20000;
    // What startRace did.
    struct RaceStart
    {
        bool made = false;         // false: a race of that code was there; nothing was written
        int basketed = 0;          // pigeons basketed for the new race
        int kept = 0;              // pigeons left basketed for other races
        QStringList otherRaces;    // those races' codes, sorted
    };
    // A race flying now (state 3, its basketing closed now), written with
    // every free pigeon basketed for it, in one transaction. A pigeon
    // basketed for another race stays in it with its arrival, as the club's
    // basketing leaves it (only deleting that race frees it); a free pigeon
    // comes in with no arrival, whatever a training flight or an earlier
    // race left in its record. A race of that code already there is kept as
    // it is. Throws VexException, with nothing written, when a write fails.
    static RaceStart startRace(const QString &raceCode);
    // The ring of a pigeon, or a null text.
    static QString ringOf(const QString &assocNum);
    // Text tables for a person: the pigeons with their rings, and the latest
    // arrivals (newest first, at most `limit` rows) with their upload and
    // owner's SMS: "sent", "due" where the race engine's SMS turn will send
    // it, "-" where it will not.
    static QStringList pigeonTable();
    static QStringList arrivalTable(int limit);

    // A ring number as the readers give it: 8 hex digits, upper case; a null
    // text when the input is not one.
    static QString normalRing(const QString &text);

private:
    // The next `count` numbers and rings of the default pigeons' series that
    // no pigeon or record of the loft carries.
    static QList<Pigeon> nextFreePigeons(int count);
};

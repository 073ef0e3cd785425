/*
 * Keeps the waiting readings in a std::list whose order is the order they were inserted, and
 * indexes them twice: byId maps each id to its list node, and byRing lists every reading and
 * repeat of a ring as a RingEntry. Every change goes through insert and erase, which keep the
 * list, both indexes and the two outside-file sets in step. setOutside alone moves an id between
 * those sets and notes when the last one leaves. List iterators stay valid while other nodes come
 * and go, which is what lets byId hold them.
 */
#include "race/waitingreadings.h"

#include <algorithm>

namespace {
const char kNoUid[] = "00000000";
} // namespace

bool WaitingReadings::hasUid(const QString &uid)
{
    return !uid.isEmpty() && uid != QLatin1String(kNoUid);
}

bool WaitingReadings::isEmpty() const
{
    return order.empty();
}

int WaitingReadings::size() const
{
    return int(order.size());
}

const WaitingReadings::Reading *WaitingReadings::first() const
{
    // Points into the list node, so it is valid only until that reading is taken or takeAll runs.
    return order.empty() ? nullptr : &order.front();
}

bool WaitingReadings::contains(quint64 id) const
{
    return byId.contains(id);
}

LFTAG_INFO WaitingReadings::tagOf(quint64 id) const
{
    const auto found = byId.constFind(id);
    return found == byId.cend() ? LFTAG_INFO() : found.value()->tag;
}

quint64 WaitingReadings::append(const LFTAG_INFO &tag, int slot, qint64 nowMs)
{
    return insert(order.end(), tag, slot, nowMs)->id;
}

void WaitingReadings::prepend(const QList<QPair<int, LFTAG_INFO>> &slotted, qint64 nowMs)
{
    // Taken once, before the loop, so each entry goes in front of the same old first reading and
    // the entries keep their own order: with [A] waiting and [x, y] handed in, the list becomes
    // [x, y, A]. With none waiting, begin is end and the entries simply append.
    const Order::iterator before = order.begin();
    for (const auto &entry : slotted)
        insert(before, entry.second, entry.first, nowMs);
}

WaitingReadings::Reading WaitingReadings::take(quint64 id, bool repeatsInItsPlace, qint64 nowMs,
                                               QList<quint64> *inItsPlace)
{
    const auto found = byId.constFind(id);
    if (found == byId.cend())
        return Reading();
    const Order::iterator at = found.value();
    if (repeatsInItsPlace) {
        // The first repeat takes its place and stands for the later ones, as
        // a new reading would: a list handed again with new times would
        // otherwise count (and hold) one reading for each time it came.
        QList<Order::iterator> placed;
        for (const LFTAG_INFO &repeat : std::as_const(at->repeats)) {
            const bool withUid = hasUid(repeat.uid);
            // Searches only the readings this call has queued, so a reading that was already
            // waiting is never picked to stand for these repeats.
            const auto standing = std::find_if(placed.cbegin(), placed.cend(), [withUid](Order::iterator p) {
                return canStand(p->tag) && (!withUid || hasUid(p->tag.uid));
            });
            if (standing == placed.cend()) {
                // Inserted before at, so the new reading holds the taken one's place in the order.
                // kBeingKept counts it outside the file until setSlot is called for it.
                const Order::iterator queued = insert(at, repeat, kBeingKept, nowMs);
                placed.append(queued);
                if (inItsPlace)
                    inItsPlace->append(queued->id);
            } else {
                (*standing)->repeats.append(repeat);
                // Indexed under the standing reading's id with stands false, so holds and
                // firstTimeOf see it but standingFor never returns it.
                byRing[repeat.eRing].append(RingEntry{(*standing)->id, DoneReadings::keyOf(repeat), false});
            }
        }
    }
    // Erasing drops every ring entry under the taken id, including the repeats' old entries. The
    // readings queued above carry new ids and stay. For example, repeats r1 without a uid and r2
    // with one become two readings, since r1 has no uid to stand for r2.
    return erase(at, nowMs);
}

QList<WaitingReadings::Reading> WaitingReadings::takeAll(qint64 nowMs)
{
    // Copied before the clear, which also leaves every iterator in byId dangling, hence the clear
    // of byId.
    QList<Reading> all(order.cbegin(), order.cend());
    order.clear();
    byId.clear();
    byRing.clear();
    // The emptied time moves only if some reading was outside, so after a takeAll of readings that
    // were all in the file, lastOutsideFileMs keeps its old value.
    if (outsideFileCount() > 0)
        outsideEmptiedMs = nowMs;
    beingKept.clear();
    notKept.clear();
    return all;
}

void WaitingReadings::setSlot(quint64 id, int slot, qint64 nowMs)
{
    const auto found = byId.constFind(id);
    if (found == byId.cend())
        return;
    found.value()->slot = slot;
    setOutside(id, slot, nowMs);
}

QList<WaitingReadings::Reading> WaitingReadings::outsideFile() const
{
    // In the order they were handed in (ids climb): written only when the
    // file takes readings again, so sorted only then.
    QList<quint64> ids = beingKept.values() + notKept.values();
    // Ids come from one counter that only climbs, so ascending id is the order in which insert
    // ran.
    std::sort(ids.begin(), ids.end());
    QList<Reading> readings;
    readings.reserve(ids.size());
    for (const quint64 id : std::as_const(ids))
        readings.append(*byId.value(id));
    return readings;
}

void WaitingReadings::markBeingKeptNotKept()
{
    for (const quint64 id : std::as_const(beingKept)) {
        // The slot is set to match the set the id moves into. The outside count is unchanged, so
        // the emptied time stays as it was.
        byId.value(id)->slot = kNotKept;
        notKept.insert(id);
    }
    beingKept.clear();
}

int WaitingReadings::outsideFileCount() const
{
    return int(beingKept.size() + notKept.size());
}

int WaitingReadings::inMemoryOnly() const
{
    return int(notKept.size());
}

bool WaitingReadings::anyOutsideFile(const QList<quint64> &ids) const
{
    if (outsideFileCount() == 0)
        return false;
    return std::any_of(ids.cbegin(), ids.cend(), [this](quint64 id) { return isOutside(id); });
}

qint64 WaitingReadings::lastOutsideFileMs(qint64 nowMs) const
{
    return outsideFileCount() == 0 ? outsideEmptiedMs : nowMs;
}

bool WaitingReadings::holds(const DoneReadings::Key &key) const
{
    const auto found = byRing.constFind(key.eRing);
    // A linear scan, so the cost grows with this ring's readings and repeats, not with everything
    // waiting.
    return found != byRing.cend()
        && std::any_of(found->cbegin(), found->cend(), [&key](const RingEntry &entry) { return entry.key == key; });
}

QList<quint64> WaitingReadings::idsOfRing(const QString &eRing) const
{
    QList<quint64> ids;
    const auto found = byRing.constFind(eRing);
    if (found != byRing.cend()) {
        for (const RingEntry &entry : *found)
            ids.append(entry.id);
    }
    return ids;
}

bool WaitingReadings::canStand(const LFTAG_INFO &tag)
{
    // Stamped by the clock as it was decoded: its time is now, so it is
    // the pigeon's arrival wherever a later reading would be. A time a
    // reader stamped may turn out to be from before basketing.
    return tag.stored == 0 && !tag.timeFromReader;
}

quint64 WaitingReadings::standingFor(const LFTAG_INFO &tag) const
{
    if (tag.stored != 0)
        return 0;
    const auto found = byRing.constFind(tag.eRing);
    if (found == byRing.cend())
        return 0;
    // A reading with a uid adds the uid's time unless the waiting one
    // brings a uid too.
    const bool withUid = hasUid(tag.uid);
    for (const RingEntry &entry : *found) {
        // Entries are in insertion order, so the earliest matching live reading wins.
        if (entry.stands && (!withUid || hasUid(entry.key.uid)))
            return entry.id;
    }
    return 0;
}

qint64 WaitingReadings::firstTimeOf(const LFTAG_INFO &tag) const
{
    const auto found = byRing.constFind(tag.eRing);
    if (found == byRing.cend())
        return -1;
    const DoneReadings::Key key = DoneReadings::keyOf(tag);
    qint64 first = -1;
    for (const RingEntry &entry : *found) {
        // Takes the smallest time among the keys that are equal apart from time; first stays -1
        // when none matches.
        if (entry.key.sameButTime(key) && (first < 0 || entry.key.time < first))
            first = entry.key.time;
    }
    return first;
}

void WaitingReadings::addRepeat(quint64 id, const LFTAG_INFO &tag)
{
    const auto found = byId.constFind(id);
    if (found == byId.cend())
        return;
    found.value()->repeats.append(tag);
    byRing[tag.eRing].append(RingEntry{id, DoneReadings::keyOf(tag), false});
}

WaitingReadings::Order::iterator WaitingReadings::insert(Order::iterator before, const LFTAG_INFO &tag, int slot,
                                                         qint64 nowMs)
{
    // Ids start at 1 and only climb, so 0 never names a reading, which is why take and standingFor
    // can use it to mean none.
    const quint64 id = nextId++;
    const Order::iterator at = order.insert(before, Reading{id, tag, slot, nowMs, {}});
    byId.insert(id, at);
    byRing[tag.eRing].append(RingEntry{id, DoneReadings::keyOf(tag), canStand(tag)});
    setOutside(id, slot, nowMs);
    return at;
}

WaitingReadings::Reading WaitingReadings::erase(Order::iterator at, qint64 nowMs)
{
    // Moved out first, because erasing the node destroys the reading.
    Reading reading = std::move(*at);
    order.erase(at);
    byId.remove(reading.id);
    unindexRing(reading);
    // Slot 0 only clears the id from both sets, and records the emptied time if this was the last
    // reading outside.
    setOutside(reading.id, 0, nowMs);
    return reading;
}

void WaitingReadings::unindexRing(const Reading &reading)
{
    // A reading's repeats are of its own ring: one list holds them all.
    const auto found = byRing.find(reading.tag.eRing);
    if (found == byRing.end())
        return;
    // One predicate removes the reading's own entry and its repeats' entries, since they all share
    // its id.
    found->removeIf([&reading](const RingEntry &entry) { return entry.id == reading.id; });
    if (found->isEmpty())
        byRing.erase(found);
}

bool WaitingReadings::isOutside(quint64 id) const
{
    return beingKept.contains(id) || notKept.contains(id);
}

void WaitingReadings::setOutside(quint64 id, int slot, qint64 nowMs)
{
    // Each id sits in at most one set, because insertion into one always follows removal from
    // both, so the short-circuit misses nothing.
    const bool wasOutside = beingKept.remove(id) || notKept.remove(id);
    if (slot == kBeingKept)
        beingKept.insert(id);
    else if (slot == kNotKept)
        notKept.insert(id);
    else if (wasOutside && outsideFileCount() == 0)
        outsideEmptiedMs = nowMs;
}

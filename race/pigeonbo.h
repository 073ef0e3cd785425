#pragma once

#include "device/lfmodule.h"
#include "gsm/gsmservicecallback.h"
#include "race/arrivalbounds.h"
#include "race/arrivalordercount.h"
#include "race/donereadings.h"
#include "race/waitingreadings.h"
#include "storage/loftinfo.h"
#include "storage/pigeonrecord.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>

class ArrivalJournal;
class GsmModule;
class LocationInfo;
class QTimer;
class RaceInfo;

// The race engine: turns ring readings into arrivals, keeps the time mode and
// the loft settings, notification phones, device id and reader channels that
// every thread reads. Lives in the service thread, whose event loop runs its
// 50 ms tick and its queued slots; getters and setters are called from any
// thread and copy under the one (non-recursive) mutex, which is never held
// across a database call, a signal or a call into another locking getter.
class PigeonBo : public QObject, public GSMServiceCallback
{
    Q_OBJECT
public:
    explicit PigeonBo(QObject *parent = nullptr);
    ~PigeonBo() override;

    // Life cycle: service thread, except requestExit and isFinished (any thread).
    void start();
    void requestExit();
    bool isFinished() const;
    bool hasActiveRace();

    // Caches.
    void reflushCache();
    LoftInfo getLoftInfo();
    void saveLoftInfo(const LoftInfo *info);
    int getVoiceMode();
    QString getLoftNum();
    QString getPassword();
    int getTimeZone();
    QList<QString> getNotifyPhones();
    void saveNotifyPhones(const QList<QString> &phones);
    // The records whose owner notification the SMS turn sends (while the
    // loft has a phone): flagged, not sent yet, and within the orders of
    // "cmbSMSNotifyNum". A where-clause for Storage::queryRecords.
    static QString notificationsDue();
    QString getSystemId();
    void cacheChannels(const QList<LFCHANNEL_INFO> &list);
    QList<LFCHANNEL_INFO> getChannels();
    void cacheLastEring(const QString &eRing);
    // The ring of the last live reading while it is held, else a null text.
    QString getLastEring();
    void getGpsInfo(LocationInfo *info);
    // Test seam: where getGpsInfo takes the position from instead of the
    // modem thread (empty restores the modem). Any thread.
    using PositionSource = std::function<LocationInfo()>;
    void setPositionSource(const PositionSource &source);

    // Any thread: hands one reading (a copy) in, as notifyTagsScaned does,
    // with the same answer.
    bool notifyTagScaned(LFTAG_INFO *tag);
    // Any thread: hands the readings of one poll of a reader to the engine's
    // thread, in their order, and writes each that the engine takes to the
    // held-arrivals file with its time (one synced write for all). Stale and
    // repeated readings are dropped here, and a reading handed in again (a
    // reader that was not told "received" hands its list again, with the
    // times the readings first had) adds nothing: it is neither queued nor
    // shown twice. True when the clock keeps every reading of the list: each
    // is in the file, or the engine is done with it (stored, or no arrival),
    // as is every earlier reading of the same rings still waiting. Only then
    // may the reader tell its source that the clock has them (take the
    // module's tag version, remove the connector's records). False while one
    // is held in memory only (the file cannot take it and the database has
    // not stored it yet: a power cut would lose it) or the engine has
    // stopped: the reader keeps its list and hands it again at its next
    // poll. The answer comes at once, from the file write and what the
    // engine has finished: a reader never waits for the engine to store.
    [[nodiscard]] bool notifyTagsScaned(const QList<LFTAG_INFO> &tags);
    // Exactly eight hex digits: the only rings the engine takes. Anything
    // else (an empty, short or quoted ring) names no pigeon.
    static bool isRingNumber(const QString &ring);

    // Arrivals, service thread. Stores one updated record with its arrival
    // log entry, then emits pigeonBack and speaks it; false, with nothing
    // stored, when the record's row changed meanwhile. A database failure
    // is thrown before anything is announced.
    bool doRecordSave(const PigeonRecord *record);
    // The pause between tries of a reading whose storing fails; it is tried
    // until it is stored, and later readings wait behind it. Tests shorten it.
    struct ArrivalRetry {
        int delayMs = ArrivalBounds::kRetryDelayMs;
    };
    void setArrivalRetry(const ArrivalRetry &retry); // before start()
    // How long a finished reading stays known once no reader can hand it
    // again. Tests shorten it.
    void setDoneRememberedMs(qint64 ms); // before start()
    // Readings not stored yet, once storing fails or makes no progress for
    // a moment (a database held by another connection); 0 while arrivals
    // are stored. Any thread.
    int heldArrivals() const;
    // Of those, the ones the held-arrivals file could not take (a full disk,
    // a folder that cannot be written): lost if the power goes. They are
    // offered to the file again at every hand-in and every try. Any thread.
    int heldInMemoryOnly() const;
    // Readings handed in and not finished yet, whether or not storing makes
    // progress: 0 once every one is stored or found to be no arrival. Any
    // thread.
    int waitingArrivals() const;
    // Of those, the ones the held-arrivals file does not hold, whether or
    // not storing makes progress: what a power cut now would lose. Any
    // thread.
    int waitingInMemoryOnly() const;
    // The first time of a reading waiting or just finished that carries
    // what this one does but its time (a reader's list read again after the
    // clock restarted, the reading replayed from the held-arrivals file);
    // -1 for none. Any thread.
    qint64 firstTimeOfKnown(const LFTAG_INFO &tag) const;

    // Time: the club time while it is locked, else the device time. Any
    // thread, without the mutex.
    qint64 getLoftTime();
    // The time mode: bit 1 network-verified, bit 2 club time locked, bit 4
    // club time held as an offset. Any thread.
    quint8 getTimeMode() const;
    // Locks the club time at clubMs (basketing); the device time before.
    qint64 lockClubTime(qint64 clubMs);
    void unlockClubTime();
    // Basketing: locks the club time and logs "mark:" and id.
    void verifyClubTime(qint64 clubMs, const QString &id);
    // The time screen: sets the clock, only while no bit of the mode is set.
    void verifyTimeManual(qint64 ms);
    // Network time: sets the clock without a jump of a locked club time.
    void verifyTime(qint64 ms, bool log);

    // Upload payloads: complete JSON texts built from the database and the
    // caches. They only read, so the GUI and the modem thread may build at
    // once; never called with the mutex held (they take the locking getters).
    QString toJsonMarkRecord(const PigeonRecord *record, const RaceInfo *race);
    QString toJsonMarkRecordList(QList<QSharedPointer<PigeonRecord>> records, const RaceInfo *race);
    QString toJsonArriveData(const RaceInfo *race);
    QString toJsonRecordList(QList<QSharedPointer<PigeonRecord>> records);
    QString toJsonRecord(const PigeonRecord *record);
    QString makeJsonStateString();
    // The record flags word of the arrival line and the record SMS.
    static int recordFlags(const PigeonRecord *record, bool testPigeon);
    // A text as one field of a comma-separated record (the arrival line,
    // the record SMS): each comma in it becomes a blank, so that the
    // receiver finds every field where it belongs.
    static QString recordField(const QString &text);
    // The device's time zone in minutes, truncated toward zero.
    static int timeZoneMinutes();

    // Authentication and SMS, modem thread. The code is the first 4 bytes of
    // MD5 over first, second and text, in that order.
    static QByteArray getMacW5(QByteArray text, QByteArray first, QByteArray second);
    QString toSmsRecord(const PigeonRecord *record);
    int uploadSmsRecord(GsmModule *gsm, QString smsHost, QByteArray deviceId, QByteArray password,
                        const PigeonRecord *record);
    QString toUserSms(const PigeonRecord *record);
    int uploadSmsNotify(GsmModule *gsm, QList<QString> phones, const PigeonRecord *record);
    static QByteArray encrypt(QByteArray data, QByteArray key);
    static QByteArray decrypt(QByteArray data, QByteArray key);
    QByteArray computeKey(const QByteArray &seed);
    // The longest text one text-mode SMS carries.
    static constexpr int kMaxSmsChars = 160;

    // The data turn's uploads, modem thread; each returns a turn result
    // (0 sent, 1 nothing to send, 2 failed, -1 modem failure).
    int uploadJsonState(GSMService *service);
    int uploadMarkData(GSMService *service, bool races, bool training);
    int uploadMarkRecord2(GSMService *service, QString json);
    int uploadJsonRecords(GSMService *service, bool races, bool training);
    int uploadJsonRecordList(GSMService *service, QList<QSharedPointer<PigeonRecord>> &records);
    int doSecuritySMD(GSMService *service, QString method, QString params, QVariant *result);

    // Blocking uploads of the screens (GUI thread): posted into the one-slot
    // mailbox, run by the modem thread's next data turn. Throw 4609 while a
    // command is in the slot, 4099 when no turn ran it in time, 4098 when it failed.
    void uploadMarkRecord(const PigeonRecord *record, const RaceInfo *race);
    void uploadMarkRecordList(QList<QSharedPointer<PigeonRecord>> records, const RaceInfo *race);
    void uploadArriveData(const RaceInfo *race);
    // The next SMS turn sends the test text to this number, and nothing else.
    void startTestSMS(QString phone);
    // How long a blocking upload polls the mailbox: polls times pollMs.
    // Tests shorten it; production keeps 2000 x 10 ms.
    struct MailboxWait {
        int polls = 2000;
        int pollMs = 10;
    };
    void setMailboxWait(const MailboxWait &wait);

    // GSMServiceCallback, modem thread.
    void onTime(GSMService *service, qint64 utcMs, int source) override;
    int doSmsEvent(GSMService *service) override;
    int doGprsEvent(GSMService *service) override;
    QString getHostIP() override;
    QString getSmdPath() override;
    QString getApn() override;
    QString getNet() override;

signals:
    void channelsChanged();
    void pigeonBack(PigeonRecord pigeon);
    void tagScaned(LFTAG_INFO tag);

public slots:
    // The readings handed in, stored one after another in their order.
    // Service thread.
    void onTagScaned();

protected slots:
    // One tick of 50 ms, as the timer gives it while something is counting.
    void onTickTime();

private:
    // The timer's own call: the ticks that passed since the last one.
    void onTickTimer();
    void tick(int ticks);
    // The timer sleeps until the next tick that has work.
    void scheduleTick();
    void countDownPower(int ticks);
    void onPowerLost();
    void flushWatchdog();
    void destroy();
    void loadTimeMode();
    void verifyTimeout();
    // A copy of one member taken under mutex: what the locking getters return.
    template <typename T>
    T copyLocked(const T &member)
    {
        QMutexLocker lock(&mutex);
        return member;
    }

    // Arrival processing (pigeonbo_arrival.cpp, pigeonbo_handin.cpp).
    static qint64 monotonicMs();
    // Readers report a missing uid as empty or as eight zeros.
    static bool hasUid(const QString &uid);
    using PendingReading = WaitingReadings::Reading;
    static constexpr int kBeingKept = WaitingReadings::kBeingKept;
    static constexpr int kNotKept = WaitingReadings::kNotKept;
    // Writes every waiting reading the file does not hold yet into it, with
    // one synced write, opening the file first where it was not open. Any
    // thread.
    void keepWaitingReadings();
    // The waiting reading is finished: it leaves the queue and the file.
    // Stored, its repeats are done with it; otherwise each is judged in its
    // place, written to the file before it leaves.
    void finishReading(quint64 id, bool stored);
    // The first of these readings (judged in a finished reading's place)
    // still outside the file takes that reading's slot; false when none
    // did, and the slot is the caller's to mark done.
    bool passSlotOn(int slot, const QList<quint64> &inItsPlace);
    void replayJournal();
    // Opens the held-arrivals file; what it still holds goes ahead of every
    // reading waiting now (it is older). False when it cannot be used.
    // Under keepMutex.
    bool openJournal();
    // Room in the file for every arrival of the loft's pigeons.
    void reserveJournalRoom();
    // The first waiting reading, false when none waits.
    bool firstWaiting(PendingReading *first) const;
    // Whether readings wait with no progress for a while: what the counts
    // of held readings show. Under readingsMutex.
    bool holdingLocked() const;
    bool acceptReading(const LFTAG_INFO &tag);
    // Whether each of these waiting readings is in the file or done with.
    bool keptNow(const QList<quint64> &ids) const;
    // What notifyTagsScaned does, in three steps under handInMutex.
    bool handIn(const QList<LFTAG_INFO> &tags);
    // What becomes of each reading of a hand-in.
    enum class HandInFate { Known, New, TurnedDown, Stopped };
    // Which readings the engine has waiting or done with already: Known.
    // Under readingsMutex.
    QList<HandInFate> knownLocked(const QList<LFTAG_INFO> &tags) const;
    // Shows each new reading to the screens and takes it, or turns it down
    // (Stopped once the engine has stopped); true when one was lost so.
    bool takeNewReadings(const QList<LFTAG_INFO> &tags, QList<HandInFate> *fates, QList<LFTAG_INFO> *shown);
    // Queues the readings taken, remembers those turned down, and adds what
    // the answer depends on to watched; true when one was queued. Under
    // readingsMutex.
    bool queueLocked(const QList<LFTAG_INFO> &tags, const QList<HandInFate> &fates, QList<quint64> *watched);
    bool takeLiveRing(const QString &eRing);
    bool isLastRing(const QString &eRing);
    void drainReadings();
    void onArrivalRetry();
    // False when storing failed; *stored: whether the reading was stored.
    bool tryArrival(const LFTAG_INFO &tag, bool *stored);
    // True when the reading was stored.
    bool processReading(LFTAG_INFO tag);
    void fillFirstArrival(const LFTAG_INFO &tag, PigeonRecord *record);
    void announce(const PigeonRecord &record);
    void dropPendingReadings();

    // Network work helpers (pigeonbo_net.cpp, pigeonbo_mailbox.cpp).
    void postCommand(const QString &method, const QString &params);
    int uploadRaceMarks(GSMService *service, const RaceInfo &race);
    int uploadArrivals(GSMService *service, const QString &where, bool fillOrder);
    int sendSmsRecords(GsmModule *gsm, const LoftInfo &loftCopy, const QString &where, bool fillOrder);
    int sendNotifications(GsmModule *gsm);

    std::atomic<bool> exitRequested{false};
    int powerCountdown = 5000;              // ms; service thread only
    QTimer *tickTimer = nullptr;            // service thread only
    QElapsedTimer sinceTick;                // service thread only
    std::atomic<bool> running{false};       // between start() and destroy()
    QList<QString> notifyPhones;
    QString testSmsPhone;
    LoftInfo loft;
    QString gsmNet;
    QString lastEring;
    int lastEringCountdown = 0;             // ms
    qint64 lastWatchdog = 0;                // service thread only
    qint64 lastStateUpload = 0;
    qint64 gsmVerifyTime = 0;
    qint64 lastRfTimeVerify = 0;
    // Bit 1 network-verified, bit 2 club time locked, bit 4 club time held as
    // an offset. Read without the mutex by getLoftTime.
    std::atomic<quint8> timeMode{0};
    // The one-slot command mailbox's states; bit 0x8000 marks every state in
    // which the modem thread is done with the slot.
    static constexpr int kMailboxIdle = 0x8000;
    static constexpr int kMailboxPosted = 1;
    static constexpr int kMailboxTaken = 2;
    static constexpr int kMailboxFailed = 0x8003;
    static constexpr int kMailboxDone = 0x8004;
    int mailboxState = kMailboxIdle;
    QString mailboxMethod;
    QString mailboxParams;
    QString systemId;
    QList<LFCHANNEL_INFO> channels;
    std::atomic<int> mailboxPolls{2000};
    std::atomic<int> mailboxPollMs{10};
    PositionSource positionSource;
    QMutex mutex;
    // Serialises each change of the time mode with the saving of its
    // parameters, so that what is stored is always the last change; taken
    // before mutex, held until the parameters are written.
    QMutex timeSaveMutex;
    // Serialises the cached settings' reload with their saves, each over its
    // database work and the publishing of its values, so that the cache
    // always ends with the newest row. Taken before mutex.
    QMutex cacheSaveMutex;

    // The readings handed in and not stored yet, in their order: appended
    // by the readers' threads, taken by the service thread.
    mutable QMutex readingsMutex;
    WaitingReadings pendingReadings;
    qint64 lastProgressMs = 0; // monotonic: the last reading finished
    // Under readingsMutex: what a reader may hand again that adds nothing.
    DoneReadings doneReadings;
    std::atomic<qint64> doneRememberedMs{ArrivalBounds::kDoneRememberedMs};
    // One hand-in at a time from taking its rings to queueing them, so that
    // two readers with one ring cannot both find it unclaimed. Taken before
    // readingsMutex and mutex; never held while writing the file or
    // emitting.
    QMutex handInMutex;
    // Serialises the writers of the held-arrivals file (the readers' threads
    // and the service thread) and its opening. Taken before readingsMutex.
    QMutex keepMutex;
    const std::unique_ptr<ArrivalJournal> journal;
    std::atomic<bool> journalWanted{false}; // from the start to the stop
    std::atomic<bool> stopped{false};       // readings handed in now are dropped
    bool journalRoomCounted = false;        // service thread only
    quint64 pigeonsSeen = 0;                // service thread only: Storage::pigeonsAdded
    // Service thread only: the retry of a reading whose storing failed.
    QTimer *retryTimer = nullptr;
    bool draining = false;
    ArrivalRetry arrivalRetry;
    ArrivalOrderCount arrivalOrders;
    std::atomic<bool> retrying{false};    // the retry timer runs
    // The last try to store failed and nothing was finished since: what is
    // waiting is held, also while a retry is under way.
    std::atomic<bool> storeFailing{false};
};

// Built only with ThreadSanitizer (BRELLIUM_TSAN) and linked into every
// program, test and peer of that build. Debian's Qt is not built with the
// sanitizer: its wait conditions, semaphores and thread waits hand over through
// futexes the sanitizer cannot see, so every access after such a hand-over
// would be reported as a race, and a mutex that QWaitCondition::wait gives up
// and takes back inside Qt as locked twice. These definitions take the place
// of Qt's for the calls our code makes: each calls Qt's own and tells the
// sanitizer what it did. What the calls do is unchanged. (Qt binds its own
// internal calls at link time, so they are not affected.)
#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QMutex>
#include <QSemaphore>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

namespace {

template <typename Function>
Function qtOwn(const char *symbol)
{
    void *address = dlsym(RTLD_NEXT, symbol);
    if (!address) {
        std::fprintf(stderr, "qtsyncannotations: %s not found in Qt\n", symbol);
        std::abort();
    }
    return reinterpret_cast<Function>(address);
}

// QWaitCondition::wait unlocks the mutex while it sleeps and locks it again.
void mutexGivenUp(QMutex *mutex)
{
    __tsan_mutex_pre_unlock(mutex, 0);
    __tsan_mutex_post_unlock(mutex, 0);
}

void mutexTakenBack(QMutex *mutex)
{
    __tsan_mutex_pre_lock(mutex, 0);
    __tsan_mutex_post_lock(mutex, 0, 0);
}

} // namespace

bool QWaitCondition::wait(QMutex *lockedMutex, QDeadlineTimer deadline)
{
    using Wait = bool (*)(QWaitCondition *, QMutex *, QDeadlineTimer);
    static const Wait qtWait = qtOwn<Wait>("_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    mutexGivenUp(lockedMutex);
    const bool woken = qtWait(this, lockedMutex, deadline);
    mutexTakenBack(lockedMutex);
    __tsan_acquire(this);
    return woken;
}

bool QWaitCondition::wait(QMutex *lockedMutex, unsigned long time)
{
    using Wait = bool (*)(QWaitCondition *, QMutex *, unsigned long);
    static const Wait qtWait = qtOwn<Wait>("_ZN14QWaitCondition4waitEP6QMutexm");
    mutexGivenUp(lockedMutex);
    const bool woken = qtWait(this, lockedMutex, time);
    mutexTakenBack(lockedMutex);
    __tsan_acquire(this);
    return woken;
}

void QWaitCondition::wakeOne()
{
    using Wake = void (*)(QWaitCondition *);
    static const Wake qtWake = qtOwn<Wake>("_ZN14QWaitCondition7wakeOneEv");
    __tsan_release(this);
    qtWake(this);
}

void QWaitCondition::wakeAll()
{
    using Wake = void (*)(QWaitCondition *);
    static const Wake qtWake = qtOwn<Wake>("_ZN14QWaitCondition7wakeAllEv");
    __tsan_release(this);
    qtWake(this);
}

void QSemaphore::acquire(int n)
{
    using Acquire = void (*)(QSemaphore *, int);
    static const Acquire qtAcquire = qtOwn<Acquire>("_ZN10QSemaphore7acquireEi");
    qtAcquire(this, n);
    __tsan_acquire(this);
}

bool QSemaphore::tryAcquire(int n)
{
    using TryAcquire = bool (*)(QSemaphore *, int);
    static const TryAcquire qtTry = qtOwn<TryAcquire>("_ZN10QSemaphore10tryAcquireEi");
    const bool got = qtTry(this, n);
    if (got)
        __tsan_acquire(this);
    return got;
}

bool QSemaphore::tryAcquire(int n, int timeout)
{
    using TryAcquire = bool (*)(QSemaphore *, int, int);
    static const TryAcquire qtTry = qtOwn<TryAcquire>("_ZN10QSemaphore10tryAcquireEii");
    const bool got = qtTry(this, n, timeout);
    if (got)
        __tsan_acquire(this);
    return got;
}

void QSemaphore::release(int n)
{
    using Release = void (*)(QSemaphore *, int);
    static const Release qtRelease = qtOwn<Release>("_ZN10QSemaphore7releaseEi");
    __tsan_release(this);
    qtRelease(this, n);
}

// A finished thread hands everything it did to whoever waited for it: Qt's
// thread ends with "finished" in that thread and wait() returns after it.
void QThread::start(Priority priority)
{
    using Start = void (*)(QThread *, Priority);
    static const Start qtStart = qtOwn<Start>("_ZN7QThread5startENS_8PriorityE");
    QObject::connect(this, &QThread::finished, this, [this] { __tsan_release(this); }, Qt::DirectConnection);
    qtStart(this, priority);
}

bool QThread::wait(QDeadlineTimer deadline)
{
    using Wait = bool (*)(QThread *, QDeadlineTimer);
    static const Wait qtWait = qtOwn<Wait>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool done = qtWait(this, deadline);
    if (done)
        __tsan_acquire(this);
    return done;
}

// A call or event posted to an object of another thread goes through Qt's
// queue of that thread, under a lock inside Qt. The receiving loop is woken
// through a file descriptor the sanitizer sees, but a call posted while that
// loop was not waiting (still starting, as the engine's is while a reader
// hands in its backlog, or busy with an earlier call) is taken from the
// queue with no wake-up at all. So a call or an event that really goes to
// another thread's queue is released on its receiver by the poster, and
// acquired by the receiver as it handles such an event. Nothing else is a
// hand-over: a direct call runs in the caller's thread, a call queued to the
// caller's own thread stays in it, and a timer, a socket notifier, a
// deferred delete or an event sent within a thread brings nothing from
// another one. Counting those would hide a race: a reader's thread that
// writes an engine field without the lock and then calls in, and the
// engine's next timer that reads it. A queued signal's arguments are copied
// inside Qt instead (see the suppressions).
namespace {

bool inAnotherThread(const QObject *receiver)
{
    return receiver->thread() != QThread::currentThread();
}

bool queuedToAnotherThread(const QObject *receiver, Qt::ConnectionType type)
{
    switch (type) {
    case Qt::AutoConnection: // queued exactly when the receiver lives elsewhere
    case Qt::QueuedConnection:
    case Qt::BlockingQueuedConnection:
        return receiver && inAnotherThread(receiver);
    default:
        return false;
    }
}

// What our code posts: queued calls, which reach the receiver as MetaCall
// events, and events of types of its own, which start at QEvent::User. The
// program posts none of the latter today; the tests post theirs within the
// GUI thread.
bool ofAKindWePost(const QEvent *event)
{
    return event->type() == QEvent::MetaCall || event->type() >= QEvent::User;
}

} // namespace

bool QMetaObject::invokeMethodImpl(QObject *object, QtPrivate::QSlotObjectBase *slot, Qt::ConnectionType type,
                                   void *ret)
{
    using Invoke = bool (*)(QObject *, QtPrivate::QSlotObjectBase *, Qt::ConnectionType, void *);
    static const Invoke qtInvoke = qtOwn<Invoke>(
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    if (queuedToAnotherThread(object, type))
        __tsan_release(object);
    return qtInvoke(object, slot, type, ret);
}

void QCoreApplication::postEvent(QObject *receiver, QEvent *event, int priority)
{
    using Post = void (*)(QObject *, QEvent *, int);
    static const Post qtPost = qtOwn<Post>("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    if (receiver && event && ofAKindWePost(event) && inAnotherThread(receiver))
        __tsan_release(receiver);
    qtPost(receiver, event, priority);
}

// Reached for every object of our own classes (their tables point here); a
// class of Qt's own calls Qt's directly.
bool QObject::event(QEvent *event)
{
    using Event = bool (*)(QObject *, QEvent *);
    static const Event qtEvent = qtOwn<Event>("_ZN7QObject5eventEP6QEvent");
    if (ofAKindWePost(event))
        __tsan_acquire(this);
    return qtEvent(this, event);
}

// Not hand-overs, but the last drop of a shared block's reference count
// inside Qt is invisible as well: these are Qt's own bodies, built here so
// that the sanitizer sees the drop that frees the block.
void QByteArray::clear()
{
    d.clear();
}

QByteArray &QByteArray::operator=(const QByteArray &other) noexcept
{
    d = other.d;
    return *this;
}

QString &QString::operator=(const QString &other) noexcept
{
    d = other.d;
    return *this;
}

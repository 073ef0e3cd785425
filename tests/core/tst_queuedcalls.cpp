// Calls one thread posts to an object of another, as the services post to
// the engine and the club link to its asker. Each must reach its receiver
// once, in order, with what it carried, also when it is posted before the
// receiver's thread runs its loop, as a reader's backlog is handed in while
// the engine's thread still starts, or while that loop is busy with earlier
// calls: the loop then takes it from Qt's queue without being woken for it.
// Built with ThreadSanitizer, the suite shows that the sanitizer sees that
// hand-over (tests/tsan): without it, the sanitizer reports the calls'
// captures and slot objects in the row whose loop runs at once.
#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

constexpr int kCalls = 200;
constexpr int kFinishMs = 10000;

class Receiver : public QObject
{
public:
    void take(int index, const QString &text) { received.append({index, text}); }
    void takeOne() { ++plain; }

    QList<QPair<int, QString>> received;
    int plain = 0;
};

// Starts its loop a while after it started, while the calls are posted.
class LateLoopThread : public QThread
{
public:
    explicit LateLoopThread(int loopLateMs) : lateMs(loopLateMs) {}

protected:
    void run() override
    {
        msleep(lateMs);
        exec();
    }

private:
    int lateMs;
};

QString textOf(int index)
{
    return QStringLiteral("reading %1 of ring NL-2024-%1").arg(index);
}

} // namespace

class tst_QueuedCalls : public QObject
{
    Q_OBJECT

private slots:
    void callsPostedBeforeTheLoopRuns_data();
    void callsPostedBeforeTheLoopRuns();
};

void tst_QueuedCalls::callsPostedBeforeTheLoopRuns_data()
{
    QTest::addColumn<int>("loopLateMs");
    QTest::newRow("loop 100 ms late: every call waits in the queue") << 100;
    QTest::newRow("loop at once: calls come while it takes earlier ones") << 0;
}

void tst_QueuedCalls::callsPostedBeforeTheLoopRuns()
{
    QFETCH(int, loopLateMs);
    LateLoopThread receiverThread(loopLateMs);
    auto *receiver = new Receiver;
    receiver->moveToThread(&receiverThread);
    receiverThread.start();

    std::unique_ptr<QThread> poster(QThread::create([receiver] {
        for (int i = 0; i < kCalls; ++i) {
            const QString text = textOf(i);
            QMetaObject::invokeMethod(receiver, [receiver, i, text] { receiver->take(i, text); },
                                      Qt::QueuedConnection);
            QMetaObject::invokeMethod(receiver, &Receiver::takeOne, Qt::QueuedConnection);
        }
        // The last call ends the receiver's loop.
        QMetaObject::invokeMethod(receiver, [] { QThread::currentThread()->quit(); },
                                  Qt::QueuedConnection);
    }));
    poster->start();
    QVERIFY(poster->wait(kFinishMs));
    // Read only once the receiver's thread has ended.
    QVERIFY(receiverThread.wait(kFinishMs));
    const QList<QPair<int, QString>> received = receiver->received;
    const int plain = receiver->plain;
    delete receiver;

    QCOMPARE(received.size(), kCalls);
    for (int i = 0; i < kCalls; ++i) {
        QCOMPARE(received.at(i).first, i);
        QCOMPARE(received.at(i).second, textOf(i));
    }
    QCOMPARE(plain, kCalls);
}

QTEST_GUILESS_MAIN(tst_QueuedCalls)
#include "tst_queuedcalls.moc"

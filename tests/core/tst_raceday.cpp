#include "dbreader.h"
#include "rfbviewer.h"
#include "screenshot.h"
#include "scriptrun.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kStartMs = 30000;
constexpr int kScreenMs = 20000;
// The club router's printer takes its lines at the line's real pace: a
// list of a few pigeons takes some 5 s a copy.
constexpr int kPrintMs = 30000;
// Uploads and SMS wait for the modem thread's turns (its pauses scaled down).
constexpr int kNetworkMs = 60000;
constexpr int kStopMs = 90000;
// Below the status bar, whose clock changes every second.
constexpr int kStatusBarHeight = 40;
// A new screen (or a box over one) changes at least this many pixels.
constexpr int kNewScreenPixels = 480 * 60;
constexpr int kLogPowerOff = 15;

// Where the README's taps land on the 480 x 800 screen (the layouts'
// geometry plus the 40-pixel status bar), and a spot of each button's
// coloured face away from its text, which shows whether it is enabled.
constexpr QPoint kNoticeOk(242, 441);      // a box with one button: OK
constexpr QPoint kNoticeOkFace(175, 441);
constexpr QPoint kQuestionOk(152, 441);    // a box with OK and Cancel
constexpr QPoint kQuestionOkFace(85, 441);
constexpr QPoint kQuestionCancelFace(400, 441);
constexpr QPoint kHouse(38, 768);          // the Home button under every screen
constexpr QPoint kBack(441, 768);
constexpr QPoint kClubManager(344, 440);   // menu
constexpr QPoint kRaceMarking(354, 557);   // club hub
constexpr QPoint kRaceMarkingFace(265, 557);
constexpr QPoint kRaceManager(354, 657);
constexpr QPoint kRaceManagerFace(265, 657);
constexpr QPoint kAdd(370, 80);            // race list
constexpr QPoint kAddFace(312, 80);
constexpr QPoint kFirstRace(100, 160);
constexpr QPoint kAssocCode(190, 117);     // new race
constexpr QPoint kClubCode(398, 117);
constexpr QPoint kPrintCount(165, 235);
constexpr QPoint kAddRace(235, 460);
constexpr QPoint kAddRaceFace(165, 460);
constexpr QPoint kFirstMarkRace(100, 179); // race selection for basketing
constexpr QPoint kStop(124, 690);          // basketing
constexpr QPoint kStopFace(35, 690);
constexpr QPoint kArrive(384, 167);        // race detail
constexpr QPoint kArriveFace(335, 167);
constexpr QPoint kPrint(384, 208);
constexpr QPoint kPrintFace(335, 208);
constexpr QPoint kClose(384, 249);
constexpr QPoint kCloseFace(335, 249);
constexpr QPoint kUpload(384, 291);
constexpr QPoint kUploadFace(335, 291);

// The on-screen keyboard's keys used here (it starts in capitals).
QPoint key(char c)
{
    const char digits[] = "1234567890";
    for (int i = 0; i < 10; ++i) {
        if (digits[i] == c)
            return QPoint(29 + i * 47, 535);
    }
    if (c == 'N')
        return QPoint(359, 700);
    if (c == 'L')
        return QPoint(405, 645);
    return QPoint();
}

enum class Face { Green, Blue, Red, Grey, Other };

Face faceAt(const QImage &frame, QPoint spot)
{
    const QColor c = frame.pixelColor(spot);
    const int r = c.red();
    const int g = c.green();
    const int b = c.blue();
    if (qMax(r, qMax(g, b)) - qMin(r, qMin(g, b)) < 30)
        return Face::Grey;
    if (g > r + 40 && g > b + 20)
        return Face::Green;
    if (b > r + 60 && b > g + 20)
        return Face::Blue;
    if (r > g + 60 && r > b + 60)
        return Face::Red;
    return Face::Other;
}

int changedPixels(const QImage &a, const QImage &b)
{
    int changed = 0;
    for (int y = kStatusBarHeight; y < qMin(a.height(), b.height()); ++y) {
        for (int x = 0; x < qMin(a.width(), b.width()); ++x)
            changed += a.pixel(x, y) != b.pixel(x, y);
    }
    return changed;
}

// A person at a VNC viewer of the clock's screen: looks until the screen
// holds still, taps, and waits for what the tap shows.
class Finger
{
public:
    bool connect(quint16 port) { return viewer.connect(port, kStartMs); }

    // The screen once two pictures a moment apart agree; null when it does
    // not hold still within the bound.
    QImage still()
    {
        QElapsedTimer timer;
        timer.start();
        QImage last = viewer.frame();
        while (timer.elapsed() < kScreenMs) {
            QTest::qWait(50);
            const QImage next = viewer.frame();
            if (!last.isNull() && !next.isNull() && changedPixels(last, next) == 0)
                return next;
            last = next;
        }
        return QImage();
    }

    // Taps a spot and waits until a new screen (or box) stands still.
    bool tapForScreen(QPoint spot)
    {
        const QImage before = still();
        viewer.click(spot.x(), spot.y());
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < kScreenMs) {
            const QImage now = still();
            if (!now.isNull() && changedPixels(before, now) >= kNewScreenPixels)
                return true;
        }
        return false;
    }

    // A tap whose effect the test checks elsewhere (a key, a field).
    void tap(QPoint spot) { viewer.click(spot.x(), spot.y()); }

    void type(const char *text)
    {
        for (const char *c = text; *c; ++c)
            tap(key(*c));
    }

    // Waits until each spot shows its face. When they do not, the screen
    // is kept as raceday/unexpected.png and the colours found are logged.
    bool waitForFaces(const QList<QPair<QPoint, Face>> &faces)
    {
        QElapsedTimer timer;
        timer.start();
        QImage now;
        while (timer.elapsed() < kStartMs) {
            now = still();
            bool all = !now.isNull();
            for (const auto &[spot, face] : faces)
                all = all && faceAt(now, spot) == face;
            if (all)
                return true;
            QTest::qWait(100);
        }
        if (!now.isNull()) {
            Screenshot::save(now, QStringLiteral("raceday/unexpected"));

            for (const auto &[spot, face] : faces)
                qWarning("at %d,%d: %s", spot.x(), spot.y(), qPrintable(now.pixelColor(spot).name()));
        }
        return false;
    }

    bool waitForFace(QPoint spot, Face face) { return waitForFaces({{spot, face}}); }

    // The box with the one OK button (a result), not the question's two.
    bool waitForResultBox()
    {
        return waitForFaces({{kNoticeOkFace, Face::Green}, {kQuestionCancelFace, Face::Grey}});
    }

    bool waitForQuestion()
    {
        return waitForFaces({{kQuestionOkFace, Face::Green}, {kQuestionCancelFace, Face::Red}});
    }

    void shot(const QString &name) { Screenshot::save(still(), QStringLiteral("raceday/") + name); }

private:
    RfbViewer viewer;
};

} // namespace

// The race day the README walks through, followed on a fresh simulated
// device as it says: the screens tapped over VNC, rings presented at the
// club reader and the landing antenna from the console. Each step is checked
// where it leaves its mark: the database, the printer's paper, the cloud
// endpoint's and the modem's records, and the console's own read-outs.
class TestRaceDay : public QObject
{
    Q_OBJECT
private slots:
    void raceDay_newRaceToUpload_asTheReadmeWalksIt();
};

void TestRaceDay::raceDay_newRaceToUpload_asTheReadmeWalksIt()
{
    QTemporaryDir sandbox;
    ScriptRun run(sandbox);
    const quint16 vncPort = ScriptRun::freeTcpPort();
    run.serveOverVnc(vncPort);
    QVERIFY2(run.start({QStringLiteral("--fresh")}), run.output().constData());
    Finger finger;
    QVERIFY(finger.connect(vncPort));
    DbReader db(run.root() + QStringLiteral("/app/work/data_20200505.db3"));

    // 1. The first start's notice, then the club hub, which joins the club
    // router: its buttons come alive once the router has authorised the clock.
    QVERIFY(finger.waitForResultBox());
    QVERIFY(finger.tapForScreen(kNoticeOk));
    QVERIFY(finger.tapForScreen(kClubManager));
    QVERIFY2(finger.waitForFace(kRaceManagerFace, Face::Blue), "the club router did not authorise the clock");
    finger.shot(QStringLiteral("1-club-manager"));

    // 2. A new race: the codes the simulated loft lacks, one copy of each list.
    QVERIFY(finger.tapForScreen(kRaceManager));
    QVERIFY(finger.waitForFace(kAddFace, Face::Green));
    QVERIFY(finger.tapForScreen(kAdd));
    QVERIFY(finger.waitForFace(kAddRaceFace, Face::Green));
    finger.tap(kAssocCode);
    finger.type("NL");
    finger.tap(kClubCode);
    finger.type("0042");
    finger.tap(kPrintCount);
    finger.type("1");
    finger.shot(QStringLiteral("2-add-race"));
    QVERIFY(finger.tapForScreen(kAddRace));
    const QString raceRow = QStringLiteral("select RaceCode,AssocCode,ClubCode,LiberCode,LiberName,PrintCount,Valid from Race");
    QTRY_COMPARE_WITH_TIMEOUT(db.rows(raceRow).size(), 1, kScreenMs);
    const QVariantList race = db.rows(raceRow).first();
    const QString code = race.at(0).toString();
    // The liberation code and the liberation's month and day: 04:00 tomorrow.
    QVERIFY2(QRegularExpression(QStringLiteral("^9999\\d{4}$")).match(code).hasMatch(), qPrintable(code));
    QCOMPARE(race.mid(1), QVariantList({QStringLiteral("NL"), QStringLiteral("0042"), QStringLiteral("9999"),
                                        QStringLiteral("RACE_1"), 1, 1}));
    const qint64 liberTime = db.value(QStringLiteral("select LiberTime from Race")).toLongLong();
    QVERIFY(liberTime > QDateTime::currentMSecsSinceEpoch());
    finger.shot(QStringLiteral("3-race-list"));

    // 3. Basketing: the club reader reads each ring, the router writes its
    // random number, and the pigeon is marked for the race.
    QVERIFY(finger.tapForScreen(kBack));
    QVERIFY(finger.waitForFace(kRaceMarkingFace, Face::Blue));
    QVERIFY(finger.tapForScreen(kRaceMarking));
    QVERIFY(finger.tapForScreen(kFirstMarkRace));
    QVERIFY(finger.waitForFace(kStopFace, Face::Red));
    const QString markOf = QStringLiteral("select RaceCode from Record where MarkTime<>0 and AssocNum='%1'");
    for (const char *pigeon : {"NL-2026-1001", "NL-2026-1002"}) {
        const QByteArray answer = run.say(QByteArray("club-ring ") + pigeon);
        QVERIFY2(answer.contains("record ") && !answer.contains("frame router"), answer.constData());
        QTRY_COMPARE_WITH_TIMEOUT(db.value(markOf.arg(QLatin1String(pigeon))).toString(), code, kScreenMs);
    }
    finger.shot(QStringLiteral("4-basketing"));

    // 4. Stop, and print the basketing list: basketing is closed.
    QVERIFY(finger.tapForScreen(kStop));
    QVERIFY(finger.waitForQuestion());
    finger.tap(kQuestionOk);
    QTRY_COMPARE_WITH_TIMEOUT(db.value(QStringLiteral("select Valid from Race")).toInt(), 3, kScreenMs);
    QVERIFY(finger.waitForResultBox());
    QTRY_VERIFY_WITH_TIMEOUT(run.readRootFile(QStringLiteral("/var/log/clubpeer.log")).contains("/race-marked-list-"),
                             kPrintMs);
    QVERIFY(finger.tapForScreen(kNoticeOk));

    // 5. Home, and the pigeon lands: stored, uploaded and told by SMS, though
    // the race's liberation time is hours away.
    QVERIFY(finger.tapForScreen(kHouse));
    QVERIFY(run.say("ring NL-2026-1001").contains("ok tag"));
    const QString arrival = QStringLiteral("select BackTimeEring,BackOrder from Record where AssocNum='NL-2026-1001'");
    QTRY_VERIFY_WITH_TIMEOUT(db.value(arrival).toLongLong() != 0, kScreenMs);
    const qint64 landedMs = db.value(arrival).toLongLong();
    QVERIFY(landedMs < liberTime);
    QVERIFY(landedMs > db.value(QStringLiteral("select MarkDeviceTime from Race")).toLongLong());
    QCOMPARE(db.rows(arrival).first().at(1).toInt(), 1);
    // Uploaded and told, as the clock stored it and as the peers received it.
    const QString sent = QStringLiteral("select EringUploadState,SmsSendState from Record where AssocNum='NL-2026-1001'");
    QTRY_COMPARE_WITH_TIMEOUT(db.rows(sent).first(), QVariantList({1, 1}), kNetworkMs);
    // The peers write their records once they have answered.
    QTRY_VERIFY_WITH_TIMEOUT(run.readRootFile(QStringLiteral("/var/log/modem-sms")).contains("Pigeon:NL-2026-1001"),
                             kScreenMs);
    const QRegularExpression uploaded(QStringLiteral("^sendRecords\t.*,%1,NL-2026-1001,0A1B2C3D,").arg(code),
                                      QRegularExpression::MultilineOption);
    QTRY_VERIFY_WITH_TIMEOUT(
        uploaded.match(QString::fromUtf8(run.readRootFile(QStringLiteral("/var/log/cloud-calls")))).hasMatch(),
        kScreenMs);
    const QByteArray arrivals = run.say("arrivals");
    QVERIFY2(QRegularExpression(QStringLiteral("\\nNL-2026-1001 +0A1B2C3D +%1 +1 ").arg(code))
                 .match(QString::fromUtf8(arrivals))
                 .hasMatch(),
             arrivals.constData());
    QVERIFY(run.say("sms").contains("Race:" + code.toLatin1() + ",Pigeon:NL-2026-1001"));
    const QByteArray cloud = run.say("cloud");
    QVERIFY2(cloud.contains("uploadMarkRecord") && cloud.contains("sendRecords"), cloud.constData());

    // 6. Back at the club: the race's page, and the clock-off.
    QVERIFY(finger.tapForScreen(kClubManager));
    QVERIFY(finger.waitForFace(kRaceManagerFace, Face::Blue));
    QVERIFY(finger.tapForScreen(kRaceManager));
    QVERIFY(finger.waitForFace(kAddFace, Face::Green));
    QVERIFY(finger.tapForScreen(kFirstRace));
    QVERIFY(finger.waitForFace(kArriveFace, Face::Green));
    finger.shot(QStringLiteral("5-race-detail"));
    QVERIFY(finger.tapForScreen(kArrive));
    QVERIFY(finger.waitForQuestion());
    finger.tap(kQuestionOk);
    QTRY_VERIFY_WITH_TIMEOUT(db.value(QStringLiteral("select RaceStopReaderTime from Race")).toLongLong() != 0,
                             kScreenMs);
    QCOMPARE(db.value(QStringLiteral("select Valid from Race")).toInt(), 3);
    QVERIFY(finger.waitForFaces({{kPrintFace, Face::Blue}, {kCloseFace, Face::Red}}));

    // 7. Close: the race stops; Upload comes alive, Delete only after a print.
    QVERIFY(finger.tapForScreen(kClose));
    QVERIFY(finger.waitForQuestion());
    finger.tap(kQuestionOk);
    QTRY_COMPARE_WITH_TIMEOUT(db.value(QStringLiteral("select Valid from Race")).toInt(), 4, kScreenMs);
    QVERIFY(finger.waitForFaces({{kUploadFace, Face::Green}, {kCloseFace, Face::Grey}}));

    // 8. Print: the race's finalization list; Delete comes alive.
    QVERIFY(finger.tapForScreen(kPrint));
    QVERIFY(finger.waitForResultBox());
    QTRY_VERIFY_WITH_TIMEOUT(
        run.readRootFile(QStringLiteral("/var/log/clubpeer.log")).contains("/race-finalization-list-"), kPrintMs);
    QCOMPARE(db.value(QStringLiteral("select BackPrintFlag from Race")).toInt(), 1);
    QVERIFY(finger.tapForScreen(kNoticeOk));
    QVERIFY(finger.waitForFace(kCloseFace, Face::Red));

    // 9. Upload: the race's arrival summary reaches the cloud.
    QVERIFY(finger.tapForScreen(kUpload));
    QVERIFY(finger.waitForResultBox());
    QTRY_COMPARE_WITH_TIMEOUT(db.value(QStringLiteral("select Valid from Race")).toInt(), 12, kNetworkMs);
    const QRegularExpression summary(QStringLiteral("^uploadArriveData\\t.*\"raceCode\":\"%1\"").arg(code),
                                     QRegularExpression::MultilineOption);
    QTRY_VERIFY_WITH_TIMEOUT(
        summary.match(QString::fromUtf8(run.readRootFile(QStringLiteral("/var/log/cloud-calls")))).hasMatch(),
        kScreenMs);
    QVERIFY(finger.tapForScreen(kNoticeOk));
    finger.shot(QStringLiteral("6-uploaded"));
    const QByteArray printed = run.say("printed");
    QVERIFY2(printed.contains("List on paper: ") && printed.contains("/race-marked-list-")
                 && printed.contains("/race-finalization-list-"),
             printed.constData());
    QVERIFY(run.say("cloud").contains("uploadArriveData"));

    // The day ends: the clock shuts down, and the console with it.
    db.close();
    QVERIFY(run.say("shutdown").contains("Close datagram sent to port "));
    QVERIFY2(run.waitForEnd(kStopMs), run.output().constData());
    QCOMPARE(run.exitCode(), 0);
    QVERIFY(run.output().contains("The clock has ended"));
    DbReader after(run.root() + QStringLiteral("/app/work/data_20200505.db3"));
    QCOMPARE(after.value(QStringLiteral("select count(*) from Log where LogType=%1 and LogInfo like '%Watchdog%'")
                             .arg(kLogPowerOff))
                 .toInt(),
             1);
}

QTEST_GUILESS_MAIN(TestRaceDay)

#include "tst_raceday.moc"

#include "core/languages.h"
#include "core/locationinfo.h"
#include "core/platform.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "club/morlanprotolprocess.h"
#include "device/hardware_control.h"
#include "device/lfmodule.h"
#include "gsm/attext.h"
#include "gsm/gsmtiming.h"
#include "race/pigeonbo.h"
#include "storage/loftinfo.h"
#include "storage/pigeoninfo.h"
#include "storage/pigeonrecord.h"
#include "storage/raceinfo.h"
#include "storage/storage.h"
#include "ui/formmessage.h"
#include "ui/mainwindow.h"
#include "ui/menu.h"
#include "ui/formhome.h"
#include "ui/marking/formmarking.h"
#include "ui/marking/formmarkingselectrace.h"
#include "ui/marking/formnomination.h"
#include "ui/marking/formtrain.h"
#include "ui/marking/formtrainstart.h"
#include "ui/pigeon/formaddpigeon.h"
#include "ui/pigeon/formassigment.h"
#include "ui/pigeon/formlistassignment.h"
#include "ui/pigeon/formmember.h"
#include "ui/pigeon/formmorlanconnect.h"
#include "ui/pigeon/formpcconnect.h"
#include "ui/pigeon/formpigeonlist.h"
#include "ui/pigeon/formpigeonsassignment.h"
#include "ui/race/formaddrace.h"
#include "ui/race/formhomeracedetail.h"
#include "ui/race/formrace.h"
#include "ui/race/formracedetail.h"
#include "ui/screenkit.h"
#include "ui/settings/formcommunication.h"
#include "ui/settings/formconfig.h"
#include "ui/settings/formlcdtest.h"
#include "ui/settings/formlogs.h"
#include "ui/settings/formringtest.h"
#include "ui/settings/formsmstest.h"
#include "ui/settings/formsystem.h"
#include "ui/settings/formtest.h"
#include "ui/settings/formtime.h"
#include "ui/statusbar.h"

#include "drawntexts.h"
#include "guifixture.h"
#include "loftseed.h"
#include "screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// 2026-12-11 04:00 UTC; noon at the default +8 h.
constexpr qint64 kNowMs = 1796961600000LL;
constexpr qint64 kHourMs = 3600000;
constexpr int kSecondMs = 1000;
constexpr qint64 kFastestFlightMs = 12 * 60000;
// 1073740 whole units and 1999 (of 2000) of the next: the largest the
// training start stores in its signed 32-bit value.
constexpr int kLongestDistance = 1073740 * 2000 + 1999;

// The longest value each field of the screens holds, or takes where it is
// typed in. Digits share one width in the screens' font, so the length is
// what counts; letters stand where the fancier's numbers have them.
// A ring (association) number: Add Pigeon takes 20 characters.
const char kRingPattern[] = "CHN-2026-01-%08d";
// A race code as Add Race makes it: the liberation code (4) and MMdd.
const QString kRace = QStringLiteral("99991210");
const QString kNewRace = QStringLiteral("99991212");
const QString kStoppedRace = QStringLiteral("99991208");
const QString kLiberCode = QStringLiteral("9999");
// The loft number the printed lists' field holds (12).
const QString kLoftNum = QStringLiteral("NL-2026-0042");
// Club and association codes: eight characters, as Add Race shows them.
const QString kClubCode = QStringLiteral("NL-04711");
const QString kAssocCode = QStringLiteral("KNPB-208");
// A colour: Add Pigeon takes 10 characters.
const QString kColor = QStringLiteral("Mealy Pied");
// A phone number as the communication screen takes it: the plus and
// AtText::kMaxPhoneDigits digits.
const QString kPhone = QStringLiteral("+86139123456789012345");
// An access point name of the 63 characters the modem takes: a name, which
// its field scrolls.
const QString kApn = QStringLiteral("internet.gprs.example-operator.nl.mnc008.mcc204.gprs.3gppnetwork");
// Decimal degrees as the PC writes the loft's position.
const QString kLoftLat = QStringLiteral("-33.865143");
const QString kLoftLon = QStringLiteral("-151.209900");
// Five-digit counts and orders: a race of 10,000 pigeons.
constexpr int kPigeons = 10000;
// A log number of five digits.
constexpr int kLogId = 54321;
// The row of the head pigeon basketed for the running race.
constexpr int kRacingHeadRow = 5;
// The electronic rings: eight hex digits, from here on.
constexpr qint64 kRingBase = 0xD8B3C000;
// Names and places: longer than any screen holds, they end in "…".
const QString kOwner = QStringLiteral("Hendrikus Johannes van der Westhuizen-Oosterbroek");
const QString kCity = QStringLiteral("Sint-Maria-Lierde bij Geraardsbergen");
const QString kPlace = QStringLiteral("SAINT-QUENTIN-EN-YVELINES NORD");
const QString kRaceName = QStringLiteral("Grand National Derby of the Low Countries");
// The furthest position: 179°59'59" west, 89°59'59" south.
constexpr int kFarLongitude = -(179 * 3600000 + 59 * 60000 + 59 * 1000);
constexpr int kFarLatitude = -(89 * 3600000 + 59 * 60000 + 59 * 1000);

QString ring(int i)
{
    return QString::asprintf(kRingPattern, i);
}

// The pigeons at the head of every list (their numbers sort first), one of
// each status the member list shows.
QString headRing(int i)
{
    return QString::asprintf("BEL-2026-01-%08d", i);
}

// The sex whose word is widest in the language shown.
int widestSex()
{
    const QFontMetrics metrics(QApplication::font());
    int widest = 0;
    for (int sex = 1; sex < 3; ++sex) {
        if (metrics.horizontalAdvance(ScreenKit::sexText(sex)) > metrics.horizontalAdvance(ScreenKit::sexText(widest)))
            widest = sex;
    }
    return widest;
}

} // namespace

// Every screen of the clock drawn in each language of the system screen
// (among them the longest, German, Polish, Hungarian and Russian, the
// scripts unlike Latin, and Arabic, listed as "AZ", right to left), on the
// real main window over a loft that fills each field with the longest value
// it holds: ring numbers of 20 characters, counts and orders of five digits
// (a race of 10,000 pigeons), the language's own date and time pattern, long
// names and places, a pigeon of each status at the head of the lists and an
// entry of each type in the event log. Each saved as
// test-output/<LANG>/<screen>.png for a person to look at, and each text
// checked as drawn: no number, ring number, code, time, date or fixed text
// cut, ended in "…", clipped by its panel, written over another or run into
// its neighbour; only names and places may end in "…".
class TestTranslatedScreens : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyScreen_data();
    void everyScreen();

private:
    void seed();
    void seedPigeons();
    PigeonRecord seedHeadPigeons();
    void seedLog(const PigeonRecord &record);
    void draw(const QString &name, const std::function<void()> &open);
    void drawRaceScreens();
    void drawPigeonScreens();
    void drawSettingScreens();
    void drawBoxes();
    void drawLatinFirstBoxes();
    void drawRaceActions();
    void drawHeldAndRaceBoxes();
    void drawReaderLines();
    QString catalogued(const char *context, const char *source);
    static void selectRow(QWidget *screen, const char *table, int row);
    static void type(QWidget *screen, const char *edit, const QString &text);

    std::unique_ptr<GuiFixture> gui;
    std::unique_ptr<PigeonBo> engine;
    std::unique_ptr<MorlanProtocolProcess> link;
    LocationInfo position;
    QString lang;
    QStringList found;
    QSet<QString> mayElide;
};

void TestTranslatedScreens::init()
{
    Platform::setSystemClock([] { return kNowMs; });
    UTC::_timeBase = 0;
    UTC::setTimeZone(28800);
    mayElide = {kOwner, kCity, kPlace, kRaceName, kApn};
}

void TestTranslatedScreens::cleanup()
{
    ServiceFactory::getInstance()->pigeonBo = nullptr;
    ServiceFactory::getInstance()->protocolProcess = nullptr;
    gui.reset();
    engine.reset();
    link.reset();
    ServiceFactory::loadLang(QStringLiteral("EN"));
    Platform::setSystemClock(nullptr);
}

void TestTranslatedScreens::seed()
{
    LoftSeed::loft(kLoftNum);
    Storage *db = Storage::instance();
    LoftInfo loft;
    db->readLoftInfo(&loft);
    loft.ownerName = kOwner;
    loft.city = kCity;
    loft.phoneNo = kPhone;
    loft.clubCode = kClubCode;
    loft.assocCode = kAssocCode;
    loft.loftLat = kLoftLat;
    loft.loftLon = kLoftLon;
    loft.hostIp = QStringLiteral("203.104.153.211");
    loft.hostSmsCode = kPhone;
    loft.apn = kApn;
    loft.timeZone = 28800;
    db->saveLoftInfo(&loft);
    db->savePhoneCodes({kPhone, kPhone, kPhone, kPhone, kPhone});
    const QList<QPair<QString, int>> races = {
        {kRace, LoftSeed::kRaceRunning}, {kNewRace, LoftSeed::kRaceNew}, {kStoppedRace, LoftSeed::kRaceStopped}};
    for (const auto &[code, state] : races) {
        RaceInfo race = LoftSeed::race(code, state, code == kNewRace ? 0 : kNowMs - 2 * kHourMs, kRaceName);
        race.liberName = kPlace;
        race.liberCode = kLiberCode;
        race.clubCode = kClubCode;
        race.assocCode = kAssocCode;
        race.printCount = 99;
        if (code == kRace) {
            race.markReaderTime = kNowMs - 30 * kHourMs;
            race.markDeviceTime = race.markReaderTime;
            race.raceStopReaderTime = kNowMs - kHourMs / 4;
            race.setField(QStringLiteral("markUploadedCount"), kPigeons);
        } else if (code == kNewRace) {
            race.setField(QStringLiteral("nomination"), 1);
        }
        db->saveRace(&race);
    }
    seedPigeons();
    const PigeonRecord head = seedHeadPigeons();
    QVERIFY(gui->store().exec(QStringLiteral("insert into Nomination(Id,AssocNum,EringNum,RaceCode,Nom) "
                                             "values(null,'%1','','%2',%3)")
                                  .arg(head.assocNum, kNewRace)
                                  .arg(kPigeons)));
    seedLog(head);
    QVERIFY(gui->store().exec(QStringLiteral("insert into Log(LogId,LogType,LogTime,LogInfo) values(%1,1,%2,'{}')")
                                  .arg(kLogId)
                                  .arg(kNowMs - kHourMs)));
    // The first back 12 minutes after the liberation 100 km away: 8333.33
    // metres a minute, the four digits of the fastest pigeons.
    ServiceFactory::setParamInt64(QStringLiteral("train_libertime"), kNowMs - 3 * kHourMs - kFastestFlightMs);
}

// The race's 10,000 pigeons, marked one second apart and back one second
// apart, written at once: through Storage they would take seconds in every
// language. The last marked is the one the details show (order 10,000).
void TestTranslatedScreens::seedPigeons()
{
    // Built by joining, not by arg(): the patterns hold "%0".
    const QString n = QString::number(kPigeons);
    const QString series = QStringLiteral("with recursive n(i) as (select 1 union all select i+1 from n where i<")
        + n + QStringLiteral(") ");
    const QString number = QStringLiteral("printf('") + QLatin1String(kRingPattern) + QStringLiteral("',i)");
    const QString eRing = QStringLiteral("printf('%08X',i+") + QString::number(kRingBase) + QLatin1Char(')');
    const QString uid = QStringLiteral("printf('%08X',i)");
    const QString quoted = QStringLiteral("'%1'");
    QVERIFY(gui->store().exec(
        series
        + QStringLiteral("insert into Pigeon(AssocNum,EringNum,Uid,Valid,Test,AssocCode,Color,Year,Sex,RegNum,"
                         "UpdateTime) select ")
        + QStringList{number, eRing, uid, QStringLiteral("1,0"), quoted.arg(kAssocCode), quoted.arg(kColor),
                      QStringLiteral("2026"), QString::number(widestSex()), QStringLiteral("''"),
                      QString::number(kNowMs - 5 * kHourMs)}
              .join(QLatin1Char(','))
        + QStringLiteral(" from n")));
    const QString second = QStringLiteral("+i*") + QString::number(kSecondMs);
    QVERIFY(gui->store().exec(
        series
        + QStringLiteral("insert into Record(AssocNum,RaceCode,UidMarked,EringNum,RandNumMarked,UidBack,"
                         "RandNumberBack,BackOrder,BackTimeEring,BackTimeUid,MarkReaderId,MarkTime) select ")
        + QStringList{number, quoted.arg(kRace), uid, eRing, QStringLiteral("9"), uid, QStringLiteral("9,i"),
                      QString::number(kNowMs - 3 * kHourMs) + second, QString::number(kNowMs - 3 * kHourMs) + second,
                      QStringLiteral("'MR'"), QString::number(kNowMs - 30 * kHourMs) + second}
              .join(QLatin1Char(','))
        + QStringLiteral(" from n")));
}

// Six pigeons ahead of the race's in every list, one of each status the
// member list shows: back from training, uploaded, with its SMS sent
// ("*UpLd"); back from training with its SMS ("*Back"); ready for training
// ("Train"); basketed for the stopped race with its SMS ("*Stop"); for the
// race still basketing ("Mark"); for the running race, not back ("Race",
// the race's 10,001st). Returns the first.
PigeonRecord TestTranslatedScreens::seedHeadPigeons()
{
    for (int i = 1; i <= 6; ++i)
        LoftSeed::pigeon(headRing(i), QString::asprintf("%08llX", kRingBase - i), widestSex(), kColor, 2026);
    Storage *db = Storage::instance();
    const qint64 back = kNowMs - kHourMs;
    PigeonRecord uploaded = LoftSeed::arrive(headRing(1), QString(), back, kPigeons);
    uploaded.eringUploadState = true;
    uploaded.smsSendState = true;
    db->saveRecord(&uploaded);
    PigeonRecord sent = LoftSeed::arrive(headRing(2), QString(), back, kPigeons);
    sent.smsSendState = true;
    db->saveRecord(&sent);
    PigeonRecord stopped = LoftSeed::basket(headRing(4), kStoppedRace, kNowMs - 30 * kHourMs);
    stopped.smsSendState = true;
    db->saveRecord(&stopped);
    LoftSeed::basket(headRing(5), kNewRace, kNowMs - kHourMs);
    LoftSeed::basket(headRing(6), kRace, kNowMs - 30 * kHourMs);
    return uploaded;
}

// An entry of every type in the event log, so that the log screens show
// each type's name.
void TestTranslatedScreens::seedLog(const PigeonRecord &record)
{
    Storage *storage = Storage::instance();
    const QSharedPointer<PigeonInfo> pigeon = storage->findPigeonById(record.assocNum);
    const QSharedPointer<RaceInfo> race = storage->findRaceById(kRace);
    QVERIFY(pigeon && race);
    LoftInfo loft;
    storage->readLoftInfo(&loft);
    const QString host = QStringLiteral("127.0.0.1");
    const QString path = QStringLiteral("/rpc");
    storage->logAssignmnet(pigeon.data());
    storage->logRaceMark(&record);
    storage->logRaceUnmark(&record);
    storage->logGprsMarkedUpload(host, path);
    storage->logPigeonBack(&record);
    storage->logGprsUpload(&record, host, path);
    storage->logSMSUpload(&record, kPhone, QStringLiteral("1"), 0);
    storage->logNotifySMS(kPhone, QStringLiteral("1"), 0);
    storage->logSecondArriveUpload(race.data(), host, path);
    storage->logRemoveRace(race.data());
    storage->logUnassignmnet(pigeon.data());
    storage->logUpdateParams(&loft);
    storage->logTimeVerify(kNowMs - kHourMs, kNowMs, QStringLiteral("MANUAL"));
    storage->logPowerOff(QStringLiteral("test"));
    storage->logPowerOn();
}

void TestTranslatedScreens::draw(const QString &name, const std::function<void()> &open)
{
    open();
    gui->tick();
    QCoreApplication::processEvents();
    Screenshot::save(lang + QLatin1Char('/') + name);
    // The menu and the screens below the one on top lie under it.
    QList<const QWidget *> covered;
    MainWindow *w = gui->window();
    const QWidget *shown = gui->top() ? static_cast<QWidget *>(gui->top()) : w->mainMenu();
    for (const QWidget *screen : w->findChildren<SubWindow *>())
        covered << screen;
    covered << w->mainMenu();
    covered.removeAll(shown);
    for (const QString &problem : DrawnTexts::problems(w, mayElide, covered))
        found << name + QStringLiteral(": ") + problem;
    if (GuiFixture::boxShown()) {
        for (const QString &problem : DrawnTexts::problems(GuiFixture::box(), mayElide))
            found << name + QStringLiteral(" box: ") + problem;
        FormMessage::instance()->hide();
    }
    gui->key(Qt::Key_Home);
}

void TestTranslatedScreens::selectRow(QWidget *screen, const char *table, int row)
{
    auto *view = screen->findChild<QTableWidget *>(QLatin1String(table));
    QVERIFY2(view, table);
    view->setCurrentCell(row, 0);
}

void TestTranslatedScreens::type(QWidget *screen, const char *edit, const QString &text)
{
    auto *field = screen->findChild<QLineEdit *>(QLatin1String(edit));
    QVERIFY2(field, edit);
    field->setText(text);
}

// Every language the system screen offers, so that a later change of a
// layout cannot cut a value or a text in one of them unseen (the whole run
// takes some 50 s, more under the address sanitizer).
// BRELLIUM_SCREEN_LANGUAGES ("PL JP") draws only those.
void TestTranslatedScreens::everyScreen_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QStringList languages = qEnvironmentVariable("BRELLIUM_SCREEN_LANGUAGES")
                                .split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
    if (languages.isEmpty()) {
        for (int i = 0; i < Languages::count(); ++i)
            languages << QString::fromLatin1(Languages::at(i).code);
    }
    for (const QString &code : std::as_const(languages))
        QTest::newRow(qPrintable(code)) << (code == QLatin1String("AZ") ? Qt::RightToLeft : Qt::LeftToRight);
}

void TestTranslatedScreens::everyScreen()
{
    QFETCH(Qt::LayoutDirection, direction);
    lang = QString::fromLatin1(QTest::currentDataTag());
    found.clear();
    ServiceFactory::loadLang(lang);
    gui = std::make_unique<GuiFixture>();
    UTC::setTimeZone(28800);
    seed();
    // The engine and the club link are built, not started: the screens read
    // the position, the antennas and the phones from the one and ask the
    // other for rings, which the test hands them.
    engine = std::make_unique<PigeonBo>();
    engine->reflushCache();
    position.time = kNowMs;
    position.lo = kFarLongitude;
    position.la = kFarLatitude;
    engine->setPositionSource([this] { return position; });
    QList<LFCHANNEL_INFO> channels;
    for (int i = 0; i < 200; ++i) {
        LFCHANNEL_INFO channel;
        channel.id = QString::asprintf("%08llX", kRingBase + i);
        channel.type = 0x1040;
        channel.version = QStringLiteral("FF.FF");
        channel.status = i % 2 == 0 ? 0x80 : 0;
        channels << channel;
    }
    engine->cacheChannels(channels);
    link = std::make_unique<MorlanProtocolProcess>(_serialPort_miniDin);
    ServiceFactory::getInstance()->pigeonBo = engine.get();
    ServiceFactory::getInstance()->protocolProcess = link.get();
    MainWindow *w = gui->window();
    QCOMPARE(w->layoutDirection(), direction);

    draw(QStringLiteral("menu"), [] {});
    drawRaceScreens();
    drawPigeonScreens();
    drawSettingScreens();
    drawBoxes();
    drawLatinFirstBoxes();
    drawRaceActions();
    drawHeldAndRaceBoxes();
    drawReaderLines();
    // The whole list, before the failure's message cuts it short.
    for (const QString &text : std::as_const(found))
        qInfo().noquote() << lang << text;
    QVERIFY2(found.isEmpty(), qPrintable(QLatin1Char('\n') + found.join(QLatin1Char('\n'))));
}

void TestTranslatedScreens::drawRaceScreens()
{
    MainWindow *w = gui->window();
    const QSharedPointer<RaceInfo> race = Storage::instance()->findRaceById(kRace);
    QVERIFY(race);
    draw(QStringLiteral("formhome"), [this, w] {
        gui->push(w->formHome);
        PigeonRecord latest = *Storage::instance()->findRecordById(ring(kPigeons));
        w->formHome->onPigeonBack(latest);
        QCoreApplication::processEvents();
    });
    draw(QStringLiteral("formrace"), [this, w] { gui->push(w->formRace); });
    draw(QStringLiteral("formmarkingselectrace"), [this, w] { gui->push(w->formMarkingSelectRace); });
    draw(QStringLiteral("formnomination"), [this, w] { gui->push(w->formNomination); });
    draw(QStringLiteral("formaddrace"), [w] {
        w->formAddRace->showForm(nullptr);
        type(w->formAddRace, "editAssocCode", kAssocCode);
        type(w->formAddRace, "editClubCode", kClubCode);
        type(w->formAddRace, "editLibCode", kLiberCode);
        type(w->formAddRace, "editLibSite", kPlace);
    });
    draw(QStringLiteral("formracedetail"), [w, race] {
        w->formRaceDetail->doRaceActions(race, nullptr);
        selectRow(w->formRaceDetail, "tableRecords", kPigeons - 1);
    });
    draw(QStringLiteral("formhomeracedetail"), [w, race] {
        w->formHomeRaceDetail->showRaceDetail(race, nullptr);
        selectRow(w->formHomeRaceDetail, "tableRecords", kPigeons - 1);
    });
    // Basketing the race of 10,000 pigeons, open again for the drawing.
    QVERIFY(gui->store().exec(QStringLiteral("update Race set Valid=%1 where RaceCode='%2'")
                                  .arg(LoftSeed::kRaceNew)
                                  .arg(kRace)));
    draw(QStringLiteral("formmarking"), [this, w] {
        w->formMarking->startRaceMark(kRace, kNowMs);
        // A ring basketed already: its pigeon is shown.
        emit link->readTagEnd(QString::asprintf("%08llX", kRingBase + 1), 9, QString());
    });
    QVERIFY(gui->store().exec(QStringLiteral("update Race set Valid=%1 where RaceCode='%2'")
                                  .arg(LoftSeed::kRaceRunning)
                                  .arg(kRace)));
}

void TestTranslatedScreens::drawPigeonScreens()
{
    MainWindow *w = gui->window();
    draw(QStringLiteral("formmember"), [this, w] {
        gui->push(w->formMember);
        // The pigeon basketed for the running race: its race's details.
        selectRow(w->formMember, "tablePigeons", kRacingHeadRow);
    });
    draw(QStringLiteral("formpigeonlist"), [this, w] { gui->push(w->formPigeonList); });
    draw(QStringLiteral("formpigeonsassignment"), [this, w] { gui->push(w->formPigeonsAssignment); });
    draw(QStringLiteral("formaddpigeon"), [w] {
        w->formAddPigeon->showForm(nullptr);
        type(w->formAddPigeon, "editAssocCode", ring(kPigeons + 1));
        type(w->formAddPigeon, "editColor", kColor);
        auto *sex = w->formAddPigeon->findChild<QComboBox *>(QStringLiteral("comboBoxSex"));
        QVERIFY(sex);
        sex->setCurrentIndex(widestSex());
    });
    draw(QStringLiteral("formassigment"), [this, w] {
        w->formAssigment->showForm(ring(1), nullptr);
        w->formAssigment->onReadTagEnd(QStringLiteral("D8B3FFFF"), 0, QString());
    });
    draw(QStringLiteral("formlistassignment"), [this, w] {
        w->formListAssignment->showForm(ring(1), nullptr);
        LFTAG_INFO tag;
        tag.eRing = QStringLiteral("D8B3FFFF");
        tag.uid = QStringLiteral("0D8B3FFF");
        emit engine->tagScaned(tag);
    });
    draw(QStringLiteral("formmorlanconnect"), [this, w] { gui->push(w->formMorlanConnect); });
    draw(QStringLiteral("formpcconnect"), [this, w] { gui->push(w->formPcConnect); });
    // Last: the race's pigeons come back from a training flight instead.
    QVERIFY(gui->store().exec(QStringLiteral("update Record set RaceCode='train',MarkTime=0")));
    draw(QStringLiteral("formtrain"), [this, w] { gui->push(w->formTrain); });
    // The longest distance the training start takes: whole units up to the
    // stored 32-bit value, and a remainder of four digits.
    ServiceFactory::setParamInt32(QStringLiteral("train_distance"), kLongestDistance);
    draw(QStringLiteral("formtrainstart"), [w] { w->formTrainStart->showForm(nullptr); });
}

void TestTranslatedScreens::drawSettingScreens()
{
    MainWindow *w = gui->window();
    const QList<QPair<QString, SubWindow *>> pushed = {
        {"formcommunication", w->formCommunication},
        {"formsystem", w->formSystem},
        {"formtest", w->formTest},
        {"formtime", w->formTime},
        {"formlogs", w->formLogs},
        {"formconfig", w->formConfig},
        {"formlcdtest", w->formLcdTest},
    };
    for (const auto &[name, screen] : pushed)
        draw(name, [this, screen = screen] { gui->push(screen); });
    draw(QStringLiteral("formringtest"), [this, w] {
        gui->push(w->formRingTest);
        LFTAG_INFO tag;
        tag.eRing = QString::asprintf("%08llX", kRingBase + 1);
        tag.uid = QStringLiteral("00000001");
        emit engine->tagScaned(tag);
    });
    draw(QStringLiteral("formsmstest"), [this, w] {
        gui->push(w->formSmsTest);
        // Its keys give digits only: a number of as many as a phone has.
        type(w->formSmsTest, "txtPhoneCode", kPhone.mid(1));
    });
}

void TestTranslatedScreens::drawBoxes()
{
    MainWindow *w = gui->window();
    draw(QStringLiteral("messagebox"), [w] {
        FormMessage::information(w, QCoreApplication::translate("FormPigeonList", "Warning"),
                                 QCoreApplication::translate("FormPigeonList",
                                                             "Please confirm you want to delete this pigeon!"),
                                 QMessageBox::Ok | QMessageBox::Cancel, nullptr);
    });
    // The box's other pair of buttons, and its longest refusal with a number.
    draw(QStringLiteral("messagebox-save"), [w] {
        FormMessage::information(w, QCoreApplication::translate("FormCommunication", "Warning"),
                                 QCoreApplication::translate("FormCommunication", "Save the changes?"),
                                 QMessageBox::Save | QMessageBox::Discard, nullptr);
    });
    draw(QStringLiteral("messagebox-error"), [w] {
        FormMessage::information(w, QCoreApplication::translate("FormCommunication", "Error"),
                                 QCoreApplication::translate("FormCommunication",
                                                             "Invalid phone number %1:\nonly digits, at most %2,\n"
                                                             "with an optional + in front.")
                                     .arg(3)
                                     .arg(AtText::kMaxPhoneDigits),
                                 QMessageBox::Ok, nullptr);
    });
    // The refusals of an APN, each saying its rule: measured in the box as
    // the phone's refusal is, but not saved as pictures.
    const QList<QPair<QString, QString>> apnRefusals = {
        {"messagebox-apn-length", QCoreApplication::translate("FormCommunication", "Invalid APN:\nat most %1 characters.")
                                      .arg(AtText::kMaxApnChars)},
        {"messagebox-apn-user",
         QCoreApplication::translate("FormCommunication", "Invalid APN:\nuser and password\nat most %1 characters each.")
             .arg(AtText::kMaxApnUserChars)},
        {"messagebox-apn-characters",
         QCoreApplication::translate("FormCommunication",
                                     "Invalid APN:\nonly unaccented letters, digits\nand signs, without double quotes.")},
    };
    for (const auto &[name, text] : apnRefusals) {
        FormMessage::information(w, QCoreApplication::translate("FormCommunication", "Error"), text, QMessageBox::Ok,
                                 nullptr);
        for (const QString &problem : DrawnTexts::problems(GuiFixture::box(), mayElide))
            found << name + QStringLiteral(" box: ") + problem;
        FormMessage::instance()->hide();
    }
}

// The messages that some languages start with a Latin word ("GSM", "GPS"),
// measured in the box as every box is; in a right-to-left language a
// paragraph that starts so must still read from the right, and each is
// saved as a picture there.
void TestTranslatedScreens::drawLatinFirstBoxes()
{
    struct Message
    {
        const char *name;
        const char *context;
        const char *text;
    };
    const Message messages[] = {
        {"messagebox-gsm-offline", "FormRaceDetail", "GSM is offline, upload failed!"},
        {"messagebox-gsm-offline-home", "FormHomeRaceDetail", "GSM is offline, upload failed!"},
        {"messagebox-gsm-not-online", "FormSmsTest", "Gsm is not online!"},
        {"messagebox-gps-missing", "ExceptionResource", "Gps not exists!"},
        {"messagebox-gsm-timeout", "ExceptionResource", "GSM response timeout!"},
    };
    MainWindow *w = gui->window();
    for (const Message &message : messages) {
        FormMessage::information(w, QCoreApplication::translate("MainWindow", "Error"),
                                 QCoreApplication::translate(message.context, message.text), QMessageBox::Ok, nullptr);
        if (QApplication::isRightToLeft())
            Screenshot::save(lang + QLatin1Char('/') + QLatin1String(message.name));
        for (const QString &problem : DrawnTexts::problems(GuiFixture::box(), mayElide))
            found << QLatin1String(message.name) + QStringLiteral(" box: ") + problem;
        FormMessage::instance()->hide();
    }
}

// The race screens' action buttons, which show only with an authorised club
// link (the race detail) or with the close-and-send button enabled (the home
// race detail), on a race of their own: basketed through the club and still
// running, so that the race detail offers the clock-off and the close.
// The bottom bar's line of a connector that fails, as the status bar shows
// it: over the menu and over Home, whose button stands just above it.
void TestTranslatedScreens::drawReaderLines()
{
    using State = MorlanProtocolProcess::ConnectorState;
    MainWindow *w = gui->window();
    const QList<QPair<QString, State>> lines = {
        {"menu-connector-not-at-its-channel", State::NotAtChannel},
        {"home-connector-silent", State::Silent},
    };
    for (const auto &[name, state] : lines) {
        w->setSnapshotSource([state = state] {
            StatusSnapshot s;
            s.loftTimeMs = kNowMs;
            s.channelMode = 2;
            s.connector = state;
            s.readerValid = true;
            return s;
        });
        draw(name, [this, w, state = state] {
            if (state == State::Silent)
                gui->push(w->formHome);
        });
    }
    w->setSnapshotSource({});
}

void TestTranslatedScreens::drawRaceActions()
{
    MainWindow *w = gui->window();
    RaceInfo stored =
        LoftSeed::race(ScreenKit::widestRaceCode(), LoftSeed::kRaceRunning, kNowMs - 2 * kHourMs, kRaceName);
    stored.liberName = kPlace;
    stored.liberCode = kLiberCode;
    stored.clubCode = kClubCode;
    stored.printCount = 99;
    stored.markReaderTime = kNowMs - 30 * kHourMs;
    stored.markDeviceTime = stored.markReaderTime;
    Storage::instance()->saveRace(&stored);
    const QSharedPointer<RaceInfo> race = Storage::instance()->findRaceById(stored.raceCode);
    QVERIFY(race);
    link->authed = true;
    draw(QStringLiteral("formracedetail-actions"), [w, race] { w->formRaceDetail->doRaceActions(race, nullptr); });
    link->authed = false;
    constexpr unsigned int kCloseAndSendFlag = 0x0001;
    HardwareControl::init(kCloseAndSendFlag);
    draw(QStringLiteral("formhomeracedetail-actions"),
         [w, race] { w->formHomeRaceDetail->showRaceDetail(race, nullptr); });
    HardwareControl::init(0);
}

namespace {

// A box as a screen puts it up; with picture, also saved for a person to
// look at (a few only: each picture costs more than all the measuring).
struct ShownBox
{
    const char *name;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    bool picture;
};

} // namespace

// The boxes no screen above brings up: the window's error while arrivals
// are held (of both kinds, and while storing goes on, as many as the race
// has pigeons), every question and answer of the race screens (the race
// list asks nothing of its own), and the system screen's answer to a new
// language. Each text as its screen composes it, with the widest race code
// and time.
void TestTranslatedScreens::drawHeldAndRaceBoxes()
{
    const auto text = [this](const char *context, const char *source) { return catalogued(context, source); };
    const auto title = [](const char *context, const char *source) {
        return QCoreApplication::translate(context, source);
    };
    const QMessageBox::StandardButtons ok = QMessageBox::Ok;
    const QMessageBox::StandardButtons ask = QMessageBox::Ok | QMessageBox::Cancel;
    const QMessageBox::StandardButtons progress = QMessageBox::NoButton;
    const QString time = ScreenKit::widestTime("dd/MM/yyyy hh:mm:ss");
    const char detail[] = "FormRaceDetail";
    const char home[] = "FormHomeRaceDetail";
    const char add[] = "FormAddRace";
    const char comm[] = "FormCommunication";
    // The most seconds the note names: a board with a USB host module.
    const int modemRestartSeconds = (GsmTiming().restartForSettingsMs(true) + 999) / 1000;
    const QList<ShownBox> boxes = {
        {"messagebox-held", title("MainWindow", "Error"),
         text("MainWindow", "Arrivals cannot be stored: %1 held.\nThey are kept with their times and\nstored once the "
                            "database can be written.")
             .arg(kPigeons),
         ok, true},
        {"messagebox-held-in-memory", title("MainWindow", "Error"),
         text("MainWindow", "Arrivals cannot be stored: %1 held,\n%2 of them in memory only: they are\nlost if the "
                            "clock is switched off.")
             .arg(kPigeons)
             .arg(kPigeons),
         ok, false},
        {"messagebox-being-stored", title("MainWindow", "Storing arrivals"),
         text("MainWindow", "Arrivals are being stored: %1 left,\n%2 of them in memory only: they are\nlost if the "
                            "clock is switched off.")
             .arg(kPigeons)
             .arg(kPigeons),
         ok, true},
        {"messagebox-clock-off", title(detail, "Warning"),
         text(detail, "Please confirm arrival process for this race!\nRace Code:")
             + QCoreApplication::translate(detail, "%1\n").arg(ScreenKit::widestRaceCode()),
         ask, false},
        {"messagebox-stop", title(detail, "Warning"), text(detail, " Please confirm you want to stop this race!\n"),
         ask, false},
        {"messagebox-stop-times", title(detail, "Warning"),
         text(detail, " Please confirm you want to stop this race!\n")
             + text(detail, "LoftTime:%1\nClubTime:%2").arg(time, time),
         ask, false},
        {"messagebox-delete-race", title(detail, "Warning"),
         text(detail, " Please confirm you want to delete this race!"), ask, false},
        {"messagebox-printing", title(detail, "Race Pigeons"), text(detail, "Printing..."), progress, false},
        {"messagebox-printed", title(detail, "Success"), text(detail, "Print OK!"), ok, false},
        {"messagebox-offline", title(detail, "Error"), text(detail, "GSM is offline, upload failed!"), ok, false},
        {"messagebox-uploading", title(detail, "Race Pigeons"), text(detail, "Uploading ..."), progress, false},
        {"messagebox-uploaded", title(detail, "Success"), text(detail, "Upload OK!"), ok, false},
        {"messagebox-unknow", title(detail, "Error"), text(detail, "Unknow Exception!"), ok, false},
        {"messagebox-unknown", title(detail, "Error"), text(detail, "Unknown Exception!"), ok, false},
        {"messagebox-home-delete-race", title(home, "Warning"),
         text(home, " Please confirm you want to delete this race!"), ask, false},
        {"messagebox-close-and-send", title(home, "Warning"),
         text(home, " Please confirm you want to stop and upload this race!"), ask, true},
        {"messagebox-home-offline", title(home, "Error"), text(home, "GSM is offline, upload failed!"), ok, false},
        {"messagebox-home-uploading", title(home, "Race Pigeons"), text(home, "Uploading ..."), progress, false},
        {"messagebox-home-uploaded", title(home, "Success"), text(home, "Upload OK!"), ok, false},
        {"messagebox-home-unknown", title(home, "Error"), text(home, "Unknown Exception!"), ok, false},
        {"messagebox-add-assoc", title(add, "Warning"), text(add, "Please input assoc code!"), ok, false},
        {"messagebox-add-liber", title(add, "Warning"), text(add, "Please input liber code!"), ok, false},
        {"messagebox-add-site", title(add, "Warning"), text(add, "Please input liber site!"), ok, false},
        {"messagebox-add-club", title(add, "Warning"), text(add, "Please input club code!"), ok, false},
        {"messagebox-add-time", title(add, "Warning"), text(add, "Race liber time error!"), ok, false},
        {"messagebox-add-exists", title(add, "Warning"), text(add, "Race already exists!"), ok, false},
        {"messagebox-language-saved", title("FormSystem", "System"),
         text("FormSystem", "Save OK!\nThe screens change to the new language\nwhen the clock starts again."), ok,
         true},
        // The communication screen's Save, alone and with each note on a new APN.
        {"messagebox-communication-saved", title(comm, "Communication"), text(comm, "Save OK!"), ok, false},
        {"messagebox-apn-restart", title(comm, "Communication"),
         text(comm, "Save OK!") + QLatin1Char('\n')
             + text(comm, "The modem starts again with the new APN\nwithin %1 seconds.").arg(modemRestartSeconds),
         ok, true},
        {"messagebox-apn-connect", title(comm, "Communication"),
         text(comm, "Save OK!") + QLatin1Char('\n')
             + text(comm, "The modem takes the new APN\nas it connects to the network."),
         ok, false},
    };
    MainWindow *w = gui->window();
    for (const ShownBox &box : boxes) {
        FormMessage::information(w, box.title, box.text, box.buttons, nullptr);
        if (box.picture)
            Screenshot::save(lang + QLatin1Char('/') + QLatin1String(box.name));
        for (const QString &problem : DrawnTexts::problems(GuiFixture::box(), mayElide))
            found << QLatin1String(box.name) + QStringLiteral(" box: ") + problem;
        FormMessage::instance()->hide();
    }
}

// A text of the catalogue. One the catalogue does not translate (in any
// language but English) is a source the code no longer shows: its English
// would be measured in every language unseen.
QString TestTranslatedScreens::catalogued(const char *context, const char *source)
{
    const QString text = QCoreApplication::translate(context, source);
    if (lang != QLatin1String("EN") && text == QString::fromUtf8(source))
        found << QStringLiteral("%1 \"%2\" not in the catalogue").arg(QLatin1String(context), text);
    return text;
}

BRELLIUM_GUI_TEST_MAIN(TestTranslatedScreens)
#include "tst_translatedscreens.moc"

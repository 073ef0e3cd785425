#include "core/languages.h"
#include "core/platform.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "storage/loftinfo.h"
#include "storage/pigeoninfo.h"
#include "storage/pigeonrecord.h"
#include "storage/raceinfo.h"
#include "storage/storage.h"
#include "ui/formmessage.h"
#include "ui/mainwindow.h"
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
#include "ui/settings/formcommunication.h"
#include "ui/settings/formconfig.h"
#include "ui/settings/formlcdtest.h"
#include "ui/settings/formlogs.h"
#include "ui/settings/formringtest.h"
#include "ui/settings/formsmstest.h"
#include "ui/settings/formsystem.h"
#include "ui/settings/formtest.h"
#include "ui/settings/formtime.h"

#include "guifixture.h"
#include "loftseed.h"
#include "screenshot.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// 2026-12-11 04:00 UTC; noon at the default +8 h.
constexpr qint64 kNowMs = 1796961600000LL;
constexpr qint64 kHourMs = 3600000;
const QString kRace = QStringLiteral("R2026-07");

// Room a button's frame and padding take from its text.
constexpr int kButtonFramePx = 4;
// Room a header section's frame takes from its text.
constexpr int kHeaderMarginPx = 4;

// The widget's text when it is plain text drawn on one line per line break;
// empty for what the check leaves alone (rich text, wrapped labels, pictures).
QString drawnText(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->wordWrap() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
            return QString();
        return label->text();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return QString(button->text()).replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&'))
            .replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return QString();
}

// Texts wider or taller than the widget or table column that draws them,
// keyed by the widget's name: they would show cut.
QHash<QString, QString> cutTexts(const QWidget *top)
{
    QHash<QString, QString> cut;
    // Table headers: their sections are drawn bold.
    const QList<QHeaderView *> headers = top->findChildren<QHeaderView *>();
    for (const QHeaderView *header : headers) {
        if (!header->isVisibleTo(top) || !header->model())
            continue;
        QFont bold = header->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        for (int i = 0; i < header->count(); ++i) {
            const QString text = header->model()->headerData(i, header->orientation()).toString();
            // What of the section the header shows: a last column may run
            // past the table's edge.
            const int size = std::min(header->sectionSize(i),
                                      header->viewport()->width() - header->sectionViewportPosition(i));
            if (header->isSectionHidden(i) || size <= 0 || text.isEmpty())
                continue;
            const int needed = metrics.horizontalAdvance(text) + kHeaderMarginPx;
            if (header->orientation() == Qt::Horizontal && needed > size)
                cut.insert(header->parentWidget()->objectName() + QStringLiteral(" column ") + QString::number(i),
                           QStringLiteral("\"%1\": %2 px in %3").arg(text).arg(needed).arg(size));
        }
    }
    const QList<QWidget *> widgets = top->findChildren<QWidget *>();
    for (const QWidget *w : widgets) {
        if (!w->isVisibleTo(top) || w->width() <= 0)
            continue;
        const QString text = drawnText(w);
        if (text.trimmed().isEmpty())
            continue;
        const QFontMetrics metrics(w->font());
        const QStringList lines = text.split(QLatin1Char('\n'));
        int widest = 0;
        for (const QString &line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        int room = w->contentsRect().width();
        if (qobject_cast<const QPushButton *>(w))
            room -= kButtonFramePx;
        else if (const auto *box = qobject_cast<const QAbstractButton *>(w))
            room -= box->iconSize().width() + kButtonFramePx * 4; // the check mark and its gap
        const int tall = lines.size() * metrics.lineSpacing();
        if (widest > room || (lines.size() > 1 && tall > w->contentsRect().height() + metrics.leading()))
            cut.insert(w->objectName(), QStringLiteral("\"%1\": %2x%3 px in %4x%5")
                       .arg(text.simplified())
                       .arg(widest).arg(tall).arg(room).arg(w->contentsRect().height()));
    }
    return cut;
}

} // namespace

// Every screen of the clock drawn in each language of the system screen
// (among them the longest, German, Polish, Hungarian and Russian, the
// scripts unlike Latin, and Arabic, listed as "AZ", right to left), after
// English as the measure of what the layouts hold, on the real main window
// over a loft with pigeons, a running race, a training flight and an entry
// of each type in the event log: each saved as
// test-output/<LANG>/<screen>.png for a person to look at, and no label or
// button text wider or taller than the widget that draws it.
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
    void seedLog(const PigeonRecord &record);
    void draw(const QString &name, const std::function<void()> &open);
    void noteCuts(const QString &where, const QHash<QString, QString> &found);

    std::unique_ptr<GuiFixture> gui;
    QString lang;
    QStringList cut;
    // What English itself draws too wide (the row EN runs first): only what
    // a translation adds to it counts against the translation.
    QSet<QString> englishCuts;
};

void TestTranslatedScreens::init()
{
    Platform::setSystemClock([] { return kNowMs; });
    UTC::_timeBase = 0;
    UTC::setTimeZone(28800);
}

void TestTranslatedScreens::cleanup()
{
    gui.reset();
    ServiceFactory::loadLang(QStringLiteral("EN"));
    Platform::setSystemClock(nullptr);
}

void TestTranslatedScreens::seed()
{
    LoftSeed::loft();
    LoftSeed::pigeon(QStringLiteral("DV-04711-26-123"), QStringLiteral("0A1B2C3D"), 1);
    LoftSeed::pigeon(QStringLiteral("DV-04711-26-124"), QStringLiteral("0A1B2C3E"), 0);
    LoftSeed::pigeon(QStringLiteral("DV-04711-25-077"), QStringLiteral("0A1B2C3F"), 1, QStringLiteral("Red"), 2025);
    LoftSeed::pigeon(QStringLiteral("DV-04711-25-078"));
    LoftSeed::race(kRace, LoftSeed::kRaceRunning, kNowMs - 2 * kHourMs, QStringLiteral("Hannover"));
    LoftSeed::race(QStringLiteral("R2026-08"), LoftSeed::kRaceNew, 0, QStringLiteral("Kassel"));
    LoftSeed::basket(QStringLiteral("DV-04711-26-123"), kRace, kNowMs - 30 * kHourMs);
    LoftSeed::basket(QStringLiteral("DV-04711-26-124"), kRace, kNowMs - 30 * kHourMs);
    LoftSeed::arrive(QStringLiteral("DV-04711-26-123"), kRace, kNowMs - kHourMs / 2, 1);
    PigeonRecord trained = LoftSeed::arrive(QStringLiteral("DV-04711-25-077"), QString(), kNowMs - kHourMs, 1);
    // Uploaded, with its SMS sent: the member list's widest status.
    trained.eringUploadState = true;
    trained.smsSendState = true;
    Storage::instance()->saveRecord(&trained);
    seedLog(trained);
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
    const QString phone = QStringLiteral("+49170123456");
    storage->logAssignmnet(pigeon.data());
    storage->logRaceMark(&record);
    storage->logRaceUnmark(&record);
    storage->logGprsMarkedUpload(host, path);
    storage->logPigeonBack(&record);
    storage->logGprsUpload(&record, host, path);
    storage->logSMSUpload(&record, phone, QStringLiteral("1"), 0);
    storage->logNotifySMS(phone, QStringLiteral("1"), 0);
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
    noteCuts(name, cutTexts(gui->window()));
    if (GuiFixture::boxShown()) {
        noteCuts(name + QStringLiteral(" box"), cutTexts(GuiFixture::box()));
        FormMessage::instance()->hide();
    }
    gui->key(Qt::Key_Home);
}

void TestTranslatedScreens::noteCuts(const QString &where, const QHash<QString, QString> &found)
{
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        const QString key = where + QStringLiteral(": ") + it.key();
        if (lang == QLatin1String("EN"))
            englishCuts.insert(key);
        else if (!englishCuts.contains(key))
            cut << key + QLatin1Char(' ') + it.value();
    }
}

// Every language the system screen offers, so that a later change of a
// layout cannot cut a text in one of them unseen (the whole run takes some
// 30 s, 40 s under the address sanitizer). BRELLIUM_SCREEN_LANGUAGES
// ("PL JP") draws only those; English always comes first, as the measure.
void TestTranslatedScreens::everyScreen_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QStringList languages = qEnvironmentVariable("BRELLIUM_SCREEN_LANGUAGES")
                                .split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
    if (languages.isEmpty()) {
        for (int i = 0; i < Languages::count(); ++i)
            languages << QString::fromLatin1(Languages::at(i).code);
    }
    languages.removeAll(QStringLiteral("EN"));
    languages.prepend(QStringLiteral("EN"));
    for (const QString &code : std::as_const(languages))
        QTest::newRow(qPrintable(code)) << (code == QLatin1String("AZ") ? Qt::RightToLeft : Qt::LeftToRight);
}

void TestTranslatedScreens::everyScreen()
{
    QFETCH(Qt::LayoutDirection, direction);
    lang = QString::fromLatin1(QTest::currentDataTag());
    cut.clear();
    ServiceFactory::loadLang(lang);
    gui = std::make_unique<GuiFixture>();
    UTC::setTimeZone(28800);
    seed();
    MainWindow *w = gui->window();
    QCOMPARE(w->layoutDirection(), direction);
    const QSharedPointer<RaceInfo> race = Storage::instance()->findRaceById(kRace);
    QVERIFY(race);

    draw(QStringLiteral("menu"), [] {});
    const QList<QPair<QString, SubWindow *>> pushed = {
        {"formhome", w->formHome},
        {"formmember", w->formMember},
        {"formpigeonlist", w->formPigeonList},
        {"formtrain", w->formTrain},
        {"formcommunication", w->formCommunication},
        {"formmorlanconnect", w->formMorlanConnect},
        {"formsystem", w->formSystem},
        {"formtest", w->formTest},
        {"formrace", w->formRace},
        {"formmarkingselectrace", w->formMarkingSelectRace},
        {"formnomination", w->formNomination},
        {"formpcconnect", w->formPcConnect},
        {"formtime", w->formTime},
        {"formlogs", w->formLogs},
        {"formconfig", w->formConfig},
        {"formlcdtest", w->formLcdTest},
        {"formringtest", w->formRingTest},
        {"formsmstest", w->formSmsTest},
        {"formpigeonsassignment", w->formPigeonsAssignment},
    };
    for (const auto &[name, screen] : pushed)
        draw(name, [this, screen = screen] { gui->push(screen); });
    draw(QStringLiteral("formaddpigeon"), [w] { w->formAddPigeon->showForm(nullptr); });
    draw(QStringLiteral("formaddrace"), [w] { w->formAddRace->showForm(nullptr); });
    draw(QStringLiteral("formtrainstart"), [w] { w->formTrainStart->showForm(nullptr); });
    draw(QStringLiteral("formracedetail"), [w, race] { w->formRaceDetail->doRaceActions(race, nullptr); });
    draw(QStringLiteral("formhomeracedetail"), [w, race] { w->formHomeRaceDetail->showRaceDetail(race, nullptr); });
    draw(QStringLiteral("formmarking"),
         [w] { w->formMarking->startRaceMark(QStringLiteral("R2026-08"), kNowMs); });
    draw(QStringLiteral("formassigment"),
         [w] { w->formAssigment->showForm(QStringLiteral("DV-04711-25-078"), nullptr); });
    draw(QStringLiteral("formlistassignment"),
         [w] { w->formListAssignment->showForm(QStringLiteral("DV-04711-25-078"), nullptr); });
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
                                     .arg(20),
                                 QMessageBox::Ok, nullptr);
    });
    // The refusals of an APN, each saying its rule: measured in the box as
    // the phone's refusal is, but not saved as pictures.
    const QList<QPair<QString, QString>> apnRefusals = {
        {"messagebox-apn-length", QCoreApplication::translate("FormCommunication", "Invalid APN:\nat most %1 characters.")
                                      .arg(63)},
        {"messagebox-apn-user",
         QCoreApplication::translate("FormCommunication", "Invalid APN:\nuser and password\nat most %1 characters each.")
             .arg(64)},
        {"messagebox-apn-characters",
         QCoreApplication::translate("FormCommunication",
                                     "Invalid APN:\nonly unaccented letters, digits\nand signs, without double quotes.")},
    };
    for (const auto &[name, text] : apnRefusals) {
        FormMessage::information(w, QCoreApplication::translate("FormCommunication", "Error"), text, QMessageBox::Ok,
                                 nullptr);
        noteCuts(name + QStringLiteral(" box"), cutTexts(GuiFixture::box()));
        FormMessage::instance()->hide();
    }
    // The whole list, before the failure's message cuts it short.
    for (const QString &text : std::as_const(cut))
        qInfo().noquote() << lang << text;
    QVERIFY2(cut.isEmpty(), qPrintable(QLatin1Char('\n') + cut.join(QLatin1Char('\n'))));
}

BRELLIUM_GUI_TEST_MAIN(TestTranslatedScreens)
#include "tst_translatedscreens.moc"

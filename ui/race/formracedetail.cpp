/*
 * Drives the race detail screen: it shows one race's data and its arrived or not-arrived pigeons,
 * and runs the club steps on that race through confirmation boxes. The race list hands over a
 * shared RaceInfo through doRaceActions. onActive then loads the race's pigeon records once, and
 * refreshPigeonList and refreshPrintButton redraw the labels, the list and the buttons from them.
 * Arrive, Stop and Delete only set pendingAction and ask; onFormMessage runs the chosen step when
 * Ok comes back. Each edit of the race is made on a copy, which is saved to Storage before it is
 * copied into the shared race, so the race list sharing that object sees a state only once it is
 * stored.
 */
#include "ui/race/formracedetail.h"

#include "club/morlanprotolprocess.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "core/vexexception.h"
#include "device/VexPlayer.h"
#include "device/hardware_control.h"
#include "gsm/gsmservice.h"
#include "print/racepigeonsreport.h"
#include "race/pigeonbo.h"
#include "storage/loftinfo.h"
#include "storage/pigeonrecord.h"
#include "storage/raceinfo.h"
#include "storage/storage.h"
#include "ui/busyhold.h"
#include "ui/formmessage.h"
#include "ui/guardedcall.h"
#include "ui/mainwindow.h"
#include "ui/nofocusdelegate.h"
#include "ui/printprogress.h"
#include "ui/race/arrivalreconciliation.h"
#include "ui/screenkit.h"
#include "ui/tablerows.h"
#include "ui/waitcursor.h"

#include "ui_formracedetail.h"

#include <QCoreApplication>
#include <QHeaderView>

#include <cstdlib>

namespace {

// These values are kept in pendingAction between a confirmation box and its answer. The initial 0
// means no step was asked, and onFormMessage ignores it.
enum Action { ArriveAction = 1, StopAction = 2, DeleteAction = 3 };

// These are values of RaceInfo::valid. isClosed masks kUploadedBit off, so both 4 and 12 count as
// closed, since 12 & ~0x8 is 4.
constexpr int kClosedState = 4;
constexpr int kUploadedState = 12;
// Set in state 12 (arrivals uploaded); a race counts as closed with it cleared.
constexpr int kUploadedBit = 0x8;
// The device shows loft and club time in the stop question.
constexpr unsigned int kStopTimesFlag = 0x0010;
// Modem flags: the data connection is up.
constexpr quint32 kDataConnectionBit = 0x8;
// A club time of 0 is the link's answer to a refused read.
constexpr int kNoClubTimeCode = 0x1201;
// This is the message of the error that readClubTime throws when the club time is 0 or below, or
// when there is no link.
const char kNoClubTimeMessage[] = "Morlan unknown exception!";

// This must match the context given to QT_TRANSLATE_NOOP below, or timeText finds no translation
// of the patterns.
const char kTimeContext[] = "CommonResource";
const char *const kFullTimePattern = QT_TRANSLATE_NOOP("CommonResource", "dd/MM/yyyy hh:mm:ss");
const char *const kShortTimePattern = QT_TRANSLATE_NOOP("CommonResource", "dd/MM hh:mm:ss");
// kShownTab styles the tab whose list is shown and kOtherTab styles the other tab;
// refreshPigeonList swaps them by showArrived.
const char kShownTab[] =
    "border-image: url(:/image/button/image/Total-Of-Marking.png) no-repeat;color:#ffffff;border:none;";
const char kOtherTab[] =
    "border-image: url(:/image/button/image/Total-Of-Arrived.png) no-repeat;color:#ffffff;border:none;";
const char kHeaderStyle[] = "QHeaderView::section{background:rgb(20,80, 178);color:white;font-weight:bold;}";

// A function-local static exists from its first use, whatever the order of static initialisation;
// setRandomTerm assigns to it.
FormRaceDetail::RandomTerm &randomTerm()
{
    static FormRaceDetail::RandomTerm term;
    return term;
}

// A set term wins. An empty std::function tests false, so rand() modulo kArrivalRandomSpanMs is
// used instead, giving 0 up to the span less one, because rand() is never negative.
int randomMs()
{
    // The generator is seeded once at start by the service thread.
    return randomTerm() ? randomTerm()() : std::rand() % kArrivalRandomSpanMs;
}

// The pattern is translated on each call, so a change of language shows at the next redraw.
QString timeText(qint64 ms, const char *pattern)
{
    return UTC::format(ms, QCoreApplication::translate(kTimeContext, pattern));
}

// This may return null; each caller checks it, or uses it only after readClubTime has succeeded.
MorlanProtocolProcess *clubLink()
{
    return ServiceFactory::getInstance()->protocolProcess;
}

PigeonBo *raceEngine()
{
    return ServiceFactory::getInstance()->pigeonBo;
}

// The club system's time now. A refused read comes back as 0 and would be
// stored as the club's arrival time: it is a failed read like any other.
qint64 readClubTime()
{
    MorlanProtocolProcess *link = clubLink();
    const qint64 clubMs = link ? link->getTimeSync() : 0;
    // A missing link also yields 0 and therefore the same error, and so does a negative time.
    if (clubMs <= 0)
        throw VexException(kNoClubTimeCode, QString::fromLatin1(kNoClubTimeMessage), QString());
    return clubMs;
}

} // namespace

FormRaceDetail::FormRaceDetail(QWidget *parent)
    : SubWindow(parent)
    , ui(std::make_unique<Ui::FormRaceDetail>())
{
    ui->setupUi(this);
    // A QWidget subclass paints its style-sheet background only when asked.
    setAttribute(Qt::WA_StyledBackground);
    // Upload stays off until refreshPrintButton finds a closed race.
    ui->btnUpload->setEnabled(false);

    QTableWidget *table = ui->tableRecords;
    QHeaderView *header = table->horizontalHeader();
    header->setStyleSheet(QLatin1String(kHeaderStyle));
    header->setSectionResizeMode(QHeaderView::Interactive);
    // The number and the ring are as wide as their widest values; the time
    // takes the rest.
    header->setStretchLastSection(true);
    ScreenKit::fitValueColumn(table, 0, ScreenKit::widestCount());
    ScreenKit::fitValueColumn(table, 1, ScreenKit::widestRingNumber());
    // The stretched last column keeps this width at least.
    ScreenKit::fitValueColumn(table, 2, ScreenKit::widestTime(kShortTimePattern));
    // The delegate is parented to the form, which deletes it; setItemDelegate does not take
    // ownership.
    delegate = new NoFocusDelegate(this);
    table->setItemDelegate(delegate);
}

FormRaceDetail::~FormRaceDetail() = default;

// Being static, the term is shared by every FormRaceDetail and kept until it is replaced.
void FormRaceDetail::setRandomTerm(RandomTerm term)
{
    randomTerm() = std::move(term);
}

void FormRaceDetail::doRaceActions(QSharedPointer<RaceInfo> shown, FormMessageHandler *caller)
{
    // Without a race the screen would stand hidden on the stack with nothing
    // under its buttons.
    if (!shown) {
        ServiceFactory::debug(QStringLiteral("FormRaceDetail::doRaceActions: no race"));
        return;
    }
    // The shared pointer itself is kept, so the edits made here reach the object the race list
    // holds.
    race = shown;
    // An earlier opening without an authorised link may have hidden them.
    ui->btnPrint->setVisible(true);
    ui->btnArriveRace->setVisible(true);
    ui->btnDelete->setVisible(true);
    ui->btnUpload->setVisible(true);
    // This handler receives tellHandler's news of a changed race, or of a deleted race as null.
    handler = caller;
    MainWindow::instance()->pushSubForm(this);
}

void FormRaceDetail::onFocus(bool focused)
{
    if (focused)
        ui->tableRecords->setFocus(Qt::OtherFocusReason);
}

void FormRaceDetail::onActive()
{
    // If no race was ever set there is nothing to show, so the screen hides instead of showing
    // empty labels.
    if (!race) {
        setVisible(false);
        return;
    }
    // Each opening starts on the arrived list.
    showArrived = true;
    // Records are loaded once per opening, ordered by arrival time and then by association number;
    // switching tabs only filters this list and does not query again.
    records = Storage::instance()->findRecordsByRaceCode(race->raceCode, QStringLiteral("backTimeEring,AssocNum"));
    refreshPrintButton();
    refreshPigeonList();
}

bool FormRaceDetail::hasSyncPair() const
{
    return race->markReaderTime != 0 || race->markDeviceTime != 0;
}

bool FormRaceDetail::isClosed() const
{
    // With the uploaded bit masked off, valid 4 and 12 both give 4 and count as closed, while
    // valid 5 gives 5 and is open.
    return (race->valid & ~kUploadedBit) == kClosedState;
}

bool FormRaceDetail::canAct() const
{
    return race && isActive() && !isBusy();
}

// The buttons follow the race's state. With no sync pair, only Delete works. An open race gets
// Arrive, Print once a reader stop time exists, and Delete titled Close, which stops the race. A
// closed race gets Upload, Print once arrived, and Delete only after it was printed.
void FormRaceDetail::refreshPrintButton()
{
    MorlanProtocolProcess *link = clubLink();
    // Without an authorised link all four buttons are hidden, and they stay hidden until
    // doRaceActions shows them again.
    if (!link || !link->isAuthed()) {
        ui->btnArriveRace->setVisible(false);
        ui->btnPrint->setVisible(false);
        ui->btnDelete->setVisible(false);
        ui->btnUpload->setVisible(false);
        return;
    }
    // Arrive or Stop through the club sets the reader stop time, and printing needs it.
    const bool arrived = race->raceStopReaderTime != 0;
    if (!hasSyncPair()) {
        ui->btnArriveRace->setEnabled(false);
        ui->btnPrint->setEnabled(false);
        ui->btnDelete->setText(tr("Delete"));
        ui->btnDelete->setEnabled(true);
        ui->btnUpload->setEnabled(false);
    } else if (!isClosed()) {
        ui->btnArriveRace->setEnabled(true);
        ui->btnPrint->setEnabled(arrived);
        ui->btnDelete->setText(tr("Close"));
        ui->btnDelete->setEnabled(true);
        ui->btnUpload->setEnabled(false);
    } else {
        ui->btnArriveRace->setEnabled(false);
        ui->btnPrint->setEnabled(arrived);
        ui->btnDelete->setText(tr("Delete"));
        ui->btnDelete->setEnabled(race->backPrintFlag);
        ui->btnUpload->setEnabled(true);
    }
}

void FormRaceDetail::refreshPigeonList()
{
    Storage *db = Storage::instance();
    const int marked = db->getMarkedPigeonCount(race->raceCode);
    const int backed = db->getBackedPigeonCount(race->raceCode);

    ui->btnArrival->setStyleSheet(QLatin1String(showArrived ? kShownTab : kOtherTab));
    ui->btnNotArrival->setStyleSheet(QLatin1String(showArrived ? kOtherTab : kShownTab));

    ui->labelLibName->setText(race->liberName);
    ui->labelLibTime->setText(timeText(race->liberTime, kFullTimePattern));
    ui->labelRaceCode->setText(race->raceCode);
    ui->labelTotalBack->setText(QString::number(backed));
    ui->labelTotalPigeons->setText(QString::number(marked));
    ui->labelClubId->setText(race->clubCode);
    ui->btnPrint->setText(QString::asprintf("Print(%d)", race->printCount));

    // The reader time wins over the device time, and a time of 0 leaves the label empty.
    const qint64 markTime = race->markReaderTime != 0 ? race->markReaderTime : race->markDeviceTime;
    ui->labMarkTime->setText(markTime != 0 ? timeText(markTime, kFullTimePattern) : QString());
    const qint64 arriveTime = race->raceStopReaderTime != 0 ? race->raceStopReaderTime : race->raceStopDeviceTime;
    ui->labArriveTime->setText(arriveTime != 0 ? timeText(arriveTime, kFullTimePattern) : QString());

    QList<PigeonRecord *> shown;
    for (const QSharedPointer<PigeonRecord> &record : std::as_const(records)) {
        // Null records are skipped. A record counts as arrived when its backTimeEring is non-zero,
        // so the filter puts each record in exactly one of the two lists.
        if (record && (record->backTimeEring != 0) == showArrived)
            shown << record.data();
    }
    // Redrawn over the rows of the last showing: the same race opened again
    // writes and paints only what changed meanwhile.
    QTableWidget *table = ui->tableRecords;
    TableRows::reset(table, int(shown.size()));
    const QString timePattern = QCoreApplication::translate(kTimeContext, kShortTimePattern);
    for (int row = 0; row < shown.size(); ++row) {
        const PigeonRecord *record = shown.at(row);
        // The number is the row's position in the shown list, counted from 1; it is not a stored
        // value.
        TableRows::setText(table, row, 0, QString::number(row + 1));
        TableRows::setText(table, row, 1, record->assocNum);
        TableRows::setText(table, row, 2,
                           showArrived ? arrivalTimes.format(record->backTimeEring, timePattern)
                                       : QStringLiteral("--"));
    }
}

void FormRaceDetail::on_btnArrival_clicked()
{
    showList(true);
}

void FormRaceDetail::on_btnNotArrival_clicked()
{
    showList(false);
}

void FormRaceDetail::showList(bool arrived)
{
    // Choosing the tab already shown does nothing: no key sound and no redraw.
    if (!race || showArrived == arrived)
        return;
    VexPlayer::playKeyPress();
    showArrived = arrived;
    // A failed reload leaves the list that was shown.
    if (!guardedCall("FormRaceDetail::showList", this, [this] { refreshPigeonList(); }))
        showArrived = !arrived;
}

void FormRaceDetail::on_btnArriveRace_clicked()
{
    if (!canAct())
        return;
    VexPlayer::playDong();
    // This is set before the box opens, because onFormMessage reads it when Ok comes back; the box
    // is given this form as its handler.
    pendingAction = ArriveAction;
    FormMessage::information(this, tr("Warning"),
                             //: Question before the clock-off after the race (the button "Arrive"): the club system strikes this clock, its time is read and kept as the race's strike time (printed as STRIKE SET on the race list). Ask to confirm the clock-off at the club: not a pigeon's arrival and not the start of the arrivals. The race code follows on the next line.
                             tr("Please confirm arrival process for this race!\nRace Code:")
                                 + tr("%1\n").arg(race->raceCode),
                             QMessageBox::Ok | QMessageBox::Cancel, this);
}

void FormRaceDetail::on_btnDelete_clicked()
{
    if (!canAct())
        return;
    VexPlayer::playDong();
    // A race that was never marked, or is already closed, is deleted outright. An open race is
    // stopped instead, which is what the button titled Close does.
    if (!hasSyncPair() || isClosed()) {
        pendingAction = DeleteAction;
        FormMessage::information(this, tr("Warning"), tr(" Please confirm you want to delete this race!"),
                                 QMessageBox::Ok | QMessageBox::Cancel, this);
        return;
    }
    QString text;
    // If reading the times fails, its error is shown and nothing is asked; pendingAction keeps its
    // earlier value.
    if (!stopQuestion(&text))
        return;
    pendingAction = StopAction;
    FormMessage::information(this, tr("Warning"), text, QMessageBox::Ok | QMessageBox::Cancel, this);
}

// This returns false only when reading the times failed. The text is appended last, so it then
// still holds just the plain question.
bool FormRaceDetail::stopQuestion(QString *text)
{
    *text = tr(" Please confirm you want to stop this race!\n");
    // Without the flag, the plain question is asked and no club call is made.
    if (!HardwareControl::hasFlag(kStopTimesFlag))
        return true;
    // Both times are read now; a club time that cannot be read is shown as
    // the error it is, and nothing is asked.
    return guardedCall("FormRaceDetail::on_btnDelete_clicked", this, [this, text] {
        BusyHold hold(this);
        WaitCursor wait;
        const qint64 clubMs = readClubTime();
        PigeonBo *bo = raceEngine();
        // With no race engine, the current UTC time is shown as the loft time.
        const qint64 loftMs = bo ? bo->getLoftTime() : UTC::now().value();
        *text += tr("LoftTime:%1\nClubTime:%2")
                     .arg(timeText(loftMs, kFullTimePattern), timeText(clubMs, kFullTimePattern));
    });
}

void FormRaceDetail::onFormMessage(QMessageBox::StandardButton button, void * /*data*/)
{
    if (button != QMessageBox::Ok)
        return;
    // A box left open by Home may be answered on another screen; and a long
    // action pumps events, so the answer could come in the middle of it.
    if (!isActive() || MainWindow::instance()->topSubForm() != this || !race) {
        ServiceFactory::debug(QStringLiteral("FormRaceDetail::onFormMessage: the screen is not shown, answer dropped"));
        return;
    }
    if (isBusy()) {
        ServiceFactory::debug(QStringLiteral("FormRaceDetail::onFormMessage: busy, answer dropped"));
        return;
    }
    switch (pendingAction) {
    case ArriveAction:
    case StopAction:
        runClubAction(pendingAction);
        break;
    case DeleteAction:
        deleteRace();
        break;
    default:
        break;
    }
}

void FormRaceDetail::runClubAction(int action)
{
    VexPlayer::playOK();
    BusyHold hold(this);
    WaitCursor wait;
    // This paints the busy state and the wait cursor before the blocking club call, while keeping
    // taps out.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    try {
        if (action == ArriveAction)
            doArrive();
        else
            doStop();
    } catch (const VexException &e) {
        ServiceFactory::debug(QStringLiteral("FormRaceDetail::onFormMessage VexException!"));
        FormMessage::information(this, tr("Error"), e.getErrorDesc(), QMessageBox::Ok, nullptr);
    } catch (...) {
        ServiceFactory::debug(QStringLiteral("FormRaceDetail::onFormMessage UnknowException!"));
        FormMessage::information(this, tr("Error"), tr("Unknow Exception!"), QMessageBox::Ok, nullptr);
    }
    // The refresh runs after success and failure alike, so the buttons match whatever was stored.
    refreshPrintButton();
}

void FormRaceDetail::deleteRace()
{
    guardedCall("FormRaceDetail::onFormMessage", this, [this] {
        VexPlayer::playOK();
        Storage *db = Storage::instance();
        // The race is removed from storage and then logged, using the race object, which still
        // holds its data.
        db->deleteRace(race->raceCode);
        db->logRemoveRace(race.data());
        // Null tells the race list that the race is gone, and this is done before the screen is
        // popped.
        tellHandler(nullptr);
        MainWindow::instance()->popSubForm(DeactiveHide);
    });
}

void FormRaceDetail::tellHandler(RaceInfo *changed)
{
    // The changed race goes as the box data with Ok, the same call a confirmation box makes.
    if (handler)
        handler->onFormMessage(QMessageBox::Ok, changed);
}

bool FormRaceDetail::doArrive_(RaceInfo &next, bool save)
{
    // Both clocks are read first. readClubTime throws before next is touched, so a failed read
    // changes nothing, and the link is known to be non-null from then on.
    const qint64 clockNow = UTC::clubTime().value();
    const qint64 clubNow = readClubTime();
    MorlanProtocolProcess *link = clubLink();
    next.backPrintAuthKey = link->getAuthKey();
    next.backPrintReaderId = link->getRouterId();
    next.raceStopReaderTime = clubNow;
    // A new stop time calls for a new printout, and Delete of a closed race stays off until that
    // printout is made.
    next.backPrintFlag = false;
    // The device stop time is reconciled from the local clock and the club time read now, the two
    // mark times and the random term.
    next.raceStopDeviceTime =
        reconcileArrival({clockNow, clubNow, next.markDeviceTime, next.markReaderTime}, randomMs());
    if (save) {
        // The race is shared with the race list: it changes once stored.
        Storage::instance()->saveRace(&next);
        *race = next;
        ui->labArriveTime->setText(timeText(race->raceStopReaderTime, kFullTimePattern));
    }
    // This always returns true; failures leave as exceptions.
    return true;
}

void FormRaceDetail::doArrive()
{
    RaceInfo next = *race;
    // An exception from doArrive_ skips both the save and the notice to the list.
    doArrive_(next, true);
    tellHandler(race.data());
}

void FormRaceDetail::doStop()
{
    RaceInfo next = *race;
    // A race marked through the reader also gets its club arrival; a race marked only on the
    // device is just closed.
    const bool throughClub = next.markReaderTime != 0;
    if (throughClub)
        doArrive_(next, false);
    // This is set on the same copy, so the arrival and the close are stored in a single save, and
    // a failed club read stores neither.
    next.valid = kClosedState;
    Storage::instance()->saveRace(&next);
    *race = next;
    if (throughClub)
        ui->labArriveTime->setText(timeText(race->raceStopReaderTime, kFullTimePattern));
    // The club time lock of basketing ends with the last active race.
    if (PigeonBo *bo = raceEngine()) {
        if (!bo->hasActiveRace())
            bo->unlockClubTime();
    } else {
        ServiceFactory::debug(QStringLiteral("FormRaceDetail::doStop: no race engine, club time lock kept"));
    }
    tellHandler(race.data());
}

void FormRaceDetail::on_btnPrint_clicked()
{
    if (!canAct())
        return;
    // The button is disabled at once so that a second tap cannot start another print;
    // refreshPrintButton enables it again by the race's state.
    ui->btnPrint->setEnabled(false);
    VexPlayer::playDong();
    {
        BusyHold hold(this);
        WaitCursor wait;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        try {
            doPrint();
        } catch (const VexException &e) {
            FormMessage::information(this, tr("Error"), e.getErrorDesc(), QMessageBox::Ok, nullptr);
        } catch (...) {
            FormMessage::information(this, tr("Error"), tr("Unknow Exception!"), QMessageBox::Ok, nullptr);
        }
    }
    refreshPrintButton();
}

void FormRaceDetail::doPrint()
{
    try {
        VexPlayer::playDong();
        // Stored first: the race counts as printed also when printing fails.
        RaceInfo next = *race;
        next.backPrintFlag = true;
        Storage *db = Storage::instance();
        db->saveRace(&next);
        *race = next;
        tellHandler(race.data());
        FormMessage::information(this, tr("Race Pigeons"), tr("Printing..."), QMessageBox::NoButton, nullptr);

        // Storage::quoted passes the race code as a literal in the filter, so only this race's
        // records are printed.
        const QString ownRecords = QStringLiteral(" AND raceCode=") + Storage::quoted(race->raceCode);
        QList<QSharedPointer<PigeonRecord>> arrived =
            db->queryRecords(QStringLiteral("markTime<>0 AND backTimeEring<>0") + ownRecords,
                             QStringLiteral("backTimeEring"));
        PigeonRecord::fillMarkOrder(arrived);
        QList<QSharedPointer<PigeonRecord>> notArrived =
            db->queryRecords(QStringLiteral("markTime<>0 AND backTimeEring=0") + ownRecords, QStringLiteral("assocNum"));
        PigeonRecord::fillMarkOrder(notArrived);
        // Not-arrived pigeons end up sorted by mark order, while arrived pigeons keep their
        // arrival-time order.
        PigeonRecord::sortByMarkOrder(notArrived);

        PigeonBo *bo = raceEngine();
        LoftInfo loft;
        if (bo)
            loft = bo->getLoftInfo();
        else
            db->readLoftInfo(&loft);
        const QString clockNo = bo ? bo->getSystemId() : QStringLiteral("00000000");
        const int copies = race->printCount;
        RacePigeonsReport report;
        // Printing progress comes back through onState.
        report.bindNotify(this);
        report.loadReport(clockNo, loft, *race, arrived, notArrived);
        // One copy is printed per printCount; with a count of 0 nothing is printed and Print OK!
        // still shows.
        for (int copy = 0; copy < copies; ++copy)
            report.printAll();
        FormMessage::information(this, tr("Success"), tr("Print OK!"), QMessageBox::Ok, nullptr);
    } catch (const VexException &e) {
        ServiceFactory::debug(QStringLiteral("FormRaceDetail::doPrint VexException!"));
        FormMessage::information(this, tr("Error"), e.getErrorDesc(), QMessageBox::Ok, nullptr);
    } catch (...) {
        ServiceFactory::debug(QStringLiteral("FormRaceDetail::doPrint UnknowException!"));
        FormMessage::information(this, tr("Error"), tr("Unknown Exception!"), QMessageBox::Ok, nullptr);
    }
}

void FormRaceDetail::onState(ReportPrinter *report, IPrinterNotify::PrintNotifyState state)
{
    // There is one text each for the head, each record (its number goes in %1) and the tailer.
    PrintProgress::show(report, state,
                        {QStringLiteral("Printing....\nReport head"), QStringLiteral("Print...\nReport record %1"),
                         QStringLiteral("Printing....\nReport tailer")});
}

void FormRaceDetail::on_btnUpload_clicked()
{
    if (!canAct())
        return;
    GSMService *gsm = ServiceFactory::getInstance()->gsmService;
    // No GSM service counts as offline, because flags of 0 lack the data connection bit.
    const quint32 flags = gsm ? gsm->getGSMState().flags : 0;
    if (!(flags & kDataConnectionBit)) {
        FormMessage::information(this, tr("Error"), tr("GSM is offline, upload failed!"), QMessageBox::Ok, nullptr);
        return;
    }
    VexPlayer::playDong();
    doUpload();
}

void FormRaceDetail::doUpload()
{
    PigeonBo *bo = raceEngine();
    if (!bo) {
        ServiceFactory::debug(QStringLiteral("FormRaceDetail::doUpload: no race engine, upload skipped"));
        return;
    }
    BusyHold hold(this);
    try {
        FormMessage::information(this, tr("Race Pigeons"), tr("Uploading ..."), QMessageBox::NoButton, nullptr);
        // If the upload throws, the race's state and the log stay as they were.
        bo->uploadArriveData(race.data());
        Storage *db = Storage::instance();
        // Only a closed race moves to uploaded: 4 becomes 12, which isClosed still treats as
        // closed. A race already at 12 stays at 12 and is uploaded again.
        if (race->valid == kClosedState) {
            RaceInfo next = *race;
            next.valid = kUploadedState;
            db->saveRace(&next);
            *race = next;
        }
        // This is logged after every successful upload, including a repeated one.
        db->logSecondArriveUpload(race.data(), bo->getHostIP(), bo->getSmdPath());
        FormMessage::information(this, tr("Success"), tr("Upload OK!"), QMessageBox::Ok, nullptr);
    } catch (const VexException &e) {
        ServiceFactory::debug(QStringLiteral("FormRaceDetail::doUpload VexException!"));
        FormMessage::information(this, tr("Error"), e.getErrorDesc(), QMessageBox::Ok, nullptr);
    } catch (...) {
        ServiceFactory::debug(QStringLiteral("FormRaceDetail::doUpload UnknowException!"));
        FormMessage::information(this, tr("Error"), tr("Unknown Exception!"), QMessageBox::Ok, nullptr);
    }
}

/*
 * Lists, ten per page, the races that the storage filter returns as open for basketing or list
 * printing, each with its basketed count, and opens the basketing screen for a clicked race.
 * Activation and the page buttons call getPageData, refreshRaceTable and setRacesText in that
 * order: the page is clamped and read, the table is rebuilt from races, then the position text is
 * set. A click reads the race's state again, requires an authed club link, reads the club time and
 * passes the race code and that time to the main window's basketing screen. On return, onFocus
 * updates only the clicked row's count.
 */
#include "ui/marking/formmarkingselectrace.h"

#include "club/morlanprotolprocess.h"
#include "core/servicefactory.h"
#include "device/VexPlayer.h"
#include "storage/raceinfo.h"
#include "storage/storage.h"
#include "ui/busyhold.h"
#include "ui/formmessage.h"
#include "ui/guardedcall.h"
#include "ui/mainwindow.h"
#include "ui/marking/formmarking.h"
#include "ui/racetable.h"
#include "ui/screenkit.h"

#include "ui_formmarkingselectrace.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidgetItem>

namespace {

// The races that can still be basketed (1) or whose list can still be
// printed (3); the blanks are part of the clause the storage receives.
const char kRaceFilter[] = " valid=1 OR valid=3 ";
constexpr int kRaceStateClosed = 4; // stopped (4) or arrivals uploaded (12) once bit 0x8 is cleared
constexpr int kRaceStateBit = 0x8;
constexpr int kColumnCode = 0;
// This is the last column that refreshRaceItem fills, so the four headers and its texts array must
// keep this order.
constexpr int kColumnMarked = 3;
constexpr int kRowHeight = 46;

} // namespace

FormMarkingSelectRace::FormMarkingSelectRace(QWidget *parent)
    : SubWindow(parent)
    , ui(std::make_unique<Ui::FormMarkingSelectRace>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    setUpRaceTable(ui->tableRaces, {tr("Race Code"), tr("Lib Site"), tr("Lib Time"), tr("Marked")}, kRowHeight,
                   kRowHeight, ScreenKit::widestCount());
}

FormMarkingSelectRace::~FormMarkingSelectRace() = default;

void FormMarkingSelectRace::onActive()
{
    // A failure leaves by exception: the push is undone and the opener's
    // guard shows it.
    refreshRaceList();
}

void FormMarkingSelectRace::onFocus(bool focused)
{
    if (!focused)
        return;
    guardedCall("FormMarkingSelectRace::onFocus", this, [this] {
        // Back from basketing: only the clicked race's count can have changed.
        if (currentRow < 0 || currentRow >= ui->tableRaces->rowCount() || currentRow >= races.size()
            || !currentRace || races.at(currentRow)->raceCode != currentRace->raceCode)
            return;
        if (QTableWidgetItem *item = ui->tableRaces->item(currentRow, kColumnMarked))
            item->setText(QString::number(Storage::instance()->getMarkedPigeonCount(currentRace->raceCode)));
        ui->tableRaces->setFocus();
    });
}

void FormMarkingSelectRace::onFormMessage(QMessageBox::StandardButton, void *)
{
}

void FormMarkingSelectRace::refreshRaceList()
{
    getPageData();
    refreshRaceTable();
    setRacesText();
}

void FormMarkingSelectRace::getPageData()
{
    Storage *storage = Storage::instance();
    const QString filter = QLatin1String(kRaceFilter);
    totalCount = storage->getRacesCount(filter);
    // With no races the page stays 1, so the read offset is 0 and the position text reads "1/0".
    if (totalCount == 0) {
        pageCount = 1;
        currentPage = 1;
    } else {
        // This is ceiling division: 23 races give (23 + 9) / 10 = 3 pages. A current page beyond
        // that, left after races closed, is pulled back to the last page.
        pageCount = (totalCount + pageSize - 1) / pageSize;
        if (currentPage > pageCount)
            currentPage = pageCount;
    }
    races = storage->getPageRaces(filter, (currentPage - 1) * pageSize, pageSize);
    // An earlier click belongs to the old page, so onFocus must not update a row of this one.
    currentRow = -1;
}

void FormMarkingSelectRace::refreshRaceTable()
{
    ui->tableRaces->setRowCount(0);
    QStringList codes;
    for (const QSharedPointer<RaceInfo> &race : std::as_const(races))
        codes << race->raceCode;
    // The page's counts in one read, not one read per race.
    const QList<RaceCounts> counts = Storage::instance()->queryRaceCounts(codes);
    for (int row = 0; row < races.size(); ++row) {
        ui->tableRaces->insertRow(row);
        refreshRaceItem(row, counts.at(row).marked);
    }
}

void FormMarkingSelectRace::refreshRaceItem(int row, int marked)
{
    const RaceInfo &race = *races.at(row);
    // The array index is the column: code, liberation site, liberation time, marked count.
    const QString texts[] = {race.raceCode, race.liberName, raceTableTime(race.liberTime), QString::number(marked)};
    for (int column = kColumnCode; column <= kColumnMarked; ++column) {
        auto *item = new QTableWidgetItem(texts[column]);
        if (column == kColumnMarked)
            item->setTextAlignment(Qt::AlignCenter);
        ui->tableRaces->setItem(row, column, item);
    }
}

void FormMarkingSelectRace::setRacesText()
{
    // The text shows the first race number of the page over the total, so page 2 of 23 reads
    // "11/23".
    ui->racesText->setText(QStringLiteral("%1/%2").arg((currentPage - 1) * pageSize + 1).arg(totalCount));
}

void FormMarkingSelectRace::on_btnPrePage_clicked()
{
    guardedCall("FormMarkingSelectRace::on_btnPrePage_clicked", this, [this] {
        // On page 1 the press does nothing and the list is not read again.
        if (currentPage < 2)
            return;
        --currentPage;
        refreshRaceList();
    });
}

void FormMarkingSelectRace::on_btnNextPage_clicked()
{
    guardedCall("FormMarkingSelectRace::on_btnNextPage_clicked", this, [this] {
        if (currentPage >= pageCount)
            return;
        ++currentPage;
        refreshRaceList();
    });
}

void FormMarkingSelectRace::on_tableRaces_clicked(const QModelIndex &index)
{
    guardedCall("FormMarkingSelectRace::on_tableRaces_clicked", this, [this, index] { openRace(index.row()); });
}

void FormMarkingSelectRace::openRace(int row)
{
    // A click on an empty table, or on a row beyond the loaded page, is ignored.
    if (ui->tableRaces->rowCount() == 0 || row < 0 || row >= races.size())
        return;
    currentRow = row;
    currentRace = races.at(row);
    // The row was listed earlier: the race may have been stopped or deleted
    // since, so its state is read again.
    const QSharedPointer<RaceInfo> stored = Storage::instance()->findRaceById(currentRace->raceCode);
    // A race that is no longer stored counts as closed. A stored state of 12 gives 12 & ~0x8 = 4
    // and is refused, while states 1 and 3 pass.
    if (!stored || (stored->valid & ~kRaceStateBit) == kRaceStateClosed) {
        showError(tr("Race is close!"));
        return;
    }
    MorlanProtocolProcess *link = ServiceFactory::getInstance()->protocolProcess;
    if (!link || !link->isAuthed()) {
        showError(tr("Club system is not authed!"));
        return;
    }
    // Navigation waits while the club time is read (up to the link's bound).
    BusyHold hold(this);
    const qint64 clubTime = link->getTimeSync();
    // A time below 1 counts as a failed read: the general club-system error is shown and basketing
    // does not start.
    if (clubTime < 1) {
        showError(QCoreApplication::translate("ExceptionResource", "Morlan unknown exception!"));
        return;
    }
    // The sound plays only after every check has passed, just before the basketing screen starts
    // with the club time.
    VexPlayer::playDong();
    MainWindow::instance()->formMarking->startRaceMark(currentRace->raceCode, clubTime);
}

void FormMarkingSelectRace::showError(const QString &text)
{
    FormMessage::information(this, tr("Error"), text, QMessageBox::Ok, nullptr);
}

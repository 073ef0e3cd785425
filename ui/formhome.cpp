#include "ui/formhome.h"

#include "club/morlanprotolprocess.h"
#include "core/locationinfo.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "device/VexPlayer.h"
#include "device/hardware_control.h"
#include "race/pigeonbo.h"
#include "storage/loftinfo.h"
#include "storage/raceinfo.h"
#include "storage/storage.h"
#include "ui/guardedcall.h"
#include "ui/mainwindow.h"
#include "ui/marking/formnomination.h"
#include "ui/marking/formtrain.h"
#include "ui/race/formhomeracedetail.h"
#include "ui/screenkit.h"
#include "ui/tablerows.h"

#include "ui_formhome.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidgetItem>
#include <QTimer>

#include <utility>

namespace {
constexpr unsigned int kNominationFlag = 0x0400;
constexpr int kTrainAloneX = 120;    // Go Training alone stands nearer the middle
constexpr int kRaceMarked = 3;
constexpr int kRaceStopped = 4;
constexpr int kRaceUploaded = 12;
constexpr quint8 kChannelAbnormal = 0x80;
constexpr int kRaceCodeColumn = 0;
constexpr int kSiteColumn = 1;
constexpr int kMarkedColumn = 2;
constexpr int kArrivedColumn = 3;
const char kNone[] = "---";

PigeonBo *engine()
{
    return ServiceFactory::getInstance()->pigeonBo;
}

QString markedText(const RaceInfo &race, int marked)
{
    if (race.valid == kRaceMarked)
        return QStringLiteral("%1").arg(marked);
    if (race.valid == kRaceStopped || race.valid == kRaceUploaded)
        return QStringLiteral("--");
    // A race still open for basketing: the count may grow.
    return QStringLiteral("*%1").arg(marked);
}
} // namespace

FormHome::FormHome(QWidget *parent)
    : SubWindow(parent)
    , ui(std::make_unique<Ui::FormHome>())
{
    ui->setupUi(this);
    // The layout's place of Go Training; onFocus moves it when it stands alone.
    ui->btnGoToTrain->setProperty("layoutX", ui->btnGoToTrain->x());

    QTableWidget *table = ui->tableRaceInfo;
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalHeaderLabels({tr("Lib Code"), tr("Lib Site"), tr("Marked"), tr("Arrived")});
    table->horizontalHeader()->setVisible(true);
    // The head bar's picture lies under the header: the header itself is
    // see-through, and its texts start where the cells' texts do. The same
    // room at the other end keeps the last text (the first, right to left)
    // off the bar's rounded end.
    table->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView{background:transparent;border:none;}"
                       "QHeaderView::section{background:transparent;border:none;color:white;font-weight:bold;"
                       "padding-left:3px;padding-right:3px;}"));
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->verticalHeader()->setVisible(false);
    // The code and the two counts are as wide as their widest values (or
    // headers); the site takes the rest and ends in "…" when longer.
    table->horizontalHeader()->setSectionResizeMode(kSiteColumn, QHeaderView::Stretch);
    const QString count = ScreenKit::widestCount();
    ScreenKit::fitValueColumn(table, kRaceCodeColumn, ScreenKit::widestRaceCode());
    ScreenKit::fitValueColumn(table, kMarkedColumn, QLatin1Char('*') + count);
    ScreenKit::fitValueColumn(table, kArrivedColumn, count);
}

FormHome::~FormHome() = default;

void FormHome::onActive()
{
    // A failure leaves by exception: the stack takes the screen off again
    // and the opener shows the error; nothing is connected then.
    refreshInfo();
    refreshRace();
    // The focus the push gives next finds the races just read.
    racesJustRead = true;
    refreshGPS();
    refreshChannels();
    if (PigeonBo *bo = engine())
        backConnection = connect(bo, &PigeonBo::pigeonBack, this, &FormHome::onPigeonBack);
    else
        ServiceFactory::debug(QStringLiteral("FormHome: no race engine, arrivals not followed"));
}

void FormHome::onDeactive(_DeactiveMode)
{
    racesJustRead = false;
    disconnect(backConnection);
}

void FormHome::onFocus(bool focus)
{
    ui->btnGoToTrain->setVisible(focus);
    if (focus) {
        ui->tableRaceInfo->setFocus(Qt::OtherFocusReason);
        // Right after the opening the table is the one just read; back on
        // top, the races are read again.
        if (!std::exchange(racesJustRead, false))
            guardedCall("FormHome::onFocus", this, [this] { refreshRace(); });
    } else {
        racesJustRead = false;
    }
    const bool nomination = HardwareControl::hasFlag(kNominationFlag);
    ui->btnNomination->setVisible(nomination);
    const int trainX = nomination ? ui->btnGoToTrain->property("layoutX").toInt() : kTrainAloneX;
    ScreenKit::placeAt(ui->btnGoToTrain, trainX, ui->btnGoToTrain->y());
}

void FormHome::onTimeTick(int)
{
    if (!isActive())
        return;
    refreshGPS();
    refreshChannels();
    MorlanProtocolProcess *link = ServiceFactory::getInstance()->protocolProcess;
    const bool authed = link && link->isAuthed();
    // Training is not started while the clock is signed in at the club.
    ui->btnGoToTrain->setVisible(!authed);
}

void FormHome::onPigeonBack(PigeonRecord record)
{
    // Calls queued before the disconnect still arrive after the closing.
    if (!isActive())
        return;
    arrivals << record;
    // Posted behind the arrivals already queued, so that they share it.
    if (arrivals.size() == 1)
        QTimer::singleShot(0, this, &FormHome::applyArrivals);
}

void FormHome::applyArrivals()
{
    const QList<PigeonRecord> received = std::exchange(arrivals, {});
    if (!isActive() || received.isEmpty())
        return;
    guardedCall("FormHome::onPigeonBack", this, [this, &received] {
        // The races just read give each return its place: one read for the
        // whole burst instead of one per return.
        const QList<QSharedPointer<RaceInfo>> races = refreshRace();
        QHash<QString, QString> places;
        for (const QSharedPointer<RaceInfo> &race : races)
            places.insert(race->raceCode, race->liberName);
        // Each in turn: a return whose race is gone keeps the place before it.
        for (const PigeonRecord &record : received)
            showReturn(record, places);
    });
}

void FormHome::showReturn(const PigeonRecord &record, const QHash<QString, QString> &places)
{
    ui->txtAssocNum->setText(record.assocNum);
    ui->txtArrivalTime->setText(UTC::format(
        record.backTimeEring, QCoreApplication::translate("CommonResource", "dd/MM/yyyy hh:mm:ss")));
    if (record.markTime == 0) {
        ui->txtRaceCode->setText(QLatin1String(kNone));
        ui->txtLibSite->setText(QLatin1String(kNone));
        ui->txtRaceType->setText(tr("Training"));
        return;
    }
    ui->txtRaceType->setText(tr("Race"));
    ui->txtRaceCode->setText(record.raceCode);
    // A race deleted meanwhile leaves the previous place standing.
    const auto place = places.constFind(record.raceCode);
    if (place != places.constEnd())
        ui->txtLibSite->setText(place.value());
}

void FormHome::on_btnGoToTrain_clicked()
{
    VexPlayer::playDong();
    MainWindow *w = MainWindow::instance();
    guardedCall("FormHome::on_btnGoToTrain_clicked", this, [w] { w->pushSubForm(w->formTrain); });
}

void FormHome::on_btnNomination_clicked()
{
    VexPlayer::playDong();
    MainWindow *w = MainWindow::instance();
    guardedCall("FormHome::on_btnNomination_clicked", this, [w] { w->pushSubForm(w->formNomination); });
}

void FormHome::on_tableRaceInfo_clicked(const QModelIndex &index)
{
    if (ui->tableRaceInfo->rowCount() == 0)
        return;
    VexPlayer::playKeyPress();
    const QTableWidgetItem *cell = ui->tableRaceInfo->item(index.row(), kRaceCodeColumn);
    if (!cell)
        return;
    const QString raceCode = cell->text();
    guardedCall("FormHome::on_tableRaceInfo_clicked", this, [raceCode] {
        // A race deleted meanwhile gives a null race, which opens nothing.
        MainWindow::instance()->formHomeRaceDetail->showRaceDetail(Storage::instance()->findRaceById(raceCode),
                                                                   nullptr);
    });
}

void FormHome::refreshInfo()
{
    LoftInfo loft;
    if (PigeonBo *bo = engine())
        loft = bo->getLoftInfo();
    else
        Storage::instance()->readLoftInfo(&loft);
    ui->txtLoftNum->setText(loft.loftNum);
    ui->txtOwner->setText(loft.ownerName);
    ui->txtTotalPigeon->setText(QString::asprintf("%d", Storage::instance()->getPigeonCount()));
}

QList<QSharedPointer<RaceInfo>> FormHome::refreshRace()
{
    QTableWidget *table = ui->tableRaceInfo;
    Storage *db = Storage::instance();
    QList<QSharedPointer<RaceInfo>> races;
    QList<RaceCounts> counts;
    try {
        races = db->queryRaces(QString());
        QStringList codes;
        codes.reserve(races.size());
        for (const QSharedPointer<RaceInfo> &race : std::as_const(races))
            codes << race->raceCode;
        // Every race's two counts in one read, not two reads per race.
        counts = db->queryRaceCounts(codes);
    } catch (...) {
        // As a table emptied before its reads: a failed read leaves no rows.
        TableRows::reset(table, 0);
        throw;
    }
    // The rows stay: an arrival changes only the cells of its race.
    TableRows::reset(table, int(races.size()));
    for (int row = 0; row < races.size(); ++row) {
        const RaceInfo &race = *races.at(row);
        TableRows::setText(table, row, 0, race.raceCode);
        TableRows::setText(table, row, 1, race.liberName);
        TableRows::setText(table, row, 2, markedText(race, counts.at(row).marked));
        TableRows::setText(table, row, 3, QStringLiteral("%1").arg(counts.at(row).arrived));
    }
    return races;
}

void FormHome::refreshGPS()
{
    LocationInfo location;
    if (PigeonBo *bo = engine())
        bo->getGpsInfo(&location);
    if (!location.isOnline() && !location.isValid()) {
        ui->txtGpsCordination->setText(QString());
        return;
    }
    ui->txtGpsCordination->setText(LocationInfo::toString(location.getLo(), location.getLa()));
}

void FormHome::refreshChannels()
{
    PigeonBo *bo = engine();
    // A copy taken under the engine's mutex: other threads replace the list.
    const QList<LFCHANNEL_INFO> channels = bo ? bo->getChannels() : QList<LFCHANNEL_INFO>();
    int abnormal = 0;
    for (const LFCHANNEL_INFO &channel : channels) {
        if (channel.status & kChannelAbnormal)
            ++abnormal;
    }
    ui->txtCanErr->setText(tr("Abnormal") + QStringLiteral(" %1").arg(abnormal));
    ui->txtCanOk->setText(tr("Normal") + QStringLiteral(" %1").arg(channels.size() - abnormal));
}

/*
 * Lists every pigeon with its electronic ring so that a ring can be assigned to, or taken off, the
 * selected pigeon, and prints the ringed pigeons. refreshPigeonList fills `pigeons`, and row i of
 * the table shows element i. Selecting a row sets the Assign and Unassign buttons and the detail
 * labels. The ring-assignment screen and the confirmation box both answer through onFormMessage,
 * and pendingAction tells continueAction which answer is due. Printing blocks the screen, and the
 * report sends its progress to onState.
 */
#include "ui/pigeon/formpigeonsassignment.h"

#include "core/servicefactory.h"
#include "device/VexPlayer.h"
#include "print/pigeonsassignmentreport.h"
#include "race/pigeonbo.h"
#include "storage/loftinfo.h"
#include "storage/pigeoninfo.h"
#include "storage/pigeonrecord.h"
#include "storage/storage.h"
#include "ui/busyhold.h"
#include "ui/formmessage.h"
#include "ui/guardedcall.h"
#include "ui/mainwindow.h"
#include "ui/pigeon/formassigment.h"
#include "ui/pigeon/pigeonrows.h"
#include "ui/printprogress.h"
#include "ui/screenkit.h"
#include "ui/tablerows.h"

#include "ui_formpigeonsassignment.h"


namespace {
// assignMode equals this only after doAssignActions. Only then do row changes set the Assign and
// Unassign buttons, and only then does Unassign ask for confirmation.
constexpr int kAssignMode = 1;
// Clock number handed to the report when there is no PigeonBo engine.
const char kSystemIdNone[] = "00000000";
} // namespace

FormPigeonsAssignment::FormPigeonsAssignment(QWidget *parent)
    : SubWindow(parent)
    , ui(std::make_unique<Ui::FormPigeonsAssignment>())
{
    ui->setupUi(this);
    PigeonRows::setUpTable(ui->tablePigeons, {tr("No."), tr("AssocNum"), tr("E-ring")}, ui->widgetHead);
}

FormPigeonsAssignment::~FormPigeonsAssignment() = default;

void FormPigeonsAssignment::doAssignActions()
{
    assignMode = kAssignMode;
    // Each showing reloads the list through onActive, so rings changed on other screens show up
    // here.
    MainWindow::instance()->pushSubForm(this);
}

void FormPigeonsAssignment::onActive()
{
    // With PendingNone neither branch of continueAction runs, so an answer left over from an
    // earlier showing changes nothing.
    pendingAction = PendingNone;
    refreshPigeonList();
}

void FormPigeonsAssignment::onFocus(bool focused)
{
    if (focused)
        ui->tablePigeons->setFocus(Qt::OtherFocusReason);
}

void FormPigeonsAssignment::refreshPigeonList()
{
    // The load goes into a local list, so `pigeons` is replaced in one step, either with the full
    // result or with an empty list.
    QList<QSharedPointer<PigeonInfo>> loaded;
    // A failed load leaves an empty list, and the screen open.
    if (!guardedCallWithErrorPrompt("FormPigeonsAssignment::refreshPigeonList", this,
                                    [&] { loaded = Storage::instance()->queryPigeons(QString()); }))
        loaded.clear();
    pigeons = loaded;
    refreshPigeonTable(0);
}

void FormPigeonsAssignment::refreshPigeonTable(int row)
{
    QTableWidget *table = ui->tablePigeons;
    // The rows of the last showing stay where they are the same.
    TableRows::reset(table, int(pigeons.size()));
    for (int i = 0; i < pigeons.size(); ++i)
        refreshPigeonItem(i);
    // An empty list has no rows, so nothing is selected and the buttons keep their last state.
    if (row >= 0 && row < table->rowCount())
        ScreenKit::selectRow(table, row);
}

void FormPigeonsAssignment::refreshPigeonItem(int row)
{
    if (const QSharedPointer<PigeonInfo> pigeon = pigeonAt(row))
        PigeonRows::fillRow(ui->tablePigeons, row, *pigeon);
}

QSharedPointer<PigeonInfo> FormPigeonsAssignment::pigeonAt(int row) const
{
    // Out-of-range rows give a null pointer, for example -1 from currentRow when no cell is
    // current.
    return row >= 0 && row < pigeons.size() ? pigeons.at(row) : QSharedPointer<PigeonInfo>();
}

QSharedPointer<PigeonInfo> FormPigeonsAssignment::selectedPigeon() const
{
    const QList<QTableWidgetItem *> selected = ui->tablePigeons->selectedItems();
    return selected.isEmpty() ? QSharedPointer<PigeonInfo>() : pigeonAt(selected.first()->row());
}

void FormPigeonsAssignment::on_tablePigeons_currentCellChanged(int currentRow, int, int, int)
{
    // A cleared selection gives row -1 and a null pigeon, so the buttons and details are left as
    // they were.
    const QSharedPointer<PigeonInfo> pigeon = pigeonAt(currentRow);
    if (!pigeon)
        return;
    QSharedPointer<PigeonRecord> record;
    // found is false when the lookup threw, after its error prompt. record is null when the pigeon
    // has no record row.
    const bool found = guardedCallWithErrorPrompt("FormPigeonsAssignment::on_tablePigeons_currentCellChanged", this,
                                                  [&] { record = Storage::instance()->findRecordById(pigeon->assocNum); });
    if (assignMode == kAssignMode) {
        // A pigeon without its record row (written by the PC program) is
        // not basketed; one whose record cannot be read may be, and is left
        // as it is.
        const bool marked = !found || (record && record->markTime != 0);
        // For example, a pigeon that is not marked and has no ring enables Assign only. The same
        // pigeon with a ring enables Unassign only. A marked pigeon enables neither.
        const bool ringed = !pigeon->eringNum.isEmpty();
        ui->btnAssign->setEnabled(!marked && !ringed);
        ui->btnUnassign->setEnabled(!marked && ringed);
    }
    // The details follow the selection whatever the mode.
    PigeonRows::showDetails(*pigeon, ui->labColor, ui->labSex, ui->labYear, ui->labUpdateTime);
}

void FormPigeonsAssignment::on_btnAssign_clicked()
{
    // The print pumps events: no tap may open another screen under it.
    if (ReportPrinter::isPrinting())
        return;
    guardedCall("FormPigeonsAssignment::on_btnAssign_clicked", this, [this] {
        VexPlayer::playDong();
        const QSharedPointer<PigeonInfo> pigeon = selectedPigeon();
        if (!pigeon)
            return;
        // Set before the screen opens, so that its hand-back through onFormMessage is read as an
        // assignment of the current row.
        pendingAction = PendingAssign;
        MainWindow::instance()->formAssigment->showForm(pigeon->assocNum, this);
    });
}

void FormPigeonsAssignment::on_btnUnassign_clicked()
{
    if (ReportPrinter::isPrinting())
        return;
    guardedCall("FormPigeonsAssignment::on_btnUnassign_clicked", this, [this] {
        VexPlayer::playDong();
        if (!selectedPigeon() || assignMode != kAssignMode)
            return;
        pendingAction = PendingUnassign;
        // This form is the box's handler, so the answer arrives in onFormMessage and pendingAction
        // routes it to unassignPigeon.
        FormMessage::information(this, tr("Warning"), tr("Please confirm you want to unassign this pigeon!"),
                                 QMessageBox::Ok | QMessageBox::Cancel, this);
    });
}

void FormPigeonsAssignment::onFormMessage(QMessageBox::StandardButton button, void *context)
{
    // Storage failures in the follow-up are prompted here. This includes a failed log entry that
    // unassignRing throws after it has updated the row.
    guardedCallWithErrorPrompt("FormPigeonsAssignment::onFormMessage", this,
                               [&] { continueAction(button, context); });
}

void FormPigeonsAssignment::continueAction(QMessageBox::StandardButton button, void *context)
{
    // Any answer other than Ok leaves the row unchanged.
    if (button != QMessageBox::Ok)
        return;
    // The action applies to the current row. If there is none (-1), ringAssigned and unassignRing
    // both return without acting.
    const int row = ui->tablePigeons->currentRow();
    if (pendingAction == PendingAssign && context) {
        // The context lives only during this call: copy what the row needs.
        ringAssigned(row, **static_cast<QSharedPointer<PigeonInfo> *>(context));
    } else if (pendingAction == PendingUnassign) {
        unassignPigeon(row);
    }
}

void FormPigeonsAssignment::ringAssigned(int row, const PigeonInfo &updated)
{
    const QSharedPointer<PigeonInfo> pigeon = pigeonAt(row);
    if (!pigeon)
        return;
    // Only ring, uid and update time change. The whole table is then rebuilt and the same row is
    // selected again.
    PigeonRows::takeAssignment(pigeon.data(), updated);
    refreshPigeonTable(row);
}

void FormPigeonsAssignment::unassignPigeon(int row)
{
    // After a successful store, only this row and the buttons change. After a failed store, the
    // whole table is rebuilt, because the entry may have been replaced or removed.
    PigeonRows::unassignRing(
        pigeons, row,
        [this, row] {
            // The details keep what they showed; only the row and the
            // buttons follow.
            refreshPigeonItem(row);
            // Unassign was enabled only for an unmarked pigeon with a ring. Without its ring, that
            // pigeon now meets the rule for Assign alone.
            ui->btnAssign->setEnabled(true);
            ui->btnUnassign->setEnabled(false);
        },
        [this, row] { refreshPigeonTable(row); });
}

void FormPigeonsAssignment::on_btnPrint_clicked()
{
    // A tap that reached the screen while a print runs (Return closed its
    // box) starts no second one.
    if (ReportPrinter::isPrinting())
        return;
    guardedCall("FormPigeonsAssignment::on_btnPrint_clicked", this, [this] {
        VexPlayer::playDong();
        printAssigned();
    });
}

void FormPigeonsAssignment::printAssigned()
{
    // Home, Back and Return wait while the list prints: it blocks here.
    BusyHold hold(this);
    // A box with no buttons and no handler, so no answer reaches onFormMessage while printing.
    FormMessage::information(this, tr("Pigeons Assignment"), tr("Printing..."), QMessageBox::NoButton, nullptr);
    Storage *storage = Storage::instance();
    // Only pigeons whose EringNum is not empty go into the report.
    const QList<QSharedPointer<PigeonInfo>> ringed = storage->queryPigeons(QStringLiteral("EringNum<>''"));
    PigeonBo *engine = ServiceFactory::getInstance()->pigeonBo;
    LoftInfo loft;
    // Loft details come from the engine when there is one, and otherwise straight from storage.
    if (engine)
        loft = engine->getLoftInfo();
    else
        storage->readLoftInfo(&loft);
    const QString clockNo = engine ? engine->getSystemId() : QString::fromLatin1(kSystemIdNone);
    PigeonsAssignmentReport report;
    // Binding lets the report call onState as each part prints.
    report.bindNotify(this);
    report.loadReport(clockNo, loft, ringed);
    report.printAll();
    // Reached only if printAll returns normally. A throw goes on to guardedCall in
    // on_btnPrint_clicked.
    FormMessage::information(this, tr("Success"), tr("Print OK!"), QMessageBox::Ok, nullptr);
}

void FormPigeonsAssignment::onState(ReportPrinter *printer, IPrinterNotify::PrintNotifyState state)
{
    const QString printing = tr("Printing...") + QLatin1Char('\n');
    // One text per report part: head, each record (with a %1 placeholder), and tailer. Each text
    // starts with the "Printing..." line.
    PrintProgress::show(printer, state,
                        {printing + tr("Report head"), printing + tr("Report record") + QStringLiteral(" %1"),
                         printing + tr("Report tailer")});
}

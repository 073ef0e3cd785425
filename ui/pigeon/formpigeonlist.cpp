/*
 * Lists the pigeons in one of four modes (user, manage, race view, race unmark), chosen by the
 * entry points just before they push the screen. onActive reads the user mode parameter, sets
 * which buttons show and loads the list, filtered by the association number typed on the on-screen
 * keyboard. Selecting a row loads the pigeon's record to decide which actions are enabled. An
 * action button stores pendingAction and opens a confirmation or a child form; the reply comes
 * back to onFormMessage, and continueAction carries it out on the current row. For an add or an
 * assignment, the context holds a QSharedPointer<PigeonInfo>.
 */
#include "ui/pigeon/formpigeonlist.h"

#include "core/servicefactory.h"
#include "device/VexPlayer.h"
#include "storage/pigeoninfo.h"
#include "storage/pigeonrecord.h"
#include "storage/raceinfo.h"
#include "storage/storage.h"
#include "ui/formkeyboard.h"
#include "ui/formmessage.h"
#include "ui/guardedcall.h"
#include "ui/mainwindow.h"
#include "ui/pigeon/formaddpigeon.h"
#include "ui/pigeon/formlistassignment.h"
#include "ui/pigeon/pigeonrows.h"
#include "ui/screenkit.h"
#include "ui/tablerows.h"

#include "ui_formpigeonlist.h"

#include <QEvent>
#include <QLabel>
#include <QTableWidgetItem>

#include <exception>

namespace {
constexpr int kScreenHeight = 700;
// Used when the parameter cannot be read; any value other than 0 and 1 gives the full set of user
// actions.
constexpr int kDefaultUserMode = 2;
constexpr int kViewOnly = 0;       // user mode: no changes at all
constexpr int kNoRingsUser = 1;    // user mode: add and delete pigeons without ring
// Race valid values for which showMarking opens a view-only list instead of the unmark list.
constexpr int kRaceMarked = 3;
constexpr int kRaceStopped = 4;
constexpr int kRaceUploaded = 12;
// Shown untranslated in the warning label when the list is empty.
const char kNoPigeons[] = "No Pigeons";
const char kNoDetail[] = "-";

// A non-empty e-ring number decides Unassign over Delete and blocks assigning a ring.
bool isRinged(const PigeonInfo &pigeon)
{
    return !pigeon.eringNum.isEmpty();
}

// Everything of a mark and of an arrival goes; the pigeon, its ring and the
// uid read at basketing stay.
void clearMark(PigeonRecord *record)
{
    record->raceCode = QString();
    record->randNumMarked = 0;
    record->markAuthKey = QString();
    record->markReaderId = QString();
    record->markTime = 0;
    record->backTimeEring = 0;
    record->backTimeUid = 0;
    record->backHomeLat = 0;
    record->backHomeLon = 0;
    record->backOrder = 0;
    record->eringUploadState = false;
    record->gpsOnLine = false;
    record->gpsValid = false;
    record->needSms = false;
    record->smsSendState = false;
    record->randNumberBack = 0;
    record->uidBack = QStringLiteral("");
    record->uidUploadState = false;
}
} // namespace

FormPigeonList::FormPigeonList(QWidget *parent)
    : SubWindow(parent)
    , ui(std::make_unique<Ui::FormPigeonList>())
{
    ui->setupUi(this);

    // Child of this screen; shown only while the e-ring field holds the focus, and its keys go to
    // onKeyPress.
    keyboard = new FormKeyBoard(this);
    keyboard->hide();
    connect(keyboard, &FormKeyBoard::keyPress, this, &FormPigeonList::onKeyPress);

    QTableWidget *table = ui->tablePigeons;
    // Three columns: number, association number and e-ring.
    PigeonRows::setUpTable(table, {tr("No."), tr("AssocNum"), tr("E-ring")}, ui->widget);

    // Both are watched so that a focus-in on the field shows the keyboard and one on the table
    // hides it.
    ui->txtEring->installEventFilter(this);
    table->installEventFilter(this);
}

FormPigeonList::~FormPigeonList() = default;

void FormPigeonList::doUserActions()
{
    // An empty race code makes loadPigeons query every pigeon instead of one race's marked ones.
    mode = ModeUser;
    raceCode = QString();
    MainWindow::instance()->pushSubForm(this);
}

void FormPigeonList::doManageActions()
{
    mode = ModeManage;
    raceCode = QString();
    MainWindow::instance()->pushSubForm(this);
}

void FormPigeonList::showMarking(QString code)
{
    const QSharedPointer<RaceInfo> race = Storage::instance()->findRaceById(code);
    // A race that cannot be found counts as closed. Example: valid 4 gives ModeRaceView with the
    // delete button hidden; any value other than 3, 4 or 12 gives ModeRaceUnmark.
    const bool closed = !race || race->valid == kRaceMarked || race->valid == kRaceStopped
        || race->valid == kRaceUploaded;
    mode = closed ? ModeRaceView : ModeRaceUnmark;
    raceCode = code;
    MainWindow::instance()->pushSubForm(this);
}

bool FormPigeonList::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == ui->txtEring) {
            // Docked at the bottom edge of the 700-pixel screen.
            keyboard->move(0, kScreenHeight - keyboard->height());
            keyboard->show();
            keyboard->raise();
        } else if (watched == ui->tablePigeons) {
            keyboard->hide();
        }
    }
    // The base filter's answer is returned, so these focus events are not consumed here.
    return SubWindow::eventFilter(watched, event);
}

bool FormPigeonList::hasSubWidget()
{
    // True while the keyboard is shown; deactiveSub then closes just the keyboard.
    return !keyboard->isHidden();
}

void FormPigeonList::deactiveSub()
{
    hideKeyboard();
}

void FormPigeonList::onFocus(bool focus)
{
    if (!focus)
        return;
    ui->tablePigeons->setFocus(Qt::OtherFocusReason);
    // The focus-in reaches the filter only in the active window.
    keyboard->hide();
}

void FormPigeonList::onActive()
{
    ui->txtEring->clear();
    pendingAction = PendingNone;
    keyboard->hide();
    // Set before the read, so a failed read leaves the default in force.
    userMode = kDefaultUserMode;
    guardedCallWithErrorPrompt("FormPigeonList::onActive", this, [this] {
        userMode = ServiceFactory::getParamInt32(QStringLiteral("userMode"), kDefaultUserMode);
    });
    // Visibility is decided before the list loads; enabling is decided later per selected row.
    setButtonsForMode();
    refreshPigeonList();
}

void FormPigeonList::setButtonsForMode()
{
    bool add = true;
    bool assign = true;
    bool remove = true;
    switch (mode) {
    case ModeUser:
        add = userMode != kViewOnly;
        assign = userMode != kViewOnly && userMode != kNoRingsUser;
        remove = userMode != kViewOnly;
        break;
    case ModeManage:
        assign = false;
        break;
    case ModeRaceView:
        add = assign = remove = false;
        break;
    case ModeRaceUnmark:
        add = assign = false;
        break;
    default:
        break;
    }
    ui->btnAddPigeon->setVisible(add);
    ui->btnAssigment->setVisible(assign);
    ui->btnDelete->setVisible(remove);
    if (mode == ModeRaceUnmark)
        ui->btnDelete->setText(tr("Unmark"));
    else if (mode != ModeRaceView)
        ui->btnDelete->setText(tr("Delete"));
}

void FormPigeonList::refreshPigeonList()
{
    QList<QSharedPointer<PigeonInfo>> loaded;
    // A failed load leaves an empty list, and the screen open.
    if (!guardedCallWithErrorPrompt("FormPigeonList::refreshPigeonList", this, [&] { loaded = loadPigeons(); }))
        loaded.clear();
    pigeons = loaded;
    refreshPigeonTable(0);
}

QList<QSharedPointer<PigeonInfo>> FormPigeonList::loadPigeons()
{
    const QString text = ui->txtEring->text();
    // The keyboard types no '%' or '_', so only the quote needs care.
    const QString where = text.isEmpty()
        ? QString()
        : QStringLiteral("(AssocNum like ") + Storage::quoted(QLatin1Char('%') + text + QLatin1Char('%'))
            + QLatin1Char(')');
    Storage *storage = Storage::instance();
    // A race's list: only the pigeons whose record is basketed for it.
    if (mode == ModeRaceView || mode == ModeRaceUnmark)
        return storage->queryMarkedPigeons(where, raceCode);
    return storage->queryPigeons(where);
}

void FormPigeonList::refreshPigeonTable(int row)
{
    QTableWidget *table = ui->tablePigeons;
    // The rows of the last showing stay where they are the same.
    TableRows::reset(table, int(pigeons.size()));
    if (pigeons.isEmpty()) {
        ui->labelWarning->setText(QLatin1String(kNoPigeons));
        ui->labelWarning->show();
        // No row is selected, so nothing of the pigeon shown before may stay
        // on the screen or be acted on.
        showNoSelection();
        return;
    }
    ui->labelWarning->hide();
    for (int i = 0; i < pigeons.size(); ++i)
        refreshPigeonItem(i);
    // A row outside the table, such as 0 on an empty list, leaves no row selected.
    if (row >= 0 && row < table->rowCount())
        ScreenKit::selectRow(table, row);
}

void FormPigeonList::refreshPigeonItem(int row)
{
    if (const QSharedPointer<PigeonInfo> pigeon = pigeonAt(row))
        PigeonRows::fillRow(ui->tablePigeons, row, *pigeon);
}

void FormPigeonList::on_tablePigeons_currentCellChanged(int currentRow, int, int, int)
{
    const QSharedPointer<PigeonInfo> pigeon = pigeonAt(currentRow);
    // Also covers -1, which the table reports while it is emptied.
    if (!pigeon)
        return;
    QSharedPointer<PigeonRecord> record;
    const bool found = guardedCallWithErrorPrompt("FormPigeonList::on_tablePigeons_currentCellChanged", this,
                                                  [&] { record = Storage::instance()->findRecordById(pigeon->assocNum); });
    if (found) {
        // A pigeon counts as marked only when a record exists with a non-zero mark time.
        showButtonsFor(*pigeon, record && record->markTime != 0);
    } else {
        // Whether the pigeon is marked is not known: nothing may change it.
        ui->btnAssigment->setEnabled(false);
        ui->btnDelete->setEnabled(false);
    }
    showDetails(*pigeon);
}

void FormPigeonList::showButtonsFor(const PigeonInfo &pigeon, bool marked)
{
    const bool ringed = isRinged(pigeon);
    switch (mode) {
    case ModeUser:
        if (userMode == kViewOnly) {
            ui->btnAssigment->hide();
            ui->btnDelete->hide();
            ui->btnAddPigeon->hide();
        } else if (userMode == kNoRingsUser) {
            ui->btnAssigment->hide();
            if (ringed) {
                ui->btnDelete->hide();
            } else {
                ui->btnDelete->setText(tr("Delete"));
                ui->btnDelete->show();
                // A race view before may have left it disabled.
                ui->btnDelete->setEnabled(true);
            }
        } else {
            // Full user mode: a marked pigeon can be neither assigned nor removed, and a ringed
            // one is unassigned instead of deleted.
            ui->btnAssigment->setEnabled(!marked && !ringed);
            ui->btnDelete->setText(marked || ringed ? tr("Unassign") : tr("Delete"));
            ui->btnDelete->setEnabled(!marked);
        }
        break;
    case ModeManage:
        ui->btnAssigment->setEnabled(!marked && !ringed);
        ui->btnDelete->setEnabled(!marked);
        // When marked, the button is disabled and its text is left unchanged.
        if (!marked)
            ui->btnDelete->setText(ringed ? tr("Unassign") : tr("Delete"));
        break;
    case ModeRaceView:
        ui->btnDelete->setEnabled(false);
        break;
    case ModeRaceUnmark:
        ui->btnDelete->setEnabled(true);
        break;
    default:
        break;
    }
}

void FormPigeonList::showDetails(const PigeonInfo &pigeon)
{
    PigeonRows::showDetails(pigeon, ui->labColor, ui->labSex, ui->labYear, ui->labUpdateTime);
}

void FormPigeonList::hideKeyboard()
{
    keyboard->hide();
    // The field gives up the focus with the keyboard: a tap on it brings
    // the keyboard back only with a new focus-in.
    if (ui->txtEring->hasFocus())
        ui->tablePigeons->setFocus(Qt::OtherFocusReason);
}

QSharedPointer<PigeonInfo> FormPigeonList::pigeonAt(int row) const
{
    // Any row outside the list, -1 included, gives a null pointer, which every caller checks.
    return row >= 0 && row < pigeons.size() ? pigeons.at(row) : QSharedPointer<PigeonInfo>();
}

void FormPigeonList::on_btnSearch_clicked()
{
    guardedCall("FormPigeonList::on_btnSearch_clicked", this, [this] {
        VexPlayer::playDong();
        hideKeyboard();
        refreshPigeonList();
    });
}

void FormPigeonList::on_btnAddPigeon_clicked()
{
    guardedCall("FormPigeonList::on_btnAddPigeon_clicked", this, [this] {
        hideKeyboard();
        pendingAction = PendingAdd;
        MainWindow::instance()->formAddPigeon->showForm(this);
    });
}

void FormPigeonList::on_btnAssigment_clicked()
{
    guardedCall("FormPigeonList::on_btnAssigment_clicked", this, [this] {
        hideKeyboard();
        const QSharedPointer<PigeonInfo> pigeon = pigeonAt(ui->tablePigeons->currentRow());
        // Assignment is carried out only in user mode, even if the button is visible in another
        // mode.
        if (mode != ModeUser || !pigeon)
            return;
        VexPlayer::playDong();
        pendingAction = PendingAssigned;
        MainWindow::instance()->formListAssignment->showForm(pigeon->assocNum, this);
    });
}

void FormPigeonList::on_btnDelete_clicked()
{
    guardedCall("FormPigeonList::on_btnDelete_clicked", this, [this] {
        VexPlayer::playDong();
        hideKeyboard();
        const QList<QTableWidgetItem *> selected = ui->tablePigeons->selectedItems();
        if (selected.isEmpty())
            return;
        // Acts on the row of the first selected item, whatever cell was tapped.
        const QSharedPointer<PigeonInfo> pigeon = pigeonAt(selected.first()->row());
        if (!pigeon)
            return;
        QString text;
        if (mode == ModeUser || mode == ModeManage) {
            // The same button unassigns a ringed pigeon and deletes an unringed one, and
            // pendingAction records which.
            pendingAction = isRinged(*pigeon) ? PendingUnassign : PendingDelete;
            text = isRinged(*pigeon) ? tr("Please confirm you want to unassign this pigeon!")
                                     : tr("Please confirm you want to delete this pigeon!");
        } else if (mode == ModeRaceUnmark) {
            pendingAction = PendingUnmark;
            text = tr("Please confirm you want to unmark this pigeon!");
        } else {
            return;
        }
        // Only Ok in the reply goes on to continueAction; Cancel leaves pendingAction set but
        // unused until the next button replaces it.
        FormMessage::information(this, tr("Warning"), text, QMessageBox::Ok | QMessageBox::Cancel, this);
    });
}

void FormPigeonList::onKeyPress(int keyVal)
{
    // Every other key value is inserted as one character at the cursor.
    if (keyVal == Qt::Key_Backspace)
        ui->txtEring->backspace();
    else
        ui->txtEring->insert(QString(QChar(keyVal)));
}

void FormPigeonList::onFormMessage(QMessageBox::StandardButton button, void *context)
{
    if (button != QMessageBox::Ok)
        return;
    guardedCallWithErrorPrompt("FormPigeonList::onFormMessage", this, [&] { continueAction(context); });
}

void FormPigeonList::continueAction(void *context)
{
    // The action applies to the row current when the reply arrives.
    const int row = ui->tablePigeons->currentRow();
    switch (pendingAction) {
    case PendingAdd:
        // A null context, such as a closed form, does nothing.
        if (context)
            addPigeon(*static_cast<QSharedPointer<PigeonInfo> *>(context));
        break;
    case PendingDelete:
        deletePigeon(row);
        break;
    case PendingAssigned:
        if (context)
            ringAssigned(row, **static_cast<QSharedPointer<PigeonInfo> *>(context));
        break;
    case PendingUnassign:
        unassignPigeon(row);
        break;
    case PendingUnmark:
        unmarkPigeon(row);
        break;
    default:
        break;
    }
}

void FormPigeonList::addPigeon(const QSharedPointer<PigeonInfo> &pigeon)
{
    const int oldCount = pigeons.size();
    pigeons.append(pigeon);
    // The new pigeon is appended last and that row is selected.
    refreshPigeonTable(oldCount);
    ui->tablePigeons->scrollToBottom();
}

void FormPigeonList::deletePigeon(int row)
{
    const QSharedPointer<PigeonInfo> pigeon = pigeonAt(row);
    if (!pigeon)
        return;
    VexPlayer::playOK();
    // The database row goes first; if that throws, the list keeps the pigeon.
    Storage::instance()->deletePigeon(pigeon->assocNum);
    removeRow(row);
}

void FormPigeonList::removeRow(int row)
{
    if (row >= 0 && row < pigeons.size())
        pigeons.removeAt(row);
    // Selects the same index, which now holds the next pigeon. Example: removing row 2 of 5
    // selects the former row 3, and removing row 4 of 5 leaves no selection.
    refreshPigeonTable(row);
    // The row taken out was the last: no pigeon follows it into the
    // selection, so neither the details nor the actions of the one gone stay.
    if (!pigeonAt(ui->tablePigeons->currentRow()))
        showNoSelection();
}

void FormPigeonList::showNoSelection()
{
    for (QLabel *detail : {ui->labColor, ui->labSex, ui->labYear, ui->labUpdateTime})
        detail->setText(QLatin1String(kNoDetail));
    ui->btnAssigment->setEnabled(false);
    ui->btnDelete->setEnabled(false);
}

void FormPigeonList::ringAssigned(int row, const PigeonInfo &updated)
{
    const QSharedPointer<PigeonInfo> pigeon = pigeonAt(row);
    if (!pigeon)
        return;
    // Copies the assignment into the listed pigeon; the table is then rebuilt at the same row.
    PigeonRows::takeAssignment(pigeon.data(), updated);
    refreshPigeonTable(row);
}

void FormPigeonList::unassignPigeon(int row)
{
    // Gets the list and row plus two callbacks: one redraws only this row, renames the button to
    // Delete and re-enables assignment; the other rebuilds the whole table at this row.
    PigeonRows::unassignRing(
        pigeons, row,
        [this, row] {
            ui->btnDelete->setText(tr("Delete"));
            refreshPigeonItem(row);
            ui->btnAssigment->setEnabled(true);
        },
        [this, row] { refreshPigeonTable(row); });
}

void FormPigeonList::unmarkPigeon(int row)
{
    const QSharedPointer<PigeonInfo> pigeon = pigeonAt(row);
    if (!pigeon)
        return;
    VexPlayer::playOK();
    Storage *storage = Storage::instance();
    // Without a record, the pigeon still leaves this race's list and nothing is written.
    const QSharedPointer<PigeonRecord> record = storage->findRecordById(pigeon->assocNum);
    std::exception_ptr logFailure;
    if (record) {
        clearMark(record.data());
        // The cleared record is saved before the log is written, so a failing log does not undo
        // the unmark.
        storage->saveRecord(record.data());
        try {
            storage->logRaceUnmark(record.data());
        } catch (...) {
            logFailure = std::current_exception();
        }
    }
    // The row is removed before a held log failure is rethrown, so the error prompt from
    // onFormMessage follows a list that is already up to date.
    removeRow(row);
    if (logFailure)
        std::rethrow_exception(logFailure);
}

/*
 * Runs the club hub screen. Activation puts the ring reader in club race mode. Gaining the focus
 * asks the club link for club mode after reloading the race engine's cache, and leaving switches
 * the device back to race work. Each tick re-arms the link's keep-alive while it is master and
 * redraws through refreshForm. refreshForm enables the six buttons only when the link is in a club
 * mode begun after the last request and reports authorisation; marking also needs a synchronous
 * time status read, which is paused after a failure. The buttons open other main-window screens,
 * each inside guardedCall under the slot's name.
 */
#include "ui/pigeon/formmorlanconnect.h"

#include "club/morlanprotolprocess.h"
#include "core/servicefactory.h"
#include "core/vexexception.h"
#include "device/VexPlayer.h"
#include "device/hardware_control.h"
#include "device/rfidservice.h"
#include "race/pigeonbo.h"
#include "ui/busyhold.h"
#include "ui/formmessage.h"
#include "ui/guardedcall.h"
#include "ui/mainwindow.h"
#include "ui/marking/formmarkingselectrace.h"
#include "ui/pigeon/formpcconnect.h"
#include "ui/pigeon/formpigeonlist.h"
#include "ui/pigeon/formpigeonsassignment.h"
#include "ui/race/formrace.h"
#include "ui/settings/formtime.h"

#include "ui_formmorlanconnect.h"

#include <QPushButton>

namespace {

// The reader's race mode word for club-link work.
constexpr int kClubRaceMode = 0;
// Hardware flags tested with HardwareControl::hasFlag: one gates the set-time button, the other
// makes marking depend on the club time status.
constexpr int kFlagSetTime = 0x4;
constexpr int kFlagTimeStatus = 0x8;
// Time status bit that, when set, disables the marking button; any other bits are ignored.
constexpr int kStatusBasketingLocked = 0x4;

} // namespace

FormMorlanConnect::FormMorlanConnect(QWidget *parent)
    : SubWindow(parent)
    , ui(std::make_unique<Ui::FormMorlanConnect>())
{
    ui->setupUi(this);
    // Lets the style sheet paint this widget's background.
    setAttribute(Qt::WA_StyledBackground);
}

FormMorlanConnect::~FormMorlanConnect() = default;

// Logs under the caller's name when the factory has no link and returns null, so each caller must
// check the result.
MorlanProtocolProcess *FormMorlanConnect::clubLink(const char *caller)
{
    MorlanProtocolProcess *link = ServiceFactory::getInstance()->protocolProcess;
    if (!link)
        ServiceFactory::debug(QLatin1String(caller) + QStringLiteral(": no club link published"));
    return link;
}

void FormMorlanConnect::onActive()
{
    // A new visit asks for the time status at once and treats the first authorised refresh as new.
    statusPausedUntilMs = 0;
    shownAuthorised = false;
    if (RFIDService *rfid = ServiceFactory::getInstance()->rfidService)
        rfid->setRaceMode(kClubRaceMode);
    else
        ServiceFactory::debug(QStringLiteral("FormMorlanConnect::onActive: no ring reader published"));
    refreshForm();
}

void FormMorlanConnect::onFocus(bool focused)
{
    MorlanProtocolProcess *link = clubLink("FormMorlanConnect::onFocus");
    if (!link)
        return;
    // The link's keep-alive follows the focus, so it is off while another screen lies above the
    // hub.
    link->setKeepAlive(focused);
    // Already master: no new request is made and the noted club-mode count stays as it was.
    if (!focused || link->getWorkMode() == MorlanProtocolProcess::ClubMaster)
        return;
    // Noted before the request, so that only a club mode begun after it
    // counts. Until it has read the router the hub shows no club system and
    // offers nothing, painted now: the reload below may keep the GUI busy.
    clubEntriesAtRequest = link->clubModeEntries();
    refreshForm();
    repaint();
    // A reload that fails is shown; club mode follows all the same.
    guardedCall("FormMorlanConnect::onFocus", this, [] {
        if (PigeonBo *bo = ServiceFactory::getInstance()->pigeonBo)
            bo->reflushCache();
        else
            ServiceFactory::debug(QStringLiteral("FormMorlanConnect::onFocus: no race engine published"));
    });
    // Runs after the reload whether it succeeded or not.
    ServiceFactory::switchToClub();
}

void FormMorlanConnect::onDeactive(SubWindow::_DeactiveMode)
{
    // Disabled first, so nothing can be pressed while the device leaves club mode.
    setButtonsEnabled(false);
    ui->labelWarning->setText(tr("Disconnect from club..."));
    // Painted now without an event pass: Home may be emptying the stack, and
    // a queued push or a second Home must not run in the middle of it.
    ui->labelWarning->repaint();
    ServiceFactory::switchToRace(false);
}

void FormMorlanConnect::onTimeTick(int)
{
    if (!isActive())
        return;
    // Entering club mode clears the router watch the hub set on gaining the
    // focus; set it again while club mode is requested so that a router that
    // vanishes is noticed.
    if (MorlanProtocolProcess *link = ServiceFactory::getInstance()->protocolProcess) {
        // Only while master; before the switch has taken effect this tick does nothing to the
        // link.
        if (link->getWorkMode() == MorlanProtocolProcess::ClubMaster)
            link->setKeepAlive(true);
    }
    refreshForm();
}

// Example: clubEntriesAtRequest is 3 and the link still reports 3: the old club mode's flags are
// ignored until the count moves to 4.
bool FormMorlanConnect::isLinkStateFresh(MorlanProtocolProcess *link) const
{
    return link->getWorkMode() == MorlanProtocolProcess::ClubMaster
        && link->clubModeEntries() != clubEntriesAtRequest;
}

void FormMorlanConnect::refreshForm()
{
    MorlanProtocolProcess *link = ServiceFactory::getInstance()->protocolProcess;
    // Stale state is handled like no link at all, so the screen shows "No club system connected."
    if (link && !isLinkStateFresh(link))
        link = nullptr;
    const bool authorised = link && link->isAuthed();
    // The router the reads paused for has been found again.
    if (authorised && !shownAuthorised)
        statusPausedUntilMs = 0;
    shownAuthorised = authorised;
    if (authorised) {
        // Marking is the only button that depends on more than authorisation.
        ui->btnMarking->setEnabled(markingAllowed(link));
        ui->btnAssignment->setEnabled(true);
        ui->btnSetTime->setEnabled(HardwareControl::hasFlag(kFlagSetTime));
        ui->btnAddRace->setEnabled(true);
        ui->btnAddPigeon->setEnabled(true);
        ui->btnConnectToPc->setEnabled(true);
        ui->labelWarning->setText(tr("You have connected to club system.") + QLatin1Char('\n')
                                  + tr("Authorization passed!"));
        // Returns before setButtonsEnabled(false), so the buttons set above stay as they are.
        return;
    }
    setButtonsEnabled(false);
    // Connected but not authorised: every button stays disabled until the key is accepted.
    if (link && link->isConnected())
        ui->labelWarning->setText(tr("You have connected to Quarvelo club system.") + QLatin1Char('\n')
                                  + tr("Please present your key\n"));
    else
        ui->labelWarning->setText(tr("No club system connected."));
}

bool FormMorlanConnect::markingAllowed(MorlanProtocolProcess *link)
{
    // Without the time-status flag, marking needs only authorisation and the router is never
    // asked.
    if (!HardwareControl::hasFlag(kFlagTimeStatus))
        return true;
    if (ServiceFactory::getTickCount() < statusPausedUntilMs)
        return false;
    try {
        BusyHold hold(this);
        // The status read blocks until the router answers; BusyHold covers that wait on the GUI
        // thread.
        return (link->getTimeStatusSync() & kStatusBasketingLocked) == 0;
    } catch (const VexException &) {
        ServiceFactory::debug(QStringLiteral("FormMorlanConnect::refreshForm time status VexException!"));
    } catch (...) {
        ServiceFactory::debug(QStringLiteral("FormMorlanConnect::refreshForm time status UnknowException!"));
    }
    // Reached only after an exception. Example: a failure at tick 200000 with a scaled pause of
    // 15000 ms skips further reads until tick 215000.
    statusPausedUntilMs = ServiceFactory::getTickCount() + MainWindow::scaledMs(kStatusPauseMs);
    return false;
}

void FormMorlanConnect::setButtonsEnabled(bool enabled)
{
    // Exactly the six buttons that refreshForm enables when authorised.
    for (QPushButton *button : {ui->btnSetTime, ui->btnConnectToPc, ui->btnAssignment, ui->btnMarking,
                                ui->btnAddPigeon, ui->btnAddRace})
        button->setEnabled(enabled);
}

void FormMorlanConnect::on_btnSetTime_clicked()
{
    guardedCall("FormMorlanConnect::on_btnSetTime_clicked", this, [this] {
        PigeonBo *bo = ServiceFactory::getInstance()->pigeonBo;
        // With no engine published the race check below is skipped and the time screen still
        // opens.
        if (!bo)
            ServiceFactory::debug(QStringLiteral("FormMorlanConnect::on_btnSetTime_clicked: no race engine published"));
        // The club clock must not move under a race being basketed or flown.
        if (bo && bo->hasActiveRace()) {
            VexPlayer::playError();
            // Error tone and message; the time screen is not opened.
            FormMessage::information(this, tr("Error"), tr("Find some pigeons are racing!"), QMessageBox::Ok,
                                     nullptr);
            return;
        }
        VexPlayer::playDong();
        MainWindow *window = MainWindow::instance();
        window->pushSubForm(window->formTime);
    });
}

void FormMorlanConnect::on_btnAssignment_clicked()
{
    // The tone plays before the guarded call, so it sounds even when the action fails.
    VexPlayer::playDong();
    guardedCall("FormMorlanConnect::on_btnAssignment_clicked", this,
                [] { MainWindow::instance()->formPigeonsAssignment->doAssignActions(); });
}

void FormMorlanConnect::on_btnMarking_clicked()
{
    VexPlayer::playDong();
    guardedCall("FormMorlanConnect::on_btnMarking_clicked", this, [] {
        MainWindow *window = MainWindow::instance();
        window->pushSubForm(window->formMarkingSelectRace);
    });
}

void FormMorlanConnect::on_btnAddRace_clicked()
{
    VexPlayer::playDong();
    guardedCall("FormMorlanConnect::on_btnAddRace_clicked", this,
                [] { MainWindow::instance()->formRace->doRaceActions(); });
}

void FormMorlanConnect::on_btnConnectToPc_clicked()
{
    VexPlayer::playDong();
    guardedCall("FormMorlanConnect::on_btnConnectToPc_clicked", this, [] {
        MainWindow *window = MainWindow::instance();
        window->pushSubForm(window->formPcConnect);
    });
}

void FormMorlanConnect::on_btnAddPigeon_clicked()
{
    VexPlayer::playDong();
    guardedCall("FormMorlanConnect::on_btnAddPigeon_clicked", this,
                [] { MainWindow::instance()->formPigeonList->doManageActions(); });
}

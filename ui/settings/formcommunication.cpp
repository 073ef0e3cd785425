#include "ui/settings/formcommunication.h"

#include "core/servicefactory.h"
#include "device/VexPlayer.h"
#include "device/hardware_control.h"
#include "gsm/attext.h"
#include "gsm/gsmservice.h"
#include "storage/loftinfo.h"
#include "storage/storage.h"
#include "ui/formkeyboard.h"
#include "ui/formmessage.h"
#include "ui/guardedcall.h"
#include "ui/keyboarddock.h"
#include "ui/mainwindow.h"
#include "ui/screenkit.h"
#include "ui/settings/loftaccess.h"
#include "ui/settings/restartrequest.h"
#include "ui/waitcursor.h"

#include "ui_formcommunication.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QListView>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>

namespace {

// Set on clocks that send no SMS.
constexpr unsigned int kNoSmsFlag = 0x0100;
constexpr int kSmsUploadRow = 1;
constexpr int kPhoneRows = 5;
// Voice mode: 356 spells the ring number, 100 is the plain prompt.
constexpr int kVoiceSpell = 356;
constexpr int kVoicePlain = 100;

const char kKeyNotifyNum[] = "cmbSMSNotifyNum";
const char kKeyChannelMode[] = "channelMode";
const char kKeyPageSize[] = "cmbPrintPageSize";
const char kKeyPrintSpeed[] = "cmbPrintSpeed";

const char kRowLit[] = "#%1{border-image: url(:/image/button/image/btn_phone-number_normal.png);}";
const char kClearLit[] = "#%1{border-image: url(:/image/button/image/btn_phone-number-delete_normal.png);}";
const char kTickChecked[] = "border-image: url(:/image/button/image/btn_Checkbox_pressed.png);";
const char kTickUnchecked[] = "border-image: url(:/image/button/image/btn_Checkbox_normal.png);";

// The first item whose stored value equals value becomes current; none
// leaves the combo blank.
void selectData(QComboBox *combo, const QVariant &value)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).toInt() == value.toInt()) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    combo->setCurrentIndex(-1);
}

void addItems(QComboBox *combo, const QList<QPair<QString, int>> &items)
{
    combo->clear();
    for (const auto &item : items)
        combo->addItem(item.first, item.second);
}

// Takes the combo's value into *field when it has a current item that
// differs; a blank combo (a stored value no item shows) keeps the field.
bool takeChoice(const QComboBox *combo, int *field)
{
    if (combo->currentIndex() < 0)
        return false;
    const int value = combo->currentData().toInt();
    if (value == *field)
        return false;
    *field = value;
    return true;
}

} // namespace

FormCommunication::FormCommunication(QWidget *parent)
    : SubWindow(parent)
    , ui(std::make_unique<Ui::FormCommunication>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    resize(480, 700);

    keyboard = new FormKeyBoard(this);
    keyboard->hide();
    connect(keyboard, &FormKeyBoard::keyPress, this, &FormCommunication::onKeyPress);

    fillCombos();
    phoneEdits = {ui->editPhone1, ui->editPhone2, ui->editPhone3, ui->editPhone4, ui->editPhone5};
    const QList<QWidget *> phoneRows = {ui->widgetPhone1, ui->widgetPhone2, ui->widgetPhone3, ui->widgetPhone4,
                                        ui->widgetPhone5};
    dock = new KeyboardDock(ui->scrollForm, keyboard);
    dock->watch(ui->editApn, ui->frameApn);
    // Save within reach while typing. Device Reset, which ends the program
    // at once without asking, stays out of the way of a finger that misses
    // a key, as it was under the keyboard.
    dock->keepAboveKeyboard(ui->frameButtons);
    connect(dock, &KeyboardDock::shownChanged, ui->btnButtonReset, [this](bool shown) {
        ui->btnButtonReset->setVisible(!shown);
    });
    ScreenKit::scrollByDrag(ui->scrollForm);
    // A phone field takes only what Save would store: an optional leading
    // '+' and up to the digits an SMS address holds.
    const QRegularExpression phoneRule(QStringLiteral("\\+?[0-9]{0,%1}").arg(AtText::kMaxPhoneDigits));
    for (int row = 0; row < kPhoneRows; ++row) {
        phoneEdits.at(row)->setValidator(new QRegularExpressionValidator(phoneRule, phoneEdits.at(row)));
        dock->watch(phoneEdits.at(row), phoneRows.at(row));
    }
    connect(dock, &KeyboardDock::targetChanged, this, [this](QLineEdit *previous, QLineEdit *current) {
        lightPhoneRow(previous, false);
        lightPhoneRow(current, true);
    });
    ui->editSMSCenter->setEnabled(false);
    ui->editHost->setEnabled(false);
}

FormCommunication::~FormCommunication() = default;

void FormCommunication::fillCombos()
{
    addItems(ui->cmbSMSNotify, {{tr("Disable"), 0}, {tr("Training"), 1}, {tr("Race"), 2}, {tr("Race&Training"), 3}});
    addItems(ui->cmbSMSNotifyNum, {{tr("1"), 1}, {tr("3"), 3}, {tr("5"), 5}, {tr("All"), -1}});
    addItems(ui->cmbDataTransfer, {{tr("Disable"), 0}, {tr("SMS"), 6}, {tr("DATA"), 96}, {tr("DATA with Status"), 112}});
    addItems(ui->cmbChannelMode, {{tr("Disable"), 0}, {tr("Channel 1"), 1}, {tr("Channel 2"), 2}});
    addItems(ui->cmbPrintPageSize, {{tr("A4"), 0}, {tr("Letter size"), 1}});
    addItems(ui->cmbPrintSpeed, {{tr("Fast"), 0}, {tr("Medium"), 1}, {tr("Slow"), 2}});
}

void FormCommunication::onActive()
{
    // A failure here goes on to the stack, which drops the screen and shows it.
    const LoftInfo loft = LoftAccess::loft();
    selectData(ui->cmbDataTransfer, loft.uploadMode);
    selectData(ui->cmbSMSNotify, loft.notifyMode);
    selectData(ui->cmbSMSNotifyNum, ServiceFactory::getParamInt32(QLatin1String(kKeyNotifyNum), 1));
    selectData(ui->cmbChannelMode, ServiceFactory::getParamInt32(QLatin1String(kKeyChannelMode), 0));
    selectData(ui->cmbPrintPageSize, ServiceFactory::getParamInt32(QLatin1String(kKeyPageSize), 0));
    selectData(ui->cmbPrintSpeed, ServiceFactory::getParamInt32(QLatin1String(kKeyPrintSpeed), 1));

    QList<QString> phones = LoftAccess::notifyPhones();
    while (phones.size() < kPhoneRows)
        phones.append(QString());

    if (HardwareControl::hasFlag(kNoSmsFlag)) {
        // Hidden from the list and disabled in the model: Up and Down on the
        // closed combo would otherwise still reach it.
        if (auto *view = qobject_cast<QListView *>(ui->cmbDataTransfer->view()))
            view->setRowHidden(kSmsUploadRow, true);
        if (auto *model = qobject_cast<QStandardItemModel *>(ui->cmbDataTransfer->model()))
            model->item(kSmsUploadRow)->setEnabled(false);
        ui->cmbSMSNotifyNum->setEnabled(false);
        ui->cmbSMSNotify->setEnabled(false);
        for (QLineEdit *edit : phoneEdits)
            edit->setEnabled(false);
    }

    for (int row = 0; row < kPhoneRows; ++row)
        phoneEdits.at(row)->setText(phones.at(row));
    ui->editApn->setText(loft.apn);
    ui->editSMSCenter->setText(loft.hostSmsCode);
    ui->editHost->setText(loft.hostIp);

    const bool spell = loft.voiceMode == kVoiceSpell;
    ui->btnVoiceMode->setChecked(spell);
    showVoiceTick(spell);
    loaded = shown();
    discarding = false;
}

bool FormCommunication::Shown::operator==(const Shown &other) const
{
    return choices == other.choices && voiceTicked == other.voiceTicked && texts == other.texts;
}

FormCommunication::Shown FormCommunication::shown() const
{
    Shown now;
    for (const QComboBox *combo : {ui->cmbSMSNotify, ui->cmbSMSNotifyNum, ui->cmbDataTransfer, ui->cmbChannelMode,
                                   ui->cmbPrintPageSize, ui->cmbPrintSpeed})
        now.choices << combo->currentIndex();
    now.voiceTicked = ui->btnVoiceMode->isChecked();
    now.texts << ui->editApn->text();
    for (const QLineEdit *edit : phoneEdits)
        now.texts << edit->text();
    return now;
}

bool FormCommunication::canClose()
{
    // Back and Escape; Home and the shutdown close the screen without asking.
    if (discarding || shown() == loaded)
        return true;
    FormMessage::information(this, tr("Warning"), tr("Save the changes?"), QMessageBox::Save | QMessageBox::Discard,
                             this);
    return false;
}

void FormCommunication::onFormMessage(QMessageBox::StandardButton button, void *)
{
    // A box left open over the menu by Home may be answered after the
    // screen was closed.
    if (!isActive())
        return;
    if (button == QMessageBox::Discard) {
        leave();
        return;
    }
    if (button != QMessageBox::Save)
        return;
    bool saved = false;
    QString confirmation;
    guardedCall("FormCommunication::onFormMessage", this,
                [this, &saved, &confirmation] { saved = save(&confirmation); });
    if (!saved)
        return;
    leave();
    // Over the screen the fancier went back to.
    confirm(MainWindow::instance(), confirmation);
}

void FormCommunication::confirm(QWidget *over, const QString &text)
{
    //: Title of the box that confirms a Save on the Communication screen (the screen's name, as in the main menu).
    FormMessage::information(over, tr("Communication"), text, QMessageBox::Ok, nullptr);
}

void FormCommunication::leave()
{
    MainWindow *window = MainWindow::instance();
    if (window->topSubForm() != this)
        return;
    discarding = true;
    window->popSubForm(SubWindow::DeactiveHide);
    discarding = false;
}

bool FormCommunication::hasSubWidget()
{
    return dock->isShown();
}

void FormCommunication::deactiveSub()
{
    dock->hide();
}

void FormCommunication::lightPhoneRow(QLineEdit *edit, bool lit)
{
    const int row = phoneEdits.indexOf(edit);
    if (row < 0)
        return;
    QWidget *frames[] = {ui->widgetPhone1, ui->widgetPhone2, ui->widgetPhone3, ui->widgetPhone4, ui->widgetPhone5};
    QWidget *clears[] = {ui->btnPhone1Clear, ui->btnPhone2Clear, ui->btnPhone3Clear, ui->btnPhone4Clear,
                         ui->btnPhone5Clear};
    // An empty sheet falls back to the layout's own (unlit) images.
    // By name, so the frame's image does not reach the edit inside it.
    frames[row]->setStyleSheet(lit ? QString::fromLatin1(kRowLit).arg(frames[row]->objectName()) : QString());
    clears[row]->setStyleSheet(lit ? QString::fromLatin1(kClearLit).arg(clears[row]->objectName()) : QString());
}

void FormCommunication::onKeyPress(int keyVal)
{
    QLineEdit *keyTarget = dock->target();
    if (!keyTarget)
        return;
    if (keyVal == Qt::Key_Backspace) {
        keyTarget->backspace();
        return;
    }
    if (keyVal == '.' && keyTarget != ui->editApn)
        return;
    keyTarget->insert(QString(QChar(keyVal)));
}

void FormCommunication::clearPhone(int row)
{
    VexPlayer::playKeyPress();
    phoneEdits.at(row)->clear();
    phoneEdits.at(row)->setFocus();
}

void FormCommunication::on_btnPhone1Clear_clicked() { clearPhone(0); }
void FormCommunication::on_btnPhone2Clear_clicked() { clearPhone(1); }
void FormCommunication::on_btnPhone3Clear_clicked() { clearPhone(2); }
void FormCommunication::on_btnPhone4Clear_clicked() { clearPhone(3); }
void FormCommunication::on_btnPhone5Clear_clicked() { clearPhone(4); }

void FormCommunication::on_btnApnClear_clicked()
{
    VexPlayer::playDong();
    ui->editApn->clear();
}

void FormCommunication::on_btnVoiceMode_clicked(bool checked)
{
    showVoiceTick(checked);
}

void FormCommunication::showVoiceTick(bool checked)
{
    ui->imgVoiceChecked->setStyleSheet(QLatin1String(checked ? kTickChecked : kTickUnchecked));
}

void FormCommunication::on_btnButtonSave_clicked()
{
    guardedCall("FormCommunication::on_btnButtonSave_clicked", this, [this] {
        QString confirmation;
        if (save(&confirmation))
            confirm(this, confirmation);
    });
}

bool FormCommunication::refuseInvalid()
{
    // The rules of the PC link's settings: what the modem's commands take.
    QString refusal;
    const QString apn = ui->editApn->text().trimmed();
    if (!AtText::apnSetting(apn)) {
        refusal = apnRefusal(apn);
    } else {
        for (int row = 0; row < kPhoneRows && refusal.isEmpty(); ++row) {
            // Rows the fancier cannot edit (a clock without SMS) keep what
            // is stored, as they are.
            const QString phone = phoneEdits.at(row)->text().trimmed();
            if (phoneEdits.at(row)->isEnabled() && !phone.isEmpty() && !AtText::phoneNumber(phone)) {
                //: %1 is the phone row (1 to 5), %2 the most digits an SMS number holds. The box does not
                //: wrap: keep each line short and the line breaks.
                refusal = tr("Invalid phone number %1:\nonly digits, at most %2,\nwith an optional + in front.")
                              .arg(row + 1)
                              .arg(AtText::kMaxPhoneDigits);
            }
        }
    }
    if (refusal.isEmpty())
        return false;
    // The whole form in view under the box, the field to mend among it.
    dock->hide();
    VexPlayer::playError();
    FormMessage::information(this, tr("Error"), refusal, QMessageBox::Ok, nullptr);
    return true;
}

QString FormCommunication::apnRefusal(const QString &apn)
{
    // The box does not wrap: each text breaks its own lines.
    switch (AtText::apnFault(apn)) {
    case AtText::ApnFault::Characters:
        //: Printable ASCII only: letters without accents or other scripts. Keep the line breaks.
        return tr("Invalid APN:\nonly unaccented letters, digits\nand signs, without double quotes.");
    case AtText::ApnFault::UserTooLong:
        //: The APN may be given as "name,user,password". Keep the line breaks.
        return tr("Invalid APN:\nuser and password\nat most %1 characters each.").arg(AtText::kMaxApnUserChars);
    case AtText::ApnFault::NameTooLong:
    case AtText::ApnFault::None:
        break;
    }
    //: Keep the line break.
    return tr("Invalid APN:\nat most %1 characters.").arg(AtText::kMaxApnChars);
}

bool FormCommunication::save(QString *confirmation)
{
    if (refuseInvalid())
        return false;
    WaitCursor wait;
    // Lets the cursor show; a second tap must not start a Save inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    VexPlayer::playOK();

    // Asked before the new APN is stored: the modem may act on it at once.
    const bool modemHasApn = modemRunsWithApn();
    LoftInfo loft = LoftAccess::loft();
    bool changed = takeChoice(ui->cmbSMSNotify, &loft.notifyMode);
    changed = takeChoice(ui->cmbDataTransfer, &loft.uploadMode) || changed;
    const QString apn = ui->editApn->text().trimmed();
    const bool newApn = apn != loft.apn;
    if (newApn) {
        loft.apn = apn;
        changed = true;
    }
    const int voice = ui->btnVoiceMode->isChecked() ? kVoiceSpell : kVoicePlain;
    if (voice != loft.voiceMode) {
        loft.voiceMode = voice;
        changed = true;
    }
    if (changed) {
        LoftAccess::saveLoft(loft);
        Storage::instance()->logUpdateParams(&loft);
    }

    QList<QString> phones;
    for (const QLineEdit *edit : phoneEdits) {
        const QString phone = edit->text().trimmed();
        if (!phone.isEmpty())
            phones.append(phone);
    }
    LoftAccess::saveNotifyPhones(phones);

    if (saveParam(ui->cmbChannelMode, QLatin1String(kKeyChannelMode), 0))
        ServiceFactory::switchToRace(true);
    // Read with 0, not the 1 shown: a value never stored is written by the first Save.
    saveParam(ui->cmbSMSNotifyNum, QLatin1String(kKeyNotifyNum), 0);
    saveParam(ui->cmbPrintPageSize, QLatin1String(kKeyPageSize), 0);
    saveParam(ui->cmbPrintSpeed, QLatin1String(kKeyPrintSpeed), 1);

    dock->hide();
    loaded = shown();
    //: The box that confirms a Save on the Communication screen; the same words as on the System screen.
    *confirmation = tr("Save OK!");
    if (newApn)
        *confirmation += QLatin1Char('\n') + apnNote(modemHasApn);
    return true;
}

bool FormCommunication::modemRunsWithApn()
{
    const GSMService *gsm = ServiceFactory::getInstance()->gsmService;
    return gsm && gsm->runsWithApn();
}

QString FormCommunication::apnNote(bool modemHasApn)
{
    // The modem gives its settings to the network only at a start: one
    // running with the old APN is switched off and on again with the new
    // one (its next step sees the change); one that is still starting, or
    // off between starts, takes the new one as it connects.
    if (modemHasApn) {
        const int withinMs = GSMService::restartForSettingsMs();
        //: After "Save OK!", when the APN was changed while the modem was connected (or connecting) with the
        //: old one: the modem restarts by itself with the new APN. %1 is a number of seconds (15 or more).
        //: Two lines in a box that does not wrap; keep the line break, each line within about 440 px at 18 px.
        return tr("The modem starts again with the new APN\nwithin %1 seconds.").arg((withinMs + 999) / 1000);
    }
    //: After "Save OK!", when the APN was changed while the modem was off or still starting: it uses the new
    //: APN when it connects to the mobile network. Two lines in a box that does not wrap; keep the line break.
    return tr("The modem takes the new APN\nas it connects to the network.");
}

bool FormCommunication::saveParam(QComboBox *combo, const QString &key, int storedDefault)
{
    int stored = ServiceFactory::getParamInt32(key, storedDefault);
    if (!takeChoice(combo, &stored))
        return false;
    ServiceFactory::setParamInt32(key, stored);
    return true;
}

void FormCommunication::on_btnButtonReset_clicked()
{
    guardedCall("FormCommunication::on_btnButtonReset_clicked", this, [] {
        VexPlayer::playDong();
        requestRestart("FormCommunication::on_btnButtonReset_clicked", QStringLiteral("Manual restart"));
    });
}

#pragma once

#include "ui/formmessagehandler.h"
#include "ui/subwindow.h"

#include <QList>
#include <QStringList>

#include <memory>

class FormKeyBoard;
class KeyboardDock;
class QComboBox;
class QLineEdit;
QT_BEGIN_NAMESPACE
namespace Ui { class FormCommunication; }
QT_END_NAMESPACE

// The communication settings: SMS notification and its five phones, the
// upload mode, the APN, the club connector's channel, the print options and
// the spoken ring number, stored by Save where each one changed; "Device
// Reset" ends the program. Its own keyboard serves the APN and the phones,
// docked under the form, which scrolls the field in use into view, with
// Save on top of it; the form also scrolls by drag. A Save is confirmed in
// a box, which says when the modem takes a new APN. Leaving with changes not
// saved asks whether to save them. GUI thread; built once by the main window.
class FormCommunication : public SubWindow, public FormMessageHandler
{
    Q_OBJECT
public:
    explicit FormCommunication(QWidget *parent);
    ~FormCommunication() override;

    void onActive() override;
    bool canClose() override;
    bool hasSubWidget() override;
    void deactiveSub() override;
    void onFormMessage(QMessageBox::StandardButton button, void *data) override;

public slots:
    void onKeyPress(int keyVal);

private slots:
    void on_btnPhone1Clear_clicked();
    void on_btnPhone2Clear_clicked();
    void on_btnPhone3Clear_clicked();
    void on_btnPhone4Clear_clicked();
    void on_btnPhone5Clear_clicked();
    void on_btnApnClear_clicked();
    void on_btnVoiceMode_clicked(bool checked);
    void on_btnButtonSave_clicked();
    void on_btnButtonReset_clicked();

private:
    // What the controls show, to tell whether anything was changed since
    // they were loaded or saved.
    struct Shown
    {
        QList<int> choices; // current index of each combo
        bool voiceTicked = false;
        QStringList texts;  // APN, then the five phones
        bool operator==(const Shown &other) const;
    };

    void fillCombos();
    Shown shown() const;
    // Refuses what the modem could not take, before anything is stored;
    // true when it did (its box is showing).
    bool refuseInvalid();
    // The rule a refused APN breaks, as the fancier reads it.
    static QString apnRefusal(const QString &apn);
    // Stores what changed and says so in confirmation; false when
    // something was refused.
    bool save(QString *confirmation);
    // Whether the modem runs with the APN it was given at its start.
    static bool modemRunsWithApn();
    // When the modem takes a new APN, from whether it ran with the old one.
    static QString apnNote(bool modemHasApn);
    // The box that confirms a Save, over the given screen.
    void confirm(QWidget *over, const QString &text);
    // Stores a parameter when the combo shows a value other than the stored
    // one; true when it did.
    static bool saveParam(QComboBox *combo, const QString &key, int storedDefault);
    void leave();
    void clearPhone(int row);
    void lightPhoneRow(QLineEdit *edit, bool lit);
    void showVoiceTick(bool checked);

    std::unique_ptr<Ui::FormCommunication> ui;
    FormKeyBoard *keyboard = nullptr;
    KeyboardDock *dock = nullptr;
    QList<QLineEdit *> phoneEdits;
    Shown loaded;
    bool discarding = false;
};

/*
 * Drives the SMS test screen through its digit pad and send button against a NetworkRig whose
 * modem peer records AT commands and sent messages. Each test gets a fresh rig and GUI fixture
 * from init, with the rig's engine put in the service factory, and the form pushed on the main
 * window. The send tests first set the modem's registration, then type digits, click send and
 * check the sound prompt, the message box, and finally the SMS that leaves on the modem thread's
 * turn. The contrast helpers grab a key's image and compare its face and text shades by the WCAG
 * luminance ratio.
 */
#include "core/myapp.h"
#include "core/servicefactory.h"
#include "ui/formmessage.h"
#include "ui/mainwindow.h"
#include "ui/settings/formsmstest.h"
#include "ui/settings/formtest.h"

#include "guifixture.h"
#include "networkrig.h"
#include "promptqueue.h"
#include "screenshot.h"

#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
constexpr int kWaitMs = NetworkRig::kWaitMs;
const QString kSend = QStringLiteral("pushButtonSend");

// Counts the registration queries the modem peer has received; registration() compares counts
// before and after a status change to know the modem thread has polled since.
int cregPolls(const NetworkRig &rig)
{
    int polls = 0;
    for (const QByteArray &command : rig.peer.commands())
        polls += command.startsWith("AT+CREG?") ? 1 : 0;
    return polls;
}
// Relative luminance of a colour, as the contrast rules of WCAG define it.
double luminance(QRgb rgb)
{
    // Linearises an sRGB channel: 255 gives s = 1 and 1.0, while 10 gives s of about 0.0392, under
    // the 0.03928 knee, so it is divided by 12.92.
    const auto channel = [](int value) {
        const double s = value / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// The contrast between a key's face and its text: the face is the commonest
// shade of its middle, the text the shade furthest from it.
double textContrast(QPushButton *key)
{
    const QImage image = key->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Trims a fifth from every edge: a 100x50 key keeps x 20 to 79 and y 10 to 39.
    const QRect middle = image.rect().adjusted(image.width() / 5, image.height() / 5, -image.width() / 5,
                                               -image.height() / 5);
    // Buckets are thousandths of luminance, so white lands in 1000 and black in 0.
    QHash<int, int> shades; // luminance in thousandths, counted
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        for (int x = middle.left(); x <= middle.right(); ++x)
            ++shades[int(luminance(image.pixel(x, y)) * 1000)];
    }
    // Starts from bucket 0, whose count reads as 0 when no black pixel was seen; ties keep the
    // bucket met first, in an order QHash leaves unspecified.
    int face = 0;
    for (auto it = shades.cbegin(); it != shades.cend(); ++it) {
        if (it.value() > shades.value(face))
            face = it.key();
    }
    // Takes the bucket farthest from the face on either side, whatever its count, so a single
    // pixel is enough to set the text shade.
    int text = face;
    for (auto it = shades.cbegin(); it != shades.cend(); ++it) {
        if (std::abs(it.key() - face) > std::abs(text - face))
            text = it.key();
    }
    const double light = std::max(face, text) / 1000.0;
    const double dark = std::min(face, text) / 1000.0;
    // The WCAG ratio: white face 1000 against black text 0 gives 1.05 / 0.05 = 21; the readability
    // test needs at least 4.5.
    return (light + 0.05) / (dark + 0.05);
}

} // namespace

// The SMS test: the digit pad, the refusals, and the number handed to the
// race engine for the modem thread's next SMS turn.
class TestFormSmsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void send_data();
    void send();
    void pad();
    void digitKeys_readable_data();
    void digitKeys_readable();
    void noServices();
    void secondSendReplacesFirst();

private:
    void build(bool services);
    void click(const QString &name);
    void type(const QString &digits);
    void registration(int status);
    QString field() const;

    std::unique_ptr<NetworkRig> rig;
    std::unique_ptr<GuiFixture> gui;
    MainWindow *window = nullptr;
    FormSmsTest *form = nullptr;
};

void TestFormSmsTest::init()
{
    build(true);
}

// With services false only the GSM service is cleared, after the rig is made; pigeonBo stays as
// cleanup left it, null.
void TestFormSmsTest::build(bool services)
{
    rig = std::make_unique<NetworkRig>();
    QVERIFY(rig->isReady());
    if (services)
        ServiceFactory::getInstance()->pigeonBo = &rig->engine;
    else
        ServiceFactory::getInstance()->gsmService = nullptr;
    gui = std::make_unique<GuiFixture>(&rig->db);
    window = gui->window();
    form = window->formSmsTest;
    window->pushSubForm(form);
}

void TestFormSmsTest::cleanup()
{
    // The GUI goes before the rig, because it was built on the rig's database.
    gui.reset();
    ServiceFactory::getInstance()->pigeonBo = nullptr;
    rig.reset();
}

void TestFormSmsTest::click(const QString &name)
{
    auto *button = form->findChild<QPushButton *>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestFormSmsTest::type(const QString &digits)
{
    // Each character picks a key by name: "4917" clicks pushButton4, pushButton9, pushButton1 and
    // pushButton7.
    for (const QChar digit : digits)
        click(QStringLiteral("pushButton") + digit);
}

QString TestFormSmsTest::field() const
{
    return form->findChild<QLineEdit *>(QStringLiteral("txtPhoneCode"))->text();
}

// Sets the registration at the modem and waits until the modem thread has
// asked for it twice since.
void TestFormSmsTest::registration(int status)
{
    rig->start();
    const int before = cregPolls(*rig);
    rig->peer.update([status](ModemState &s) { s.registration = status; });
    QTRY_VERIFY_WITH_TIMEOUT(cregPolls(*rig) >= before + 2, kWaitMs);
    // CREG status 1 is registered at home and 5 is registered roaming; only these must set bit
    // 0x40 of the GSM flags.
    const bool registered = status == 1 || status == 5;
    QTRY_COMPARE_WITH_TIMEOUT(bool(rig->service.getGSMState().flags & 0x40), registered, kWaitMs);
}

void TestFormSmsTest::send_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // A blank field is refused even though the modem is registered at home.
    QTest::newRow("blank field") << "" << 1 << "Error" << "Please input phonecode!";
    QTest::newRow("searching") << "4917" << 2 << "Error" << "Gsm is not online!";
    QTest::newRow("not registered") << "4917" << 0 << "Error" << "Gsm is not online!";
    QTest::newRow("home") << "4917" << 1 << "Success" << "Sms has sent!";
    QTest::newRow("roaming") << "0049170" << 5 << "Success" << "Sms has sent!";
}

void TestFormSmsTest::send()
{
    QFETCH(QString, number);
    QFETCH(int, status);
    QFETCH(QString, title);
    QFETCH(QString, text);
    registration(status);
    type(number);
    PromptQueue sound;
    click(kSend);
    // Whether the SMS went out is read from the expected box title.
    const bool sent = title == QLatin1String("Success");
    QCOMPARE(sound.prompts(), QStringList{sent ? "ok" : "error"});
    FormMessage *box = FormMessage::instance();
    QVERIFY(box->isActived());
    QCOMPARE(box->title(), title);
    QCOMPARE(box->text(), text);
    QCOMPARE(field(), number); // a refusal leaves the field
    if (QTest::currentDataTag() == QLatin1String("home"))
        Screenshot::save(QStringLiteral("tst_formsmstest/formsmstest-sent"));
    // The SMS itself leaves on the modem thread's turn, which runs only
    // while the modem is registered.
    if (status != 1 && status != 5)
        return;
    // The blank-field row also reaches this point with status 1, and expects the turn to report 1
    // and no SMS at the peer.
    QCOMPARE(rig->runTurn(TurnGate::Sms), sent ? 0 : 1);
    QCOMPARE(rig->peer.sms().size(), sent ? 1 : 0);
    if (sent)
        QCOMPARE(rig->peer.sms().first().number, number.toLatin1());
}

void TestFormSmsTest::pad()
{
    // The prompt queue holds ten: a fresh one per step.
    {
        PromptQueue sound;
        click(QStringLiteral("pushButtonDel")); // on empty: the click only
        QCOMPARE(field(), QString());
        QCOMPARE(sound.prompts(), QStringList{"keyPress"});
    }
    {
        PromptQueue sound;
        type(QStringLiteral("0123456789"));
        QCOMPARE(sound.prompts(), QStringList(10, QStringLiteral("keyPress")));
    }
    PromptQueue sound;
    click(QStringLiteral("pushButtonDel"));
    click(QStringLiteral("pushButtonDel"));
    type(QStringLiteral("7"));
    // "0123456789" with two deletes becomes "01234567", and the typed 7 makes "012345677".
    QCOMPARE(field(), QStringLiteral("012345677"));
    QCOMPARE(sound.prompts(), QStringList(3, QStringLiteral("keyPress")));
    Screenshot::save(QStringLiteral("tst_formsmstest/formsmstest"));
    // Kept across leaving and returning.
    window->popSubForm(SubWindow::DeactiveHide);
    // Leaves through formTest and comes back, so the form is shown afresh with its field kept.
    window->pushSubForm(window->formTest);
    window->pushSubForm(form);
    QCOMPARE(field(), QStringLiteral("012345677"));
    QVERIFY(!FormMessage::instance()->isActived());
}

void TestFormSmsTest::digitKeys_readable_data()
{
    QTest::addColumn<bool>("pressed");
    QTest::newRow("at rest") << false;
    QTest::newRow("pressed") << true;
}

// The digits stand out from their keys as the keyboard's letters do: the
// 4.5 to 1 that small text needs to be read at a glance.
void TestFormSmsTest::digitKeys_readable()
{
    QFETCH(bool, pressed);
    for (int digit = 0; digit <= 9; ++digit) {
        auto *key = form->findChild<QPushButton *>(QStringLiteral("pushButton%1").arg(digit));
        QVERIFY(key);
        // setDown draws the pressed look without a click, so no digit or prompt is added; it is
        // undone before the check so a failing key is not left down.
        key->setDown(pressed);
        const double contrast = textContrast(key);
        key->setDown(false);
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("key %1: %2 to 1").arg(digit).arg(contrast)));
    }
    if (!pressed)
        Screenshot::save(QStringLiteral("tst_formsmstest/formsmstest-keys"));
}

void TestFormSmsTest::noServices()
{
    // init already built with services, so the fixture is torn down and built again without them.
    cleanup();
    build(false);
    type(QStringLiteral("4917"));
    PromptQueue sound;
    click(kSend);
    QCOMPARE(sound.prompts(), QStringList{"error"});
    QCOMPARE(FormMessage::instance()->text(), QStringLiteral("Gsm is not online!"));
}

void TestFormSmsTest::secondSendReplacesFirst()
{
    registration(1);
    type(QStringLiteral("111"));
    click(kSend);
    QCOMPARE(FormMessage::instance()->text(), QStringLiteral("Sms has sent!"));
    // Closes the first box, so the next text check reads the box opened by the second send.
    FormMessage::instance()->deactive();
    // "111" loses its last digit and gains a 2, making "112"; one turn then sends just that
    // number, so the second send replaced the first.
    click(QStringLiteral("pushButtonDel"));
    type(QStringLiteral("2"));
    click(kSend);
    QCOMPARE(FormMessage::instance()->text(), QStringLiteral("Sms has sent!"));
    QCOMPARE(rig->runTurn(TurnGate::Sms), 0);
    QCOMPARE(rig->peer.sms().size(), 1);
    QCOMPARE(rig->peer.sms().first().number, QByteArray("112"));
}

BRELLIUM_GUI_TEST_MAIN(TestFormSmsTest)

#include "tst_formsmstest.moc"

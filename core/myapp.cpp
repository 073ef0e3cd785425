#include "core/myapp.h"

#include "core/configfile.h"
#include "core/locationinfo.h"
#include "core/log.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "device/hardware_control.h"
#include "device/lfmodule.h"
#include "gsm/gsmstate.h"
#include "storage/loftinfo.h"
#include "storage/pigeoninfo.h"
#include "storage/pigeonrecord.h"
#include "storage/raceinfo.h"
#include "storage/storage.h"
#include "ui/mainwindow.h"
#include "ui/paragraphstyle.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

namespace {
// Bit (key - Qt::Key_Escape) of this mask marks Escape, Return, Enter, Home,
// Up and Down among the first 22 special keys.
constexpr unsigned kNavigationMask = 0x290031;
constexpr int kNavigationKeys = 21;
}

MyApp::MyApp(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // Before any widget: a style set later re-polishes every widget.
    setStyle(new ParagraphStyle);
}

MyApp::~MyApp() = default;

unsigned int MyApp::parseUserSettings(const QByteArray &configText)
{
    const QJsonDocument doc = QJsonDocument::fromJson(configText);
    if (!doc.isObject())
        return 0;
    const QJsonValue value = doc.object().value(QStringLiteral("userSettings"));
    if (!value.isDouble())
        return 0;
    // Only a whole number in the flags word's range: a negative or fractional
    // value must not switch features on by accident.
    const double number = value.toDouble();
    if (number < 0 || number > 4294967295.0 || std::floor(number) != number)
        return 0;
    return static_cast<unsigned int>(number);
}

void MyApp::init()
{
    QByteArray text;
    ConfigFile::read(&text); // unreadable: no flags, as for a missing file
    qDebug() << "main app config:" << QString::fromUtf8(text);
    const unsigned int flags = parseUserSettings(text);

    UTC::init();
    HardwareControl::init(flags);
    Storage::init();
    Storage::instance()->clearSomeLogs();
}

bool MyApp::isMouseButtonEvent(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

bool MyApp::isNavigationKey(int key)
{
    const int offset = key - Qt::Key_Escape;
    if (offset < 0 || offset > kNavigationKeys)
        return false;
    return (kNavigationMask >> offset) & 1u;
}

bool MyApp::notify(QObject *receiver, QEvent *event)
{
    // Taps reach the screen stack before the widget under the finger. Only
    // the event for the widget counts: its window saw the same tap first.
    if (isMouseButtonEvent(event) && event->spontaneous() && receiver->isWidgetType()) {
        MainWindow *window = MainWindow::builtInstance();
        if (window && window->dropsTap(static_cast<QMouseEvent *>(event)))
            return true;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // An open drop-down list may close itself already on this check,
        // which comes before the key press: note that the key was its own.
        listKey = activePopupWidget() ? static_cast<QKeyEvent *>(event)->key() : 0;
    } else if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The note holds for the whole press: from the window system the
        // press reaches the window first and then the widget with the focus.
        const bool closedAList = key->key() == listKey && !activePopupWidget();
        // Keys reach the window only once it is built: a key delivered by an
        // event pass inside its construction must not build it again. The
        // Escape that closed a list must not also leave the screen.
        MainWindow *window = MainWindow::builtInstance();
        if (window && !closedAList && isNavigationKey(key->key()) && window->doKeyPress(key))
            return true;
    } else if (event->type() == QEvent::KeyRelease) {
        listKey = 0;
    }
    return QApplication::notify(receiver, event);
}

void MyApp::registerMetaTypes()
{
    // In the order the queued signals were first registered on the device.
    qRegisterMetaType<GsmState>("GsmState");
    qRegisterMetaType<LFTAG_INFO>("LFTAG_INFO");
    qRegisterMetaType<LoftInfo>("LoftInfo");
    qRegisterMetaType<PigeonInfo>("PigeonInfo");
    qRegisterMetaType<QList<QSharedPointer<PigeonInfo>>>("QList<QSharedPointer<PigeonInfo> >");
    qRegisterMetaType<PigeonRecord>("PigeonRecord");
    qRegisterMetaType<QList<QSharedPointer<PigeonRecord>>>("QList<QSharedPointer<PigeonRecord> >");
    qRegisterMetaType<LocationInfo>("LocationInfo");
    qRegisterMetaType<Log>("Log");
    qRegisterMetaType<QList<QSharedPointer<Log>>>("QList<QSharedPointer<Log> >");
    qRegisterMetaType<RaceInfo>("RaceInfo");
    qRegisterMetaType<QList<QSharedPointer<RaceInfo>>>("QList<QSharedPointer<RaceInfo> >");
}

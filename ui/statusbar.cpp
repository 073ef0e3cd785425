#include "ui/statusbar.h"

#include "club/morlanprotolprocess.h"
#include "core/locationinfo.h"
#include "core/servicefactory.h"
#include "core/utc.h"
#include "device/rfidservice.h"
#include "gsm/gsmservice.h"
#include "race/pigeonbo.h"

#include <QCoreApplication>

namespace {
const char kTopIcons[] = ":/image/topIcons/image/";
const char *const kTimePattern = QT_TRANSLATE_NOOP("CommonResource", "dd/MM/yyyy hh:mm:ss");
// The status bar's texts belong to the main window's form.
const char *const kGpsOnline = QT_TRANSLATE_NOOP("MainWindow", "GPS");
const char *const kGpsValid = QT_TRANSLATE_NOOP("MainWindow", "Gps");
//: Line at the bottom of every screen, between the Home and Back buttons: two lines of at most about 40 characters (it wraps by itself if longer, to three at most). The club's connector (the reader of the landing boards on the club cable, "Connector" on the Communication screen) answers on its cable, but not at the channel set for it there ("Channel %1", as that screen names it). Tell the fancier to check that setting.
const char *const kConnectorNotAtChannel = QT_TRANSLATE_NOOP(
    "MainWindow", "Connector: no answer at Channel %1.\nCheck its channel under Communication.");
//: Line at the bottom of every screen, between the Home and Back buttons: two lines of at most about 40 characters (it wraps by itself if longer, to three at most). The club's connector (the reader of the landing boards on the club cable, set to "Channel %1" under "Connector" on the Communication screen) does not answer at all. Tell the fancier to check its cable and that it is switched on.
const char *const kConnectorSilent = QT_TRANSLATE_NOOP(
    "MainWindow", "Connector at Channel %1 does not answer.\nCheck its cable and that it is on.");

QString iconStyle(const char *picture)
{
    return QStringLiteral("border:none;background:url(%1%2) no-repeat;")
        .arg(QLatin1String(kTopIcons), QLatin1String(picture));
}
}

StatusSnapshot StatusBar::gather(bool mainsPresent)
{
    StatusSnapshot s;
    s.loftTimeMs = UTC::now().value();
    ServiceFactory *factory = ServiceFactory::getInstance();
    if (GSMService *gsm = factory->gsmService) {
        const GsmState state = gsm->getGSMState();
        s.gsmFlags = state.flags;
        s.csq = state.csq;
        s.modemFailed = gsm->isFailed();
    }
    if (PigeonBo *bo = factory->pigeonBo) {
        s.loftTimeMs = bo->getLoftTime();
        LocationInfo fix;
        bo->getGpsInfo(&fix);
        s.gpsError = fix.isError();
        s.gpsOnline = fix.isOnline();
        s.gpsValid = fix.isValid();
    }
    s.mainsPresent = mainsPresent;
    // Not read from the database: where readers wait for writers (the
    // rollback journal) a read waits the whole busy time while another
    // connection holds the lock, and a box this tick puts up would not be
    // drawn for that long. Only the communication screen stores the
    // parameter, and then switches to race work, which publishes it.
    s.channelMode = ServiceFactory::channelMode();
    if (MorlanProtocolProcess *link = factory->protocolProcess) {
        // The reader the link runs counts, whatever the setting read last.
        const MorlanProtocolProcess::ConnectorStatus connector = link->connectorStatus();
        s.connector = connector.state;
        if (connector.channel != 0)
            s.channelMode = connector.channel;
    }
    if (RFIDService *rfid = factory->rfidService)
        s.readerValid = rfid->isValid();
    return s;
}

QString StatusBar::gsmSignalPicture(int csq)
{
    // Only 0..31 measure a signal; 99 is "unknown" and anything else is
    // outside the modem's scale: all of those show no bars.
    if (csq >= 25 && csq <= 31)
        return QStringLiteral("gsmSignal5.png");
    if (csq >= 17 && csq <= 24)
        return QStringLiteral("gsmSignal4.png");
    if (csq >= 10 && csq <= 16)
        return QStringLiteral("gsmSignal3.png");
    if (csq >= 5 && csq <= 9)
        return QStringLiteral("gsmSignal2.png");
    if (csq >= 3 && csq <= 4)
        return QStringLiteral("gsmSignal1.png");
    return QStringLiteral("gsmSignal0.png");
}

StatusLook StatusBar::look(const StatusSnapshot &s)
{
    StatusLook l;
    if (!(s.gsmFlags & ModemReady) || s.modemFailed) {
        l.gsmStyle = iconStyle("GsmSignalError.png");
        l.gprsKept = true;
    } else {
        l.gsmStyle = iconStyle(gsmSignalPicture(s.csq).toLatin1().constData());
        if ((s.gsmFlags & SocketOpen) && (s.gsmFlags & DataContext))
            l.gprsStyle = QStringLiteral("background: url(:/image/topIcons/image/SocketOpen.png) no-repeat;");
        else if (s.gsmFlags & DataContext)
            l.gprsStyle = QStringLiteral("background: url(:/image/topIcons/image/GprsOpen.png) no-repeat;");
    }

    if (s.gpsError) {
        l.gpsStyle = iconStyle("gps_invalid.png");
    } else if (s.gpsOnline) {
        l.gpsText = QCoreApplication::translate("MainWindow", kGpsOnline);
        l.gpsStyle = iconStyle("gps_online.png");
    } else if (s.gpsValid) {
        l.gpsText = QCoreApplication::translate("MainWindow", kGpsValid);
        l.gpsStyle = iconStyle("gps_online.png");
    } else {
        l.gpsStyle = iconStyle("gps_offline.png");
    }

    l.timeText = timeText(s.loftTimeMs);

    using ConnectorState = MorlanProtocolProcess::ConnectorState;
    const char *rf = "rf_invalid.png";
    if (s.channelMode != 0) {
        if (s.connector == ConnectorState::Ready)
            rf = "rf_online.png";
        else if (s.readerValid)
            rf = "rf_disable.png";
    } else if (s.readerValid) {
        rf = "rf_online.png";
    }
    l.rfStyle = QStringLiteral("border:none;background: url(%1%2) no-repeat;")
                    .arg(QLatin1String(kTopIcons), QLatin1String(rf));
    if (s.channelMode != 0 && s.connector == ConnectorState::NotAtChannel)
        l.readerLine = QCoreApplication::translate("MainWindow", kConnectorNotAtChannel).arg(s.channelMode);
    else if (s.channelMode != 0 && s.connector == ConnectorState::Silent)
        l.readerLine = QCoreApplication::translate("MainWindow", kConnectorSilent).arg(s.channelMode);

    l.powerWarning = !s.mainsPresent;
    return l;
}

QString StatusBar::timeText(qint64 utcMs)
{
    return UTC::format(utcMs, QCoreApplication::translate("CommonResource", kTimePattern));
}

qint64 StatusBar::clubTimeMs()
{
    return UTC::clubTime().value();
}

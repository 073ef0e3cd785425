#include "screenshot.h"

#include "ui/formmessage.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace {
constexpr int kScreenWidth = 480;
constexpr int kScreenHeight = 800;
// Qt's PNG quality 80 is zlib's fastest level: about a third less time per
// picture than the default level for a fifth more bytes. The suites save
// hundreds of pictures; each is written once and looked at now and then.
constexpr int kFastPngQuality = 80;
}

QImage Screenshot::grabScreen()
{
    QImage screen(kScreenWidth, kScreenHeight, QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::black);
    QPainter painter(&screen);
    if (MainWindow *window = MainWindow::builtInstance())
        painter.drawImage(window->pos(), window->grab().toImage());
    FormMessage *box = FormMessage::instance();
    if (box->isVisible())
        painter.drawImage(box->pos(), box->grab().toImage());
    // An open drop-down list lies over everything.
    if (QWidget *list = QApplication::activePopupWidget())
        painter.drawImage(list->pos(), list->grab().toImage());
    return screen;
}

QString Screenshot::save(const QString &name)
{
    return save(grabScreen(), name);
}

QString Screenshot::save(const QImage &image, const QString &name)
{
    QString folder = qEnvironmentVariable("BRELLIUM_TEST_OUTPUT");
    if (folder.isEmpty())
        folder = QDir::current().filePath(QStringLiteral("test-output"));
    // A name may hold a suite's subfolder.
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    return image.save(path, "PNG", kFastPngQuality) ? path : QString();
}

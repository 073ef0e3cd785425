#pragma once

#include <QApplication>

// The application object. Before it exists, init() prepares the board, the
// device clock and the database; notify() offers the six navigation keys to
// the main window before normal delivery, unless an open drop-down list takes
// them, and lets the screen stack drop the second tap of a double tap that
// changed the screen. It sets the application's style (ParagraphStyle).
// GUI thread only.
class MyApp : public QApplication
{
    Q_OBJECT
public:
    MyApp(int &argc, char **argv);
    ~MyApp() override;

    static void init();
    bool notify(QObject *receiver, QEvent *event) override;

    // The feature-flags word of a configuration text: "userSettings" when it
    // is a JSON integer from 0 to 0xFFFFFFFF, otherwise 0.
    static unsigned int parseUserSettings(const QByteArray &configText);
    // Escape, Return, Enter, Home, Up and Down.
    static bool isNavigationKey(int key);
    // Presses, releases, double clicks and moves of the mouse (or a finger).
    static bool isMouseButtonEvent(const QEvent *event);
    // Registers the record types that travel in queued signals.
    static void registerMetaTypes();

private:
    // The key whose shortcut check found a drop-down list open, until the
    // key is released.
    int listKey = 0;
};

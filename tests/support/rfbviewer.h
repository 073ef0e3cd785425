#pragma once

#include <QImage>
#include <QTcpSocket>

// The least of a VNC viewer (RFB 3.8, no password, raw pixels): it keeps the
// server's picture, takes whole frames or only what changed, and clicks, as a
// person at a viewer does. Used by one thread; every wait is bounded.
class RfbViewer
{
public:
    // Connects to 127.0.0.1:port, trying again until limitMs while the
    // server comes up.
    bool connect(quint16 port, int limitMs);

    // A whole frame, each pixel as 0xRRGGBB; a null image when the server
    // did not send one.
    QImage frame();
    // Asks for what changed since the last picture and waits up to waitMs
    // for it; true when the picture changed. picture() then holds it.
    bool update(int waitMs);
    QImage picture() const { return image; }

    // Moved there first, then pressed and released, with pauses as a finger makes.
    void click(int x, int y);
    // Pressed and released at once where the pointer is moved to.
    void tap(int x, int y);

    int width = 0;
    int height = 0;

private:
    void request(bool incremental);
    void pointer(int buttons, int x, int y);
    // One server message; `changed` tells whether it was a frame update.
    bool readMessage(bool *changed);
    bool read(int n, QByteArray *out, int waitMs);

    QTcpSocket socket;
    QImage image;
    bool asked = false; // an update request is outstanding
};

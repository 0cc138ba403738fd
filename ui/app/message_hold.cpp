// The start-up message hold: Qt's messages kept back while the platform starts.
#include "app/message_hold.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "desktop/platform.h"

namespace tarvel {

namespace {

void reportNoDisplay() {
    std::fprintf(stderr,
                 "Tarvel: cannot connect to a display (DISPLAY is %s, WAYLAND_DISPLAY is %s); it "
                 "needs a desktop session to run in.\n",
                 shownVariable("DISPLAY").constData(),
                 shownVariable("WAYLAND_DISPLAY").constData());
}

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Qt's messages while the platform starts, from whichever thread gives them (the X11 reader
// and D-Bus threads start inside QApplication's constructor), until released.
struct MessageHold {
    std::mutex lock;
    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
    bool released = false;
};
MessageHold s_hold;

// A platform that cannot reach its display says so in a warning before the fatal message.
bool displayUnreachable(const QString& text) {
    return text.contains(QLatin1String("connect to display")) ||
           text.contains(QLatin1String("Failed to create wl_display"));
}

// Holds Qt's messages while the platform starts, so a failed start prints one line only: the
// display that could not be reached, or else Qt's own last word on it. Without a display Qt
// would abort with a core dump; the fatal message ends the program plainly instead.
void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::unique_lock held(s_hold.lock);
    if (s_hold.released) {
        // A thread that picked this handler up just before it was replaced.
        held.unlock();
        s_hold.previous(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        if (std::any_of(s_hold.held.begin(), s_hold.held.end(),
                        [](const HeldMessage& m) { return displayUnreachable(m.text); }))
            reportNoDisplay();
        else
            std::fprintf(stderr, "Tarvel: cannot start its windows: %s\n",
                         qPrintable(s_hold.held.empty() ? text.section(QLatin1Char('\n'), 0, 0)
                                                        : s_hold.held.back().text));
        std::_Exit(EXIT_FAILURE);
    }
    s_hold.held.push_back(
        {type, context.category ? QByteArray(context.category) : QByteArray(), text});
}

}  // namespace

void holdStartMessages() {
    s_hold.previous = qInstallMessageHandler(holdMessage);
}

void releaseStartMessages() {
    {
        const std::lock_guard held(s_hold.lock);
        for (const HeldMessage& message : s_hold.held) {
            const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
            s_hold.previous(message.type, context, message.text);
        }
        s_hold.held.clear();
        s_hold.released = true;
    }
    qInstallMessageHandler(s_hold.previous);
}

}  // namespace tarvel

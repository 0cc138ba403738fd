// Shared pieces of the window tests: the picture names, a timeout for modal dialogs, the test
// main.
#pragma once

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include "desktop/application_setup.h"
#include "desktop/fonts.h"
#include "picture_names.h"
#include "seeded_chance.h"

namespace tarvel::test {

// Every picture the table shows.
inline QStringList pictureNames() {
    QStringList names;
    for (const std::string& name : TablePictures())
        names << QString::fromStdString(name);
    return names;
}

// The installed face that a family of the stored layout is drawn in, as Qt's own search finds
// it: the windows' fonts name that face, so that Qt has nothing to search for.
inline QString layoutFace(const QString& family) {
    return QFontInfo(QFont(family)).family();
}

// Whether the row'th row of a long table of cases is this run's: TARVEL_TEST_SHARD="k/n" takes
// every n-th row from the k-th (counting from 0), so that CTest runs the parts side by side;
// unset, every row.
inline bool inShard(int row) {
    const QStringList shard = qEnvironmentVariable("TARVEL_TEST_SHARD").split(QLatin1Char('/'));
    if (shard.size() != 2)
        return true;
    const int count = shard[1].toInt();
    return count <= 1 || row % count == shard[0].toInt();
}

// A test that drives a modal exec() from a timer must not hang when a check in that timer
// fails: after the timeout this closes every modal window left open, and fired() says so.
class ModalTimeout {
  public:
    explicit ModalTimeout(int milliseconds = 5000) {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_fired = true;
            // A dialog may refuse to close; hiding it still ends its exec(), so this loop
            // cannot spin on one that stays up.
            while (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
                if (modal->isVisible())
                    modal->hide();
            }
        });
        m_timer.start(milliseconds);
    }
    bool fired() const { return m_fired; }

  private:
    QTimer m_timer;
    bool m_fired = false;
};

}  // namespace tarvel::test

// Like QTEST_MAIN, but on the offscreen platform unless told otherwise, and with the application
// set up as the program sets it up: its window rules, names, icon and fonts.
#define TARVEL_UI_TEST_MAIN(TestClass)                      \
    int main(int argc, char* argv[]) {                      \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) \
            qputenv("QT_QPA_PLATFORM", "offscreen");        \
        QApplication app(argc, argv);                       \
        tarvel::setUpApplication();                         \
        tarvel::setUpFonts();                               \
        TestClass test;                                     \
        QTEST_SET_MAIN_SOURCE_PATH                          \
        return QTest::qExec(&test, argc, argv);             \
    }

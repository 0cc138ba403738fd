// A bare Qt Widgets program shaped like Tarvel's start-up, the yardstick for its timings:
// a modal name dialog, then a 579 x 418 table window with a menu bar and 17 picture labels,
// made and shown once the dialog has been accepted.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include "picture_names.h"

namespace {

// The pictures of a freshly dealt table, read from the working directory as Tarvel reads them.
QString pictureFor(int box) {
    if (box <= 4)
        return QString::fromStdString(tarvel::BackPicture(tarvel::kFirstBack));
    if (box <= 8)
        return QString::fromStdString(tarvel::FacePicture(box - 4));
    return QString::fromStdString(tarvel::FacePicture(0));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    // The welcome dialog's size and controls, placed by hand as Tarvel places them.
    QDialog welcome;
    welcome.setWindowTitle(QStringLiteral("Reference"));
    welcome.setFixedSize(380, 94);
    (new QLabel(QStringLiteral("Welcome to the reference program."), &welcome))
        ->setGeometry(16, 16, 177, 17);
    (new QLabel(QStringLiteral("What is your name?"), &welcome))->setGeometry(16, 48, 97, 17);
    (new QLineEdit(&welcome))->setGeometry(120, 48, 137, 19);
    auto* ok = new QPushButton(QStringLiteral("OK"), &welcome);
    ok->setGeometry(272, 8, 105, 33);
    ok->setDefault(true);
    auto* quit = new QPushButton(QStringLiteral("Quit"), &welcome);
    quit->setGeometry(272, 56, 105, 33);
    QObject::connect(ok, &QPushButton::clicked, &welcome, &QDialog::accept);
    QObject::connect(quit, &QPushButton::clicked, &welcome, &QDialog::reject);
    if (welcome.exec() != QDialog::Accepted)
        return 0;

    // Like Tarvel, the table window is made once the name has been given.
    QMainWindow table;
    table.setWindowTitle(QStringLiteral("Reference"));
    QMenu* game = table.menuBar()->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("&New Game"));
    game->addSeparator();
    game->addAction(QStringLiteral("&Exit"), &table, &QWidget::close);
    QMenu* help = table.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("H&elp"))->setShortcut(Qt::Key_F1);
    help->addSeparator();
    help->addAction(QStringLiteral("&About"));
    auto* felt = new QWidget;
    felt->setFixedSize(579, 418);
    felt->setAutoFillBackground(true);
    felt->setPalette(QColor(0, 128, 0));
    table.setCentralWidget(felt);
    QList<QLabel*> boxes;
    for (int i = 0; i < 17; ++i) {
        auto* box = new QLabel(felt);
        box->setGeometry(8 + (i % 7) * 80, 8 + (i / 7) * 104, 73, 97);
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        boxes.append(box);
    }

    for (int i = 0; i < boxes.size(); ++i)
        boxes[i]->setPixmap(QPixmap(pictureFor(i + 1)));
    table.show();
    return app.exec();
}

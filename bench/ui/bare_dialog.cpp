// The dialog any Qt 6 program gets for asking a name, with nothing tuned: the yardstick that
// Tarvel's welcome dialog is timed against.
#include <QApplication>
#include <QInputDialog>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QInputDialog::getText(nullptr, QStringLiteral("Bare"), QStringLiteral("What is your name?"));
    return 0;
}

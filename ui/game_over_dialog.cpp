// Layout of the game-over dialog.
#include "game_over_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "fonts.h"
#include "name_label.h"

namespace tarvel {

namespace {

constexpr QColor kRed(255, 0, 0);
constexpr QColor kDarkBlue(0, 0, 192);
constexpr QColor kGreen(0, 128, 0);

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QLabel* addLabel(QWidget* parent, const char* name, const QString& text, const QRect& rect,
                 const QFont& font, Qt::Alignment alignment, const QColor& colour = QColor()) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(rect);
    label->setFont(font);
    label->setAlignment(alignment);
    if (colour.isValid())
        setTextColour(label, colour);
    return label;
}

}  // namespace

GameOverDialog::GameOverDialog(const GameOverTexts& texts, QWidget* parent)
    // A tool window has no task bar entry of its own; with no frame it cannot be moved.
    : NoEscapeDialog(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("GameOver"));
    setWindowTitle(QStringLiteral("Game Over"));
    setFixedSize(402, 250);
    move(256, 251);

    addLabel(this, "Label1", QStringLiteral("Game Over"), QRect(49, 8, 319, 73),
             serifFont(48, true), Qt::AlignHCenter | Qt::AlignTop, kRed);
    // An 18-point line is taller than its 25-pixel row: set on the row's bottom, only the
    // empty space above the capitals is cut, not the descenders. The points sit on the same
    // line as the names.
    const Qt::Alignment nameRow = Qt::AlignLeft | Qt::AlignBottom;
    auto* name = new NameLabel(QStringLiteral("PName"), QRect(16, 72, 257, 25), nameRow, this);
    name->setFont(sansFont(18));
    setTextColour(name, kDarkBlue);
    name->setText(QString::fromStdString(texts.name));
    addLabel(this, "P1Score", QString::fromStdString(texts.playerScore), QRect(336, 72, 41, 25),
             sansFont(13.5), nameRow);
    addLabel(this, "Label2", QStringLiteral("Computer Player"), QRect(16, 112, 257, 25),
             sansFont(18), nameRow, kDarkBlue);
    addLabel(this, "P2Score", QString::fromStdString(texts.computerScore), QRect(336, 112, 41, 25),
             sansFont(13.5), nameRow);
    addLabel(this, "Label3", QString::fromStdString(texts.result), QRect(64, 152, 289, 49),
             serifFont(36, true), Qt::AlignHCenter | Qt::AlignTop, kGreen);

    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(160, 208, 105, 33);
    // Enter presses the button because it has the focus, not because it is a default button.
    ok->setAutoDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace tarvel

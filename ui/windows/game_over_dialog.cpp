// Layout and colours of the game-over dialog.
#include "windows/game_over_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "desktop/contrast.h"
#include "desktop/fonts.h"
#include "desktop/placement.h"
#include "windows/layout.h"
#include "windows/name_label.h"

namespace tarvel {

namespace {

constexpr QColor kRed(255, 0, 0);
constexpr QColor kDarkBlue(0, 0, 192);
constexpr QColor kGreen(0, 128, 0);
constexpr double kNameContrast = 4.5;    // body text
constexpr double kResultContrast = 3.0;  // large type
// The name column's boxes hang from their rows' tops as laid out, 25 pixels high, but reach down
// to the next row: an 18-point line is taller than 25 pixels, and the dialog is empty below each
// name, so its descenders and marks have room there.
constexpr int kNameRowPitch = 40;
// The two lines in large type must end above what lies below them, whatever face draws their
// letters: a CJK fallback face has a taller line than Liberation, a stand-in or a translation
// longer descenders ("Spielende", "Konec hry"), and each is set smaller for it. The heading's
// box (73 pixels) reaches into the name row at 72, so its letters must end above that row; the
// result's box, 49 pixels as laid out, reaches down to the button, so that a result's
// descenders ("Empate", "Pareggio") are drawn whole in the empty band above it.
constexpr QSize kHeadingRoom(319, 72 - 8);
constexpr int kResultHeight = 208 - 152;

// A label of the dialog in its own font, fitted to its box, and ink.
QLabel* addLabel(QWidget* parent, const char* name, const QString& text, const QRect& rect,
                 const QFont& font, Qt::Alignment alignment, const QColor& colour) {
    QLabel* label = tarvel::addLabel(parent, name, text, rect, alignment);
    setFittedFont(label, font, text);
    setTextColour(label, colour);
    return label;
}

// The game's three results, each said in the player's language; the name and the scores are
// shown as they come.
QString shownResult(GameResult result) {
    switch (result) {
        case GameResult::PlayerWins:
            //: The result under both scores when the player took more points; "I" in the
            //: results is the computer. Large green type: room 289 x 56 pixels at 36-point
            //: bold, about 13 characters of the English face; a longer text is set smaller.
            return GameOverDialog::tr("You win!");
        case GameResult::ComputerWins:
            //: The result when the computer took more points: the computer speaks. Room as
            //: for "You win!".
            return GameOverDialog::tr("I win!");
        case GameResult::Tie:
            break;
    }
    //: The result when both took the same points. Room as for "You win!".
    return GameOverDialog::tr("It's A Tie");
}

// The Ok button, drawn with one palette object for every dialog of the same colours. The style
// keeps a button's look in Qt's pixmap cache under its palette's key, and each dialog's palette
// is a new one: each game would add entries no later dialog can use (about 5 KB a game up to
// the cache's 10 MB limit), and Qt 6.4 keeps the key of every entry it drops.
class OkButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent*) override {
        static QPalette shared;
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        if (shared != option.palette)
            shared = option.palette;
        option.palette = shared;
        painter.drawControl(QStyle::CE_PushButton, option);
    }
};

}  // namespace

GameOverColours gameOverColours(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    // The names and the result keep their own inks, so the desktop's background must leave
    // them readable; where it does not (every dark scheme), the dialog is drawn on white.
    if (contrastRatio(kDarkBlue, base) >= kNameContrast &&
        contrastRatio(kGreen, base) >= kResultContrast)
        return {base, palette.color(QPalette::Text)};
    return {Qt::white, Qt::black};
}

GameOverDialog::GameOverDialog(const GameOverTexts& texts, QWidget* parent)
    // A tool window has no task bar entry of its own; with no frame it cannot be moved.
    : NoEscapeDialog(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("GameOver"));
    //: The heading of the dialog that closes every game, in large red type over the row with
    //: the player's name and score (and the dialog's window name). The game is over: a heading,
    //: not a status. Room: 319 x 64 pixels above the name row in 48-point bold, about 9
    //: characters of the English face; a longer word, or one with letters below the line, is
    //: set smaller so that every letter stays whole.
    setWindowTitle(tr("Game Over"));
    setFixedSize(402, 250);
    setFont(interfaceFont());

    const GameOverColours colours = gameOverColours(palette());
    QPalette background = palette();
    background.setColor(QPalette::Window, colours.background);
    setPalette(background);
    setAutoFillBackground(true);

    // Fitted to the room above the name row, not to its box, which reaches into that row.
    QLabel* heading = tarvel::addLabel(this, "Label1", tr("Game Over"), QRect(49, 8, 319, 73),
                                       Qt::AlignHCenter | Qt::AlignTop);
    heading->setFont(
        fittedFont(serifFont(48, true), heading->text(), kHeadingRoom, Qt::AlignHCenter));
    setTextColour(heading, kRed);
    const Qt::Alignment row = Qt::AlignLeft | Qt::AlignTop;
    auto* name =
        new NameLabel(QStringLiteral("PName"), QRect(16, 72, 257, kNameRowPitch), row, this);
    name->setNameFont(sansFont(18));
    setTextColour(name, kDarkBlue);
    name->setText(QString::fromStdString(texts.name));
    addLabel(this, "P1Score", QString::fromStdString(texts.playerScore), QRect(336, 72, 41, 25),
             sansFont(13.5), row, colours.scores);
    //: Names the computer's row, beside its score and under the player's name. Room: one line
    //: of 257 pixels in 18 points, about 21 characters of the English face; a longer text is
    //: set smaller.
    addLabel(this, "Label2", tr("Computer Player"), QRect(16, 112, 257, kNameRowPitch),
             sansFont(18), row, kDarkBlue);
    addLabel(this, "P2Score", QString::fromStdString(texts.computerScore), QRect(336, 112, 41, 25),
             sansFont(13.5), row, colours.scores);
    addLabel(this, "Label3", shownResult(texts.result), QRect(64, 152, 289, kResultHeight),
             serifFont(36, true), Qt::AlignHCenter | Qt::AlignTop, kGreen);

    //: The dialog's one button, which closes it; the table then keeps the last trick in view.
    //: Room: 102 x 31 pixels, about 20 characters. & marks the access key.
    auto* ok = new OkButton(tr("&Ok"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(160, 208, 105, 33);
    // Enter presses the button because it has the focus, not because it is a default button.
    ok->setAutoDefault(true);
    setButtonFont(ok);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    placeWindow(this, {256, 251});
}

}  // namespace tarvel

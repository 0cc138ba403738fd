// Layout and handlers of the welcome dialog.
#include "windows/welcome_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <limits>
#include <utility>

#include "desktop/fonts.h"
#include "desktop/placement.h"
#include "windows/layout.h"

namespace tarvel {

namespace {

constexpr int kPromptFringe = 3;  // of the 7 free pixels between the prompt and the text box

}  // namespace

WelcomeBox::WelcomeBox(QWidget* parent) : NoEscapeDialog(parent, fixedFrame(Qt::Dialog)) {
    setObjectName(QStringLiteral("WelcomeBox"));
    setWindowTitle(QStringLiteral("Tarvel"));
    setModal(true);
    setFixedSize(380, 94);
    setFont(interfaceFont());

    //: First line of the dialog that asks for the player's name before the game. Room: one line
    //: of 177 x 17 pixels, about 34 characters of the English 8-point face; a longer text (or
    //: the question below) sets both lines smaller.
    QLabel* welcome =
        addLabel(this, "Label1", tr("Welcome to the Tarvel card game."), QRect(16, 16, 177, 17));
    //: Shown left of the box where the player types a name, and spoken by screen readers as that
    //: box's name. Room: one line of 100 x 17 pixels, about 18 characters of the English 8-point
    //: face, which it fills; a longer text sets both lines of the dialog smaller.
    QLabel* prompt = addLabel(this, "Label2", tr("What is your name?"), QRect(16, 48, 97, 17));
    // The question fills the stored 97 pixels, and the question mark's antialiased edge inks a
    // 98th: the prompt's box reaches into the gap before the text box for it.
    prompt->resize(prompt->width() + kPromptFringe, prompt->height());
    // Both lines in one size: the smaller of the two that fit, should a stand-in face or a
    // translation be wider.
    QFont labels = fittedFont(interfaceFont(), welcome->text(), welcome->size());
    const QFont promptFont = fittedFont(interfaceFont(), prompt->text(), prompt->size());
    if (promptFont.pointSizeF() < labels.pointSizeF())
        labels = promptFont;
    welcome->setFont(labels);
    prompt->setFont(labels);

    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setGeometry(120, 48, 137, 19);
    m_text->setFont(interfaceFont());
    m_text->setMaxLength(std::numeric_limits<int>::max());  // no limit of its own
    m_text->setAccessibleName(tr("What is your name?"));

    //: Button: starts the game with the name typed. Room: 102 x 31 pixels, about 20 characters.
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setGeometry(272, 8, 105, 33);
    ok->setDefault(true);
    setButtonFont(ok);
    //: Button: ends the program without playing. Room: 102 x 31 pixels, about 20 characters.
    auto* quit = new QPushButton(tr("Quit"), this);
    quit->setObjectName(QStringLiteral("Quit"));
    quit->setGeometry(272, 56, 105, 33);
    setButtonFont(quit);

    setTabOrder(m_text, ok);
    setTabOrder(ok, quit);
    m_text->setFocus();

    connect(ok, &QPushButton::clicked, this, &WelcomeBox::tryAccept);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    placeWindow(this, {281, 278});
}

QString WelcomeBox::name() const {
    return m_text->text();
}

void WelcomeBox::afterFirstDrawing(std::function<bool()> work) {
    m_work = std::move(work);
}

void WelcomeBox::paintEvent(QPaintEvent* event) {
    NoEscapeDialog::paintEvent(event);
    // Queued, so that it waits until the drawing has reached the screen.
    if (!std::exchange(m_drawn, true) && m_work)
        QTimer::singleShot(0, this, &WelcomeBox::runWork);
}

void WelcomeBox::runWork() {
    // Each piece is queued behind what the player has typed meanwhile.
    if (m_work && m_work())
        QTimer::singleShot(0, this, &WelcomeBox::runWork);
    else
        m_work = {};
}

void WelcomeBox::tryAccept() {
    if (m_text->text().isEmpty()) {
        //: Message shown when OK is pressed with no name typed.
        QMessageBox box(QMessageBox::Information, QStringLiteral("Tarvel"),
                        tr("Please enter a name."), QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        // Its label and button take the box's font, which a platform theme's does not replace.
        box.setFont(interfaceFont());
        box.exec();
        m_text->setFocus();
        return;
    }
    accept();
}

std::optional<QString> askPlayerName(std::function<bool()> whileAsking) {
    WelcomeBox box;
    box.afterFirstDrawing(std::move(whileAsking));
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.name();
}

}  // namespace tarvel

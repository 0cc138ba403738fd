// The About box: a black window with the logo at the top left and four centred white labels.
#include "about_box.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

// "MS Sans Serif" is rarely installed; these are the closest sans faces a Debian system has.
QFont sansSerif(qreal points, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel* addLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                 const QRect& rect, bool fitHeight) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAutoFillBackground(false);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    QRect geometry = rect;
    if (fitHeight)
        geometry.setHeight(label->heightForWidth(rect.width()));
    label->setGeometry(geometry);
    return label;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_logo(QStringLiteral(":/logo.bmp")) {
    setObjectName(QStringLiteral("AboutGame"));
    setWindowTitle(QStringLiteral("About"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tarvel.png")));
    setModal(true);
    setFixedSize(248, 277);
    move(338, 240);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    const QFont heading = sansSerif(9.75, true);
    addLabel(this, "Label1", QStringLiteral("Tarvel Version 1.0"), heading,
             QRect(-59, 200, 367, 16), true);
    addLabel(this, "Label2", QStringLiteral("Written by the Tarvel developers"), heading,
             QRect(-4, 216, 257, 16), true);
    addLabel(this, "Label3", QStringLiteral("tarvel@example.org"), heading,
             QRect(-74, 232, 397, 16), true);
    // The classic default interface face at its usual size: two lines fit in 25 pixels.
    addLabel(this, "Label4",
             QStringLiteral("Tarvel may be copied and given away freely. Please pass it on "
                            "unchanged."),
             sansSerif(8, false), QRect(0, 248, 249, 25), false);
}

// Escape would reject the dialog; the box has no cancel action, so it ignores the key.
void AboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutBox::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter(this).drawPixmap(0, 0, m_logo);
}

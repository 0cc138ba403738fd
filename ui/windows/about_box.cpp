// The About box: a black window with the logo at the top left and four centred white labels.
#include "windows/about_box.h"

#include <QLabel>
#include <QPainter>

#include "desktop/fonts.h"
#include "desktop/identity.h"
#include "desktop/placement.h"
#include "desktop/program_icon.h"
#include "pictures/draw_at_own_size.h"
#include "pictures/picture_loader.h"
#include "windows/layout.h"

namespace tarvel {

namespace {

// A white, centred, wrapping label on the black box, at its stored place and size.
QLabel* addWhiteLabel(QWidget* parent, const char* name, const QString& text, const QRect& rect) {
    QLabel* label = addLabel(parent, name, text, rect, Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    setTextColour(label, Qt::white);
    return label;
}

// The three bold lines keep their width and take the height of their text.
void setBoldLine(QLabel* label) {
    // One line, whose letters end above the next line's row: a face with a taller line (the
    // interface language's, for Chinese) is set smaller. Centred near the box's middle, the
    // labels reach past its edges, which cut what lies beyond: the room is the widest line
    // centred on the label that the box still shows whole.
    const int twiceCentre = 2 * label->x() + label->width();
    const int shown = qMin(twiceCentre, 2 * label->parentWidget()->width() - twiceCentre);
    label->setFont(fittedFont(sansFont(9.75, true), label->text(), {shown, label->height()},
                              Qt::AlignHCenter));
    // One pixel more than the line's whole-pixel height: at 150 % a descender's antialiased tail
    // falls a device pixel below it. The next line's text starts lower than its box.
    label->resize(label->width(), label->heightForWidth(label->width()) + 1);
}

}  // namespace

AboutBox::AboutBox(QWidget* parent)
    : NoEscapeDialog(parent, fixedFrame(Qt::Dialog, Qt::WindowCloseButtonHint)) {
    setObjectName(QStringLiteral("AboutGame"));
    //: Title of the About box's window.
    setWindowTitle(tr("About"));
    setWindowIcon(programIcon());
    setModal(true);
    setFixedSize(248, 277);
    setFont(interfaceFont());

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    //: The About box's first line under the logo. %1 is the version number ("1.0"). Room: one
    //: bold 9.75-point line across the 247 pixels the box shows, about 40 characters of the
    //: English face; a longer text is set smaller.
    setBoldLine(addWhiteLabel(this, "Label1",
                              tr("Tarvel Version %1").arg(QLatin1String(kShortVersion)),
                              {-59, 200, 367, 16}));
    //: The About box's credit line. Room: one bold 9.75-point line across the 247 pixels the box
    //: shows, about 40 characters of the English face; a longer text is set smaller.
    setBoldLine(
        addWhiteLabel(this, "Label2", tr("Written by the Tarvel developers"), {-4, 216, 257, 16}));
    setBoldLine(
        addWhiteLabel(this, "Label3", QStringLiteral("tarvel@example.org"), {-74, 232, 397, 16}));
    // The notice keeps the default interface font, fitted to its two lines' height.
    //: The About box's last lines, on passing the game on. Room: two lines of 249 pixels in the
    //: 8-point face, about 49 characters each of the English; a longer text is set smaller.
    QLabel* notice = addWhiteLabel(this, "Label4",
                                   tr("Tarvel may be copied and given away freely. "
                                      "Please pass it on unchanged."),
                                   {0, 248, 249, 25});
    // Its box reaches down to the window's bottom edge, so the second line's descenders, which
    // pass the 25 pixels at 150 % and 200 %, are drawn whole.
    notice->resize(notice->width(), height() - notice->y());
    setFittedFont(notice, interfaceFont(), notice->text(), Qt::TextWordWrap);

    placeWindow(this, {338, 240});
}

void AboutBox::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // In the density of the screen the box is on, which is known once it is shown.
    if (m_logo.isNull() ||
        m_logo.devicePixelRatio() != PictureLoader::densityFor(devicePixelRatioF()))
        m_logo = PictureLoader::builtInPicture(QStringLiteral(":/logo.bmp"), devicePixelRatioF());
    QPainter painter(this);
    drawAtOwnSize(painter, m_logo);
}

}  // namespace tarvel

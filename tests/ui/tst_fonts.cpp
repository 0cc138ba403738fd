// Fonts whatever the desktop says: every control keeps its own font and every text fits its box,
// with the application's font and a platform theme's fonts set large, before and after the
// windows are built, and every letter of every label is drawn whole at each screen density.
// Each of Tarvel's languages too. A second run puts DejaVu in place of Liberation, as on a build
// from source.
#include <unistd.h>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QTranslator>
#include <algorithm>
#include <clocale>
#include <memory>
#include <utility>

#include "desktop/font_config_ahead.h"
#include "desktop/language_face.h"
#include "desktop/text_ink.h"
#include "desktop/translations.h"
#include "window_test_support.h"
#include "windows/about_box.h"
#include "windows/game_over_dialog.h"
#include "windows/name_label.h"
#include "windows/table_window.h"
#include "windows/welcome_box.h"

using tarvel::test::inShard;
using tarvel::test::ModalTimeout;

namespace {

const QString kLongName = QStringLiteral("Maximiliane Wolkenstein-Oberhausen von Tarvelburg");
// The classes whose fonts a platform theme sets besides the application's.
const char* const kThemedClasses[] = {"QLabel",      "QPushButton",     "QLineEdit",
                                      "QMessageBox", "QAbstractButton", "QMessageBoxLabel"};

struct Expected {
    QString family;
    qreal points;
    bool bold;
};

const Expected kInterface{QStringLiteral("MS Sans Serif"), 8, false};

// Every named control of the four windows and the font its layout gives it.
Expected expectedFont(const QString& window, const QString& control) {
    const QString sans = QStringLiteral("MS Sans Serif");
    const QString serif = QStringLiteral("Times New Roman");
    if (window == QLatin1String("Tarvel")) {
        if (control == QLatin1String("PlayerName") || control == QLatin1String("Label5"))
            return {sans, 13.5, true};
    } else if (window == QLatin1String("GameOver")) {
        if (control == QLatin1String("Label1"))
            return {serif, 48, true};
        if (control == QLatin1String("Label3"))
            return {serif, 36, true};
        if (control == QLatin1String("PName") || control == QLatin1String("Label2"))
            return {sans, 18, false};
        if (control == QLatin1String("P1Score") || control == QLatin1String("P2Score"))
            return {sans, 13.5, false};
    } else if (window == QLatin1String("AboutGame")) {
        if (control != QLatin1String("Label4"))
            return {sans, 9.75, true};
    }
    return kInterface;
}

bool standInsForced() {
    return !qEnvironmentVariableIsEmpty("TARVEL_TEST_DEJAVU");
}

void setDesktopFont(const QFont& font, bool themed) {
    QApplication::setFont(font);
    if (themed) {
        for (const char* name : kThemedClasses)
            QApplication::setFont(font, name);
    }
}

QFont bigDesktopFont(int points) {
    QFont font(QStringLiteral("DejaVu Sans"), points);
    font.setItalic(true);
    font.setUnderline(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    return font;
}

// Whether the font's own face has every letter of text, so that no fallback face draws any.
bool ownFaceDraws(const QFont& font, const QString& text) {
    const QRawFont face = QRawFont::fromFont(font);
    const QList<uint> letters = text.toUcs4();
    return std::all_of(letters.begin(), letters.end(),
                       [&face](uint letter) { return face.supportsCharacter(letter); });
}

QString describe(const QWidget* widget) {
    return widget->window()->objectName() + QLatin1Char('.') + widget->objectName();
}

// The game's three results, each shown in a game-over dialog of its own.
const struct {
    tarvel::GameResult result;
    const char* name;
} kResults[] = {{tarvel::GameResult::PlayerWins, "You win!"},
                {tarvel::GameResult::ComputerWins, "I win!"},
                {tarvel::GameResult::Tie, "It's A Tie"}};

struct Windows {
    tarvel::test::SeededChance chance{3};
    tarvel::TableWindow table{chance};
    tarvel::WelcomeBox welcome;
    tarvel::AboutBox about;
    std::vector<std::unique_ptr<tarvel::GameOverDialog>> gameOvers;

    explicit Windows(const QString& name = kLongName) {
        table.setPlayerName(name);
        table.game().StartGame();
        for (const auto& result : kResults)
            gameOvers.push_back(std::make_unique<tarvel::GameOverDialog>(
                tarvel::GameOverTexts{name.toStdString(), "16", "16", result.result}, &table));
        // The table's labels sit below the menu bar, which moves them on the pixel grid.
        table.layout()->activate();
    }
    // The table's controls; its menus follow the desktop, as every program's menus do.
    std::vector<QWidget*> all() {
        std::vector<QWidget*> windows{table.centralWidget(), &welcome, &about};
        for (const auto& dialog : gameOvers)
            windows.push_back(dialog.get());
        return windows;
    }
};
// The labels of all(): two on the table, two in the welcome dialog, four in the About box and
// six in each game-over dialog.
constexpr int kLabels = 2 + 2 + 4 + 3 * 6;

// English, then the languages Tarvel has catalogs for, as their files name them.
QStringList languages() {
    QStringList all{QString()};
    for (const QString& file :
         QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("tarvel_*.qm")}))
        all << file.sliced(7).chopped(3);
    return all;
}

void useLanguage(const QString& language) {
    tarvel::installTranslations(language.isEmpty() ? QLocale::c() : QLocale(language));
}

QString languageName(const QString& language) {
    return language.isEmpty() ? QStringLiteral("en") : language;
}

// Names as players type them: accents and stacked marks over capitals, descenders, combining
// marks, and scripts that come from fallback faces.
const char* const kNames[] = {
    "Ann",
    "\u00C1gnes J\u00F3gyp",
    "\u00C1\u00C9\u00CD\u00D3\u00DA \u00D1\u00C7\u00C5 Qyjpg",
    "Nguy\u1EC5n \u1EA4\u1EC4 \u1EF8",
    "\u01FAngstr\u00F6m \u01FE\u0162",
    "A\u030A\u0301 Zoe\u0308 q\u0323\u0327 g\u0331",
    "\u0141\u00F3d\u017A \u017B\u00F3\u0142\u0107",
    "\u5C71\u7530\u592A\u90CE \uAE40\uBBFC\uC900",
    "\u0E2A\u0E21\u0E0A\u0E32\u0E22 \u0E0D\u0E35\u0E48\u0E1B\u0E38\u0E48\u0E19",
    "\u0645\u062D\u0645\u062F \u064A\u0648\u0633\u0641",
    "  Maximiliane Wolkenstein-Oberhausen von Tarvelburg ",
};
// The densities of the screens Tarvel is drawn on: 100 %, 125 %, 150 % and 200 %.
const qreal kRatios[] = {1, 1.25, 1.5, 2};

// Where a label's text is drawn, in device pixels of its window.
struct Ink {
    QRect inside;  // the device pixels whose centres lie in the label's rectangle
    QRect ink;     // the bounds of every pixel the text touched; empty for an empty text
    int above() const { return qMax(0, inside.top() - ink.top()); }
    int below() const { return qMax(0, ink.bottom() - inside.bottom()); }
    int left() const { return qMax(0, inside.left() - ink.left()); }
    int right() const { return qMax(0, ink.right() - inside.right()); }
    bool whole() const { return ink.isEmpty() || inside.contains(ink); }
};

// Room around a window for ink that falls outside it, and for labels that reach past its edge;
// a multiple of 4 pixels, so that the window's corner lies on a whole device pixel at every
// density, as a window on screen does.
constexpr int kCanvasMargin = 160;

// The device pixels whose centres lie in rect, a rectangle of the canvas.
QRect pixelsInside(const QRect& rect, qreal ratio) {
    const QRectF device(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio);
    return QRect(QPoint(qCeil(device.left() - 0.5), qCeil(device.top() - 0.5)),
                 QPoint(qCeil(device.right() - 0.5) - 1, qCeil(device.bottom() - 0.5) - 1));
}

// The bounds of every pixel an image's drawing inked.
QRect inkedPixels(const QImage& image) {
    QRect ink;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = 0;
        while (first < width && qAlpha(line[first]) < tarvel::kLeastInk)
            ++first;
        if (first == width)
            continue;
        int last = width - 1;
        while (qAlpha(line[last]) < tarvel::kLeastInk)
            --last;
        ink |= QRect(first, y, last - first + 1, 1);
    }
    return ink;
}

// Room around a label or button drawn on a canvas of its own, for ink that falls outside it; a
// multiple of 4 pixels, as the canvas margin.
constexpr int kLocalMargin = 40;

// Where a widget's top-left corner lies on its window's canvas.
QPoint canvasPlace(const QWidget* widget) {
    return widget->mapTo(widget->window(), QPoint(0, 0)) + QPoint(kCanvasMargin, kCanvasMargin);
}

// Draws the label's text as the label does, but unclipped, with the label's top-left corner at
// `at` in a transparent image of canvas pixels at ratio device pixels to the pixel.
QImage drawUnclipped(const QLabel* label, qreal ratio, QPoint at, QSize canvas) {
    QImage image(qCeil(canvas.width() * ratio), qCeil(canvas.height() * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(at);
    if (auto* name = qobject_cast<const tarvel::NameLabel*>(label)) {
        name->drawName(painter);
    } else {
        // A plain-text QLabel draws this way, clipped to its contents; here nothing is.
        int flags = static_cast<int>(label->alignment()) | Qt::TextDontClip;
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        painter.setFont(label->font());
        label->style()->drawItemText(&painter, label->contentsRect(), flags, label->palette(), true,
                                     label->text(), label->foregroundRole());
    }
    return image;
}

// The label's text drawn at its place in its window, so that it meets the device pixel grid as
// on screen, and what it inked.
Ink inkOf(const QLabel* label, qreal ratio) {
    // Drawn on a canvas around the label alone, which lies on the window's canvas as far off as
    // a multiple of 4 pixels, a whole number of device pixels at every density: the label meets
    // the device pixel grid just as it does there.
    const QPoint place = canvasPlace(label);
    const QPoint at = QPoint(place.x() % 4, place.y() % 4) + QPoint(kLocalMargin, kLocalMargin);
    const QImage image =
        drawUnclipped(label, ratio, at, label->size() + 2 * QSize(kLocalMargin + 4, kLocalMargin));
    const QPoint shift = (place - at) * ratio;
    return {pixelsInside(QRect(place, label->size()), ratio), inkedPixels(image).translated(shift)};
}

// A button's caption drawn at 100 % as the style draws it, unclipped, and the room inside its
// frame.
Ink inkOfCaption(const QPushButton* button) {
    const QRect inside = tarvel::captionRoom(button);
    const QPoint at(kLocalMargin, kLocalMargin);
    QImage image(button->size() + 2 * QSize(kLocalMargin, kLocalMargin),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(at);
        painter.setFont(button->font());
        button->style()->drawItemText(&painter, inside,
                                      Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip,
                                      button->palette(), true, button->text());
    }
    return {inside.translated(at), inkedPixels(image)};
}

// The device pixels of the window itself on its canvas.
QRect windowPixels(const QWidget* widget, qreal ratio) {
    return pixelsInside(QRect(QPoint(kCanvasMargin, kCanvasMargin), widget->window()->size()),
                        ratio);
}

QString describeCut(const QWidget* widget, const QString& text, const Ink& ink) {
    return QStringLiteral("%1 \"%2\" cut %3 above, %4 below, %5 left, %6 right")
        .arg(describe(widget), text)
        .arg(ink.above())
        .arg(ink.below())
        .arg(ink.left())
        .arg(ink.right());
}

// The control's font is its layout's, and its text is whole in the control's rectangle.
void checkControl(QWidget* widget) {
    const QString where = describe(widget);
    const Expected expected = expectedFont(widget->window()->objectName(), widget->objectName());
    const QFont font = widget->font();
    QString caption;
    if (auto* label = qobject_cast<QLabel*>(widget))
        caption = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        caption = button->text();
    // The layout's face, or fontconfig's face for the interface language where the layout's
    // lacks the language's letters and the control is not a label whose text the layout's face
    // draws whole.
    const QString layout = tarvel::test::layoutFace(expected.family);
    const QString language = tarvel::languageFace(
        tarvel::shownLanguage(), layout,
        expected.family == QLatin1String("Times New Roman") ? "serif" : "sans-serif");
    const bool ownText =
        qobject_cast<QLabel*>(widget) && !caption.isEmpty() && ownFaceDraws(QFont(layout), caption);
    QVERIFY2(font.family() == (language.isEmpty() || ownText ? layout : language),
             qPrintable(where + QLatin1String(": ") + font.family()));
    QVERIFY2(font.bold() == expected.bold, qPrintable(where));
    QVERIFY2(!font.italic() && !font.underline() && font.letterSpacing() == 0, qPrintable(where));
    const QString drawn = QFontInfo(font).family();
    // English, drawn in Liberation's own face, keeps the stored size. A translation, a text
    // drawn partly in a fallback face (CJK) or a wider stand-in may take a smaller size, so that
    // every letter stays whole, never a larger one.
    if (tarvel::shownLanguage().isEmpty() && drawn.startsWith(QLatin1String("Liberation")) &&
        ownFaceDraws(font, caption)) {
        QVERIFY2(font.pointSizeF() == expected.points,
                 qPrintable(where + QStringLiteral(": %1 pt").arg(font.pointSizeF())));
    } else {
        QVERIFY2(
            font.pointSizeF() <= expected.points && font.pointSizeF() >= 0.6 * expected.points,
            qPrintable(where + QStringLiteral(": %1 pt in %2").arg(font.pointSizeF()).arg(drawn)));
    }
    const QFontMetrics metrics = widget->fontMetrics();
    QCOMPARE(metrics.height(), QFontMetrics(font).height());

    // Whole, judged by the pixels the text inks: every one inside the label, or inside the
    // button's frame.
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        const Ink ink = inkOfCaption(button);
        QVERIFY2(ink.whole(), qPrintable(describeCut(button, caption, ink)));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        QVERIFY2(label->alignment() & Qt::AlignTop, qPrintable(where));
        const Ink ink = inkOf(label, 1);
        QVERIFY2(ink.whole(), qPrintable(describeCut(label, caption, ink)));
    }
}

void checkWindow(QWidget* window) {
    int checked = 0;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child) ||
            qobject_cast<QLineEdit*>(child)) {
            checkControl(child);
            if (QTest::currentTestFailed())
                return;
            ++checked;
        }
    }
    QVERIFY2(checked >= 4, qPrintable(window->objectName()));
}

// What is wrong with the letters of a window's labels at ratio: ink outside the label or its
// window, on a button or the text box, on another label's letters, or in the box of a label
// lower in the window (the game-over heading's box reaches into the name row, its letters
// must not). Counts the labels it looked at.
QStringList inkFaults(QWidget* root, qreal ratio, int& labels) {
    QStringList faults;
    std::vector<std::pair<const QLabel*, Ink>> drawn;
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        const Ink ink = inkOf(label, ratio);
        if (!ink.whole())
            faults << describeCut(label, label->text(), ink);
        // A label reaching past its window's edge is cut there too.
        if (!ink.ink.isEmpty() && !windowPixels(label, ratio).contains(ink.ink))
            faults << describe(label) + QLatin1String(" inks past its window's edge");
        drawn.emplace_back(label, ink);
        ++labels;
    }
    // Whole letters must not be bought by drawing over a neighbour: another label's text or
    // row, a button or the text box.
    for (const auto& [label, ink] : drawn) {
        for (const auto& [other, otherInk] : drawn) {
            if (other == label)
                continue;
            if (ink.ink.intersects(otherInk.ink))
                faults << describe(label) + QLatin1String(" inks ") + describe(other);
            else if (other->y() > label->y() && ink.ink.intersects(otherInk.inside))
                faults << describe(label) + QLatin1String(" inks the row of ") + describe(other);
        }
        for (const QWidget* other : root->findChildren<QWidget*>()) {
            if (!qobject_cast<const QAbstractButton*>(other) &&
                !qobject_cast<const QLineEdit*>(other))
                continue;
            const QRectF area(QPointF(canvasPlace(other)) * ratio, QSizeF(other->size()) * ratio);
            if (area.intersects(QRectF(ink.ink)))
                faults << describe(label) + QLatin1String(" inks ") + describe(other);
        }
    }
    return faults;
}

// Gives one source text a word of its own, as a catalog would.
class OneWord : public QTranslator {
  public:
    OneWord(QString source, QString word) : m_source(std::move(source)), m_word(std::move(word)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return m_source == QLatin1String(source) ? m_word : QString();
    }

  private:
    QString m_source;
    QString m_word;
};

}  // namespace

class FontsTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void standInsInUse();
    void desktopFontChangesNothing_data();
    void desktopFontChangesNothing();
    void naturalWordsWhole_data();
    void naturalWordsWhole();
    void messageBoxKeepsTheInterfaceFont();
    void fittedToAnyText_data();
    void fittedToAnyText();
    void everyLetterWhole_data();
    void everyLetterWhole();
    void unclippedAsPainted_data();
    void unclippedAsPainted();
    void startupIdLastWhileReadAhead();
    void localeSetBeforeReadAhead();

  private:
    QFont m_appFont;
};

void FontsTest::init() {
    m_appFont = QApplication::font();
}

void FontsTest::cleanup() {
    setDesktopFont(m_appFont, true);
    useLanguage({});
}

// The faces that are actually drawn: Liberation where it is installed, DejaVu when forced.
void FontsTest::standInsInUse() {
    const QString sans = QFontInfo(tarvel::sansFont(18)).family();
    const QString serif = QFontInfo(tarvel::serifFont(48, true)).family();
    if (standInsForced()) {
        QCOMPARE(sans, QStringLiteral("DejaVu Sans"));
        QCOMPARE(serif, QStringLiteral("DejaVu Serif"));
    } else if (QFontDatabase::families().contains(QStringLiteral("Liberation Sans"))) {
        QCOMPARE(sans, QStringLiteral("Liberation Sans"));
        QCOMPARE(serif, QStringLiteral("Liberation Serif"));
    } else {
        QSKIP("Liberation is not installed");
    }
}

void FontsTest::desktopFontChangesNothing_data() {
    QTest::addColumn<bool>("themed");
    QTest::addColumn<QString>("language");
    for (const QString& language : languages()) {
        const QString name = languageName(language);
        QTest::newRow(qPrintable(name + QLatin1String(" application font"))) << false << language;
        QTest::newRow(qPrintable(name + QLatin1String(" platform theme fonts")))
            << true << language;
    }
}

void FontsTest::desktopFontChangesNothing() {
    QFETCH(bool, themed);
    QFETCH(QString, language);
    useLanguage(language);
    // Before the windows are built, as a theme sets it at start-up...
    setDesktopFont(bigDesktopFont(20), themed);
    Windows windows;
    for (QWidget* window : windows.all()) {
        checkWindow(window);
        if (QTest::currentTestFailed())
            return;
    }
    // ...and after, as when the desktop's setting changes while Tarvel runs.
    setDesktopFont(bigDesktopFont(28), themed);
    for (QWidget* window : windows.all()) {
        checkWindow(window);
        if (QTest::currentTestFailed())
            return;
    }
}

// A text is fitted in the face it is drawn in, with the fallback faces of the letters that face
// lacks (a translation into Japanese or Chinese, a name): the size found is the largest quarter
// point, up to the font's own, at which the text fits.
void FontsTest::fittedToAnyText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("box");
    // The welcome dialog's "What is your name?", whose box reaches 3 pixels into the gap before
    // the text box for the question mark's antialiased edge.
    const QSize prompt(100, 17);
    QTest::newRow("stored text") << "What is your name?" << prompt;
    QTest::newRow("longer translation") << "Wie hei\u00DFen Sie, bitte?" << prompt;
    QTest::newRow("Japanese") << "\u304A\u540D\u524D\u3092\u5165\u529B\u3057\u3066\u304F\u3060"
                                 "\u3055\u3044"
                              << prompt;
    QTest::newRow("Chinese, wrapped") << "\u6B22\u8FCE\u6765\u5230\u8FD9\u4E2A\u7EB8\u724C\u6E38"
                                         "\u620F\u3002\u8BF7\u8F93\u5165\u60A8\u7684\u540D\u5B57"
                                      << QSize(97, 34);
}

void FontsTest::fittedToAnyText() {
    QFETCH(QString, text);
    QFETCH(QSize, box);
    const int flags = box.height() > 17 ? int(Qt::TextWordWrap) : 0;
    const QFont font = tarvel::interfaceFont();
    const QFont fitted = tarvel::fittedFont(font, text, box, flags);
    QVERIFY(fitted.pointSizeF() <= font.pointSizeF());
    QVERIFY2(tarvel::textFits(fitted, text, box, flags),
             qPrintable(QString::number(fitted.pointSizeF())));
    // Checked against the pixels as drawn at each density: none outside the box.
    for (const qreal ratio : kRatios) {
        QImage image(qCeil((box.width() + 2 * kCanvasMargin) * ratio),
                     qCeil((box.height() + 2 * kCanvasMargin) * ratio),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        const QRect rect(QPoint(kCanvasMargin, kCanvasMargin), box);
        {
            QPainter painter(&image);
            painter.setFont(fitted);
            painter.drawText(rect, flags | Qt::TextDontClip, text);
        }
        const Ink ink{pixelsInside(rect, ratio), inkedPixels(image)};
        QVERIFY2(ink.whole(), qPrintable(QStringLiteral("%1x: %2 cut %3 below, %4 right")
                                             .arg(ratio)
                                             .arg(text)
                                             .arg(ink.below())
                                             .arg(ink.right())));
    }
    if (fitted.pointSizeF() < font.pointSizeF()) {
        QFont larger = fitted;
        larger.setPointSizeF(fitted.pointSizeF() + 0.25);
        QVERIFY(!tarvel::textFits(larger, text, box, flags));
    }
    if (QFontInfo(font).family().startsWith(QLatin1String("Liberation")) &&
        QTest::currentDataTag() == QLatin1String("stored text"))
        QCOMPARE(fitted.pointSizeF(), font.pointSizeF());  // what the layout was made for
}

void FontsTest::messageBoxKeepsTheInterfaceFont() {
    setDesktopFont(bigDesktopFont(20), true);
    tarvel::WelcomeBox box;
    bool seen = false;
    ModalTimeout guard;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (message) {
                seen = true;
                QCOMPARE(message->font(), tarvel::interfaceFont());
                for (QLabel* child : message->findChildren<QLabel*>()) {
                    if (!child->text().isEmpty())
                        QCOMPARE(child->font(), tarvel::interfaceFont());
                }
                message->button(QMessageBox::Ok)->click();
            }
            box.reject();
        });
        box.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    box.exec();
    QVERIFY(!guard.fired());
    QVERIFY(seen);
}

void FontsTest::everyLetterWhole_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("language");
    int row = 0;
    for (const qreal ratio : kRatios) {
        for (const char* name : kNames) {
            const QString text = QString::fromUtf8(name);
            if (inShard(row++))
                QTest::newRow(qPrintable(QStringLiteral("%1x %2").arg(ratio).arg(text)))
                    << text << ratio << QString();
        }
        // Every other language with a plain name and one whose marks reach above and below.
        for (const QString& language : languages().sliced(1)) {
            for (const char* name : {kNames[0], kNames[2]}) {
                const QString text = QString::fromUtf8(name);
                if (inShard(row++))
                    QTest::newRow(
                        qPrintable(QStringLiteral("%1 %2x %3").arg(language).arg(ratio).arg(text)))
                        << text << ratio << language;
            }
        }
    }
}

// Every label of the four windows, the name in both of its places among them: no ink outside
// the label's rectangle, and none on another control.
void FontsTest::everyLetterWhole() {
    QFETCH(QString, name);
    QFETCH(qreal, ratio);
    QFETCH(QString, language);
    useLanguage(language);
    Windows windows(name);
    QStringList faults;
    int labels = 0;
    for (QWidget* root : windows.all())
        faults << inkFaults(root, ratio, labels);
    QCOMPARE(labels, kLabels);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n   "))));
}

// The words a native player would choose for the game-over heading, whose letters reach below
// the line, and words longer than the heading's box: each is set no larger than fits, with every
// letter whole and above the name row.
void FontsTest::naturalWordsWhole_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("word");
    QTest::addColumn<qreal>("ratio");
    const struct {
        const char* source;
        const char* word;
    } words[] = {
        {"Game Over", "Spielende"},
        {"Game Over", "Konec hry"},
        {"Game Over", "Koniec gry"},
        {"Game Over", "V\u00E9ge"},
        {"Game Over", "\u041A\u043E\u043D\u0435\u0446 \u0438\u0433\u0440\u044B"},
        {"Game Over", "\u041A\u0456\u043D\u0435\u0446\u044C"},
        {"Game Over", "Spillet er slut"},
        {"Game Over", "Peli p\u00E4\u00E4ttyi"},
        {"Game Over", "Fi de partida"},
        {"Game Over", "Spillet er slutt"},
        {"Game Over", "Spielendeabrechnungsformular"},
        {"It's A Tie", "Unentschieden, gleichgezogen"},
    };
    for (const qreal ratio : kRatios) {
        for (const auto& [source, word] : words)
            QTest::newRow(
                qPrintable(QStringLiteral("%1x %2").arg(ratio).arg(QString::fromUtf8(word))))
                << source << QString::fromUtf8(word) << ratio;
    }
}

void FontsTest::naturalWordsWhole() {
    QFETCH(QString, source);
    QFETCH(QString, word);
    QFETCH(qreal, ratio);
    OneWord translator(source, word);
    QCoreApplication::installTranslator(&translator);
    Windows windows(QString::fromUtf8(kNames[2]));
    QCoreApplication::removeTranslator(&translator);
    QStringList faults;
    int labels = 0;
    for (const auto& dialog : windows.gameOvers) {
        const QLabel* label = dialog->findChild<QLabel*>(source == QLatin1String("Game Over")
                                                             ? QStringLiteral("Label1")
                                                             : QStringLiteral("Label3"));
        if (label->text() == word) {
            faults << inkFaults(dialog.get(), ratio, labels);
            qInfo("%s: %.2f pt in %s", qPrintable(word), label->font().pointSizeF(),
                  qPrintable(QFontInfo(label->font()).family()));
        }
    }
    QVERIFY(labels >= 6);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n   "))));
}

// What the test above draws unclipped is, inside the label's rectangle, what the label paints,
// pixel for pixel.
void FontsTest::unclippedAsPainted_data() {
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : kRatios)
        QTest::newRow(qPrintable(QStringLiteral("%1x").arg(ratio))) << ratio;
}

void FontsTest::unclippedAsPainted() {
    QFETCH(qreal, ratio);
    Windows windows(QString::fromUtf8(kNames[1]));
    int compared = 0;
    for (QWidget* root : windows.all()) {
        for (QLabel* label : root->findChildren<QLabel*>()) {
            QImage painted(qCeil(label->width() * ratio), qCeil(label->height() * ratio),
                           QImage::Format_ARGB32_Premultiplied);
            painted.setDevicePixelRatio(ratio);
            painted.fill(Qt::transparent);
            // The label's own paint event, without its parents' background.
            label->render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());
            const QImage drawn = drawUnclipped(label, ratio, QPoint(0, 0), label->size());
            QVERIFY2(painted == drawn.copy(painted.rect()), qPrintable(describe(label)));
            ++compared;
        }
    }
    QCOMPARE(compared, kLabels);
}

QStringList environmentInOrder() {
    QStringList variables;
    for (char** variable = environ; *variable; ++variable)
        variables << QString::fromLocal8Bit(*variable);
    return variables;
}

// Reading the font configuration ahead leaves the environment as it was, but for the startup
// ID put last, where Qt's taking it out while the reader runs moves no other variable.
void FontsTest::startupIdLastWhileReadAhead() {
    qputenv("DESKTOP_STARTUP_ID", "tarvel-test_TIME1");
    qputenv("TARVEL_SET_AFTER_THE_ID", "1");
    const QStringList before = environmentInOrder();
    QCOMPARE(before.last(), QStringLiteral("TARVEL_SET_AFTER_THE_ID=1"));
    {
        tarvel::FontConfigAhead ahead;
        QStringList during = environmentInOrder();
        QCOMPARE(during.last(), QStringLiteral("DESKTOP_STARTUP_ID=tarvel-test_TIME1"));
        QStringList sorted = before;
        sorted.sort();
        during.sort();
        QCOMPARE(during, sorted);
        ahead.wait();
    }
    qunsetenv("DESKTOP_STARTUP_ID");
    qunsetenv("TARVEL_SET_AFTER_THE_ID");
}

// The reader parses numbers by the C library's locale: the locale is the environment's before
// the reader starts, so that QApplication setting it from the environment changes nothing.
void FontsTest::localeSetBeforeReadAhead() {
    const QByteArray all = qgetenv("LC_ALL");
    qputenv("LC_ALL", "C.UTF-8");
    std::setlocale(LC_ALL, "C");
    {
        tarvel::FontConfigAhead ahead;
        QCOMPARE(std::setlocale(LC_ALL, nullptr), "C.UTF-8");
        ahead.wait();
    }
    if (all.isNull())
        qunsetenv("LC_ALL");
    else
        qputenv("LC_ALL", all);
    std::setlocale(LC_ALL, "");
}

// Like the other window tests' main, with DejaVu in place of Liberation when asked.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tarvel::setUpApplication();
    tarvel::setUpFonts();
    if (standInsForced()) {
        QFont::removeSubstitutions(QStringLiteral("MS Sans Serif"));
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
        QFont::removeSubstitutions(QStringLiteral("Times New Roman"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                                  QStringLiteral("DejaVu Serif"));
    }
    FontsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fonts.moc"

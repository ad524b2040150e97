// Both windows built on a display of the density that CTest gives in
// VANTREL_TEST_DPI: every position, size and font against the layout rule,
// worked out here from the measured line height of the window font, and no
// text cut off. VANTREL_TEST_PIXEL_RATIO is the scaling that Qt should still
// add on top, from the user's own settings.
//
// VANTREL_TEST_SCREENS names how the windows come to that density when it is
// not the one they start at: "opens", the main window opens on a screen of
// that density that is not the primary one; "move", both windows move from a
// screen of 96 dpi to one of that density and back, twice, each move growing
// or shrinking the window at once by the ratio, as Windows does, and end
// there; "change", the density of their screen changes to it while both
// show. Each then has to be the window built at that density, and the About
// window opened afterwards too.

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QResource>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>
#include <vector>

#include "conversion.h"
#include "density_change.h"
#include "look/bitbtn.h"
#include "forms/modal_form.h"
#include "forms/substitute_font.h"
#include "platform/window_density.h"
#include "ui_test_main.h"

namespace {

int TestDpi()
{
    return qEnvironmentVariableIntValue("VANTREL_TEST_DPI");
}

double TestPixelRatio()
{
    const QByteArray ratio = qgetenv("VANTREL_TEST_PIXEL_RATIO");
    return ratio.isEmpty() ? 1.0 : ratio.toDouble();
}

int RoundHalfUp(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

// The window font: 11 pixels at 96 dpi, scaled by the density.
int WindowFontPixels()
{
    return RoundHalfUp(11.0 * TestDpi() / 96.0);
}

// The bitmap font serves the window font at 96 dpi only, and only where Qt
// adds no scaling of its own; every other size and every bold text takes the
// scalable font.
QString ExpectedFamily(int pixels, bool bold)
{
    const bool bitmap = pixels == 11 && !bold && TestPixelRatio() == 1.0;
    return QString::fromLatin1(bitmap ? vantrel::BitmapFontFamily : vantrel::ScalableFontFamily);
}

// Whether Qt draws a font from the file that the program carries for its
// face, and not from another version of the family that the system may have:
// the files' header tables (revision, dates, checksum) must be the same.
bool DrawnFromCarriedFile(const QFont& font)
{
    const QByteArray carried = QResource(QString::fromLatin1(vantrel::CarriedFontFile(font))).uncompressedData();
    const QByteArray drawn = QRawFont::fromFont(font).fontTable("head");
    return !drawn.isEmpty() && drawn == QRawFont(carried, font.pixelSize()).fontTable("head");
}

int MeasuredLineHeight()
{
    QFont font(ExpectedFamily(WindowFontPixels(), false));
    font.setPixelSize(WindowFontPixels());
    return QFontMetrics(font).height();
}

// A position, size or font height of the layout on this display.
int Rule(int value)
{
    const int lineHeight = MeasuredLineHeight();
    return lineHeight == 13 ? value : RoundHalfUp(static_cast<double>(value) * lineHeight / 13.0);
}

QRect Rule(const QRect& stored)
{
    return {Rule(stored.x()), Rule(stored.y()), Rule(stored.width()), Rule(stored.height())};
}

QSize Rule(const QSize& stored)
{
    return {Rule(stored.width()), Rule(stored.height())};
}

QWidget* Control(const QString& name)
{
    QWidget* control = Form1->findChild<QWidget*>(name);
    return control ? control : AboutBox->findChild<QWidget*>(name);
}

// A main window control's corner in the window itself: its parent, the
// client area, starts at the window's corner.
void ExpectCornerInWindow(QWidget* control, const QRect& stored)
{
    if (control->window() == Form1)
        QCOMPARE(control->mapTo(Form1, QPoint(0, 0)), Rule(stored).topLeft());
}

// The widest precise text in this font: a precise text as the core writes
// it, its sign, digits and exponent sign each the widest of its kind.
QString WidestPreciseText(const QFontMetrics& metrics)
{
    const auto widest = [&metrics](const QString& choices) {
        QChar best = choices.front();
        for (const QChar c : choices) {
            if (metrics.horizontalAdvance(c) > metrics.horizontalAdvance(best))
                best = c;
        }
        return best;
    };
    vantrel::StoredLengths lengths;
    const std::string_view written =
        vantrel::UpdateFromField(lengths, vantrel::LengthUnit::luMm, "2", "0", "0", true).front().text.View();
    QString text = QString::fromLatin1(written.data(), qsizetype(written.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isDigit())
            text[i] = widest(QStringLiteral("0123456789"));
        else if (i == 0)
            text[i] = widest(QStringLiteral(" -"));
        else if (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))
            text[i] = widest(QStringLiteral("+-"));
    }
    return text;
}

// Whether a window shows the window font of this density.
bool LaidOutForTestDpi(const QWidget* window)
{
    return window->font().pixelSize() == WindowFontPixels();
}

QScreen* ScreenOfDensity(int dpi)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (qRound(screen->logicalDotsPerInchY()) == dpi)
            return screen;
    }
    return nullptr;
}

// Moves a window onto the screen, its size multiplied by the ratio of the two
// densities, as Windows moves a window between monitors; the window keeps the
// place it was moved to once it has laid itself out for the new density.
void MoveToScreen(QWidget* window, QScreen* screen)
{
    const int from = vantrel::WindowDensity(*window);
    const int to = qRound(screen->logicalDotsPerInchY());
    const QPoint place = screen->geometry().topLeft() + QPoint(200, 150);
    window->setGeometry(QRect(place, window->size() * to / from));
    QTRY_COMPARE(window->screen(), screen);
    QTRY_COMPARE(vantrel::WindowDensity(*window), to);
    const int pixels = RoundHalfUp(11.0 * to / 96.0);
    QTRY_COMPARE(window->font().pixelSize(), pixels);
    // Nothing more is queued that would lay it out again.
    QTest::qWait(50);
    QCOMPARE(window->geometry().topLeft(), place);
}

// Both windows to the other screen and back, twice; then, with the About
// window hidden, both to the screen of the test's density, where the About
// window shows afterwards at the place it was moved to.
void MoveBetweenScreens()
{
    QScreen* start = Form1->screen();
    QScreen* target = ScreenOfDensity(TestDpi());
    QVERIFY2(target && start != target, "the main window must open on a screen of another density than the test's");
    AboutBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
    for (QScreen* screen : {target, start, target, start}) {
        for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(AboutBox)}) {
            MoveToScreen(window, screen);
            if (QTest::currentTestFailed())
                return;
        }
    }
    AboutBox->hide();
    AboutBox->move(target->geometry().topLeft() + QPoint(300, 200));
    MoveToScreen(Form1, target);
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

// The screen of both windows changes its density while they show; they keep
// their places.
void ChangeDensityWhileShown()
{
    AboutBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
    const QPoint mainPlace = Form1->pos();
    const QPoint aboutPlace = AboutBox->pos();
    ChangeScreenDensity(*Form1->screen(), TestDpi());
    QTRY_VERIFY(LaidOutForTestDpi(Form1));
    QTRY_VERIFY(LaidOutForTestDpi(AboutBox));
    QTest::qWait(50);
    QCOMPARE(Form1->pos(), mainPlace);
    QCOMPARE(AboutBox->pos(), aboutPlace);
    AboutBox->hide();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

// The smallest rectangle of device pixels that holds every opaque pixel.
QRect OpaqueBounds(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QRect bounds;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

class DisplayDensityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void densityReachesTheWindows();
    void sizesOfTheDensityTable();
    void clientAreas();
    void controls_data();
    void controls();
    void labelsTakeTheSizeOfTheirText_data();
    void labelsTakeTheSizeOfTheirText();
    void fonts();
    void lineHeightFollowsTheDensity();
    void wrappedTextsKeepTheirLines();
    void preciseTextsFitTheFields();
    void captionsFitTheirControls();
    void glyphsScaleWithTheLayout();
    void darkGlyphsKeepTheirSizeAndPlace();
    void aboutTextsStayInsideThePanel();
    void mainWindowControlsDoNotOverlap();
    void checkBoxAndScrollBarsScale();
    void hintAndErrorBoxTakeTheWindowFont();
};

void DisplayDensityTest::initTestCase()
{
    QVERIFY2(TestDpi() > 0, "VANTREL_TEST_DPI is not set");
    const QByteArray screens = qgetenv("VANTREL_TEST_SCREENS");
    if (screens == "move")
        MoveBetweenScreens();
    else if (screens == "change")
        ChangeDensityWhileShown();
    else
        QVERIFY2(screens.isEmpty() || screens == "opens", screens.constData());
    if (QTest::currentTestFailed())
        return;
    // Labels take their text's size when their window first shows: show the
    // About window once, as the help button does.
    if (WindowsCanBeActivated()) {
        ModalWatcher watcher([](QWidget*) { QTest::mouseClick(AboutBox->OKButton, Qt::LeftButton); });
        vantrel::ShowModal(*AboutBox);
        QCOMPARE(watcher.Count(), 1);
    } else {
        AboutBox->show();
        QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
        AboutBox->hide();
    }
    qInfo("%d dpi: window font %d px, line height %d px, main window %dx%d, About window %dx%d", TestDpi(),
          Form1->font().pixelSize(), QFontMetrics(Form1->font()).height(), Form1->width(), Form1->height(),
          AboutBox->width(), AboutBox->height());
}

// The windows see the density itself; Qt adds only what the user asked for.
void DisplayDensityTest::densityReachesTheWindows()
{
    for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(AboutBox)}) {
        QCOMPARE(vantrel::WindowDensity(*window), TestDpi());
        QCOMPARE(window->devicePixelRatioF(), TestPixelRatio());
    }
}

// The table of densities in docs/densities-and-schemes.md, literally: the
// window font, its line height and the sizes of both windows there. Where Qt
// adds a scaling of its own, the bitmap font cannot serve at 96 dpi, and the
// scalable font's line height of 12 pixels makes the windows 12/13 of their
// design size.
void DisplayDensityTest::sizesOfTheDensityTable()
{
    struct Row {
        int dpi;
        bool qtScales;
        int fontPixels;
        int lineHeight;
        QSize mainWindow;
        QSize aboutWindow;
    };
    static const Row rows[] = {
        {96, false, 11, 13, {366, 207}, {354, 274}},
        {120, false, 14, 16, {450, 255}, {436, 337}},
        {144, false, 17, 20, {563, 318}, {545, 422}},
        {192, false, 22, 25, {704, 398}, {681, 527}},
        {96, true, 11, 12, {338, 191}, {327, 253}},
        {144, true, 17, 20, {563, 318}, {545, 422}},
    };
    const bool qtScales = TestPixelRatio() != 1.0;
    const auto row = std::find_if(std::begin(rows), std::end(rows),
                                  [&](const Row& r) { return r.dpi == TestDpi() && r.qtScales == qtScales; });
    QVERIFY2(row != std::end(rows), "no row for this density");
    QCOMPARE(Form1->font().pixelSize(), row->fontPixels);
    QCOMPARE(QFontMetrics(Form1->font()).height(), row->lineHeight);
    QCOMPARE(Form1->size(), row->mainWindow);
    QCOMPARE(AboutBox->size(), row->aboutWindow);
}

void DisplayDensityTest::clientAreas()
{
    QCOMPARE(Form1->size(), Rule(QSize(366, 207)));
    QCOMPARE(Form1->ClientArea->minimumSize(), Rule(QSize(345, 193)));
    QVERIFY(!Form1->ScrollBox->horizontalScrollBar()->isVisible());
    QVERIFY(!Form1->ScrollBox->verticalScrollBar()->isVisible());
    QCOMPARE(AboutBox->size(), Rule(QSize(354, 274)));
    QCOMPARE(AboutBox->minimumSize(), AboutBox->size());
    QCOMPARE(AboutBox->maximumSize(), AboutBox->size());
}

void DisplayDensityTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("stored"); // in the parent, at 96 dpi
    QTest::newRow("Image1") << "Image1" << QRect(224, 16, 120, 97);
    QTest::newRow("Edit1") << "Edit1" << QRect(16, 24, 145, 21);
    QTest::newRow("Edit2") << "Edit2" << QRect(16, 72, 145, 21);
    QTest::newRow("Edit3") << "Edit3" << QRect(16, 120, 145, 21);
    QTest::newRow("BitBtn2") << "BitBtn2" << QRect(256, 168, 89, 25);
    QTest::newRow("BitBtn3") << "BitBtn3" << QRect(144, 168, 89, 25);
    QTest::newRow("CheckBox1") << "CheckBox1" << QRect(16, 168, 113, 17);
    QTest::newRow("Panel1") << "Panel1" << QRect(16, 16, 321, 201);
    QTest::newRow("ProgramIcon") << "ProgramIcon" << QRect(8, 8, 65, 57);
    QTest::newRow("OKButton") << "OKButton" << QRect(143, 236, 75, 25);
}

void DisplayDensityTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, stored);
    QWidget* control = Control(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), Rule(stored));
    ExpectCornerInWindow(control, stored);
}

void DisplayDensityTest::labelsTakeTheSizeOfTheirText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("stored"); // in the parent, at 96 dpi
    QTest::newRow("Label1") << "Label1" << QRect(168, 24, 29, 20);
    QTest::newRow("Label2") << "Label2" << QRect(168, 72, 34, 20);
    QTest::newRow("Label3") << "Label3" << QRect(168, 120, 23, 20);
    QTest::newRow("ProductName") << "ProductName" << QRect(88, 16, 105, 20);
    QTest::newRow("Version") << "Version" << QRect(88, 40, 94, 16);
    QTest::newRow("Copyright") << "Copyright" << QRect(8, 72, 303, 52);
    QTest::newRow("Comments") << "Comments" << QRect(8, 136, 281, 52);
}

// One line takes its text's size; word-wrapped text keeps the stored width
// and takes the height of its lines.
void DisplayDensityTest::labelsTakeTheSizeOfTheirText()
{
    QFETCH(QString, name);
    QFETCH(QRect, stored);
    auto* label = qobject_cast<QLabel*>(Control(name));
    QVERIFY(label);
    QCOMPARE(label->pos(), Rule(stored).topLeft());
    ExpectCornerInWindow(label, stored);
    if (label->wordWrap()) {
        QCOMPARE(label->width(), Rule(stored.width()));
        QCOMPARE(label->height(), label->heightForWidth(label->width()));
    } else {
        QCOMPARE(label->size(), label->sizeHint());
    }
}

// The window font scales by the density, the fonts of their own by the rule.
void DisplayDensityTest::fonts()
{
    for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(AboutBox)}) {
        QCOMPARE(QFontInfo(window->font()).family(), ExpectedFamily(WindowFontPixels(), false));
        QCOMPARE(window->font().pixelSize(), WindowFontPixels());
        QVERIFY(DrawnFromCarriedFile(window->font()));
    }
    for (QWidget* control : std::initializer_list<QWidget*>{Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->BitBtn2,
                                                            Form1->BitBtn3, Form1->CheckBox1})
        QCOMPARE(control->font(), Form1->font());
    QCOMPARE(AboutBox->Comments->font(), AboutBox->font());
    QCOMPARE(AboutBox->OKButton->font(), AboutBox->font());
    // The notice's stored font is the window font: it shares the comment's
    // face and size at every density.
    QCOMPARE(AboutBox->Copyright->font(), AboutBox->Comments->font());

    struct OwnFont {
        QLabel* label;
        int storedPixels;
        bool bold;
    };
    for (const OwnFont& own : {OwnFont{Form1->Label1, 16, true}, OwnFont{Form1->Label2, 16, true},
                               OwnFont{Form1->Label3, 16, true}, OwnFont{AboutBox->ProductName, 16, true},
                               OwnFont{AboutBox->Version, 13, true}}) {
        QCOMPARE(own.label->font().pixelSize(), Rule(own.storedPixels));
        // A face of its own, not a bitmap font that Qt would draw at another size.
        const QFontInfo shown(own.label->font());
        QCOMPARE(shown.family(), ExpectedFamily(Rule(own.storedPixels), own.bold));
        QCOMPARE(shown.bold(), own.bold);
        QVERIFY2(DrawnFromCarriedFile(own.label->font()), qPrintable(own.label->objectName()));
        // The bitmap font's strike has the character height asked for.
        const QFontMetrics metrics(own.label->font());
        QCOMPARE(shown.family() == QString::fromLatin1(vantrel::BitmapFontFamily) ? metrics.ascent() : shown.pixelSize(),
                 Rule(own.storedPixels));
    }
}

// The window font's line height, which the layout scales by, stays within a
// pixel of what the density asks for.
void DisplayDensityTest::lineHeightFollowsTheDensity()
{
    const int lineHeight = QFontMetrics(Form1->font()).height();
    QCOMPARE(lineHeight, MeasuredLineHeight());
    QVERIFY2(std::abs(lineHeight * 96 - 13 * TestDpi()) <= 96, qPrintable(QString::number(lineHeight)));
}

// The notice and the comment were planned for four lines: the comment keeps
// them at every density, the notice, in the same font, takes three or four
// (three at 144 dpi, where the narrow face fits more into a line). Each line
// counts at the font's height rounded up, as Qt sets wrapped lines.
void DisplayDensityTest::wrappedTextsKeepTheirLines()
{
    struct Wrapped {
        QLabel* label;
        int fewestLines;
    };
    for (const Wrapped wrapped : {Wrapped{AboutBox->Copyright, 3}, Wrapped{AboutBox->Comments, 4}}) {
        QLabel* label = wrapped.label;
        const int line = static_cast<int>(std::ceil(QFontMetricsF(label->font()).height()));
        QVERIFY2(label->height() > (wrapped.fewestLines - 1) * line && label->height() <= 4 * line,
                 qPrintable(QStringLiteral("%1: %2 px in lines of %3 px")
                                .arg(label->objectName())
                                .arg(label->height())
                                .arg(line)));
        QCOMPARE(label->height(), label->heightForWidth(label->width()));
    }
}

// The widest precise text lies whole inside each field: no part of it
// scrolled out of view or lying on the border. The field keeps a margin of 2
// pixels on either side of its text.
void DisplayDensityTest::preciseTextsFitTheFields()
{
    constexpr int FieldTextMargin = 2;
    for (QLineEdit* field : {Form1->Edit1, Form1->Edit2, Form1->Edit3}) {
        QStyleOptionFrame frame;
        frame.initFrom(field);
        frame.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, field);
        const QRect text = field->style()->subElementRect(QStyle::SE_LineEditContents, &frame, field);
        const QFontMetrics metrics(field->font());
        const QString widest = WidestPreciseText(metrics);
        QVERIFY2(metrics.horizontalAdvance(widest) <= text.width() - 2 * FieldTextMargin,
                 qPrintable(QStringLiteral("%1: \"%2\" is %3 px wide, the field shows %4 px")
                                .arg(field->objectName(), widest)
                                .arg(metrics.horizontalAdvance(widest))
                                .arg(text.width() - 2 * FieldTextMargin)));
    }
}

// Glyph and caption of the buttons, box and caption of the check box, and a
// line of text in the fields fit inside their controls.
void DisplayDensityTest::captionsFitTheirControls()
{
    for (QPushButton* button : {static_cast<QPushButton*>(Form1->BitBtn2), static_cast<QPushButton*>(Form1->BitBtn3),
                                AboutBox->OKButton}) {
        const QFontMetrics metrics(button->font());
        const auto* bitBtn = qobject_cast<TBitBtn*>(button);
        const int icon = bitBtn ? bitBtn->iconSize().width() + bitBtn->GlyphGap() : 0;
        // The caption as the style draws it: "&x" shows as x, "&&" as &.
        const int caption = metrics.size(Qt::TextShowMnemonic, button->text()).width();
        QVERIFY2(icon + caption < button->width(),
                 qPrintable(button->objectName()));
        QVERIFY2(metrics.height() < button->height(), qPrintable(button->objectName()));
    }
    QStyleOptionButton box;
    box.initFrom(Form1->CheckBox1);
    box.text = Form1->CheckBox1->text();
    const QRect caption = Form1->CheckBox1->style()->subElementRect(QStyle::SE_CheckBoxContents, &box, Form1->CheckBox1);
    const QFontMetrics metrics(Form1->CheckBox1->font());
    QVERIFY(metrics.horizontalAdvance(box.text) <= caption.width());
    QVERIFY(metrics.height() <= caption.height());
    for (QLineEdit* field : {Form1->Edit1, Form1->Edit2, Form1->Edit3})
        QVERIFY(QFontMetrics(field->font()).height() <= field->contentsRect().height());
}

// The glyph, 18 x 18 at 96 dpi, and its gap of 4 pixels to the caption scale
// by the rule; the glyph is drawn at that size, not stretched from another.
void DisplayDensityTest::glyphsScaleWithTheLayout()
{
    for (TBitBtn* button : {Form1->BitBtn2, Form1->BitBtn3}) {
        QCOMPARE(button->iconSize(), Rule(QSize(18, 18)));
        QCOMPARE(button->GlyphGap(), Rule(4));
        const QPixmap glyph = button->Glyph();
        QCOMPARE(glyph.deviceIndependentSize().toSize(), Rule(QSize(18, 18)));
        QCOMPARE(glyph.size(), (QSizeF(Rule(QSize(18, 18))) * TestPixelRatio()).toSize());
    }
}

// Under a dark scheme the glyph gets a rim of the caption's colour around it;
// the glyph within keeps the light glyph's size and place at every density
// and device pixel ratio: its opaque pixels reach exactly one rim further on
// every side, in a pixmap larger by the rim on every side.
void DisplayDensityTest::darkGlyphsKeepTheirSizeAndPlace()
{
    const QPalette light = QApplication::palette();
    std::vector<QImage> lightGlyphs;
    for (TBitBtn* button : {Form1->BitBtn2, Form1->BitBtn3})
        lightGlyphs.push_back(button->Glyph().toImage());
    QApplication::setPalette(QPalette(QColor(0x31, 0x36, 0x3b))); // light captions on a dark face
    QCoreApplication::processEvents();
    std::size_t i = 0;
    for (TBitBtn* button : {Form1->BitBtn2, Form1->BitBtn3}) {
        const QImage& lightGlyph = lightGlyphs[i++];
        const QImage darkGlyph = button->Glyph().toImage();
        const int rim = (darkGlyph.width() - lightGlyph.width()) / 2;
        QVERIFY2(rim >= 1, qPrintable(button->objectName()));
        QCOMPARE(darkGlyph.size(), lightGlyph.size() + QSize(2 * rim, 2 * rim));
        QCOMPARE(darkGlyph.devicePixelRatio(), lightGlyph.devicePixelRatio());
        QCOMPARE(OpaqueBounds(darkGlyph), OpaqueBounds(lightGlyph).adjusted(0, 0, 2 * rim, 2 * rim));
    }
    QApplication::setPalette(light);
    QCoreApplication::processEvents();
}

// The texts follow each other down the panel without overlapping and stay
// inside it, clear of its bevels.
void DisplayDensityTest::aboutTextsStayInsideThePanel()
{
    const QRect panel = AboutBox->Panel1->contentsRect();
    QLabel* previous = nullptr;
    for (QLabel* label : {AboutBox->ProductName, AboutBox->Version, AboutBox->Copyright, AboutBox->Comments}) {
        QVERIFY2(panel.contains(label->geometry()), qPrintable(label->objectName()));
        if (previous)
            QVERIFY2(previous->geometry().bottom() < label->geometry().top(), qPrintable(label->objectName()));
        previous = label;
    }
    QVERIFY(AboutBox->Panel1->geometry().bottom() < AboutBox->OKButton->geometry().top());
}

// Labels beside their fields, the picture, the fields and the buttons.
void DisplayDensityTest::mainWindowControlsDoNotOverlap()
{
    const QList<QWidget*> controls = Form1->ClientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(controls.size(), 10);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                     qPrintable(controls[i]->objectName() + QLatin1Char(' ') + controls[j]->objectName()));
    }
}

// The check box's square and the scroll bars' extent follow the density on
// every platform, whatever size the platform's style gives them for its own
// scaling: 14 pixels at 96 dpi, 17, 21 and 28 at 120, 144 and 192 dpi. The
// caption stands 6 pixels of the layout beside the square, and the focus
// frame beside the square, around a line of the caption.
void DisplayDensityTest::checkBoxAndScrollBarsScale()
{
    const int part = 14 * TestDpi() / 96;
    QCheckBox* box = Form1->CheckBox1;
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect square = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    const QRect focus = box->style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &option, box);
    QCOMPARE(square.size(), QSize(part, part));
    const QRect caption = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    QCOMPARE(caption.left() - square.right(), Rule(6));
    QVERIFY2(focus.left() > square.right() && focus.height() >= QFontMetrics(box->font()).height() &&
                 box->rect().contains(focus),
             qPrintable(QStringLiteral("square %1 px, focus frame at %2 of %3 x %4 px")
                            .arg(part)
                            .arg(focus.left())
                            .arg(focus.width())
                            .arg(focus.height())));
    QCOMPARE(Form1->ScrollBox->verticalScrollBar()->sizeHint().width(), part);
    QCOMPARE(Form1->ScrollBox->horizontalScrollBar()->sizeHint().height(), part);
}

// A hint and the error box show at the density of the window they belong
// to, which need not be the primary screen's: the hint in the platform's
// tooltip font where it has one of its own (Windows), else in the window font;
// the box in the window font.
void DisplayDensityTest::hintAndErrorBoxTakeTheWindowFont()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QLineEdit* field = Form1->Edit1;
    field->setFocus(Qt::TabFocusReason);
    AskForHint(field);
    QVERIFY(ShownHintWindow());
    const QFont platformHint = QToolTip::font();
    const int hintPixels = platformHint == QApplication::font()
                               ? WindowFontPixels()
                               : RoundHalfUp(platformHint.pointSizeF() * TestDpi() / 72.0);
    QCOMPARE(ShownHintWindow()->font().pixelSize(), hintPixels);
    QTest::keyClick(field, Qt::Key_Shift); // hides it

    const QString before = field->text();
    int boxFontPixels = 0;
    ModalWatcher watcher([&](QWidget* modal) {
        boxFontPixels = modal->font().pixelSize();
        QTest::keyPress(Focus(), Qt::Key_Enter);
    });
    field->setText(QStringLiteral("1e40"));
    QTest::keyClick(field, Qt::Key_0);
    QCOMPARE(watcher.Count(), 1);
    QCOMPARE(boxFontPixels, WindowFontPixels());
    QTRY_VERIFY(Form1->isActiveWindow());
    field->setText(before);
}

VANTREL_UI_TEST_MAIN(DisplayDensityTest)
#include "display_density_test.moc"

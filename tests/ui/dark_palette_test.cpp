// The windows under the platform's colour scheme, a light and a dark one:
// the clip art's ink takes the window's text colour, every control's text
// keeps a contrast of at least 4.5:1 against its background, and the button
// glyphs' edges 3:1 against the button face; under the dark scheme every line of the clip art stands 3:1
// against what it is drawn on. The clip art's drawing kept as data is the
// painter's, and stands in for it only where it is.

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/colour_contrast.h"
#include "pictures/vector_art.h"
#include "pictures/vector_picture.h"
#include "clipart.h"
#include "clipart_rendering.h"
#include "ui_test_main.h"

namespace {

double Contrast(const QColor& a, const QColor& b)
{
    return vantrel::ContrastRatio(a, b);
}

// The lowest contrast against face along a glyph's outer edge: its opaque
// pixels next to a transparent one or to the border, each laid over the face.
double EdgeContrast(const QImage& glyph, const QColor& face)
{
    const QImage image = glyph.convertToFormat(QImage::Format_ARGB32);
    const auto opaque = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qAlpha(image.pixel(x, y)) >= 128;
    };
    double lowest = 21.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!opaque(x, y) || (opaque(x - 1, y) && opaque(x + 1, y) && opaque(x, y - 1) && opaque(x, y + 1)))
                continue;
            const QColor pixel = image.pixelColor(x, y);
            const float a = pixel.alphaF();
            const QColor shown = QColor::fromRgbF(pixel.redF() * a + face.redF() * (1 - a),
                                                  pixel.greenF() * a + face.greenF() * (1 - a),
                                                  pixel.blueF() * a + face.blueF() * (1 - a));
            lowest = std::min(lowest, Contrast(shown, face));
        }
    }
    return lowest;
}

// The lowest contrast against the window along a control's boundary: at each
// point of each side, the stronger of the side's two outermost pixels there,
// the corners left out.
double BoundaryContrast(const QImage& control, const QColor& window)
{
    const QImage image = control.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    const auto strongest = [&](QPoint outer, QPoint inner) {
        return std::max(Contrast(image.pixelColor(outer), window), Contrast(image.pixelColor(inner), window));
    };
    double lowest = 21.0;
    for (int x = 2; x < w - 2; ++x) {
        lowest = std::min(lowest, strongest({x, 0}, {x, 1}));
        lowest = std::min(lowest, strongest({x, h - 1}, {x, h - 2}));
    }
    for (int y = 2; y < h - 2; ++y) {
        lowest = std::min(lowest, strongest({0, y}, {1, y}));
        lowest = std::min(lowest, strongest({w - 1, y}, {w - 2, y}));
    }
    return lowest;
}

// The contrast of a text as drawn: of the pixel that stands most off the
// commonest colour, its ground, against that ground.
double DrawnTextContrast(const QImage& control)
{
    const QImage image = control.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    const QRgb ground = std::max_element(counts.constKeyValueBegin(), counts.constKeyValueEnd(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; })
                            ->first;
    double highest = 1.0;
    for (auto each = counts.constKeyValueBegin(); each != counts.constKeyValueEnd(); ++each)
        highest = std::max(highest, Contrast(QColor(each->first), QColor(ground)));
    return highest;
}

// The check box's square as shown.
QImage CheckBoxSquare()
{
    QStyleOptionButton option;
    option.initFrom(Form1->CheckBox1);
    const QRect square =
        Form1->CheckBox1->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, Form1->CheckBox1);
    return Form1->CheckBox1->grab(square).toImage();
}

// A dark scheme as a desktop would give it to Qt.
QPalette DarkPalette()
{
    QPalette palette(QColor(0x31, 0x36, 0x3b), QColor(0x26, 0x29, 0x2d));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
        palette.setColor(group, QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
        palette.setColor(group, QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
        palette.setColor(group, QPalette::Base, QColor(0x1b, 0x1e, 0x20));
        palette.setColor(group, QPalette::Highlight, QColor(0x2a, 0x6f, 0x9e));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::ToolTipBase, QColor(0x31, 0x36, 0x3b));
        palette.setColor(group, QPalette::ToolTipText, QColor(0xf0, 0xf0, 0xf0));
    }
    return palette;
}

// The colour of the picture at a point of its 120 x 97 art, shown in its control.
QColor PictureColour(QPointF art)
{
    const QImage image = Form1->Image1->pixmap().toImage();
    return image.pixelColor(qRound(art.x() * image.width() / 120.0), qRound(art.y() * image.height() / 97.0));
}

// A scheme as the windows meet it: set by the test as a desktop sets it, or
// the platform's own as the program started. The platform may give some
// kinds of control colours of their own (Windows' dark mode does), which
// setting the application's palette drops.
struct Scheme {
    QPalette palette;
    bool set;

    QPalette Of(const QWidget* control) const { return set ? palette : QApplication::palette(control); }
    QPalette OfTips() const { return set ? palette : QToolTip::palette(); }
};

// The platform's scheme, taken before any test set another.
const Scheme& PlatformScheme()
{
    static const Scheme platform{QApplication::palette(), false};
    return platform;
}

// A light scheme: the platform's where it is light, else one as Windows'
// light mode gives it. Setting the platform's own palette again would change
// nothing, and keep the colours it gives some kinds of control.
QPalette LightPalette()
{
    const QPalette platform = PlatformScheme().palette;
    if (platform.color(QPalette::WindowText).lightness() < platform.color(QPalette::Window).lightness())
        return platform;
    QPalette palette(QColor(0xf0, 0xf0, 0xf0), QColor(0xf0, 0xf0, 0xf0));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, Qt::black);
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::ButtonText, Qt::black);
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Highlight, QColor(0x00, 0x78, 0xd7));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::ToolTipBase, QColor(0xff, 0xff, 0xe1));
        palette.setColor(group, QPalette::ToolTipText, Qt::black);
    }
    return palette;
}

// The two schemes that the tests set, for each test that looks at the
// windows under both.
void AddSchemes()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << LightPalette();
    QTest::newRow("dark") << DarkPalette();
}

// Gives the program the scheme as a desktop does: a desktop's scheme brings
// the tooltips' colours too.
Scheme UseScheme(const QPalette& palette)
{
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
    QCoreApplication::processEvents();
    return {palette, true};
}

// The ink, the middle of the plus sign's upright and of the 7's stem, takes
// the scheme's text colour.
void PictureInk(const Scheme& scheme)
{
    const QPalette& palette = scheme.palette;
    const QColor window = palette.color(QPalette::Window);
    for (const QPointF ink : {QPointF(75.0, 7.5), QPointF(42.8, 22.0)}) {
        const QColor colour = PictureColour(ink);
        QCOMPARE(colour.rgb(), palette.color(QPalette::WindowText).rgb());
        QVERIFY2(Contrast(colour, window) >= 4.5, qPrintable(QString::number(Contrast(colour, window))));
    }
}

// The picture's own light and grey colours stay as drawn: the cube's top is
// white paper under a light scheme; under a dark one the picture's faces turn
// dark, the paper to the window's colour.
void PicturePaper(const Scheme& scheme)
{
    const QPalette& palette = scheme.palette;
    const QColor window = palette.color(QPalette::Window);
    const bool dark = palette.color(QPalette::WindowText).lightness() > window.lightness();
    QCOMPARE(PictureColour(QPointF(15.0, 9.0)).rgb(), dark ? window.rgb() : QColor(Qt::white).rgb());
}

// Each control follows the scheme, also those with colours of their own, and
// its text stands 4.5:1 against its background, active and inactive.
void ControlTexts(const Scheme& scheme)
{
    struct Text {
        QWidget* control;
        QPalette::ColorRole text;
        QPalette::ColorRole background;
    };
    const std::initializer_list<Text> texts = {
        {Form1->Label1, QPalette::WindowText, QPalette::Window},
        {Form1->Edit1, QPalette::Text, QPalette::Base},
        {Form1->Edit2, QPalette::Text, QPalette::Base},
        {Form1->Edit3, QPalette::Text, QPalette::Base},
        {Form1->CheckBox1, QPalette::WindowText, QPalette::Window},
        {Form1->BitBtn2, QPalette::ButtonText, QPalette::Button},
        {Form1->BitBtn3, QPalette::ButtonText, QPalette::Button},
        {AboutBox->Comments, QPalette::WindowText, QPalette::Window},
        {AboutBox->Copyright, QPalette::WindowText, QPalette::Window},
        {AboutBox->OKButton, QPalette::ButtonText, QPalette::Button},
    };
    for (const Text& text : texts) {
        const QPalette shown = text.control->palette();
        const QPalette given = scheme.Of(text.control);
        QCOMPARE(shown.color(QPalette::Active, text.text), given.color(QPalette::Active, text.text));
        QCOMPARE(shown.color(QPalette::Active, text.background), given.color(QPalette::Active, text.background));
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const double contrast = Contrast(shown.color(group, text.text), shown.color(group, text.background));
            QVERIFY2(contrast >= 4.5, qPrintable(text.control->objectName() + QStringLiteral(": ") +
                                                 QString::number(contrast)));
        }
    }
    // And as drawn, whatever the style filled a control with: inside each
    // field's border, the label, the check box's caption.
    QStyleOptionButton checkBox;
    checkBox.initFrom(Form1->CheckBox1);
    const std::initializer_list<std::pair<QWidget*, QRect>> drawnTexts = {
        {Form1->Edit1, Form1->Edit1->rect().adjusted(2, 2, -2, -2)},
        {Form1->Edit2, Form1->Edit2->rect().adjusted(2, 2, -2, -2)},
        {Form1->Edit3, Form1->Edit3->rect().adjusted(2, 2, -2, -2)},
        {Form1->Label1, Form1->Label1->rect()},
        {Form1->CheckBox1, Form1->CheckBox1->style()->subElementRect(QStyle::SE_CheckBoxContents, &checkBox,
                                                                     Form1->CheckBox1)},
    };
    for (const auto& [control, area] : drawnTexts) {
        const double drawn = DrawnTextContrast(control->grab(area).toImage());
        QVERIFY2(drawn >= 4.5,
                 qPrintable(control->objectName() + QStringLiteral(" as drawn: ") + QString::number(drawn)));
    }
}

// Each control's boundary stands off the window, as the edges of controls
// need at least 3:1.
void ControlBoundaries(const Scheme& scheme)
{
    const QPalette& palette = scheme.palette;
    const QColor window = palette.color(QPalette::Window);
    const std::initializer_list<std::pair<QString, QImage>> boundaries = {
        {QStringLiteral("Edit1"), Form1->Edit1->grab().toImage()},
        {QStringLiteral("Edit2"), Form1->Edit2->grab().toImage()},
        {QStringLiteral("Edit3"), Form1->Edit3->grab().toImage()},
        {QStringLiteral("CheckBox1"), CheckBoxSquare()},
        {QStringLiteral("BitBtn2"), Form1->BitBtn2->grab().toImage()},
        {QStringLiteral("BitBtn3"), Form1->BitBtn3->grab().toImage()},
        {QStringLiteral("OKButton"), AboutBox->OKButton->grab().toImage()},
    };
    for (const auto& [name, image] : boundaries) {
        const double edge = BoundaryContrast(image, window);
        QVERIFY2(edge >= 3.0, qPrintable(name + QStringLiteral(": ") + QString::number(edge)));
    }
}

// The button glyphs' outlines stand off the face, as pictures need at least 3:1.
void ButtonGlyphs(const Scheme& scheme)
{
    for (TBitBtn* button : {Form1->BitBtn2, Form1->BitBtn3}) {
        const double edge = EdgeContrast(button->Glyph().toImage(), scheme.Of(button).color(QPalette::Button));
        QVERIFY2(edge >= 3.0, qPrintable(button->objectName() + QStringLiteral(": ") + QString::number(edge)));
    }
}

// A hint shows in the scheme's tooltip colours, also after the scheme changed.
void HintColours(const Scheme& scheme)
{
    AskForHint(Form1->Edit1);
    const QLabel* hint = ShownHintWindow();
    QVERIFY(hint);
    const QColor tipText = hint->palette().color(QPalette::ToolTipText);
    const QColor tipBase = hint->palette().color(QPalette::ToolTipBase);
    const QPalette tips = scheme.OfTips();
    QCOMPARE(tipText, tips.color(QPalette::ToolTipText));
    QCOMPARE(tipBase, tips.color(QPalette::ToolTipBase));
    QVERIFY2(Contrast(tipText, tipBase) >= 4.5, qPrintable(QString::number(Contrast(tipText, tipBase))));
    QTest::keyClick(Form1->Edit1, Qt::Key_Shift); // hides it
}

// The check box's square is a field: its face in the fields' colour, ticked
// or not, and ticked it holds the mark, standing off that face.
void CheckBoxFace(const Scheme& scheme)
{
    const QColor field = scheme.Of(Form1->Edit1).color(QPalette::Base);
    for (const bool ticked : {false, true}) {
        Form1->CheckBox1->setChecked(ticked);
        const QImage square = CheckBoxSquare();
        // Inside the border, away from the mark.
        QCOMPARE(square.pixelColor(3, 3).rgb(), field.rgb());
        double mark = 1.0;
        for (int y = 2; y < square.height() - 2; ++y) {
            for (int x = 2; x < square.width() - 2; ++x)
                mark = std::max(mark, Contrast(square.pixelColor(x, y), field));
        }
        QVERIFY2((mark >= 3.0) == ticked, qPrintable(QStringLiteral("ticked %1: mark at %2").arg(ticked).arg(mark)));
    }
    Form1->CheckBox1->setChecked(false);
}

// Runs the check under the scheme of the test's row, set as a desktop sets it.
void UnderRowScheme(void (*check)(const Scheme&))
{
    QFETCH(QPalette, palette);
    check(UseScheme(palette));
}

} // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT

private slots:
    void platformScheme();
    void pictureInk_data() { AddSchemes(); }
    void pictureInk() { UnderRowScheme(PictureInk); }
    void picturePaper_data() { AddSchemes(); }
    void picturePaper() { UnderRowScheme(PicturePaper); }
    void controlTexts_data() { AddSchemes(); }
    void controlTexts() { UnderRowScheme(ControlTexts); }
    void controlBoundaries_data() { AddSchemes(); }
    void controlBoundaries() { UnderRowScheme(ControlBoundaries); }
    void checkBoxFace_data() { AddSchemes(); }
    void checkBoxFace() { UnderRowScheme(CheckBoxFace); }
    void buttonGlyphs_data() { AddSchemes(); }
    void buttonGlyphs() { UnderRowScheme(ButtonGlyphs); }
    void hintColours_data() { AddSchemes(); }
    void hintColours() { UnderRowScheme(HintColours); }
    void darkPictureLinesStandOff();
    void storedPictureIsDrawn_data();
    void storedPictureIsDrawn();
    void contrastFollowsTheDefinition();
};

// First, before any test sets a scheme: the platform's own as the program
// started, with whatever colours it gives some kinds of control.
void DarkPaletteTest::platformScheme()
{
    for (const auto check :
         {PictureInk, PicturePaper, ControlTexts, ControlBoundaries, CheckBoxFace, ButtonGlyphs, HintColours}) {
        check(PlatformScheme());
        if (QTest::currentTestFailed())
            return;
    }
}

// Each line of the picture (each stroke) against what it is drawn on: the
// picture as painted up to that line over the window, at eight times its
// size, sampled just beside the line on either side along its length. Its
// ends, where other lines meet it, are left out, and so are the places where
// it crosses an earlier line: there it stands on that line, not on a ground.
void DarkPaletteTest::darkPictureLinesStandOff()
{
    const QPalette palette = DarkPalette();
    const vantrel::ArtColours colours = vantrel::ArtColours::Of(palette);
    constexpr double scale = 8.0;
    const QSize size(qRound(vantrel::Clipart.width * scale), qRound(vantrel::Clipart.height * scale));
    const QTransform toImage = QTransform::fromScale(scale, scale);
    std::vector<vantrel::ArtShape> lines;
    for (std::size_t i = 0; i < vantrel::Clipart.shapes.size(); ++i) {
        const vantrel::ArtShape& shape = vantrel::Clipart.shapes[i];
        if (!shape.stroke)
            continue;
        vantrel::Art before = vantrel::Clipart;
        before.shapes = vantrel::Clipart.shapes.first(i);
        QImage ground(size, QImage::Format_RGB32);
        ground.fill(colours.window);
        {
            QPainter painter(&ground);
            painter.drawImage(0, 0, vantrel::RenderArt(before, size, 1.0, colours));
        }
        vantrel::Art linesBefore = vantrel::Clipart;
        linesBefore.shapes = lines;
        const QImage earlierLines = vantrel::RenderArt(linesBefore, size, 1.0, colours);
        lines.push_back(shape);
        const QColor line = vantrel::ArtColour(shape.role, shape.colour, colours);
        const QPainterPath path = toImage.map(vantrel::ArtPath(shape));
        const double beside = shape.width * scale / 2 + 3;
        double lowest = 21.0;
        QPointF worst;
        for (int step = 10; step <= 90; ++step) {
            const double at = step / 100.0;
            const QPointF centre = path.pointAtPercent(at);
            const double angle = qDegreesToRadians(path.angleAtPercent(at));
            const QPointF normal(std::sin(angle) * beside, std::cos(angle) * beside);
            for (const QPointF side : {centre + normal, centre - normal}) {
                const QPoint pixel = side.toPoint();
                if (ground.rect().contains(pixel) && qAlpha(earlierLines.pixel(pixel)) == 0 &&
                    Contrast(line, ground.pixelColor(pixel)) < lowest) {
                    lowest = Contrast(line, ground.pixelColor(pixel));
                    worst = side / scale;
                }
            }
        }
        QVERIFY2(lowest >= 3.0, qPrintable(QStringLiteral("shape %1, %2 at (%3, %4) of the picture")
                                               .arg(i)
                                               .arg(lowest)
                                               .arg(worst.x())
                                               .arg(worst.y())));
    }
    QVERIFY(lines.size() >= 30);
}

// The art as a label gets it, for each size, density and pair of colours,
// is the painter's drawing pixel for pixel, whether it comes from the data
// (at the art's own size on a light scheme with black text, whatever the
// window's colour) or is drawn.
void DarkPaletteTest::storedPictureIsDrawn_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("stored");
    const QSize own(vantrel::ClipartRenderingWidth, vantrel::ClipartRenderingHeight);
    const QColor white(Qt::white), black(Qt::black);
    const vantrel::ArtColours dark = vantrel::ArtColours::Of(DarkPalette());
    QTest::newRow("light") << own << 1.0 << white << black << true;
    QTest::newRow("light grey window") << own << 1.0 << QColor(0xf0, 0xf0, 0xf0) << black << true;
    QTest::newRow("grey text") << own << 1.0 << white << QColor(0x30, 0x30, 0x30) << false;
    QTest::newRow("dark") << own << 1.0 << dark.window << dark.text << false;
    QTest::newRow("a pixel wider") << QSize(121, 97) << 1.0 << white << black << false;
    QTest::newRow("144 dpi") << QSize(180, 146) << 1.5 << white << black << false;
    QTest::newRow("own pixels at twice the density") << own << 2.0 << white << black << false;
}

void DarkPaletteTest::storedPictureIsDrawn()
{
    QFETCH(QSize, pixels);
    QFETCH(double, ratio);
    QFETCH(QColor, window);
    QFETCH(QColor, text);
    QFETCH(bool, stored);
    const vantrel::ArtColours colours{window, text};
    const QImage shown = vantrel::DrawnArt(vantrel::Clipart, pixels, ratio, colours);
    QCOMPARE(shown.constBits() == reinterpret_cast<const uchar*>(vantrel::ClipartRendering), stored);
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown, vantrel::RenderArt(vantrel::Clipart, pixels, ratio, colours));
}

// The contrast measure every test above relies on, against its definition
// computed here with the mathematics library: each grey level against black
// and white, and the colours of both schemes against each other.
void DarkPaletteTest::contrastFollowsTheDefinition()
{
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](int level) {
            const double value = level / 255.0;
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
    };
    const auto defined = [&](const QColor& a, const QColor& b) {
        const double la = luminance(a);
        const double lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    std::vector<QColor> colours{QColor(44, 48, 53), QColor(30, 33, 36), QColor(252, 252, 252), QColor(61, 174, 233),
                                QColor(255, 0, 0), QColor(0, 128, 128)};
    for (int level = 0; level < 256; ++level)
        colours.emplace_back(level, level, level);
    for (const QColor& a : colours) {
        for (const QColor& b : {QColor(Qt::black), QColor(Qt::white), QColor(44, 48, 53), QColor(61, 174, 233)}) {
            const double expected = defined(a, b);
            QVERIFY2(std::abs(Contrast(a, b) - expected) <= 1e-12 * expected,
                     qPrintable(QStringLiteral("%1 against %2: %3, by definition %4")
                                    .arg(a.name(), b.name())
                                    .arg(Contrast(a, b), 0, 'g', 17)
                                    .arg(expected, 0, 'g', 17)));
        }
    }
    QCOMPARE(Contrast(Qt::black, Qt::white), 21.0);
}

VANTREL_UI_TEST_MAIN(DarkPaletteTest)
#include "dark_palette_test.moc"

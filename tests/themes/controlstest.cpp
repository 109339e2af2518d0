/*
 * Drives the theme editors of four products from one table and checks that a control changes its
 * own stored fields and no others, and that the sample on the stage follows. A row's name is the
 * stem of its controls' names: "title" leads to titleSwatch, titleFont, titleFace and titleSize.
 * storedBy() compares the stored theme before and after an action, and the check methods build on
 * it. They find a part in the sample by painting it magenta, so each has to leave the stage
 * without magenta for the next.
 */
#include "editortest.h"
#include "support/folders.h"

#include <QFile>

using namespace testing;

namespace tovalin::test {
namespace {

// Whether the sample leaves a part out, draws it, or draws it and also opens its chooser on a
// click.
enum class InSample { Absent, Shown, Clickable };
using enum InSample;

/// A shape's options "Color" and "None" and its swatch, or a text's swatch and font.
struct Row {
    QString name;
    // The fields for red, green and blue in this order, parted by single blanks, as channelsOf()
    // expects.
    QString colorFields;
    QString otherFields; ///< a shape's two flags; a text's face, size and style
    InSample sample = Clickable;
    // The tab to open before the row is checked; when empty, the tab that is open stays.
    QString tab;
};

struct Editor {
    ProductId product;
    QString window;
    QList<Row> shapes;
    QList<Row> texts;
};

// GoogleTest finds this function through the argument's namespace and names the window in its
// reports instead of dumping bytes.
void PrintTo(const Editor &editor, std::ostream *stream)
{
    *stream << editor.window;
}

// Has no flags of its own: the background is a choice of three kinds, which checkBackgroundKinds()
// covers.
const Row background{"background", "bordercolr bordercolg bordercolb"};
const Row border{"border", "imagebordr imagebordg imagebordb", "borderstya borderstyb"};
const QString dateTab = "Year, Weekday, Etc";
const QString imprintTab = "Imprint Text on Bottom";

// The order of the texts matters, since a row without a tab relies on the one opened before it:
// "imprintAddress" comes after "imprintName" for its tab. The poster spells out the border again
// because its sample shows the border but does not answer clicks on it.
const Editor editors[]{
    {ProductId::Wall,
     "templateselector",
     {border,
      {"grid", "gridred gridgreen gridblue", "gridlinesy gridlinesn"},
      {"dateArea", "datesbackr datesbackg datesbackb", "dateback dateback2"},
      {"weekdayBar", "ahdfillr ahdfillg ahdfillb", "weekdaybar weekdayba2"}},
     {{"caption", "captionr captiong captionb", "captiontyp captionsiz captionsty"},
      {"month", "amopenr amopeng amopenb", "monthtype monthsize monthstyle", Clickable, dateTab},
      {"weekdays", "adowpenr adowpeng adowpenb", "weekstype adowfsize weeksstyle"},
      {"dayNumbers", "adatpenr adatpeng adatpenb", "daystype adatfsize daysstyle"},
      {"dayTexts", "meventred meventgree meventblue", "meventfont meventsize meventstyl", Absent},
      {"year", "ayrpenr ayrpeng ayrpenb", "yearfont yearsize yearstyle", Absent},
      {"imprintName", "conamer conameg conameb", "conametype conamesize conamesty", Shown, imprintTab},
      {"imprintAddress", "coaddr coaddg coaddb", "coaddtype coaddsize coaddstyle", Shown},
      {"imprintTagline", "cotagr cotagg cotagb", "cotagtype cotagsize cotagstyle", Shown}}},
    {ProductId::Card,
     "editcardtheme",
     {border, {"messageBox", "cardrecr cardrecg cardrecb", "cardrec1 cardrec2"}},
     {{"title", "cardtitler cardtitleg cardtitleb", "cardtitlet cardtitles cardtitlex"},
      {"message", "cardmessr cardmessg cardmessb", "cardmesst cardmesss cardmessx"}}},
    {ProductId::Book,
     "editbooktheme",
     {border},
     {{"message", "booktextr booktextg booktextb", "booktextt booktexts booktextx"}}},
    {ProductId::Poster,
     "editpostertheme",
     {{border.name, border.colorFields, border.otherFields, Shown}},
     {{"title", "postertexr postertexg postertexb", "postertext postertexs postertexx"}}},
};

// No two channels are equal, so fields stored in the wrong order would show. findMagenta() gets
// 250 - 3 = 247 for this colour and 71 - 82 = -11 for slate, far to either side of its limit.
const QColor magenta(250, 3, 251);
const QColor slate(71, 82, 93);

/// Field name to value, as texts.
using Values = QMap<QString, QString>;

// Pairs names with values by position: "prevon prevoff" with {0, 1} gives prevon "0" and prevoff
// "1". The size of the result serves as the index, so the names must differ and there must be a
// value for each.
Values valuesOf(const QString &fields, const QVariantList &values)
{
    Values result;
    for (const QString &field : fields.split(' '))
        result.insert(field, values.at(result.size()).toString());
    return result;
}

Values channelsOf(const QString &fields, const QColor &color)
{
    return valuesOf(fields, {color.red(), color.green(), color.blue()});
}

QImage lookOf(QWidget &editor, const QString &name = "stage")
{
    return control(editor, name).grab().toImage();
}

/// The last pixel of that colour, or of nearly that: the strokes of small texts are paler.
std::optional<QPoint> findMagenta(const QImage &picture)
{
    for (int y = picture.height() - 1; y >= 0; --y) {
        for (int x = picture.width() - 1; x >= 0; --x) {
            const QRgb pixel = picture.pixel(x, y);
            // A stroke blended half and half with white is about (252, 129, 253) and gives 123, so
            // it still counts; white and greys give 0.
            if (std::min(qRed(pixel), qBlue(pixel)) - qGreen(pixel) > 120)
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

void clickSample(QWidget &editor, QPoint position)
{
    QWidget &stage = control(editor, "stage");
    // childAt() returns null where the stage has no child, so the position has to lie on the
    // sample, as those from findMagenta() do.
    QWidget *paper = stage.childAt(position);
    clickAt(*paper, paper->mapFrom(&stage, position));
}

class ThemeControls : public EditorTest, public WithParamInterface<Editor>
{
protected:
    void edit(const std::function<void(QWidget &)> &steps)
    {
        runEditor(GetParam().product, GetParam().window, {id}, steps);
    }

    // Gives the fields whose stored value differs after the action, with their new values. A
    // control that writes to a foreign field adds an entry and fails the comparison, while a field
    // set to the value it already had does not appear.
    Values storedBy(const std::function<void()> &action)
    {
        const QVariantHash before = Theme::schema.values(themes().get(id));
        action();
        const QVariantHash after = Theme::schema.values(themes().get(id));
        Values changes;
        for (const auto &[field, value] : after.asKeyValueRange()) {
            if (value != before[field])
                changes.insert(field, value.toString());
        }
        return changes;
    }

    Values storedByClick(QWidget &editor, const QString &name)
    {
        return storedBy([&] { click(editor, name); });
    }

    void checkColor(QWidget &editor, const Row &row)
    {
        const QString swatch = row.name + "Swatch";
        // With no colour prepared the chooser is cancelled, which must leave the theme as it was.
        EXPECT_THAT(storedByClick(editor, swatch), IsEmpty()) << "cancelled";
        // Magenta is for the swatch and slate for the click in the sample.
        desktop.colors = {magenta, slate};
        EXPECT_EQ(storedByClick(editor, swatch), channelsOf(row.colorFields, magenta));
        EXPECT_TRUE(findMagenta(lookOf(editor, swatch)));

        const auto place = findMagenta(lookOf(editor));
        ASSERT_EQ(place.has_value(), row.sample != Absent);
        if (place) {
            // Where the part is merely shown, the click must store nothing, and slate stays in the
            // list.
            EXPECT_EQ(storedBy([&] { clickSample(editor, *place); }),
                      row.sample == Clickable ? channelsOf(row.colorFields, slate) : Values());
        }
        // Uses up slate if the sample did not, so that no magenta and no spare answer reach the
        // next row.
        if (!desktop.colors.isEmpty())
            click(editor, swatch);
        EXPECT_FALSE(findMagenta(lookOf(editor, swatch)));
    }

    void checkOption(QWidget &editor, const QString &on, const QString &off, const QString &flags)
    {
        const QImage before = lookOf(editor);
        // Expects the option to be on at first: storedBy() reports changes alone, so both flags
        // appear only if both flip, here to 0 and 1.
        EXPECT_EQ(storedByClick(editor, off), valuesOf(flags, {0, 1}));
        EXPECT_TRUE(lookOf(editor) != before);
        EXPECT_EQ(storedByClick(editor, on), valuesOf(flags, {1, 0}));
        // Going off and on again must restore the very same picture.
        EXPECT_TRUE(lookOf(editor) == before);
    }

    void checkFont(QWidget &editor, const Row &row)
    {
        const QString button = row.name + "Font";
        const QImage before = lookOf(editor);
        const FontChoice font{"Courier New", 33, true, true};
        desktop.fonts = {font};
        // With both of the font's flags set the style is stored as 3.
        EXPECT_EQ(storedByClick(editor, button), valuesOf(row.otherFields, {"Courier New", 33, 3}));
        EXPECT_EQ(textOf(editor, row.name + "Face") + textOf(editor, row.name + "Size"), "Courier New33");
        const QImage after = lookOf(editor);
        EXPECT_EQ(after != before, row.sample != Absent);

        EXPECT_THAT(storedByClick(editor, button), IsEmpty()) << "cancelled";
        // The cancelled chooser still recorded the font it was offered, which has to be the stored
        // one.
        EXPECT_EQ(desktop.offeredFont, font);
        // Same face, but another size and no flags: the sample must look as before, since it
        // follows the face alone.
        desktop.fonts = {{font.face, 7}};
        click(editor, button);
        EXPECT_TRUE(lookOf(editor) == after) << "size and style do not show";
    }

    void checkBackgroundKinds(QWidget &editor)
    {
        const auto shown = [&] {
            return std::pair(control(editor, "backgroundSwatch").isVisible(),
                             control(editor, "selectImage").isVisible());
        };
        EXPECT_EQ(shown(), std::pair(true, false));
        // The kind is held in three flags, one of them set. Going from colour to picture flips the
        // first two and leaves bordertypc, so it does not appear.
        EXPECT_EQ(storedByClick(editor, "backgroundImage"), valuesOf("bordertypa bordertypb", {0, 1}));
        EXPECT_EQ(shown(), std::pair(false, true));
        EXPECT_THAT(storedByClick(editor, "selectImage"), IsEmpty()) << "cancelled";

        QImage plain(40, 30, QImage::Format_RGB32);
        plain.fill(magenta);
        const QString first = writePicture("first.png", plain), second = writePicture("second.png", plain);
        // The button takes the first picture, and the click on the sample further down takes the
        // second.
        desktop.paths = {first, second};
        // They lie in the installation, and are stored as its copy will find them.
        EXPECT_EQ(storedByClick(editor, "selectImage"), (Values{{"imagem", "..\\first.png"}}));
        // A picture of plain magenta can be found in the sample like any colour; value() throws if
        // it is not there.
        const QPoint onPicture = findMagenta(lookOf(editor)).value();
        EXPECT_EQ(storedBy([&] { clickSample(editor, onPicture); }), (Values{{"imagem", "..\\second.png"}}));

        EXPECT_EQ(storedByClick(editor, "backgroundNone"), valuesOf("bordertypb bordertypc", {0, 1}));
        EXPECT_EQ(shown(), std::pair(false, false));
        // The same spot is white once there is no background, so the picture is gone from the
        // sample.
        EXPECT_EQ(lookOf(editor).pixelColor(onPicture), Qt::white);
    }

    // edit() and storedBy() read this when they are called, so a test can put another theme here
    // before it opens the editor.
    ThemeId id = themes().add();
};

TEST_P(ThemeControls, StoreTheirOwnFieldsAndShowInTheSample)
{
    edit([&](QWidget &editor) {
        EXPECT_EQ(storedBy([&] { type(editor, "themeName", "Late Summer"); }),
                  (Values{{"themename", "Late Summer"}}));
        EXPECT_EQ(storedBy([&] { pick(editor, "category", "Plaid"); }), (Values{{"category", "Plaid"}}));
        EXPECT_EQ(storedBy([&] { pick(editor, "primaryColor", "Teal"); }), (Values{{"primec", "Teal"}}));

        // The wall calendar is the one product here with days of adjacent months, so its option
        // stands outside the table.
        if (GetParam().product == ProductId::Wall)
            checkOption(editor, "adjacentMonthsYes", "adjacentMonthsNo", "prevon prevoff");
        for (const Row &text : GetParam().texts) {
            SCOPED_TRACE(text.name);
            if (!text.tab.isEmpty())
                openTab(editor, text.tab);
            checkFont(editor, text);
            checkColor(editor, text);
        }
        for (const Row &shape : GetParam().shapes) {
            SCOPED_TRACE(shape.name);
            checkOption(editor, shape.name + "Color", shape.name + "None", shape.otherFields);
            checkColor(editor, shape);
        }
        // The colour has to come before the kinds: checkBackgroundKinds() ends with no background,
        // where the swatch is hidden.
        checkColor(editor, background);
        checkBackgroundKinds(editor);
    });
}

TEST_P(ThemeControls, OpenOnTheStoredOptionsAndSurviveMissingPictures)
{
    // One photo whose file is missing and one place without a photo.
    photos = {"gone.jpg", ""};
    // Switches off each shape that the table lists for the four editors. The border is magenta, so
    // it would be found in the sample if it were drawn in spite of its flag.
    id = themes().add({.background = Theme::Background::Picture,
                       .backgroundPicture = "designs\\gone.jpg",
                       .showPictureBorder = false,
                       .pictureBorderColor = magenta,
                       .showGrid = false,
                       .showWeekdayBar = false,
                       .showDateArea = false,
                       .showMessageBox = false});
    edit([&](QWidget &editor) {
        EXPECT_TRUE(editor.focusWidget() == &control(editor, "themeName"));
        EXPECT_FALSE(findMagenta(lookOf(editor)));
        for (const Row &shape : GetParam().shapes) {
            EXPECT_TRUE(control(editor, shape.name + "None").property("checked").toBool()) << shape.name;
            EXPECT_FALSE(control(editor, shape.name + "Swatch").isVisible()) << shape.name;
        }
    });
}

TEST_P(ThemeControls, FitASmallScreen)
{
    photos = {"one.jpg", "two.jpg"};
    // Links stand in the installation under the names in `photos`, so the real photos need not be
    // copied.
    for (int index = 0; const QString &photo : photos)
        QFile::link(realPhotos().at(index++), installation->resolve(photo));
    id = themes().find(GetParam().product == ProductId::Card ? "Birthday Balloons" : "Walnut")->id;

    edit([&](QWidget &editor) {
        for (const Row &text : GetParam().texts) {
            if (!text.tab.isEmpty())
                openTab(editor, text.tab);
            // Measured for each text with its tab open, because the tabs differ in content.
            EXPECT_TRUE(fitsSmallScreen(editor));
            screenshot(editor, GetParam().window + '-' + text.name);
        }
    });
}

// Runs each test of the fixture once for each editor in the table, so three tests make twelve
// runs.
INSTANTIATE_TEST_SUITE_P(Editors, ThemeControls, ValuesIn(editors));

class UprightSample : public EditorTest
{
};

TEST_F(UprightSample, StandsForAnUprightCardOrPoster)
{
    photos = {"one.jpg", "two.jpg"};
    for (int index = 0; const QString &photo : photos)
        QFile::link(realPhotos().at(index++), installation->resolve(photo));
    const ThemeId walnut = themes().find("Walnut")->id;

    // "A1" is a lying layout for both products, while the upright one is "E1" for the card and
    // "A6" for the poster.
    for (const auto &[id, window, upright] :
         {std::tuple(ProductId::Card, "editcardtheme", "E1"), {ProductId::Poster, "editpostertheme", "A6"}}) {
        const Product &product = Product::of(id);
        const auto shape = [&](const QString &layout) {
            // The layout is set on the stored pages before the editor opens, so each call opens a
            // new editor to see the sample in that shape.
            installation->pages(product).updateAll(product.kind, [&](Page &page) { page.layout = layout; });
            QSize size;
            runEditor(id, window, {walnut}, [&](QWidget &editor) {
                size = control(editor, "sample").size();
                // The upright sample is the taller one, so this is where the window's fit is
                // checked and pictured.
                if (layout == upright) {
                    EXPECT_TRUE(fitsSmallScreen(editor));
                    screenshot(editor, QString(window) + "-upright");
                }
            });
            return size;
        };
        const QSize lying = shape("A1"), standing = shape(upright);
        EXPECT_GT(lying.width(), lying.height()) << window;
        EXPECT_LT(standing.width(), standing.height()) << window;
    }
}

} // namespace
} // namespace tovalin::test

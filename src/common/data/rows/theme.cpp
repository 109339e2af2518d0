/*
 * Maps a theme to one record of the table "csettings" and supplies the fixed lists of categories
 * and primary colours. mapTheme runs the partial maps one after the other on the same FieldMap,
 * and that sequence sets the position of each field. Since reading goes by position, moving a call
 * or a line shifts the fields behind it. The theme's id has no field here and is not part of the
 * record.
 */
#include "common/data/rows/theme.h"

#include "common/data/lengths.h"

namespace tovalin {

namespace {

// The longest entry of categories(), "Solid Color and Gradient", takes 24 of these characters. A
// new entry has to fit too.
constexpr int categoryLength = 30;
constexpr int colorNameLength = 10;

void mapShapes(FieldMap &map, Theme &theme)
{
    // choice() works on an int, so the enum goes through a copy and back. The flags stand in the
    // order of Theme::Background: stored flags 0, 1, 0 give option 1, which is Picture. If no flag
    // is 1, the value from before the call stays, which for a row being read is the default,
    // Color.
    int background = int(theme.background);
    map.choice({"bordertypa", "bordertypb", "bordertypc"}, background);
    theme.background = Theme::Background(background);
    map.color({"bordercolr", "bordercolg", "bordercolb"}, theme.backgroundColor);
    map.text("imagem", theme.backgroundPicture);

    // Here and in the options below, the first name is the flag for "yes" and the second the flag
    // for "no". False is therefore stored as 0 and 1. If neither flag is 1 on reading, the member
    // keeps its default.
    map.option({"borderstya", "borderstyb"}, theme.showPictureBorder);
    map.color({"imagebordr", "imagebordg", "imagebordb"}, theme.pictureBorderColor);
    map.option({"gridlinesy", "gridlinesn"}, theme.showGrid);
    map.color({"gridred", "gridgreen", "gridblue"}, theme.gridColor);
    map.number("gridsize", theme.gridWidth, 2);
    map.option({"weekdaybar", "weekdayba2"}, theme.showWeekdayBar);
    map.color({"ahdfillr", "ahdfillg", "ahdfillb"}, theme.weekdayBarColor);
    map.option({"dateback", "dateback2"}, theme.showDateArea);
    map.color({"datesbackr", "datesbackg", "datesbackb"}, theme.dateAreaColor);
    map.option({"cardrec1", "cardrec2"}, theme.showMessageBox);
    map.color({"cardrecr", "cardrecg", "cardrecb"}, theme.messageBoxColor);
    map.option({"prevon", "prevoff"}, theme.showAdjacentMonths);
    map.color({"aevntred", "aevntgreen", "aevntblue"}, theme.eventColor);
}

// FieldMap::textStyle() picks the names by index, so each list needs six of them, in the order
// face, size, style, red, green, blue. The order of the lines is also the order of the fields in
// the table.
void mapTexts(FieldMap &map, Theme &theme)
{
    // clang-format off
    map.textStyle({"yearfont",   "yearsize",   "yearstyle",  "ayrpenr",    "ayrpeng",    "ayrpenb"},    theme.year);
    map.textStyle({"monthtype",  "monthsize",  "monthstyle", "amopenr",    "amopeng",    "amopenb"},    theme.month);
    map.textStyle({"weekstype",  "adowfsize",  "weeksstyle", "adowpenr",   "adowpeng",   "adowpenb"},   theme.weekdays);
    map.textStyle({"daystype",   "adatfsize",  "daysstyle",  "adatpenr",   "adatpeng",   "adatpenb"},   theme.dayNumbers);
    map.textStyle({"meventfont", "meventsize", "meventstyl", "meventred",  "meventgree", "meventblue"}, theme.dayTexts);
    map.textStyle({"captiontyp", "captionsiz", "captionsty", "captionr",   "captiong",   "captionb"},   theme.caption);
    map.textStyle({"conametype", "conamesize", "conamesty",  "conamer",    "conameg",    "conameb"},    theme.imprintName);
    map.textStyle({"coaddtype",  "coaddsize",  "coaddstyle", "coaddr",     "coaddg",     "coaddb"},     theme.imprintAddress);
    map.textStyle({"cotagtype",  "cotagsize",  "cotagstyle", "cotagr",     "cotagg",     "cotagb"},     theme.imprintTagline);
    map.textStyle({"cardtitlet", "cardtitles", "cardtitlex", "cardtitler", "cardtitleg", "cardtitleb"}, theme.cardTitle);
    map.textStyle({"cardmesst",  "cardmesss",  "cardmessx",  "cardmessr",  "cardmessg",  "cardmessb"},  theme.cardMessage);
    map.textStyle({"booktextt",  "booktexts",  "booktextx",  "booktextr",  "booktextg",  "booktextb"},  theme.bookText);
    map.textStyle({"postertext", "postertexs", "postertexx", "postertexr", "postertexg", "postertexb"}, theme.posterText);
    // clang-format on
}

/// Part of the table's format, though nothing reads them.
void mapReservedFields(FieldMap &map)
{
    // These locals stand in for members that Theme does not have. Values read into them are
    // dropped, and a new record gets the ones set here. An update through TableView::write()
    // leaves the stored fields alone, because its records from before and after the change hold
    // the same constants.
    bool headerBar = true;
    bool printBorder = true;
    TextStyle narration;
    map.logical("headerbar", headerBar);
    map.logical("printborde", printBorder);
    map.color({"narrativer", "narrativeg", "narrativeb"}, narration.color);
    map.number("narrstyle", narration.style, 1);
    map.text("narrtype", narration.face, maxLength::fontFace);
}

void mapTheme(FieldMap &map, Theme &theme)
{
    // The key comes first and so gets position 0, which is where lookups by theme name search.
    map.key("themename", theme.name, maxLength::themeName);
    map.text("category", theme.category, categoryLength);
    map.text("primec", theme.primaryColor, colorNameLength);
    mapShapes(map, theme);
    mapTexts(map, theme);
    mapReservedFields(map);
}

} // namespace

const Schema<Theme> Theme::schema{"csettings", mapTheme};

const QStringList &Theme::categories()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const QStringList categories{"Favorite",
                                        "Holiday and Seasonal",
                                        "Solid Color and Gradient",
                                        "Photo Background",
                                        "Baby",
                                        "General Texture",
                                        "Plaid",
                                        "Shapes",
                                        "Stripes",
                                        "Stone and Brick",
                                        "Plaster",
                                        "Grain",
                                        "Other"};
    return categories;
}

const QStringList &Theme::primaryColors()
{
    static const QStringList colors{"Blue",  "Green",    "Red",    "Orange", "Black",
                                    "Teal",  "Burgundy", "Gray",   "Copper", "Tan",
                                    "Brown", "Pink",     "Purple", "Yellow", "White"};
    return colors;
}

} // namespace tovalin

#include "stockthemes.h"

#include "common/data/installation.h"
#include "content/csv.h"
#include "content/drawing/drawingsources.h"
#include "content/drawing/manifest.h"
#include "content/sources.h"
#include "platform/core/files.h"

#include <QFileInfo>

#include <cmath>

namespace tovalin::content {
namespace {

/// Square, since it is cropped to landscape and portrait pages: 250 dpi across a wall calendar.
constexpr QSize backgroundSize(2800, 2800);

/// In the data folder: the names of the stock themes that have been added so far, one a line.
constexpr auto offeredThemesName = "/stockthemes.txt";

/// The faces that give a theme its voice. Dates and small print are always set in a plain one.
struct Lettering {
    QString headingFace;
    int headingStyle;
    double headingScale; ///< makes up for faces that run small
    QString proseFace;
    int proseStyle;
    double proseScale;
};

const QString plainFace = "Lato";

Lettering letteringOf(const CsvRow &row)
{
    static const QMap<QString, Lettering> letterings{
        {"modern", {plainFace, TextStyle::Bold, 1, plainFace, TextStyle::Bold, 1}},
        {"classic",
         {"Times New Roman", TextStyle::Bold, 1.1, "Times New Roman", TextStyle::Bold | TextStyle::Italic,
          1.1}},
        {"script",
         {"Dancing Script", TextStyle::Bold, 1.25, plainFace, TextStyle::Bold | TextStyle::Italic, 1}},
        {"playful", {"Lobster Two", TextStyle::Bold, 1.15, plainFace, TextStyle::Bold, 1}},
    };
    if (!letterings.contains(row.text("lettering")))
        row.refuse("lettering");
    return letterings.value(row.text("lettering"));
}

QColor colorOf(const CsvRow &row, const QString &column)
{
    const QColor color(row.text(column));
    if (!color.isValid())
        row.refuse(column);
    return color;
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    const auto part = [&](int a, int b) { return qRound(std::lerp(a, b, share)); };
    return {part(from.red(), to.red()), part(from.green(), to.green()), part(from.blue(), to.blue())};
}

/// Not directly in `designs`, where the pictures of the user's own themes are named in the same way.
QString backgroundPath(const CsvRow &row)
{
    return "designs/stock/" + row.text("name").toLower() + ".jpg";
}

void letter(Theme &theme, const Lettering &lettering, const QColor &ink)
{
    // A card prints its texts as large as the screen shows them, and has room for more than a new theme's.
    theme.cardTitle.size = 18;
    theme.cardMessage.size = 11;
    theme.bookText.size = 8; // a book does too, but enlarges its small page on screen almost threefold
    for (TextStyle *text : {&theme.year, &theme.month, &theme.cardTitle, &theme.posterText})
        *text = {lettering.headingFace, qRound(text->size * lettering.headingScale), lettering.headingStyle,
                 ink};
    for (TextStyle *text : {&theme.caption, &theme.bookText})
        *text = {lettering.proseFace, qRound(text->size * lettering.proseScale), lettering.proseStyle, ink};

    const QColor strong = mixed(theme.weekdayBarColor, Qt::black, 0.6);
    const QColor quiet = mixed(theme.weekdayBarColor, Qt::darkGray, 0.3).darker(135);
    const std::pair<TextStyle &, QColor> plainTexts[] = {
        {theme.weekdays, Qt::white}, {theme.dayNumbers, strong},    {theme.dayTexts, quiet},
        {theme.imprintName, strong}, {theme.imprintAddress, quiet}, {theme.imprintTagline, strong},
        {theme.cardMessage, strong},
    };
    for (const auto &[text, color] : plainTexts) {
        text.face = plainFace;
        text.color = color;
    }
}

/// Sizes and options stay those of a new theme, for which the layouts are designed.
Theme themeOf(const CsvRow &row)
{
    Theme theme;
    theme.name = row.text("name");
    theme.category = row.text("category");
    theme.primaryColor = row.text("colour");
    theme.backgroundColor = colorOf(row, "back");
    if (!row.text("art").isEmpty()) {
        theme.background = Theme::Background::Picture;
        theme.backgroundPicture = backgroundPath(row).replace('/', '\\');
    }
    theme.weekdayBarColor = colorOf(row, "bar");
    theme.gridColor = mixed(Qt::white, theme.weekdayBarColor, 0.7);
    theme.dateAreaColor = theme.messageBoxColor = mixed(Qt::white, theme.backgroundColor, 0.02);
    theme.eventColor = colorOf(row, "accent");
    letter(theme, letteringOf(row), colorOf(row, "ink"));
    return theme;
}

QList<StockPicture> backgrounds(const QList<CsvRow> &rows)
{
    DrawingSources sources(sourcePath("pictures"));
    QList<StockPicture> pictures;
    for (const CsvRow &row : rows) {
        const QString art = row.text("art");
        if (art.isEmpty())
            continue;
        Attributes values = parseValues(art.section(' ', 1));
        values.insert("back", row.text("back"));
        const Element drawing = sources.load("backgrounds.svg#" + art.section(' ', 0, 0), values);
        pictures.append(drawnPicture(backgroundPath(row), drawing, backgroundSize));
    }
    return pictures;
}

} // namespace

void installThemes(Installation &installation)
{
    const QList<CsvRow> rows = readCsv(sourcePath("themes/themes.csv"));
    refreshPictures(installation.folders().sources(), backgrounds(rows));

    const Themes themes = installation.themes();
    const QString offeredPath = installation.folders().data() + offeredThemesName;
    QStringList offered;
    if (QFileInfo::exists(offeredPath) && !themes.all().isEmpty()) // a table made anew gets them all again
        offered = QString::fromUtf8(readFile(offeredPath)).split('\n');

    auto transaction = installation.begin();
    for (const CsvRow &row : rows) {
        const Theme theme = themeOf(row);
        if (offered.contains(theme.name))
            continue;
        offered.append(theme.name);
        if (!themes.find(theme.name))
            themes.add(theme);
    }
    transaction.commit();
    writeFile(offeredPath, offered.join('\n').toUtf8());
}

} // namespace tovalin::content

/*
 * Runs Poppler's tools and qpdf on a PDF file and turns what they print, or the pictures they
 * write, into Qt values for tests to compare. The Poppler queries share one path: poppler() adds
 * the password and the file name, and outputOf() fails the test if the tool fails. Nothing is kept
 * between calls, so a query sees the file as it is at that moment. The free functions at the end
 * compare pictures and simplify text.
 */
#include "support/pdf.h"

#include "platform/core/files.h"
#include "support/matchers.h"
#include "support/programs.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace tovalin::test {

namespace {

QStringList option(const QString &name, int value)
{
    return {name, QString::number(value)};
}

QStringList onlyPage(int page)
{
    return option("-f", page) + option("-l", page);
}

} // namespace

Pdf::Pdf(QString path, QString password)
    : m_path(std::move(path))
    , m_password(std::move(password))
{
}

bool Pdf::isSound() const
{
    // qpdf exits with 2 for errors and 3 for warnings, so either makes the file unsound, as does
    // the -1 of a qpdf that did not start.
    return runProgram("qpdf", {"--password=" + m_password, "--check", m_path}).exitCode == 0;
}

QList<QSizeF> Pdf::pageSizes() const
{
    static const QRegularExpression sizeLine(R"(Page +\d+ size: +([\d.]+) x ([\d.]+))");
    // Without a range pdfinfo prints a single "Page size:" line, which has no number and would not
    // match. A last page beyond the end is cut to the real one.
    const QString info = poppler("pdfinfo", option("-l", std::numeric_limits<int>::max()));
    QList<QSizeF> sizes;
    for (const QRegularExpressionMatch &match : sizeLine.globalMatch(info))
        sizes.emplaceBack(match.captured(1).toDouble(), match.captured(2).toDouble());
    return sizes;
}

QString Pdf::text(int page) const
{
    return poppler("pdftotext", onlyPage(page) << "-raw", {"-"}).simplified();
}

QString Pdf::text(int page, const QRect &region) const
{
    // pdftotext measures the crop in pixels, by default 72 to the inch, so one unit is one point.
    const QStringList crop = option("-x", region.x()) + option("-y", region.y())
                             + option("-W", region.width()) + option("-H", region.height());
    return poppler("pdftotext", onlyPage(page) << crop << "-raw", {"-"}).simplified();
}

QStringList Pdf::lines(int page) const
{
    // Trimming removes the form feed that ends the page; a page without text still gives one empty
    // line.
    return poppler("pdftotext", onlyPage(page) << "-raw", {"-"}).trimmed().split('\n');
}

QList<std::pair<QString, QRectF>> Pdf::words(int page) const
{
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    const QString boxes = poppler("pdftotext", onlyPage(page) << "-bbox", {"-"});
    QList<std::pair<QString, QRectF>> words;
    for (const QRegularExpressionMatch &match : word.globalMatch(boxes)) {
        const auto at = [&](int index) { return match.captured(index).toDouble(); };
        words.append({match.captured(5), QRectF(QPointF(at(1), at(2)), QPointF(at(3), at(4)))});
    }
    return words;
}

QImage Pdf::image(int page, QSize size) const
{
    // Poppler snaps pictures, thin lines and letters to whole pixels, which matters less on a finer grid.
    const QSize fine = size * 3;
    const QTemporaryDir folder;
    const QStringList scale = option("-scale-to-x", fine.width()) + option("-scale-to-y", fine.height());
    // With -singlefile the name carries no page number, so the result is page.ppm for any page.
    poppler("pdftoppm", onlyPage(page) << scale << "-singlefile", {folder.filePath("page")});
    return QImage(folder.filePath("page.ppm")).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QList<QByteArray> Pdf::jpegs(int page) const
{
    const QTemporaryDir folder;
    poppler("pdfimages", onlyPage(page) << "-j", {folder.filePath("picture")});
    QList<QByteArray> streams;
    // The tool numbers its files, so order by name is its own order; pictures that are not JPEG
    // get other endings and drop out.
    for (const QString &name : QDir(folder.path()).entryList({"*.jpg"}))
        streams << readFile(folder.filePath(name));
    return streams;
}

QStringList Pdf::embeddedFonts() const
{
    // The three yes/no columns tell whether a font is embedded, a subset and mapped to Unicode;
    // the first is the one captured.
    static const QRegularExpression fontLine(R"(^(?:[A-Z]{6}\+)?(\S+) .* (yes|no) +(?:yes|no) +(?:yes|no) )",
                                             QRegularExpression::MultilineOption);
    const QString fonts = poppler("pdffonts", {});
    QStringList names;
    for (const QRegularExpressionMatch &match : fontLine.globalMatch(fonts)) {
        EXPECT_EQ(match.captured(2), "yes") << match.captured(1) << " is not embedded";
        names << match.captured(1);
    }
    return names;
}

QHash<QString, QString> Pdf::fontTypes() const
{
    // The columns are as wide as the dashes beneath their headings.
    static const QRegularExpression column("-+");
    const QStringList lines = poppler("pdffonts", {}).split('\n');
    QHash<QString, QString> types;
    if (lines.size() < 2)
        return types;
    QList<std::pair<qsizetype, qsizetype>> columns;
    for (const QRegularExpressionMatch &dashes : column.globalMatch(lines[1]))
        columns.append({dashes.capturedStart(), dashes.capturedLength()});
    for (const QString &line : lines.sliced(2)) {
        // Skips the empty item after the last line break, and keeps cell(1) within the columns.
        if (columns.size() < 2 || line.trimmed().isEmpty())
            continue;
        const auto cell = [&](int index) {
            return line.mid(columns[index].first, columns[index].second).trimmed();
        };
        static const QRegularExpression subsetTag(R"(^[A-Z]{6}\+)");
        types.insert(cell(0).remove(subsetTag), cell(1));
    }
    return types;
}

QString Pdf::poppler(const QString &tool, const QStringList &options, const QStringList &output) const
{
    return outputOf(tool, options + QStringList{"-upw", m_password, m_path} + output);
}

double worstDifference(const QImage &first, const QImage &second)
{
    constexpr int square = 16;
    // A picture of 100 by 50 pixels gives 6 by 3 squares, and a tiny one still gives 1 by 1. Both
    // pictures go onto the grid of the first, so their sizes may differ.
    const QSize grid = (first.size() / square).expandedTo({1, 1});
    const QImage a = first.scaled(grid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage b = second.scaled(grid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (a.isNull() || b.isNull())
        return 1;

    int largest = 0;
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // The worst channel of the worst square decides: a gap of 51 in one channel gives 0.2.
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest / 255.0;
}

QString readable(const QString &text)
{
    // The compatibility form splits joined letters, so the single character U+FB01 becomes "fi".
    QString plain = text.normalized(QString::NormalizationForm_KC);
    plain.removeIf(
        [](QChar character) { return character.isSpace() || character.category() == QChar::Other_Format; });
    return plain;
}

} // namespace tovalin::test

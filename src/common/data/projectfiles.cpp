/*
 * Builds the stored paths of a project's pictures and order files, and tests whether a given file
 * name has such a form. The builders take the page part or the name pattern from the product's row
 * and pass typed text through checked(), which throws on a character that a file name cannot hold.
 * The two claims methods only compare names and do without that check.
 */
#include "common/data/projectfiles.h"

#include "common/data/product.h"
#include "platform/core/error.h"

#include <QRegularExpression>

#include <algorithm>

namespace tovalin {

namespace {

const QString pictureSuffix = ".jpg";
const QString orderMark = "<order>";
const QString projectMark = "<project>";

bool isForbidden(QChar character)
{
    return character.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(character);
}

QString checked(const QString &part)
{
    if (!fitsFileName(part))
        throw Error(QString("\"%1\" cannot be part of a file name.").arg(part));
    return part;
}

QString twoDigits(int number)
{
    return QString::number(number).rightJustified(2, '0');
}

} // namespace

bool fitsFileName(const QString &text)
{
    return std::ranges::none_of(text, isForbidden);
}

QString unfitCharacters()
{
    return QString(R"(/ \ : * ? " < > |)").replace(u' ', QChar::Nbsp);
}

// Replaces unfit characters where checked() would throw: "Black/White" gives
// "designs\black_white.jpg". Names that differ only in such characters or in case can share a
// picture.
QString themePicture(const QString &themeName)
{
    QString name = themeName.trimmed().toLower();
    std::ranges::replace_if(name, isForbidden, QChar('_'));
    return "designs\\" + name + pictureSuffix;
}

QString workingCopy(const QString &projectPicture)
{
    // Cuts off four characters without looking at them, so the path must end in ".jpg".
    return projectPicture.chopped(pictureSuffix.size()) + "orig" + pictureSuffix;
}

ProjectFiles::ProjectFiles(const Product &product, const QString &project)
    : m_product(product)
    , m_project(project.trimmed())
{
}

QString ProjectFiles::slotPicture(int page, int slot) const
{
    return picture(m_product.fileNames.pagePart(page) + "Image" + twoDigits(slot) + pictureSuffix);
}

QString ProjectFiles::imprintPicture(int page) const
{
    return picture(m_product.fileNames.pagePart(page) + "CoImage" + pictureSuffix);
}

QString ProjectFiles::dayPicture(int month, int cell) const
{
    return picture(twoDigits(month) + "DayImage" + twoDigits(cell) + pictureSuffix);
}

QString ProjectFiles::counterpart(const QString &otherPicture) const
{
    return picture(otherPicture.section('_', -1));
}

QString ProjectFiles::orderFile(const QString &orderNumber) const
{
    QString name = m_product.fileNames.orderFile;
    // checked() rejects "<" and ">", so the order number, which goes in first, cannot bring a
    // project mark of its own.
    name.replace(orderMark, checked(orderNumber.trimmed())).replace(projectMark, checked(m_project));
    return QString(orderFolder) + '\\' + name;
}

bool ProjectFiles::claimsPicture(const QString &fileName) const
{
    const QString prefix = m_project + '_';
    if (!fileName.startsWith(prefix, Qt::CaseInsensitive))
        return false;
    // The outer brackets hold the alternatives of pictureForms together, so that "orig" and ".jpg"
    // apply to each of them. The project name stays out of the expression and needs no escaping.
    const QString endings = '(' + m_product.fileNames.pictureForms + R"()(orig)?\.jpg)";
    const QRegularExpression ending(QRegularExpression::anchoredPattern(endings),
                                    QRegularExpression::CaseInsensitiveOption);
    return ending.match(fileName.sliced(prefix.size())).hasMatch();
}

bool ProjectFiles::claimsOrderFile(const QString &fileName) const
{
    QString form = m_product.fileNames.orderFile;
    // Must be read before the mark is removed. With an order mark, any text may come first:
    // project Trip gives ".Trip.Pdf", and "12.Trip.Pdf" ends with that. Without one the whole name
    // must match, as "Trip.card.Pdf" does for a card.
    const bool numbered = form.startsWith(orderMark);
    form.remove(orderMark).replace(projectMark, m_project);
    return fileName.endsWith(form, Qt::CaseInsensitive) && (numbered || fileName.size() == form.size());
}

QString ProjectFiles::picture(const QString &ending) const
{
    return QString(pictureFolder) + '\\' + checked(m_project) + '_' + checked(ending);
}

} // namespace tovalin

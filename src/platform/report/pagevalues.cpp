/*
 * Keeps all values of a page in one hash under lower-cased names. Array elements and table fields
 * are flattened into ordinary keys by way of set(), so a lookup is a single search for the full
 * name.
 */
#include "platform/report/pagevalues.h"

#include "platform/core/error.h"

#include <QFileInfo>

namespace tovalin {

void PageValues::set(const QString &name, const QVariant &value)
{
    m_values.insert(name.toLower(), value);
}

void PageValues::setArray(const QString &name, const QStringList &elements)
{
    // Elements count from 1, and a shorter array set later leaves the higher elements of an
    // earlier one in place.
    for (qsizetype i = 0; i < elements.size(); ++i)
        set(QString("%1[%2]").arg(name).arg(i + 1), elements[i]);
}

void PageValues::setRow(const QString &table, const QVariantHash &fields)
{
    for (const auto &[field, value] : fields.asKeyValueRange())
        set(table + '.' + field, value);
}

void PageValues::setPictureLocator(PictureLocator locator)
{
    m_locatePicture = std::move(locator);
}

QVariant PageValues::value(const QString &name) const
{
    const auto found = m_values.constFind(name.toLower());
    if (found == m_values.cend())
        throw Error(QString("the page has no value \"%1\"").arg(name));
    return *found;
}

QStringList PageValues::texts() const
{
    QStringList texts;
    for (const QVariant &value : m_values) {
        if (value.typeId() == QMetaType::QString)
            texts << value.toString();
    }
    return texts;
}

QString PageValues::pictureFile(const QString &name) const
{
    if (name.isEmpty())
        return {};
    const QString path = m_locatePicture ? m_locatePicture(name) : name;
    // A blank path from the locator, like a folder, is no file and so gives a blank.
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace tovalin

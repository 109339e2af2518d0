#pragma once

#include <QString>
#include <QStringList>
#include <QVariantHash>

#include <functional>

namespace tovalin {

/// Everything that the expressions of one page can read. Names ignore letter case; copies are cheap.
class PageValues
{
public:
    /// Turns a picture's name, as a value holds it, into the path of its file, or into a blank for a picture
    /// that is not to be printed.
    using PictureLocator = std::function<QString(const QString &name)>;

    /// A text, a number or a truth value, under the name that an expression gives it: "startyear",
    /// "ccard.headertext".
    void set(const QString &name, const QVariant &value);

    /// Sets `name[1]`, `name[2]` and so on.
    void setArray(const QString &name, const QStringList &elements);

    /// Sets `table.field` for every field.
    void setRow(const QString &table, const QVariantHash &fields);

    /// Without a locator, a picture's name is its path.
    void setPictureLocator(PictureLocator locator);

    /// Throws an Error if there is no such value.
    QVariant value(const QString &name) const;

    /// Every value that is a text, in no order.
    QStringList texts() const;

    /// The file that prints for a picture's name. Blank when none does: the name is blank, the locator
    /// declines it, or the file is missing.
    QString pictureFile(const QString &name) const;

private:
    QVariantHash m_values;
    PictureLocator m_locatePicture;
};

} // namespace tovalin

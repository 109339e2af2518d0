#pragma once

#include <QString>

// Every file name that is made from something the user typed. Results are stored paths, with backslashes:
// Installation::resolve() turns them into real ones.

namespace tovalin {

struct Product;

/// False if the text has a control character or one of / \ : * ? " < > |
bool fitsFileName(const QString &text);

/// Those characters, as a message lists them: joined by no-break spaces, so that a line break cannot split
/// the list or leave "|" alone, where it looks like a cursor.
QString unfitCharacters();

/// "designs\<name in lower case>.jpg", with the characters replaced that a file name cannot hold.
QString themePicture(const QString &themeName);

/// Where a project picture is kept while it is edited: "...Image01orig.jpg" for "...Image01.jpg".
QString workingCopy(const QString &projectPicture);

/// The names of one project's files. Throws rather than build one from a part that fails fitsFileName().
class ProjectFiles
{
public:
    static constexpr auto pictureFolder = "ProjectImages";
    static constexpr auto orderFolder = "..\\pdf";

    ProjectFiles(const Product &product, const QString &project);

    /// `slot` counts from 1. A product of one page ignores `page`.
    QString slotPicture(int page, int slot) const;
    QString imprintPicture(int page) const;
    /// `cell` counts from 1.
    QString dayPicture(int month, int cell) const;
    /// This project's twin of another project's picture, given by stored path or bare file name.
    QString counterpart(const QString &picture) const;
    QString orderFile(const QString &orderNumber) const;

    /// Whether a bare file name has one of this project's forms, ignoring case. Two projects may claim one.
    bool claimsPicture(const QString &fileName) const;
    bool claimsOrderFile(const QString &fileName) const;

private:
    QString picture(const QString &ending) const;

    const Product &m_product;
    QString m_project;
};

} // namespace tovalin

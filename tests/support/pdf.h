#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QStringList>

namespace tovalin::test {

/// A PDF file as qpdf and Poppler see it. Pages count from 1; sizes and regions are in points, from the top
/// left corner. A file that they cannot read fails the test.
class Pdf
{
public:
    explicit Pdf(QString path, QString password = {});

    /// Whether the password opens the file and `qpdf --check` finds nothing wrong in it.
    bool isSound() const;

    int pageCount() const { return int(pageSizes().size()); }
    QList<QSizeF> pageSizes() const;

    /// With single blanks between the words.
    QString text(int page) const;
    QString text(int page, const QRect &region) const;

    /// The lines of text, in the order of painting.
    QStringList lines(int page) const;

    /// The words of text with the boxes that Poppler gives them, whose height follows the font's size.
    QList<std::pair<QString, QRectF>> words(int page) const;

    /// The page as a picture of this size.
    QImage image(int page, QSize size) const;

    /// The JPEG streams that a page shows, in the order of painting.
    QList<QByteArray> jpegs(int page) const;

    /// The names of the fonts, as in "LiberationSans-Bold". A font that is not embedded fails the test.
    QStringList embeddedFonts() const;

    /// The type of each font by its name, as in "CID TrueType" or "Type 3".
    QHash<QString, QString> fontTypes() const;

private:
    QString poppler(const QString &tool, const QStringList &options, const QStringList &output = {}) const;

    QString m_path;
    QString m_password;
};

/// A text as a reader of a PDF file takes it: letters in their plain forms, whichever forms of joined Arabic
/// letters the file holds, and without blanks, which Poppler puts between right-to-left letters, or the marks
/// that steer directions or join emoji.
QString readable(const QString &text);

/// How far two pictures of one page differ where they differ most: 0 for equal ones, 1 for black against
/// white. It compares the mean colours of squares of 16 pixels, so two renderers of the same page stay below
/// `sameLook`, and a missing word or another photo does not.
double worstDifference(const QImage &first, const QImage &second);

inline constexpr double sameLook = 0.1;

} // namespace tovalin::test

#pragma once

#include "common/data/rows/page.h"

#include <span>

class QDate;

namespace tovalin {

enum class ProductId { Wall, Annual, CdCase, Card, Book, Poster };

/// What can be ordered: each product, and a book in a second size.
enum class OrderKind { Wall, CdCase, Annual, Card, Book, PosterBook, Poster };

/// What sets one of the six products apart, as far as its rows and files go.
struct Product {
    /// How a product's files are named; see ProjectFiles.
    struct FileNames {
        QString (*pagePart)(int page); ///< stands between "<project>_" and "Image01.jpg"
        QString pictureForms;          ///< a regular expression for all between "<project>_" and "[orig].jpg"
        QString orderFile;             ///< with "<order>" and "<project>" to fill in
    };

    static std::span<const Product> all();
    static const Product &of(ProductId id);
    static const Product &of(OrderKind kind);
    /// The product that a saved project's kind stands for, or null.
    static const Product *ofKind(const QString &kind);

    /// A page as a new project has it, for a wizard to add its choices to and hand to createProject().
    Page newPage(const QString &project, const QDate &today) const;

    ProductId id;
    QString kind;               ///< as "My Saved Projects" shows it
    const Schema<Page> &schema; ///< its table's name is also the name that layouts know a page by
    int pageCount;              ///< numbered from 0
    int pictureCount;           ///< stored for each page
    QString defaultTheme;
    QStringList placeholders; ///< one for each of the page's texts
    bool hasDays = false;     ///< day texts and day pictures
    bool hasDayCells = false;
    FileNames fileNames;
};

} // namespace tovalin

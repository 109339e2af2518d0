#pragma once

class QString;
class QWidget;

namespace tovalin {

class Installation;
struct Product;

enum class NameVerdict {
    Accepted,
    Missing,        ///< empty, or beginning with a blank
    Unstorable,     ///< too long for the tables, or holding half a character
    UnfitForFiles,  ///< has a character that a file name cannot hold
    Taken,          ///< by a project of any product, whatever the case
    SharesPictures, ///< its picture files would be another project's: a card "Trip_2" and a book "Trip"
};

/// Whether a new project of the product may have this name. Tells the user why not, in a box over `window`.
NameVerdict checkProjectName(QWidget *window, Installation &installation, const Product &product,
                             const QString &name);

} // namespace tovalin

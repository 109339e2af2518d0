#pragma once

#include "common/data/store/schema.h"

namespace tovalin {

/// One line of "My Saved Projects".
struct SavedProject {
    static const Schema<SavedProject> schema;

    bool operator==(const SavedProject &) const = default;

    QString name;
    QString kind; ///< see Product::ofKind()
};

/// The file that a project picture was made from.
struct UsedPicture {
    static const Schema<UsedPicture> schema;

    QString project;
    QString source;  ///< stored path
    QString picture; ///< stored path of the project picture
};

} // namespace tovalin

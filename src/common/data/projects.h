#pragma once

#include "common/data/product.h"
#include "common/data/rows/registry.h"

// A project's rows as a whole. Each change is one transaction. Checking a name is the caller's business.

namespace tovalin {

class Installation;

/// "My Saved Projects", in order of character code.
QList<SavedProject> listProjects(Installation &installation);

/// Adds a project whose every page is like `model` (see Product::newPage()), with its empty day rows and its
/// line in "My Saved Projects".
void createProject(Installation &installation, const Product &product, const Page &model);

/// The same for a project called `name` with copies of these pages.
void createProject(Installation &installation, const Product &product, const QString &name,
                   const QList<Page> &pages);

/// What a designer does when it opens: notes the product in the project's line.
void recordProjectKind(Installation &installation, const Product &product, const QString &name);

/// Marks the project's rows deleted, in every table. Its files stay.
void removeProjectRows(Installation &installation, const QString &name);

} // namespace tovalin

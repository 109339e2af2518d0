#pragma once

#include "common/data/product.h"

class QWidget;

// Each function shows what is stored, so store the page first. It returns when the user has closed what it
// opened, and throws an Error if there is nothing that it can show.

namespace tovalin {

class Installation;

/// What every designer's Preview button does. A calendar opens its preview window, which offers the sides of
/// the page; a card, a poster or a book page goes straight to the previewer.
void openPreview(QWidget *designer, Installation &installation, ProductId product, const QString &project,
                 int page = 0);

/// Previews the directory, the page of text or the three columns for the window that edits them.
void previewSharedBackCover(QWidget *editor, Installation &installation, BackCover kind);

} // namespace tovalin

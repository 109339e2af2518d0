#pragma once

#include "printing/pages.h"

class QWidget;

namespace tovalin {

/// The page of a project that the user wants to see.
struct PreviewedPage {
    Page row() const;

    Installation &installation;
    ProductId product;
    QString project;
    int number;
};

/// Runs the plan's layout and shows the result in the previewer, until the user closes that.
void previewPage(QWidget *parent, Installation &installation, const PagePlan &plan, const QString &title);
void previewPage(QWidget *parent, const PreviewedPage &page, Side side);

} // namespace tovalin

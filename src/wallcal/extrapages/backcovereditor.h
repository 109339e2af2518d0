#pragma once

#include "common/data/rows/page.h"
#include "wallcal/extrapages/pagetextsdialog.h"

namespace tovalin {

/// The window in which a back cover of text is typed and previewed: the directory, the page of text or the
/// three columns.
class BackCoverEditor : public PageTextsDialog
{
    Q_OBJECT

public:
    BackCoverEditor(Installation &installation, BackCover kind, QWidget *parent);
};

} // namespace tovalin

#pragma once

#include "cardposter/sheetdesigner.h"

namespace tovalin {

/// The window in which a photo poster is designed.
class PosterDesigner : public SheetDesigner
{
    Q_OBJECT

public:
    PosterDesigner(Installation &installation, const QString &project, QWidget *parent = nullptr);

private:
    void showPage() override;
};

} // namespace tovalin

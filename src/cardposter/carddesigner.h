#pragma once

#include "cardposter/sheetdesigner.h"

namespace tovalin {

/// The window in which a photo card is designed. It is the one designer that can stand beside others.
class CardDesigner : public SheetDesigner
{
    Q_OBJECT

public:
    CardDesigner(Installation &installation, const QString &project, QWidget *parent = nullptr);

private:
    void showPage() override;
    void changeEvent(QEvent *event) override;
};

} // namespace tovalin

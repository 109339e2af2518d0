#pragma once

#include "common/designer/pagesession.h"

#include <QDialog>

class QTabBar;

namespace tovalin {

class PictureLabel;

/// Edits the imprint lines and the logo of a wall calendar's twelve months. Each change is stored at once.
class ImprintDialog : public QDialog
{
    Q_OBJECT

public:
    ImprintDialog(Installation &installation, const QString &project, QWidget *parent = nullptr);

private:
    QLayout *makeOptions();
    QWidget *makeLinesAndLogo();
    QWidget *makeWidePicture();
    QLayout *makePictureArea(const QString &name, QSize size, const QString &hint);

    void selectMonth(int month);
    void setLogo(const QString &path);
    void showLogo();

    PageSession m_session;
    QTabBar *m_months;
    QList<PictureLabel *> m_pictures;
};

} // namespace tovalin

#pragma once

#include "common/data/rows/page.h"

#include <QMap>
#include <QWidget>

class QButtonGroup;
class QSpinBox;
class QStackedWidget;

namespace tovalin {

class PageSession;
class Paper;
class PictureSlot;

/// Takes the page's place while the back cover is edited: the choice of its kind, and what belongs to each.
class BackCoverChooser : public QWidget
{
    Q_OBJECT

public:
    explicit BackCoverChooser(PageSession &session, QWidget *parent = nullptr);

    /// Both show the back cover's one picture.
    QList<PictureSlot *> slots() const { return {m_yearSlot, m_fullSlot}; }

    /// Shows the session's page, which must be the back cover.
    void showPage();

Q_SIGNALS:
    void aboutToChangeKind(tovalin::BackCover kind);
    void editTextsClicked(tovalin::BackCover kind);
    /// A theme's background picture was clicked, around the small year's photo.
    void backgroundPictureClicked();

private:
    QWidget *makeKinds();
    QWidget *makeYearDetail();
    QWidget *makeTextDetail(BackCover kind, const QString &sample);
    QWidget *makeFullBleedDetail();
    void showPrintEdges(const Page &page);

    PageSession &m_session;
    QButtonGroup *m_kinds;
    QStackedWidget *m_details;
    QMap<BackCover, QWidget *> m_detailOf;
    Paper *m_yearPaper;
    PictureSlot *m_yearSlot;
    PictureSlot *m_fullSlot;
    QSpinBox *m_year;
    bool m_showsPrintEdges = false;
};

} // namespace tovalin

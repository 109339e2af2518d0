#pragma once

#include "dates/monthpage.h"

namespace tovalin {

class DayPictureSlot;

/// The month with a place for a picture in each cell. A picture belongs to its cell, not to a date.
class DayPicturesPage : public MonthPage
{
    Q_OBJECT

public:
    DayPicturesPage(Installation &installation, const QString &project);

private:
    void load() override;

    void choosePicture(int cell);
    void removePicture(int cell);
    void forgetMissingPictures();

    QList<DayPictureSlot *> m_slots; ///< by cell
    QPlainTextEdit *m_yourDates;
};

} // namespace tovalin

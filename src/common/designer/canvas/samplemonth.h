#pragma once

#include "common/data/rows/theme.h"
#include "common/designer/canvas/printedplaces.h"

#include <QWidget>

class QLabel;

namespace tovalin {

struct SampleMonthProfile {
    /// A row of the sample, in pixels.
    struct Band {
        int height = 0;
        int textSize = 0;
    };

    QStringList weekdays; ///< seven
    int dayCount = 7;
    Band heading;
    Band weekdayBar;
    Band week;
    Qt::Alignment dayAlignment = Qt::AlignCenter;
    bool hasGrid = false;
    bool barIsOptional = false; ///< the theme may switch it off
    bool daysTakeThemeFace = true;
};

/// The beginning of a month, with fixed days, that shows off a theme's calendar colours and faces.
/// Its parts are named "monthHeading" and "dayNumbers".
class SampleMonth : public QWidget
{
    Q_OBJECT

public:
    explicit SampleMonth(SampleMonthProfile profile, QWidget *parent = nullptr);

    void setHeading(const QString &text);
    void setTheme(const Theme &theme);

    /// Over a photo the heading gets a plate, and the photo shines through the date area.
    void setOnPhoto(bool isOnPhoto);

    /// Stands at `places.whole()` in its parent, with its heading, weekday bar and rows of weeks where
    /// `places` has them, in place of the profile's heights.
    void setPlaces(const MonthPlaces &places);

    /// Where the weekday bar and the row of week `row`, counted from 0, are painted.
    QRectF weekdayBar() const;
    QRectF week(int row) const;

Q_SIGNALS:
    void dayNumberClicked();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int weekCount() const;
    QRectF dayArea() const;
    void paintPlate(QPainter &painter) const;
    void paintWeekdays(QPainter &painter, const QRectF &bar) const;
    void paintDays(QPainter &painter, const QRectF &area) const;

    SampleMonthProfile m_profile;
    Theme m_theme;
    QLabel *m_heading;
    QWidget *m_days;
    bool m_isOnPhoto = false;
    std::optional<MonthPlaces> m_places;
};

} // namespace tovalin

#include "sky.h"

#include "platform/core/error.h"

#include <QDateTime>
#include <QTimeZone>
#include <QtMath>

namespace tovalin::content {
namespace {

double sine(double degrees)
{
    return std::sin(qDegreesToRadians(degrees));
}

double cosine(double degrees)
{
    return std::cos(qDegreesToRadians(degrees));
}

/// The civil day of a Julian date in dynamical time, which runs about 70 seconds ahead of the clock.
QDate easternDay(double julianDate)
{
    constexpr double unixEpoch = 2440587.5;
    constexpr int secondsInDay = 86400;
    constexpr int clockLag = 70;
    static const QTimeZone eastern("America/New_York");
    if (!eastern.isValid())
        throw Error("The time zone America/New_York is not installed");
    return QDateTime::fromSecsSinceEpoch(qint64((julianDate - unixEpoch) * secondsInDay) - clockLag, eastern)
        .date();
}

/// The Julian date of a phase; `lunation` counts months, and their quarters, from January 2000.
double moonPhase(double lunation, int quarter)
{
    /// Days to add, times the sine of a sum of multiples of the three angles below.
    struct Term {
        double newOrFull, half;
        int sun, moon, node;
    };
    static constexpr Term terms[] = {
        {-0.40667, -0.62801, 0, 1, 0}, {0.17272, 0.17172, 1, 0, 0},    {0.01611, 0.00862, 0, 2, 0},
        {0.01041, 0.00804, 0, 0, 2},   {0.00737, 0.00454, -1, 1, 0},   {-0.00514, -0.01183, 1, 1, 0},
        {0.00208, 0.00204, 2, 0, 0},   {-0.00111, -0.00180, 0, 1, -2}, {-0.00057, -0.00070, 0, 1, 2},
    };
    static constexpr double quarterShift[] = {0, 0.00306, 0, -0.00306};

    const double sunAnomaly = 2.5534 + 29.1053567 * lunation;
    const double moonAnomaly = 201.5643 + 385.81693528 * lunation;
    const double fromNode = 160.7108 + 390.67050284 * lunation;
    double moment = 2451550.09766 + 29.530588861 * lunation + quarterShift[quarter];
    for (const Term &term : terms) {
        moment += (quarter % 2 == 0 ? term.newOrFull : term.half)
                  * sine(term.sun * sunAnomaly + term.moon * moonAnomaly + term.node * fromNode);
    }
    return moment;
}

} // namespace

QDate seasonStart(int year, int season)
{
    struct Mean {
        double in2000, yearLength;
    };
    static constexpr Mean means[] = {{2451623.80984, 365.24237404},
                                     {2451716.56767, 365.24162603},
                                     {2451810.21715, 365.24201767},
                                     {2451900.05952, 365.24274049}};
    /// The pull of the moon and the planets: days, and degrees in 2000 and per century.
    struct Term {
        double days, phase, speed;
    };
    static constexpr Term terms[] = {
        {0.00485, 324.96, 1934.136},  {0.00203, 337.23, 32964.467}, {0.00199, 342.08, 20.186},
        {0.00182, 27.85, 445267.112}, {0.00156, 73.14, 45036.886},  {0.00136, 171.52, 22518.443},
        {0.00077, 222.54, 65928.934}, {0.00074, 296.72, 3034.906},  {0.00070, 243.58, 9037.513},
    };

    double moment = means[season].in2000 + means[season].yearLength * (year - 2000);
    const double centuries = (moment - 2451545) / 36525;
    for (const Term &term : terms)
        moment += term.days * cosine(term.phase + term.speed * centuries);
    return easternDay(moment);
}

QList<QDate> moonPhaseDays(int year, int quarter)
{
    constexpr double lunationsInYear = 12.3685;
    const int first = qFloor((year - 2000) * lunationsInYear) - 1;
    QList<QDate> days;
    for (int lunation = first; lunation <= first + qCeil(lunationsInYear) + 1; ++lunation) {
        if (const QDate day = easternDay(moonPhase(lunation + quarter / 4.0, quarter)); day.year() == year)
            days.append(day);
    }
    return days;
}

} // namespace tovalin::content

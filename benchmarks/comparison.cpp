/*
 * Takes the figures for the benchmark rows and keeps the list of those rows. A row enters its own
 * address in the list while it is constructed, and main() reads the list afterwards. Inside a row,
 * timed() turns work into a measure, and compare() calls two measures alternately and reduces
 * their figures to medians.
 */
#include "comparison.h"

#include "platform/core/error.h"
#include "support/folders.h"
#include "support/programs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QtConcurrentMap>

#include <algorithm>

namespace tovalin::bench {
namespace {

QList<const Row *> &rows()
{
    // Built on first use, so that rows in different source files can register during static
    // initialization, whatever order those files come in.
    static QList<const Row *> rows;
    return rows;
}

double median(QList<double> figures)
{
    std::ranges::sort(figures);
    // Of an even number of figures this is the upper middle one: of four, the third smallest. An
    // empty list has no such element, so `rounds` must be at least 1.
    return figures[figures.size() / 2];
}

} // namespace

Measure timed(const std::function<void()> &work)
{
    return [work] {
        QElapsedTimer timer;
        timer.start();
        work();
        return double(timer.nsecsElapsed()) / 1e6;
    };
}

Figures compare(const Measure &ours, const Measure &reference, int rounds)
{
    ours();
    reference();
    QList<double> ourFigures;
    QList<double> referenceFigures;
    for (int round = 0; round < rounds; ++round) {
        ourFigures << ours();
        referenceFigures << reference();
    }
    return {median(ourFigures), median(referenceFigures)};
}

Row::Row(const char *name, double limit, Run run)
    : name(name)
    , limit(limit)
    , run(std::move(run))
{
    // The list holds the address alone, so a row has to live as long as the list is read.
    rows() << this;
}

const QList<const Row *> &allRows()
{
    return rows();
}

void run(const QString &program, const QStringList &arguments)
{
    const test::ProgramResult result = test::runProgram(program, arguments);
    if (result.exitCode != 0)
        throw Error(program + " failed: " + result.errors);
}

QStringList makePhotos(const QString &folder, int count, QSize size)
{
    constexpr int cameraQuality = 90;

    QDir().mkpath(folder);
    const QStringList sources = test::realPhotos();
    QList<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return QtConcurrent::blockingMapped(numbers, [&](int number) {
        const QImage source(sources[number % sources.size()]);
        // With 10 sources, number 23 reuses source 3 and trims 8 pixels from each side, so that it
        // differs from numbers 3 and 13.
        const int inset = 4 * int(number / sources.size()); // each round through the sources cuts closer
        const QImage cut = source.copy(source.rect().adjusted(inset, inset, -inset, -inset));
        QString path = QString("%1/photo%2.jpg").arg(folder).arg(number, 3, 10, QChar('0'));
        if (!cut.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .save(path, "JPEG", cameraQuality))
            qFatal("Cannot write %s", qPrintable(path));
        return path;
    });
}

} // namespace tovalin::bench

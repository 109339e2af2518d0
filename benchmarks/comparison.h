#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

// A row of ./bench sets a figure of ours against a reference taken in the same run:
//
//     const Row thumbnails("thumbnails", 0.2, [](const QString &scratch) {
//         ...make the inputs in the scratch folder...
//         return compare(timed([&] { ... }), timed([&] { run("vipsthumbnail", ...); }));
//     });

namespace tovalin::bench {

struct Figures {
    double ours = 0;
    double reference = 0;
};

/// Takes one figure: milliseconds, or megabytes where the row is about size.
using Measure = std::function<double()>;

/// Measures the milliseconds that `work` takes.
Measure timed(const std::function<void()> &work);

/// The medians of both measures, taken in turns after one round to warm up.
Figures compare(const Measure &ours, const Measure &reference, int rounds = 5);

/// Defining one at namespace scope adds it to the table.
struct Row {
    using Run = std::function<Figures(const QString &scratchFolder)>;

    Row(const char *name, double limit, Run run);

    const char *name;
    double limit; ///< on ours / reference
    Run run;
};

const QList<const Row *> &allRows();

/// Runs a program to its end; throws when it fails.
void run(const QString &program, const QStringList &arguments);

/// Writes `count` different JPEGs of the given size, cut from real photos, into `folder`.
QStringList makePhotos(const QString &folder, int count, QSize size);

} // namespace tovalin::bench

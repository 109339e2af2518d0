/*
 * Runs the benchmark rows and turns their ratios into the exit status. Names on the command line
 * select rows, and without names all of them run. A row gets a scratch folder of its own and is
 * printed as soon as it is measured. The tab-separated table is written after the last row, so a
 * row that throws leaves that file as it was.
 */
#include "comparison.h"

#include "platform/core/files.h"
#include "platform/core/memory.h"
#include "platform/desktop/look.h"
#include "support/folders.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace tovalin;

namespace {

/// Measures the rows named, or all of them; true when each is within its limit.
bool measure(const QStringList &names)
{
    QList<const bench::Row *> rows = bench::allRows();
    rows.removeIf([&](const bench::Row *row) { return !names.isEmpty() && !names.contains(row->name); });
    // Compares the names as text; the bare pointers would compare by address.
    std::ranges::sort(rows, {}, [](const bench::Row *row) { return std::string_view(row->name); });

    // False from the start when no row matches, so that a run with only a mistyped name does not
    // pass.
    bool withinLimits = !rows.isEmpty();
    QString table = "name\tours\treference\tratio\tlimit\n";
    std::printf("%-14s %10s %10s %7s %6s\n", "name", "ours", "reference", "ratio", "limit");
    for (const bench::Row *row : std::as_const(rows)) {
        // Removed with its contents at the end of each pass, before the next row begins.
        const QTemporaryDir scratch(test::outputFolder("scratch") + "/XXXXXX");
        const auto [ours, reference] = row->run(scratch.path());
        const double ratio = ours / reference;
        // A ratio that is not a number, as from 0 / 0, compares false and counts as over the
        // limit.
        withinLimits &= ratio <= row->limit;
        table +=
            QString::asprintf("%s\t%.3f\t%.3f\t%.3f\t%g\n", row->name, ours, reference, ratio, row->limit);
        std::printf("%-14s %10.2f %10.2f %7.3f %6g%s\n", row->name, ours, reference, ratio, row->limit,
                    ratio <= row->limit ? "" : "  over the limit");
        std::fflush(stdout);
    }
    writeFile(test::sourcePath("build/bench.tsv"), table.toUtf8());
    return withinLimits;
}

} // namespace

int main(int argc, char *argv[])
{
    shareHeapsBetweenThreads(); // as the program's main() does
    // Must precede the QApplication, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    try {
        applyLook();
        return measure(QApplication::arguments().mid(1)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}

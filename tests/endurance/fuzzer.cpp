#include "readers/readers.h"

#include "platform/core/files.h"

#include <QDir>
#include <QGuiApplication>

// The entry points for libFuzzer. `READER=csv fuzzer CORPUS` adds the reader's seeds to the folder CORPUS and
// goes on from there; without READER it prints the readers' names.

using namespace tovalin;
using test::Reader;

namespace {
const Reader *reader = nullptr;
}

/// Fontconfig keeps offsets in place of pointers, so what it holds looks lost.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    for (const Reader &each : Reader::all()) {
        if (qgetenv("READER") == each.name)
            reader = &each;
    }
    if (!reader) {
        for (const Reader &each : Reader::all())
            std::puts(each.name);
        std::exit(EXIT_SUCCESS);
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv); // libFuzzer never returns

    if (const QDir corpus((*argv)[*argc - 1]); corpus.exists()) {
        for (int number = 0; const QByteArray &seed : reader->seeds())
            writeFile(corpus.filePath(QString("seed-%1").arg(++number)), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size)
{
    reader->accepts(QByteArray(data, qsizetype(size)));
    return 0;
}

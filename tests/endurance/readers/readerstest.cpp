/*
 * Tries every Reader on its sound seeds, then on the stored inputs of earlier failures, and last
 * on 2000 damaged copies of the seeds. Whether a damaged input is accepted or refused makes no
 * difference to the result.
 */
#include "readers.h"

#include "platform/core/files.h"
#include "support/folders.h"
#include "support/matchers.h"

#include <QDir>
#include <QRandomGenerator>

// The short form of the fuzzers. A fault shows as a crash, a hang or an exception that is not an Error.

namespace tovalin::test {

namespace {

QByteArray mutated(QByteArray input, QRandomGenerator &random)
{
    static const QByteArrayList tokens{"\xFF\xFF\xFF\xFF",
                                       "\xFF\xFF\xFF\x7F",
                                       QByteArray(2, '\0'),
                                       "-1",
                                       "nan",
                                       "9e99",
                                       "99999999",
                                       "(((",
                                       "\"",
                                       "_,",
                                       "\n"};

    // Makes one to three changes, as the upper bound is excluded, and stops early once a cut has
    // left nothing to change.
    for (int changes = random.bounded(1, 4); changes > 0 && !input.isEmpty(); --changes) {
        const qsizetype at = random.bounded(input.size());
        const QByteArray &token = tokens[random.bounded(tokens.size())];
        // Of ten kinds, 0 cuts the input short, 1 inserts a token, 2 to 5 write one over what is
        // there, and 6 to 9 set a single random byte.
        const int kind = random.bounded(10);
        if (kind == 0)
            input.truncate(at);
        else if (kind == 1)
            input.insert(at, token);
        else if (kind < 6)
            input.replace(at, token.size(), token);
        else
            input[at] = char(random.generate());
    }
    return input;
}

using Damage = testing::TestWithParam<Reader>;

} // namespace

TEST_P(Damage, IsReadOrRefused)
{
    constexpr int mutations = 2000;

    const Reader &reader = GetParam();
    const QByteArrayList seeds = reader.seeds();
    // Calls read() directly, because accepts() would hide an Error, and a sound input must not be
    // refused.
    for (const QByteArray &seed : seeds)
        reader.read(seed);

    const QDir onceFailed(sourcePath("tests/endurance/readers/oncefailed"));
    for (const QString &file : onceFailed.entryList({reader.name + QString("-*")}))
        reader.accepts(readFile(onceFailed.filePath(file)));

    // The fixed seed gives the same inputs on every run, so a failure can be repeated. The seeds
    // take turns: five of them get 400 copies each.
    QRandomGenerator random(1);
    for (int count = 0; count < mutations; ++count)
        reader.accepts(mutated(seeds[count % seeds.size()], random));
}

// The reader's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Damage, testing::ValuesIn(Reader::all().begin(), Reader::all().end()),
                         [](const auto &test) { return test.param.name; });

} // namespace tovalin::test

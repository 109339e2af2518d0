/*
 * Checks that a failed write or copy names the path at fault and leaves the folder as it was.
 */
#include "platform/core/files.h"

#include "support/matchers.h"

#include <QDir>
#include <QTemporaryDir>

namespace tovalin::test {

TEST(Files, AFailureNamesTheFileAndLeavesTheOldOneWhole)
{
    const QTemporaryDir folder;
    const QString kept = folder.filePath("kept");
    const QString missing = folder.filePath("no folder/missing");
    writeFile(kept, "old");

    EXPECT_THAT([&] { writeFile(missing, "new"); }, FailsNaming(missing));
    EXPECT_THAT([&] { copyFile(missing, kept); }, FailsNaming(missing));
    EXPECT_NO_THROW(removeFile(missing));

    EXPECT_EQ(readFile(kept), "old");
    // A leftover partial or temporary file would show up here as a second entry.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"kept"});
}

} // namespace tovalin::test

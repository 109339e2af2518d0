/*
 * Writes a layout to a table file and reads it back, then damages the file in several ways and
 * expects errors that name it. The fixture provides the path and a layout of two objects, which
 * the tests write first and compare with what is read.
 */
#include "platform/report/layout.h"

#include "platform/core/files.h"
#include "platform/table/tablefile.h"
#include "samplepages.h"
#include "support/matchers.h"

#include <QTemporaryDir>

namespace tovalin::test {
namespace {

class LayoutFile : public testing::Test
{
protected:
    QTemporaryDir folder;
    QString path = folder.filePath(layoutFileName("sample"));
    // The second object sets its members one by one, with fractions, a negative position and
    // differing colour parts, so that a rounded, swapped or forgotten member shows up in the
    // comparison.
    Layout layout = pageOf({label("Grüße", {0, 0, 100, 100}),
                            {.objtype = ObjectType::Picture,
                             .objcode = 9,
                             .expr = "card.photo",
                             .box = {-10, 14062.5, 120000.25, 30},
                             .printwhen = "card.shown",
                             .comment = "MESSAGEBOX",
                             .fontface = "Lato",
                             .fontsize = 7.5,
                             .fontstyle = 3,
                             .fontscale = 1.5,
                             .platewhen = "card.busy",
                             .alignment = Qt::AlignRight | Qt::AlignVCenter,
                             .pen = {1, 2, 3},
                             .fill = {4, 5, 6},
                             .pensize = 2,
                             .filled = false,
                             .outlined = true,
                             .offset = 0,
                             .radius = 250,
                             .rotation = -90,
                             .opacity = 0.75,
                             .fit = PictureFit::Contain}})
                        .layout;
};

TEST_F(LayoutFile, KeepsEveryMemberOfAnObject)
{
    writeLayout(path, layout);
    EXPECT_EQ(readLayout(path), layout);

    // Looks at the raw columns as well, since a writer and a reader that confuse two columns in
    // the same way would still agree with each other.
    const TableContents table = readTable(path);
    EXPECT_EQ(table.records.last()[table.indexOf("vpos")].toDouble(), 14062.5);
    EXPECT_EQ(table.records.last()[table.indexOf("fillgreen")].toInt(), 5);
}

TEST_F(LayoutFile, NamesAFileThatIsMissingOrDamaged)
{
    const auto read = [&] { readLayout(path); };
    // Nothing has been written yet, so this is the missing file.
    EXPECT_THAT(read, FailsNaming(path));

    writeLayout(path, layout);
    const QByteArray whole = readFile(path);
    // Both replacements are as long as what they replace, 10 characters, so the table keeps its
    // structure and the fault lies in the value alone: an expression that doesn't parse and a
    // number out of range.
    for (const QByteArray &damaged :
         {whole.chopped(40), QByteArray(whole).replace("card.shown", "card.sho(n"),
          QByteArray(whole).replace("112900.000", "999999999."), QByteArray()}) {
        writeFile(path, damaged);
        EXPECT_THAT(read, FailsNaming(path));
    }
    // A proper table, but with a single column, so it can't be a layout.
    writeTable(path, {{Field::number("objtype", 4)}, {{1}}});
    EXPECT_THAT(read, FailsNaming(path));
}

TEST_F(LayoutFile, StaysAsItWasWhenANewOneCouldNotBeReadBack)
{
    writeLayout(path, layout);
    Layout malformed = layout;
    // A name that ends in a dot doesn't parse. The write must fail and leave the earlier file in
    // place.
    malformed.objects.last().expr = "card.";
    EXPECT_THAT([&] { writeLayout(path, malformed); }, FailsNaming(path));
    EXPECT_EQ(readLayout(path), layout);
}

} // namespace
} // namespace tovalin::test

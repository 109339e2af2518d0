/*
 * Runs the storage of projects against a temporary installation and compares the results with the
 * rows found in its tables. Projects are created, changed, removed and purged through the
 * installation's own objects, while rowsOnDisk gives a second view of the same data by table and
 * field name. The later tests cover the records that hang on a project: the sources of its
 * pictures, the ticks in the check lists and the months of its calendar. Several expectations
 * depend on the order in which the projects were added.
 */
#include "common/data/projects.h"

#include "common/data/lengths.h"
#include "common/data/projectfiles.h"
#include "support/installation/testinstallation.h"
#include "support/matchers.h"

#include <QFileInfo>

namespace tovalin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Product &wall()
{
    return Product::of(ProductId::Wall);
}

// Compares just the fields named in expected, as strings, so that a number or a flag matches
// whatever type the table returns for it. A missing field yields the text "no such field", which
// keeps it from passing as an empty value.
void expectFields(const QVariantMap &row, const QVariantMap &expected)
{
    for (const auto &[name, value] : expected.asKeyValueRange())
        EXPECT_EQ(row.value(name, "no such field").toString(), value.toString()) << name;
}

TEST(Projects, EachProductGetsItsRows)
{
    const QString gif = "dragdropimage.gif";
    const QString caption = "Type Caption Here";
    // clang-format off
    const struct { ProductId id; QString name, table; int pages; QVariantMap lastPage; } cases[] = {
        {ProductId::Wall, "Wall Calendar", "cwallimages", 14,
         {{"wl_calname", "Wall Calendar"}, {"wl_month", 13}, {"wl_stmonth", "September"}, {"wl_styear", 2030},
          {"wl_style", "A1"}, {"wl_img9", gif}, {"wl_theme", "Tuxedo"}, {"wl_caption", caption}, {"ximprint", "A"},
          {"wl_coimg", ""}, {"wl_co4txt", ""}, {"wl_dstyle1", 1}, {"backtemp", "A1"}, {"wl_bcyear", 2031},
          {"wl_lrtxt", ""}, {"wl_fname", "Arial"}, {"wl_fsize", 11}, {"wl_ftype", 0}, {"wl_b", 0}}},
        {ProductId::CdCase, "CD Case Calendar", "ccdcaseimages", 13,
         {{"it_month", 12}, {"it_style", "A1"}, {"it_theme", "Soft Cream"}, {"it_caption", caption},
          {"it_img3", gif}, {"it_stmonth", "September"}, {"it_styear", 2030}}},
        {ProductId::Annual, "Annual Calendar", "cannualimages", 1,
         {{"it_style", "A1"}, {"it_theme", "Tuxedo"}, {"it_caption", caption}, {"it_img9", gif},
          {"it_styear", 2030}, {"ximprint", "A"}, {"it_co1txt", ""}, {"it_coimg", ""}}},
        {ProductId::Card, "Photo Card", "ccard", 1,
         {{"layout", "A1"}, {"headertext", "Type Title Here"}, {"messagetex", "Type Message Here"}, {"it_img8", gif}}},
        {ProductId::Poster, "Poster", "pposter", 1,
         {{"it_theme", "Stripe Black"}, {"headertext", caption}, {"messagetex", "Type Message Here"}, {"it_img8", gif}}},
        {ProductId::Book, "Photo Book", "cbook", 21,
         {{"it_calname", "Photo Book"}, {"xpage", 20}, {"layout", "A1"}, {"it_img9", gif}, {"caption9", caption}}},
    };
    // clang-format on

    TestInstallation installation;
    for (const auto &[id, name, table, pages, lastPage] : cases) {
        SCOPED_TRACE(name);
        // The calendar starts in September 2030, which is where the start month and year in the
        // expected rows come from.
        installation.addProject(id, name, {9, 2030});
        const QList<QVariantMap> rows = installation.rowsOnDisk(table);
        ASSERT_EQ(rows.size(), pages);
        // Checking the last row also pins the numbering from zero: the wall calendar's 14 rows end
        // with month 13, the book's 21 with page 20.
        expectFields(rows.last(), lastPage);
        EXPECT_EQ(installation->savedProjects().get(name).kind, name);
        EXPECT_EQ(Product::ofKind(name), &Product::of(id));
    }
    EXPECT_EQ(Product::ofKind(""), nullptr);

    const QList<QVariantMap> dayTexts = installation.rowsOnDisk("cdata");
    // Of the six projects, the wall calendar and the CD case have day texts, 14 and 13 rows. They
    // lie in the order of creation, so index 13 is the wall calendar's last row and index 26 the
    // CD case's.
    ASSERT_EQ(dayTexts.size(), 14 + 13);
    expectFields(dayTexts[13], {{"calname", "Wall Calendar"}, {"mo", 13}, {"c_checked", true}, {"da38", ""}});
    expectFields(installation.rowsOnDisk("cdayimages").value(26), {{"di_month", 12}, {"di_img37", ""}});
    EXPECT_EQ(installation.rowsOnDisk("phonenumbers").size(), 3);
}

TEST(Projects, TheLongestTextsOfAnyScriptFit)
{
    TestInstallation installation;
    for (const Product &product : Product::all()) {
        // The product's number shifts the character, so that the names have the full length and
        // yet differ from one product to the next.
        const QString name(maxLength::projectName, QChar(u'語' + int(product.id)));
        const int last = product.pageCount - 1;
        installation.addProject(product.id, name);
        Page page = installation->pages(product).get(name, last);
        page.theme = QString(maxLength::themeName, u'語');
        page.texts[Page::caption] = QString(maxLength::caption, u'語');
        page.pictures[2] = ProjectFiles(product, name).slotPicture(last, 3);

        installation->pages(product).update(name, last, [&](Page &stored) { stored = page; });
        // The installation is reopened between the write and the read, so the longest texts have
        // to come back whole after that.
        installation.reopen();

        EXPECT_EQ(installation->pages(product).get(name, last), page) << product.kind;
    }
}

TEST(Projects, AFailedCreationLeavesNoRow)
{
    TestInstallation installation;
    QList<Page> pages(3, wall().newPage("Family", QDate(2027, 1, 1)));
    // Only the last of the three pages has a layout that does not fit. The two before it are good,
    // so the test would notice if they stayed behind after the failure.
    pages.last().layout = "much too long";

    EXPECT_THAT([&] { createProject(*installation, wall(), "Family", pages); }, FailsNaming("cwallimages"));

    EXPECT_THAT(installation->pages(wall()).projects(), IsEmpty());
    EXPECT_THAT(installation->dayTexts().projects(), IsEmpty());
    EXPECT_THAT(listProjects(*installation), IsEmpty());
}

TEST(Projects, AChangeOrRemovalReachesOnlyTheNamedProject)
{
    TestInstallation installation;
    // "abc" is the beginning of "abcd" and is added after it, so a match by prefix would reach the
    // wrong project. "Zoo" shows the order of the list, in which capitals come before small
    // letters.
    for (const char *name : {"abcd", "abc", "Zoo"}) {
        installation.addProject(ProductId::Wall, name);
        // Picture sources, and the refill of the check list below, put rows into further tables,
        // so that the removal is tested there as well.
        installation->usedPictures(name).record(QString("ProjectImages\\%1_01Image01.jpg").arg(name),
                                                "/a.jpg");
    }
    installation->checkLists().refill(CheckList::DesignerProjects);
    const QList<Page> others = installation->pages(wall()).all("abcd");

    installation->pages(wall()).update(" abc ", 3, [](Page &page) { page.theme = "Grass"; });
    // The 14 rows of "abcd" come first, so page 3 of "abc" is row 17. Spaces around the name are
    // ignored in the update, but the next line shows that its case is not.
    EXPECT_EQ(installation.rowsOnDisk("cwallimages")[14 + 3]["wl_theme"], "Grass");
    EXPECT_THAT([&] { installation->pages(wall()).get("ABC", 3); }, FailsNaming("ABC"));

    removeProjectRows(*installation, "abc");
    const QString table = installation->folders().data() + "/cwallimages.dbf";
    // The size is taken after the removal and before the purge, so the comparison below proves
    // that the purge itself makes the file shorter.
    const qint64 size = QFileInfo(table).size();
    installation->purge();

    EXPECT_LT(QFileInfo(table).size(), size);
    EXPECT_EQ(installation->pages(wall()).all("abcd"), others);
    EXPECT_THAT(listProjects(*installation),
                ElementsAre(SavedProject{"Zoo", wall().kind}, SavedProject{"abcd", wall().kind}));
    for (const char *name : {"cwallimages", "cdata", "cdayimages"})
        EXPECT_EQ(installation.rowsOnDisk(name).size(), 2 * 14) << name;
    for (const char *name : {"phonenumbers", "simages", "ucaldata"})
        EXPECT_EQ(installation.rowsOnDisk(name).size(), 2) << name;
}

TEST(Projects, APictureHasOneSource)
{
    TestInstallation installation;
    const UsedPictures used = installation->usedPictures("Trip");
    used.record("ProjectImages\\Trip_01Image01.jpg", "/first.jpg");
    used.record("ProjectImages\\Trip_01Image02.jpg", "/other.jpg");
    // The same picture in another case replaces the source and keeps its place in the list. The
    // record with an empty source that follows leaves "/second.jpg" standing, which lets a picture
    // be saved again without naming where it came from.
    used.record("projectimages\\trip_01image01.jpg", "/second.jpg");
    used.record("ProjectImages\\Trip_01Image01.jpg", "");
    EXPECT_THAT(used.sources(), ElementsAre("/second.jpg", "/other.jpg"));

    used.forget("ProjectImages\\Trip_01Image01.jpg");
    EXPECT_THAT(used.sources(), ElementsAre("/other.jpg"));
}

TEST(CheckLists, TicksAreStoredOnlyByTheResetAndTheWriteBack)
{
    TestInstallation installation;
    for (const char *name : {"abcd", "abc", "Zoo"})
        installation.addProject(ProductId::CdCase, name);
    const CheckLists lists = installation->checkLists();
    // Names the projects whose day texts are ticked, in the order of their rows. That order is the
    // one of creation, "abcd" before "abc", whereas refill returns its ticks sorted by name.
    const auto printing = [&] {
        QStringList projects;
        for (const DayTexts &row : lists.tickedDayTexts(7))
            projects.append(row.project);
        return projects;
    };

    lists.tickOnly("abc");
    QList<Tick> ticks = lists.refill(CheckList::DesignerProjects);
    EXPECT_THAT(ticks, ElementsAre(Tick{"Zoo", false}, Tick{"abc", true}, Tick{"abcd", false}));
    EXPECT_THAT(printing(), ElementsAre("abc"));

    // Changing the returned list alone stores nothing; writeBack does. The list for printing then
    // shows the same ticks as the one for the designer.
    ticks[2].checked = true;
    lists.writeBack(CheckList::DesignerProjects, ticks);
    EXPECT_THAT(printing(), ElementsAre("abcd", "abc"));
    EXPECT_EQ(lists.refill(CheckList::PrintProjects), ticks);

    const QDate day(2027, 7, 4);
    // Three dates belong to two sets, since "Sky" occurs twice. One tick for "Sky" must reach both
    // of its rows and pass over "Sky 2"; tdateset ends with two rows, as many as there are
    // different names.
    installation->dateSets().replace({{"Sky", "Moon", day}, {"Sky 2", "Sun", day}, {"Sky", "Mars", day}});
    lists.writeBack(CheckList::DateSets, {{"Sky", true}});
    QList<bool> checked;
    for (const QVariantMap &row : installation.rowsOnDisk("dateset"))
        checked.append(row["ds_checked"].toBool());
    EXPECT_THAT(checked, ElementsAre(true, false, true));
    EXPECT_EQ(installation.rowsOnDisk("tdateset").size(), 2);
}

TEST(CalendarStart, MonthsBeforeTheStartFallInTheNextYear)
{
    const CalendarStart start{11, 2027};
    EXPECT_THAT(start.months(), ElementsAre(11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(start.yearOf(11), 2027);
    // October comes before the starting month, November 2027, and so belongs to 2028.
    EXPECT_EQ(start.yearOf(10), 2028);
    // A name that is no month gives 1 instead of failing.
    EXPECT_EQ(monthNumber("Smarch"), 1);
}

} // namespace
} // namespace tovalin::test

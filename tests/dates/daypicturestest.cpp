/*
 * Tests how pictures are put into the cells of a month, replaced and removed, and the list of
 * texts shown beside them. The tests drive the real dialogs: frame opens one for a cell and leaves
 * it open with a picture in it, so that a test can choose when to save or cancel it. Results are
 * checked both on screen, by the colour in the middle of a slot, and in the store, through
 * storedPictures.
 */
#include "dateeditortest.h"

#include "platform/core/files.h"
#include "support/driving/pictures.h"
#include "support/images.h"

#include <QDialog>
#include <QFileInfo>
#include <QTest>

using namespace testing;

namespace tovalin::test {
namespace {

class DayPictureEditing : public DateEditorTest
{
protected:
    static QWidget &slot(const QWidget &editor, int cell)
    {
        return control(editor, QString("dayPicture%1").arg(cell));
    }

    static QColor colorOf(const QWidget &editor, int cell)
    {
        const QImage shown = slot(editor, cell).grab().toImage();
        return shown.pixelColor(shown.rect().center());
    }

    /// Clicks the slot, and readies a picture of one colour in the dialog that opens.
    QWidget &frame(QWidget &editor, int cell, Qt::GlobalColor color)
    {
        QImage picture(156, 110, QImage::Format_RGB32);
        picture.fill(color);
        picture.save(photos.filePath("plain.png"));

        click(slot(editor, cell));
        // Several of these dialogs may be open at once; the last one found is taken as the one
        // that this click opened.
        QWidget &dialog = *editor.findChildren<QDialog *>("imagedaypics").last();
        browseTo(dialog, desktop, photos.path());
        dragPicture(dialog, "plain.png", control(dialog, "pictureView"));
        return dialog;
    }

    // Stores a path for the cell without creating the file, which makes it a missing picture. The
    // full path is returned for a test that wants to save a file there.
    QString prepare(const QString &project, int month, int cell)
    {
        const QString picture = QString("ProjectImages\\%1-%2-%3.jpg").arg(project).arg(month).arg(cell);
        installation->dayPictures().update(project, month,
                                           [&](DayPictures &row) { row.cells.at(cell - 1) = picture; });
        return installation->resolve(picture);
    }

    /// As "month/cell file name".
    QStringList storedPictures(const QString &project = "Garden")
    {
        QStringList pictures;
        for (const DayPictures &row : installation->dayPictures().all(project)) {
            for (size_t index = 0; index < row.cells.size(); ++index) {
                if (!row.cells[index].isEmpty())
                    pictures << QString("%1/%2 %3")
                                    .arg(row.month)
                                    .arg(index + 1)
                                    .arg(row.cells[index].section('\\', 1));
            }
        }
        return pictures;
    }

    QTemporaryDir photos;
};

// Allows for small changes of colour, as saving to JPEG causes: the differences of the three
// channels must add up to less than 60. Pure red and pure blue differ by 510.
MATCHER_P(Looks, color, "")
{
    const QColor expected(color);
    return qAbs(arg.red() - expected.red()) + qAbs(arg.green() - expected.green())
               + qAbs(arg.blue() - expected.blue())
           < 60;
}

// Cells are numbered alike in each month, so a dialog has to remember the month it was opened for.
// Cell 1 of November 2007 is a blank, since the 1st is a Thursday, and it can hold a picture too.
TEST_F(DayPictureEditing, EachDialogRecordsItsOwnCellAndOnlyWhenItSaves)
{
    QWidget designer;
    opener = &designer;
    showWindow(designer);
    QWidget *leftOpen = nullptr;

    edit(3, [&](QWidget &editor) {
        openTab(editor, "Edit Date Pictures");
        QWidget &march = frame(editor, 37, Qt::red);
        openTab(editor, "Nov");
        QWidget &november = frame(editor, 1, Qt::blue);
        click(frame(editor, 9, Qt::green), "Cancel");
        leftOpen = &frame(editor, 12, Qt::green);
        EXPECT_THAT(storedPictures(), IsEmpty());

        // March's dialog is saved while November is on screen: its picture must not appear in
        // November's cell 37, only in March's once that tab is opened.
        click(march, "Save");
        EXPECT_THAT(colorOf(editor, 37), Not(Looks(Qt::red)));
        click(november, "Save");
        EXPECT_THAT(colorOf(editor, 1), Looks(Qt::blue));
        click(frame(editor, 1, Qt::yellow), "Save");
        EXPECT_THAT(colorOf(editor, 1), Looks(Qt::yellow));
        openTab(editor, "Mar");
        EXPECT_THAT(colorOf(editor, 37), Looks(Qt::red));
    });
    // This dialog was found among the editor's children and is still used after the modal run, so
    // the editor has to outlive that run.
    click(*leftOpen, "Save");

    // Cell 9 of November is absent because its dialog was cancelled.
    EXPECT_THAT(storedPictures(), ElementsAre("3/37 Garden_03DayImage37.jpg", "11/1 Garden_11DayImage01.jpg",
                                              "11/12 Garden_11DayImage12.jpg"));
    EXPECT_THAT(storedPictures("Garden Club"), IsEmpty());
}

TEST_F(DayPictureEditing, ARemovedPictureStaysAwayAndMissingOnesAreForgotten)
{
    prepare("Garden Club", 3, 10);
    // Neither this picture nor the one above has a file. Only this one belongs to the edited
    // project, so it alone is forgotten when the editor opens.
    prepare("Garden", 13, 1);
    const QString vanishing = prepare("Garden", 4, 2);
    quarters({78, 55}).save(vanishing);

    edit(3, [&](QWidget &editor) {
        EXPECT_THAT(storedPictures(), ElementsAre("4/2 Garden-4-2.jpg"));
        openTab(editor, "Edit Date Pictures");
        click(frame(editor, 10, Qt::red), "Save");
        removeFile(vanishing);

        // A right click empties the slot. Cancelling a new dialog for the same cell must not bring
        // the old picture back.
        QTest::mouseClick(&slot(editor, 10), Qt::RightButton);
        EXPECT_THAT(colorOf(editor, 10), Not(Looks(Qt::red)));
        click(frame(editor, 10, Qt::blue), "Cancel");
        showWindow(editor);
    });
    // The picture of April 2 is gone too, because its file was removed while the editor was open.
    // The file of the picture that was cleared by hand stays on disk.
    EXPECT_THAT(storedPictures(), IsEmpty());
    EXPECT_THAT(storedPictures("Garden Club"), SizeIs(1));
    EXPECT_TRUE(QFileInfo::exists(installation->resolve("ProjectImages\\Garden_03DayImage10.jpg")));
}

TEST_F(DayPictureEditing, YourDatesListsTheTextsThatPrint)
{
    // The "%1" must come out unchanged, which it would not if the list were built by filling in
    // place markers after this text was inserted.
    setText(3, 20, "100%1 spring");
    setText(3, 21, " Begins with a blank");
    edit(3, [&](QWidget &editor) {
        EXPECT_TRUE(fitsSmallScreen(editor));
        // The field is not left before the tab changes, so the list has to include text that was
        // only just typed. The text of March 21 is missing from it because it begins with a blank.
        type(editor, "March 4", "Just typed");
        openTab(editor, "Edit Date Pictures");
        EXPECT_EQ(textOf(editor, "yourDates"), "3/4 Just typed\n3/20 100%1 spring");
        EXPECT_EQ(textOf(editor, "dayNumber37"), "31");
        EXPECT_TRUE(fitsSmallScreen(editor));
    });
}

} // namespace
} // namespace tovalin::test

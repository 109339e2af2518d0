/*
 * Gives the tests of the date editor a stored calendar to edit and a way to read back what was
 * saved. A test opens the editor with edit, drives it in the steps it passes, and compares
 * storedTexts afterwards.
 */
#pragma once

#include "dates/editdates.h"
#include "support/driving/windowtest.h"

namespace tovalin::test {

/// The wall calendar "Garden", which starts in September 2007, stored after one whose name begins the same
/// way.
class DateEditorTest : public WindowTest
{
protected:
    using Steps = std::function<void(QWidget &editor)>;
    /// By "month/day".
    using Texts = QMap<QString, QString>;

    // Months 9 to 12 therefore fall in 2007 and months 1 to 8 in 2008, a leap year.
    static constexpr CalendarStart start{9, 2007};

    void SetUp() override
    {
        installation.addProject(ProductId::Wall, "Garden Club", start);
        installation.addProject(ProductId::Wall, "Garden", start);
        setText(3, 5, "Committee", "Garden Club");
    }

    // Runs after each test, and fails it if an edit of "Garden" has reached the project with the
    // longer name.
    void TearDown() override { EXPECT_EQ(storedTexts("Garden Club"), (Texts{{"3/5", "Committee"}})); }

    void edit(int month, const Steps &steps)
    {
        inModal([&] { editWallDates(opener, *installation, {"Garden", month, start}); }, "editdates1", steps);
    }

    void setText(int month, int day, const QString &text, const QString &project = "Garden")
    {
        installation->dayTexts().update(project, month, [&](DayTexts &row) { row.days.at(day - 1) = text; });
    }

    Texts storedTexts(const QString &project = "Garden")
    {
        // Days without a text are left out. Index 4 of the row for March becomes "3/5".
        Texts texts;
        for (const DayTexts &row : installation->dayTexts().all(project)) {
            for (size_t index = 0; index < row.days.size(); ++index) {
                if (!row.days[index].isEmpty())
                    texts.insert(QString("%1/%2").arg(row.month).arg(index + 1), row.days[index]);
            }
        }
        return texts;
    }

    // The window that the editor is opened from. It stays null unless a test sets it before
    // calling edit.
    QWidget *opener = nullptr;
};

} // namespace tovalin::test

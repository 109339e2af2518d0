/*
 * Decides whether a typed text can name a new project and tells the user when it cannot.
 * checkProjectName() gets a verdict from judge(), which tests the text alone first and then
 * compares it with the projects of every product, and refusal() puts the verdict into words.
 * Nothing is stored here.
 */
#include "common/controls/wizard/projectname.h"

#include "common/data/installation.h"
#include "common/data/lengths.h"
#include "common/data/projectfiles.h"
#include "platform/desktop/desktop.h"

#include <QSet>

namespace tovalin {
namespace {

// Slot 1 stands for its whole page. The upper case makes paths that differ only in case count as
// one file.
QSet<QString> firstPictureOfEachPage(const Product &product, const QString &project)
{
    const ProjectFiles files(product, project);
    QSet<QString> pictures;
    for (int page = 0; page < product.pageCount; ++page)
        pictures << files.slotPicture(page, 1).toUpper();
    return pictures;
}

NameVerdict judge(Installation &installation, const Product &product, const QString &typed)
{
    // The test for empty comes first because front() needs a character. " Trip" is refused for its
    // leading blank, while "Trip " passes and goes on as "Trip".
    if (typed.isEmpty() || typed.front().isSpace())
        return NameVerdict::Missing;
    if (!TextLimit::ofField(maxLength::projectName).holds(typed.trimmed()))
        return NameVerdict::Unstorable;
    if (!fitsFileName(typed))
        return NameVerdict::UnfitForFiles;

    const QString name = typed.trimmed();
    const QSet<QString> pictures = firstPictureOfEachPage(product, name);
    // A clash of pictures is only remembered, while an equal name returns at once: a later project
    // may still have the very name, and Taken outranks SharesPictures.
    NameVerdict verdict = NameVerdict::Accepted;
    for (const Product &other : Product::all()) {
        for (const QString &project : installation.pages(other).projects()) {
            if (project.toUpper() == name.toUpper())
                return NameVerdict::Taken;
            // A listed project whose name does not fit a file name is left out of the picture
            // comparison, but its name still counts as taken.
            if (fitsFileName(project) && pictures.intersects(firstPictureOfEachPage(other, project)))
                verdict = NameVerdict::SharesPictures;
        }
    }
    return verdict;
}

QString refusal(NameVerdict verdict)
{
    switch (verdict) {
    case NameVerdict::Accepted:
        break;
    case NameVerdict::Missing:
        return "Please type a name for your project";
    case NameVerdict::Unstorable:
        return "This name cannot be stored as it is shown - please rename your project";
    case NameVerdict::UnfitForFiles:
        return "A project name cannot contain any of the characters " + unfitCharacters()
               + " or control characters";
    case NameVerdict::Taken:
        return "A project with this name already exists - please rename your project";
    case NameVerdict::SharesPictures:
        return "Another project's pictures are stored under this name - please rename your project";
    }
    return {};
}

} // namespace

NameVerdict checkProjectName(QWidget *window, Installation &installation, const Product &product,
                             const QString &name)
{
    const NameVerdict verdict = judge(installation, product, name);
    if (verdict != NameVerdict::Accepted)
        desktop().showMessage(window, {"Project Name", refusal(verdict), Message::Icon::Stop});
    return verdict;
}

} // namespace tovalin

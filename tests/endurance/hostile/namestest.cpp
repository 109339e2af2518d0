/*
 * Creates a project, designs and orders it, and deletes it again, with real files and an FTP
 * server of the test's own. The helpers keep in `project` and `orderNumber` what the program
 * accepted, and the test builds the expected file names from these. It lists all files before and
 * after, so that a file in a wrong place shows up as a difference, and it checks the commands that
 * reached the server.
 */
#include "shell/applicationwindow.h"
#include "support/driving/designers.h"
#include "support/folders.h"
#include "support/ftpserver.h"
#include "support/installation/household.h"
#include "support/installation/testinstallation.h"
#include "support/scripteddesktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QLineEdit>

// One hostile text is pasted as a project's name, a theme's name and an order number, and taken as far as the
// program lets it go.

namespace tovalin::test {

using namespace testing;

namespace {

struct HostileText {
    const char *name;
    QString text;
    // Whether the program should take the text as a project's name and an order number. If not,
    // the helpers expect one message for each and go on with "Harmless" and "1".
    bool fitsFiles;
};

// The texts with `fitsFiles` must end up unchanged inside longer file names: the project ".."
// gives "sources/ProjectImages/.._ 0Image01.jpg", which is no way up.
const HostileText hostileTexts[] = {
    {"Upwards", "../../../x", false},
    {"UpwardsWithBackslashes", R"(..\..\..\x)", false},
    {"LineBreak", "x\r\nDELE y", false},
    {"Dots", "..", true},
    {"EncodedLineBreak", "%0D%0ADELE y%2F%1", true},
    {"UrlSyntax", "x;type=d#@[1-2]{a,b}", true},
    {"NonLatin", QString("語").repeated(40), true},
};

class HostileName : public TestWithParam<HostileText>
{
protected:
    HostileName()
    {
        addHousehold(installation);
        installation->service().update([&](Service &service) {
            const FtpAccount &account = server.account();
            service = {account.host, account.port, account.user, account.password, "http://127.0.0.1:1"};
            service.pdfPassword = "secret";
        });
        // The window comes last, once the household and the account of the test's server are
        // stored.
        window.emplace(*installation, productTable());
        showWindow(*window);
    }

    /// Typing cannot bring control characters into a box. Returns what the box has taken.
    static QString paste(QWidget &parent, const QString &name)
    {
        auto &box = control<QLineEdit>(parent, name);
        QApplication::clipboard()->setText(GetParam().text);
        // Selects what the box holds, so that the paste replaces it.
        press(box, Qt::Key_A, Qt::ControlModifier);
        press(box, Qt::Key_V, Qt::ControlModifier);
        return box.text();
    }

    /// A name that is refused gives way to a harmless one, so that the rest can be tried.
    void nameProject(QWidget &wizard)
    {
        project = paste(wizard, "name");
        if (!GetParam().fitsFiles) {
            click(wizard, "OK");
            EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(HasText("cannot contain")));
            // The wizard is still open after the refusal, so the same box takes the second name.
            type(wizard, "name", project = "Harmless");
        }
        click(wizard, "OK");
    }

    void design(QWidget &designer)
    {
        openTab(designer, "Cov");
        placePicture(designer, "garden.jpg", slotOf(designer, 1));
        addTheme(designer);
        order(designer);
    }

    void addTheme(QWidget &designer)
    {
        openTab(designer, "Themes");
        inModal([&] { click(designer, "addTheme"); }, "templateselector",
                [&](QWidget &editor) {
                    // The result is not needed: a file that the theme's name puts outside
                    // sources/designs fails the comparison of the listings.
                    paste(editor, "themeName");
                    click(editor, "backgroundImage");
                    desktop.paths = {installation.root() + "/photos/garden.jpg"};
                    click(editor, "selectImage");
                    click(editor, "close");
                });
    }

    void order(QWidget &designer)
    {
        click(designer, "order");
        click(*shownWindow("approval"), "I Agree");
        QWidget &orderWindow = *shownWindow("upload2");
        orderNumber = paste(orderWindow, "vkemail");
        if (!GetParam().fitsFiles) {
            // No handler for uploadwall2 here, since a refused number must not get that far.
            click(orderWindow, "send");
            EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(HasText("cannot be used")));
            type(orderWindow, "vkemail", orderNumber = "1");
        }
        inModal([&] { click(orderWindow, "send"); }, "uploadwall2");
    }

    /// Everything in and around the installation.
    QSet<QString> files() const
    {
        QSet<QString> paths;
        // Hidden entries count too, as a name such as ".." makes files that begin with a dot.
        QDirIterator entries(surroundings.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext())
            paths << QDir(installation.root()).relativeFilePath(entries.next());
        return paths;
    }

    ScriptedDesktop desktop;
    FtpServer server;
    QTemporaryDir surroundings{binaryPath("surroundings-XXXXXX")};
    // The folders a/b leave room to climb: "../../../x" from the installation's root is still x in
    // `surroundings`, where files() sees it.
    TestInstallation installation{surroundings.filePath("a/b/installation")};
    std::optional<ApplicationWindow> window;
    QString project;
    QString orderNumber;
};

} // namespace

TEST_P(HostileName, StaysInItsFolderAndItsCommand)
{
    const QSet<QString> before = files();
    inModals([&] { click(*window, "createWall"); },
             {{"snewcalendar", [&](QWidget &wizard) { nameProject(wizard); }},
              {"picalendarwall", [&](QWidget &designer) { design(designer); }}});

    // Compares the direct parent, so a file in a subfolder of sources/designs does not pass.
    const auto isInDesigns = [](const QString &path) { return QFileInfo(path).path() == "sources/designs"; };
    EXPECT_THAT((files() - before).values(),
                UnorderedElementsAre("sources/ProjectImages/" + project + "_ 0Image01.jpg",
                                     "pdf/" + orderNumber + '.' + project + ".Pdf", Truly(isInDesigns)));
    EXPECT_THAT(server.stop(),
                ElementsAre("UploadTest." + orderNumber + ".jpg", orderNumber + '.' + project + "_208.pdf"));
    // A line break that got through from "x\r\nDELE y" would show here as a DELE command.
    EXPECT_THAT(server.commands(),
                Each(AnyOfArray({"USER", "PASS", "PWD", "EPSV", "TYPE", "STOR", "SIZE", "QUIT"})));

    pick(*window, "projects", project);
    click(*window, "delete");
    // Deleting takes away the picture and the PDF, and leaves the one file in sources/designs.
    EXPECT_THAT((files() - before).values(), ElementsAre(Truly(isInDesigns)));
    // Nothing that stood there before the test may have gone, inside the installation or around
    // it.
    EXPECT_THAT((before - files()).values(), IsEmpty());
}

// GoogleTest allows only letters, digits and underscores in these names, so the hostile text
// itself cannot serve.
INSTANTIATE_TEST_SUITE_P(, HostileName, ValuesIn(hostileTexts),
                         [](const auto &test) { return test.param.name; });

} // namespace tovalin::test

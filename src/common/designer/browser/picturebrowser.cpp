/*
 * Builds the browser's rows of buttons, its thumbnail list and its size slider, and fills the list
 * from a folder. The buttons gather file paths through picturesIn() or listUnused() and hand them
 * to list(), which makes the thumbnails while the wait note can stand in for the list. The profile
 * decides which buttons exist and whether file names are filtered. m_folder is the folder that the
 * chooser opens at and that "Show All" and "Hide Used Images" read; it changes only in
 * listFirstFolder() and browse().
 */
#include "common/designer/browser/picturebrowser.h"

#include "common/controls/basecontrols.h"
#include "common/controls/pictureviewers.h"
#include "common/controls/servicelinks.h"
#include "common/data/installation.h"
#include "common/designer/browser/thumbnaillist.h"
#include "common/designer/tools/toolbuttons.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/arranging.h"
#include "platform/desktop/busy.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/look.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QSlider>
#include <QToolButton>

namespace tovalin {

namespace {

using enum BrowserProfile::Listings;

// An index into the profile's sides: of the default ones, position 10 is a side of 115.
constexpr int firstSliderPosition = 10;
constexpr QSize browseIconSize(20, 20);

const Message help{
    "Selecting and Dragging-Dropping Images",
    "Select a folder on your computer that contains images for your project. Next drag and drop "
    "these onto the empty rectangles by holding down the left mouse click to drag and releasing "
    "the left mouse click to drop.  Also double click to enlarge image."};

/// Makes a button look like a picture that can be clicked.
QToolButton *bare(QToolButton *button)
{
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

PictureBrowser::PictureBrowser(Installation &installation, const BrowserProfile &profile,
                               const QString &project)
    : m_installation(installation)
    , m_profile(profile)
    , m_project(project)
    , m_list(new ThumbnailList)
    , m_waitNote(wrappedLabel(profile.waitNote, Role::Hint))
{
    setObjectName("pictureBrowser");
    m_waitNote->setObjectName("waitNote");
    m_waitNote->setAlignment(Qt::AlignCenter);
    m_waitNote->hide();
    // The item's text is the full path of its file, so it is all that the enlarged view needs.
    onAction(m_list, &QListWidget::itemDoubleClicked, this,
             [this](const QListWidgetItem *item) { showEnlargedPicture(this, item->text()); });

    QVBoxLayout *listColumn = flushColumn(m_listArea);
    listColumn->addWidget(m_list, 1);
    // The note has the same stretch as the list, so it fills the list's place while the list is
    // hidden and the slider below stays where it is.
    listColumn->addWidget(m_waitNote, 1);
    listColumn->addLayout(sizeRow());

    QVBoxLayout *column = flushColumn(this);
    column->setSpacing(toolSpacing);
    column->addLayout(folderRow());
    if (profile.listings != None)
        column->addLayout(listingRow());
    column->addWidget(m_listArea, 1);
}

void PictureBrowser::listFirstFolder()
{
    m_folder = offersClipart() ? clipartFolder() : m_installation.lastPictureFolder();
    list(picturesIn(m_folder));
}

void PictureBrowser::showList(bool shown)
{
    if (shown)
        m_list->clearSelection();
    m_listArea->setVisible(shown);
}

QLayout *PictureBrowser::folderRow()
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    QToolButton *choose = button({"browse", m_profile.browseCaption, "browse.bmp"}, [this] { browse(); });
    choose->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    choose->setIconSize(browseIconSize);
    row->addWidget(choose);
    row->addStretch();

    if (m_profile.hasHelpLink) {
        QToolButton *link = setRole(toolButton(m_installation, {"helpLink", "Help"}), Role::Link);
        linkToService(*link, m_installation, Site::Calendar, "support.html");
        row->addWidget(link);
    }
    row->addWidget(bare(
        button({.objectName = "browserHelp", .picture = "help.bmp", .spokenName = "How to place pictures"},
               [this] { desktop().showMessage(this, help); })));
    return row;
}

QLayout *PictureBrowser::listingRow()
{
    if (offersClipart()) {
        // Neither button changes m_folder, so a look at the clip art or the current folder does
        // not move the place where the folder chooser opens.
        return buttonRow({button({"clipart", " Clipart"}, [this] { list(picturesIn(clipartFolder())); }),
                          button({"currentFolder", "Current"},
                                 [this] { list(picturesIn(m_installation.lastPictureFolder())); })});
    }
    // Both read m_folder when they are clicked, not when they are built, and so follow the folder
    // chosen last in this browser.
    return buttonRow({button({"hideUsed", "Hide Used Images"}, [this] { listUnused(); }),
                      button({"showAll", "Show All"}, [this] { list(picturesIn(m_folder)); })});
}

QLayout *PictureBrowser::sizeRow()
{
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setObjectName("thumbnailSize");
    slider->setAccessibleName("Thumbnail size");
    // The positions are the indexes of the sides, 0 to 20 for 21 of them, which keeps at() below
    // within bounds.
    slider->setRange(0, int(m_profile.sides.size()) - 1);
    slider->setPageStep(2);
    // Connected before the first setValue(): a new slider stands at 0, so the move to position 10
    // emits valueChanged and gives the list its first size. Connected later, the list would have
    // no side set until the user moved the slider.
    connect(slider, &QSlider::valueChanged, this,
            [this](int position) { m_list->setSide(qRound(m_profile.sides.at(position))); });
    slider->setValue(firstSliderPosition);

    // The two end buttons only move the slider, whose valueChanged then resizes the thumbnails, so
    // slider and list cannot disagree.
    QToolButton *smallest = button({.objectName = "smallestThumbnails",
                                    .picture = "slidersmall.jpg",
                                    .spokenName = "Smallest thumbnails"},
                                   [slider] { slider->setValue(slider->minimum()); });
    QToolButton *largest = button(
        {.objectName = "largestThumbnails", .picture = "sliderlarge.jpg", .spokenName = "Largest thumbnails"},
        [slider] { slider->setValue(slider->maximum()); });

    auto *row = new QHBoxLayout;
    row->addWidget(bare(smallest));
    row->addWidget(slider, 1);
    row->addWidget(bare(largest));
    return row;
}

QToolButton *PictureBrowser::button(const ToolFace &face, const std::function<void()> &action)
{
    QToolButton *button = toolButton(m_installation, face);
    onAction(button, &QToolButton::clicked, this, action);
    return button;
}

bool PictureBrowser::offersClipart() const
{
    return m_profile.listings == ClipartOrCurrent;
}

QString PictureBrowser::clipartFolder() const
{
    return m_installation.resolve("dateimages");
}

QStringList PictureBrowser::picturesIn(const QString &folder) const
{
    return offersClipart() ? filesIn(folder)
                           : filesIn(folder, {"*.jpg", "*.jpeg", "*.bmp", "*.png", "*.gif"});
}

void PictureBrowser::browse()
{
    // A cancelled chooser gives no folder, and then the list, m_folder and the remembered folder
    // all stay as they are.
    if (const auto folder = desktop().chooseFolder(this, {}, m_folder)) {
        m_folder = *folder;
        // Only here can the profile turn the wait note off; the other callers of list() take its
        // default and show it.
        list(picturesIn(m_folder), m_profile.waitNoteWhileBrowsing);
        m_installation.setLastPictureFolder(m_folder);
    }
}

void PictureBrowser::listUnused()
{
    const QStringList used = m_installation.usedPictures(m_project).sources();
    QStringList files = picturesIn(m_folder);
    // Whole paths are compared, without regard to case, so a file of the same name in another
    // folder stays listed.
    files.removeIf([&](const QString &file) { return used.contains(file, Qt::CaseInsensitive); });
    list(files);
}

void PictureBrowser::list(const QStringList &files, bool withWaitNote)
{
    m_list->clear();
    m_list->setVisible(!withWaitNote);
    m_waitNote->setVisible(withWaitNote);
    // The guard also runs if making the thumbnails throws, so the browser is never left with its
    // list hidden. On the normal way out the list is already filled when it reappears.
    const auto showListAgain = qScopeGuard([this] {
        m_waitNote->hide();
        m_list->show();
    });

    Busy busy;
    // The thumbnails are made once, large enough for the last position of the slider in device
    // pixels: a side of 235 at a ratio of 2 asks for 470. Moving the slider then needs no file to
    // be read again. This relies on the profile's sides ascending, as back() is taken for the
    // largest.
    const int largestSide = qRound(m_profile.sides.back() * devicePixelRatioF());
    m_list->setThumbnails(Thumbnails::make(files, largestSide, [&busy] { busy.keepPainting(); }));
}

} // namespace tovalin

/*
 * Builds the panel for choosing a wall calendar's back cover: option buttons above a stack that
 * holds one detail page per kind. The constructor builds all details up front, and the make
 * functions set the slot, paper and year pointers as they go, so slots() and showPage() depend on
 * them having run. What the user does leaves here as a change to the session's page or as a
 * signal. showPage() is the way back: it copies the session's page into the controls without
 * reporting a change, and no option is checked before its first call.
 */
#include "wallcal/backcoverchooser.h"

#include "common/controls/basecontrols.h"
#include "common/controls/picturecontrols.h"
#include "common/designer/canvas/binding.h"
#include "common/designer/canvas/paper.h"
#include "common/designer/canvas/pictureslot.h"
#include "common/designer/pages/toolpage.h"
#include "common/designer/pagesession.h"
#include "common/designer/tools/toolbuttons.h"
#include "common/layouts/pagelayout.h"
#include "platform/core/error.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/arranging.h"
#include "platform/desktop/look.h"
#include "printing/pages.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace tovalin {

namespace {

constexpr int loopsAbove = 8;
constexpr QSize yearSampleSize(112, 90);
constexpr auto bleedNotice =
    "When using this full bleed image layout, please allow a 1/8 inch bleed margin on the "
    "edge of your picture as this will be trimmed";

// The options appear in this order. A kind listed here needs an entry in m_detailOf too, and the
// other way round, because showPage() looks up both after testing only the map.
constexpr std::pair<BackCover, const char *> kindCaptions[]{
    {BackCover::None, "None"},
    {BackCover::Directory, "Phone Number Directory"},
    {BackCover::Annual, "Annual Calendar 1 Photo in Middle"},
    {BackCover::Text, "Page of Text"},
    {BackCover::Columns, "3 Columns of Text"},
    {BackCover::FullBleed, "Full Bleed Image"},
};

/// Puts `content` in the middle of a page of the calendar's size.
Paper *paperWith(const Installation &installation, QWidget *content)
{
    // The fixed size gives the paper its width at once, before any layout has run; boundPage()
    // reads that width for the binding. Null content leaves the paper blank, as for
    // BackCover::None.
    auto *paper = new Paper(installation);
    paper->setFixedSize(backCoverFullSlot);
    if (content)
        flushColumn(paper)->addWidget(content, 0, Qt::AlignCenter);
    return paper;
}

/// The page in its binding, with a row of controls beneath it.
QWidget *boundPage(const Installation &installation, Paper *paper, const QList<QWidget *> &controls)
{
    auto *row = new QHBoxLayout;
    for (QWidget *control : controls)
        row->addWidget(control, 0, Qt::AlignVCenter);

    // Whatever is put into these layouts becomes a child of the page, which then owns the paper
    // and the controls.
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, loopsAbove, 0, 0);
    column->addWidget(paper);
    column->addSpacing(loopsAbove);
    column->addLayout(row);
    column->addStretch();
    // Made after the paper has been added, since a later child of the same parent is stacked on
    // top, and kept out of the layout so that it can overlap the paper.
    new Binding(stockPicture(installation, "images\\bindercover.gif"), Qt::Horizontal, paper->width(), page);
    return page;
}

} // namespace

BackCoverChooser::BackCoverChooser(PageSession &session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_kinds(new QButtonGroup(this))
    , m_details(new QStackedWidget)
{
    setObjectName("backCoverChooser");
    setFixedWidth(backCoverFullSlot.width());
    const Installation &installation = session.installation();

    m_detailOf = {{BackCover::None, boundPage(installation, paperWith(installation, nullptr), {})},
                  {BackCover::Directory, makeTextDetail(BackCover::Directory, "phonenumberdirectory.jpg")},
                  {BackCover::Annual, makeYearDetail()},
                  {BackCover::Text, makeTextDetail(BackCover::Text, "yearoftext.jpg")},
                  {BackCover::Columns, makeTextDetail(BackCover::Columns, "3columntext.jpg")},
                  {BackCover::FullBleed, makeFullBleedDetail()}};
    // The order within the stack does not matter, as showPage() selects a detail by its widget and
    // not by its index.
    for (QWidget *detail : std::as_const(m_detailOf))
        m_details->addWidget(detail);

    QVBoxLayout *column = flushColumn(this);
    column->addWidget(makeKinds());
    column->addWidget(m_details);
}

QWidget *BackCoverChooser::makeKinds()
{
    constexpr int rows = 3;
    auto *card = setRole(new QFrame, Role::Card);
    auto *grid = new QGridLayout(card);
    grid->setVerticalSpacing(toolSpacing);
    grid->addWidget(pageHeading("Back Cover (Optional)"), 0, 0);
    grid->addWidget(setRole(new QLabel("  Choose Back Cover  "), Role::Hint), 0, 1, Qt::AlignRight);

    for (int index = 0; const auto &[kind, caption] : kindCaptions) {
        auto *option = new QRadioButton(caption);
        // The kind's value serves as a character in the object name and as a number for the
        // button's id, by which showPage() finds the option again.
        option->setObjectName(QString("backCoverKind") + char(kind));
        m_kinds->addButton(option, int(kind));
        // Fills the grid downwards, below the heading in row 0. With three rows, index 4 goes to
        // row 1 + 4 % 3 = 2 and column 4 / 3 = 1.
        grid->addWidget(option, 1 + index % rows, index / rows);
        ++index;
    }
    // idClicked comes from clicks only, so the setChecked() in showPage() does not lead back here.
    // Clicking the option that is already checked does, with the kind unchanged.
    onAction(m_kinds, &QButtonGroup::idClicked, this, [this](int kind) {
        // Sent before the change, so that a directly connected receiver still finds the former
        // kind in the session.
        Q_EMIT aboutToChangeKind(BackCover(kind));
        m_session.change([kind](Page &page) { page.setBackCover(BackCover(kind)); });
    });
    return card;
}

QWidget *BackCoverChooser::makeYearDetail()
{
    const Installation &installation = m_session.installation();
    m_yearSlot = new PictureSlot(installation, "backCoverYearSlot", "Back cover picture");
    m_yearSlot->setFixedSize(backCoverYearSlot);
    m_yearPaper = paperWith(installation, m_yearSlot);
    m_yearPaper->setObjectName("backCoverBackground");
    onAction(m_yearPaper, &Paper::clicked, this, [this] {
        // Asked at the time of the click, since the theme may have changed since this was
        // connected. showPage() shows the pointing hand under the same condition.
        if (m_session.theme().background == Theme::Background::Picture)
            Q_EMIT backgroundPictureClicked();
    });

    auto *sample = new PictureLabel(stockPicture(installation, "images\\annual1.jpg"));
    sample->setFixedSize(yearSampleSize);

    m_year = new YearSpinner(0);
    m_year->setObjectName("backCoverYear");
    // valueChanged also fires when code sets the value, which is why showPage() blocks the box's
    // signals while it fills it in.
    onAction(m_year, &QSpinBox::valueChanged, this,
             [this](int year) { m_session.change([year](Page &page) { page.backCoverYear = year; }); });
    auto *yearLabel = new QLabel("Back Cover Year");
    yearLabel->setAlignment(Qt::AlignRight);
    yearLabel->setBuddy(m_year);

    return boundPage(installation, m_yearPaper, {sample, new QLabel("Sample"), yearLabel, m_year});
}

// The three kinds made of text show only a fixed sample picture here. Their button passes on the
// kind that was captured when the detail was built, so it does not depend on the page's current
// kind.
QWidget *BackCoverChooser::makeTextDetail(BackCover kind, const QString &sample)
{
    const Installation &installation = m_session.installation();
    auto *picture = new PictureLabel(stockPicture(installation, "images\\" + sample));
    picture->setFixedSize(backCoverFullSlot);

    QPushButton *edit = pushButton("editBackCover", "Edit");
    connect(edit, &QPushButton::clicked, this, [this, kind] { Q_EMIT editTextsClicked(kind); });
    return boundPage(installation, paperWith(installation, picture), {edit});
}

QWidget *BackCoverChooser::makeFullBleedDetail()
{
    const Installation &installation = m_session.installation();
    m_fullSlot = new PictureSlot(installation, "backCoverFullSlot", "Back cover picture");
    m_fullSlot->setFixedSize(backCoverFullSlot);
    return boundPage(installation, paperWith(installation, m_fullSlot),
                     {setRole(pageHint("backCoverBleedNote", bleedNotice), Role::Notice)});
}

/// Each slot dims what the order leaves off of its picture, which depends on the slot's kind of back cover
/// alone.
void BackCoverChooser::showPrintEdges(const Page &page)
{
    // The flag is set by the first call whatever comes of it, so the frames are worked out once
    // and a failure is not tried again on later calls.
    if (std::exchange(m_showsPrintEdges, true))
        return;
    const std::pair<PictureSlot *, BackCover> kinds[]{{m_yearSlot, BackCover::Annual},
                                                      {m_fullSlot, BackCover::FullBleed}};
    for (const auto &[slot, kind] : kinds) {
        // A copy is given the slot's own kind, so both frames can be found whichever kind the page
        // really has, and the session's page stays as it is.
        Page printed = page;
        printed.setBackCover(kind);
        // Inside the loop, so that a failure for one slot still lets the other get its frame.
        try {
            slot->setPrintFrame(
                printedPage(m_session.installation(), ProductId::Wall, printed).pictures.front());
        } catch (const Error &) {
            // Without its layout file the back cover cannot print at all, which its preview and its order
            // say.
        }
    }
}

void BackCoverChooser::showPage()
{
    const Page page = m_session.page();
    // The former kind is shown as Text, but only on screen: the page keeps its stored kind until
    // an option is clicked.
    const BackCover kind = page.backCover() == BackCover::FormerText ? BackCover::Text : page.backCover();
    // A kind without a detail leaves the option and the detail as they were; without this test,
    // button() could return null.
    if (m_detailOf.contains(kind)) {
        m_kinds->button(int(kind))->setChecked(true);
        m_details->setCurrentWidget(m_detailOf.value(kind));
    }

    const Theme theme = m_session.themeOf(page);
    m_yearPaper->setBackground(theme);
    m_yearPaper->setCursor(theme.background == Theme::Background::Picture ? Qt::PointingHandCursor
                                                                          : Qt::ArrowCursor);
    // Both slots are filled, including the one out of sight, so the picture is already there when
    // the other kind is chosen.
    for (PictureSlot *slot : slots())
        slot->setPicture(page.pictures.front());
    showPrintEdges(page);
    // The blocker lives until the end of the if statement and so covers setValue(). Without it,
    // merely showing a page would write a year back through m_session.change().
    if (const QSignalBlocker blocker(m_year); m_year->value() != page.backCoverYear)
        m_year->setValue(page.backCoverYear);
}

} // namespace tovalin

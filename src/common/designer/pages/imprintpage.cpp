/*
 * Lets the user pick the kind of imprint and shows the controls that this kind needs: lines,
 * picture slot, both or neither. Edits go into the session's page, and the session's changed
 * signal makes the page read the imprint again, so the widgets follow the stored state. Before a
 * kind chosen by the user is stored, aboutToChangeKind is emitted, while the slot still stands as
 * it was.
 */
#include "common/designer/pages/imprintpage.h"

#include "common/controls/basecontrols.h"
#include "common/controls/picturecontrols.h"
#include "common/controls/pictureviewers.h"
#include "common/designer/canvas/pictureslot.h"
#include "common/designer/pages/imprintlines.h"
#include "common/designer/pages/toolpage.h"
#include "common/designer/pagesession.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/arranging.h"
#include "platform/desktop/look.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tovalin {

namespace {

using Kind = Imprint::Kind;

constexpr QSize bandSlot(236, 59);
constexpr QSize squareSlot(72, 72);
constexpr int groupGap = 8;

constexpr std::pair<Kind, const char *> kindCaptions[]{{Kind::None, "None"},
                                                       {Kind::Text, "Text Only"},
                                                       {Kind::Picture, "Image Only"},
                                                       {Kind::Both, "Text and Image"}};

// Choosing the picture alone discards the typed lines, so a later change to text and picture
// starts with empty ones. The other kinds leave lines and picture stored, even when they do not
// use them.
void setKind(Imprint &imprint, Kind kind)
{
    imprint.kind = kind;
    if (kind == Kind::Picture)
        imprint.lines = {};
}

} // namespace

ImprintPage::ImprintPage(PageSession &session, const ImprintPageProfile &profile, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_kinds(new QButtonGroup(this))
    , m_lines(new ImprintLines(session, "imprintLine"))
    , m_slot(new PictureSlot(session.installation(), "imprintSlot", "Imprint picture"))
{
    QVBoxLayout *column = pageColumn(this);
    column->addLayout(makeKinds());
    column->addSpacing(groupGap);
    column->addWidget(m_lines);
    column->addWidget(m_slot, 0, Qt::AlignHCenter);
    if (profile.hasApplyToAll) {
        QPushButton *button = pushButton("applyImprintToAll", "Apply To All");
        onAction(button, &QPushButton::clicked, this, &ImprintPage::applyToAll);
        column->addSpacing(groupGap);
        column->addWidget(button);
    }
    column->addStretch();
    column->addWidget(makeSample(profile));

    onAction(&session, &PageSession::changed, this, &ImprintPage::showImprint);
}

QLayout *ImprintPage::makeKinds()
{
    constexpr int columns = 2;
    auto *grid = new QGridLayout;
    for (const auto &[kind, caption] : kindCaptions) {
        auto *option = new QRadioButton(caption);
        option->setObjectName(QString("imprintKind") + char(kind));
        // The kind serves as the button's id: showImprint() finds the option by it, and
        // chooseKind() casts it back.
        m_kinds->addButton(option, int(kind));
        // The count before the insertion gives the cell: options 0 to 3 land in (0,0), (0,1),
        // (1,0) and (1,1).
        grid->addWidget(option, grid->count() / columns, grid->count() % columns);
    }
    // idClicked follows clicks but not setChecked(), so showing a stored kind does not store it
    // again.
    onAction(m_kinds, &QButtonGroup::idClicked, this, &ImprintPage::chooseKind);
    return grid;
}

QWidget *ImprintPage::makeSample(const ImprintPageProfile &profile)
{
    auto *sample = new QWidget;
    QVBoxLayout *column = flushColumn(sample);
    QList<QAbstractButton *> links;
    if (profile.showsSample) {
        column->addWidget(pageHeading("Imprint Sample"));
        links << new PictureButton(stockPicture(m_session.installation(), "images\\sponsorgraphicsmall.jpg"),
                                   "Enlarge the imprint sample");
        links.last()->setObjectName("imprintSample");
    }
    // This link is made for every profile; the heading and the picture above it depend on
    // showsSample.
    links << setRole(pushButton("enlargeImprintSample", profile.sampleLink), Role::Link);

    for (QAbstractButton *link : std::as_const(links)) {
        onAction(link, &QAbstractButton::clicked, this,
                 [this] { showSampleImprint(this, m_session.installation()); });
        column->addWidget(link, 0, Qt::AlignHCenter);
    }
    return sample;
}

void ImprintPage::showImprint()
{
    const Imprint imprint = m_session.page().imprint;
    if (QAbstractButton *option = m_kinds->button(int(imprint.kind)))
        option->setChecked(true);

    m_lines->setVisible(imprint.usesText());

    // A picture alone gets the wide 236x59 band; beside text it gets the 72x72 square.
    m_slot->setFixedSize(imprint.kind == Kind::Picture ? bandSlot : squareSlot);
    m_slot->setPicture(imprint.picture);
    m_slot->setVisible(imprint.usesPicture());
}

void ImprintPage::chooseKind(int kind)
{
    // Must come before the change, which may resize or hide the slot that a listener still has to
    // finish with.
    Q_EMIT aboutToChangeKind();
    m_session.change([kind](Page &page) { setKind(page.imprint, Kind(kind)); });
}

void ImprintPage::lowerKind()
{
    const Imprint stored = m_session.page().imprint;
    Imprint lowered = stored;
    setKind(lowered, stored.kind); // a picture alone has no lines, which would otherwise still print
    // Judged after the lines have been cleared, so leftover text cannot count in favour of the
    // kind.
    lowered.kind = lowered.honestKind();
    // The whole imprint is compared, not just its kind: a picture imprint with a leftover line is
    // stored again without it, even if its kind stays. An imprint that is already in order causes
    // no change.
    if (lowered != stored)
        m_session.change([&](Page &page) { page.imprint = lowered; });
}

void ImprintPage::applyToAll()
{
    // Works on a copy, so that the pages get the same kind, picture and lines, the lines without
    // blanks at either end.
    Imprint imprint = m_session.page().imprint;
    for (QString &line : imprint.lines)
        line = line.trimmed();
    m_session.changeAllPages([&](Page &page) { page.imprint = imprint; });
}

} // namespace tovalin

/*
 * Runs the two steps of an order: step 1 sends the user to the order page for a number; step 2
 * checks that number, writes the order file and uploads it. The constructor builds the panels from
 * the profile of the order's kind. `send()` drives step 2 through `buildOrderFile()`, which
 * reports trouble by throwing, and closes the window once the upload window has run. The typed
 * number is also stored in the settings when its field loses focus.
 */
#include "order/orderwindow.h"

#include "common/controls/basecontrols.h"
#include "common/controls/openwindows.h"
#include "common/controls/printabletyping.h"
#include "common/controls/servicelinks.h"
#include "common/data/installation.h"
#include "common/data/lengths.h"
#include "common/data/projectfiles.h"
#include "order/orderprofile.h"
#include "order/pricepage.h"
#include "order/sendbutton.h"
#include "order/uploadwindow.h"
#include "platform/core/error.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/arranging.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/look.h"
#include "printing/orderfile.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>

namespace tovalin {
namespace {

/// Fills a white card from top to bottom.
QVBoxLayout *card()
{
    // The new frame is reachable through the layout's `parentWidget()`, which is what the panel
    // makers return; it gets its own parent when it is placed in the window.
    auto *layout = new QVBoxLayout(setRole(new QFrame, Role::Card));
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(10);
    return layout;
}

/// From left to right; a null stands for stretching space.
QHBoxLayout *row(std::initializer_list<QWidget *> widgets)
{
    auto *layout = new QHBoxLayout;
    for (QWidget *widget : widgets)
        widget ? layout->addWidget(widget) : layout->addStretch();
    return layout;
}

QLabel *labelFor(QWidget *box, const QString &text)
{
    auto *label = new QLabel(text);
    label->setBuddy(box);
    return label;
}

} // namespace

// `m_profile` is chosen from `m_order.kind`, so `m_order` has to be initialised first; the
// parameter is already moved from by then. `m_ticks` holds the state at approval.
OrderWindow::OrderWindow(Installation &installation, Order order, QList<Tick> ticks, QWidget *parent)
    : QDialog(parent)
    , m_installation(installation)
    , m_order(std::move(order))
    , m_profile(OrderProfile::of(m_order.kind))
    , m_ticks(std::move(ticks))
{
    setUpDialog(*this, "upload2", "Order Photo Product");
    registerWindow(*this, ProjectWindow::Order, m_order.project);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(16, 16, 16, 14);
    layout->setSpacing(12);
    layout->addWidget(makeOrderingStep(), 0, 0);
    layout->addWidget(makeSendingStep(), 1, 0);
    layout->addWidget(makePrices(), 0, 1, 2, 1);
    layout->addLayout(makeButtons(), 2, 0, 1, 2);
    layout->setColumnStretch(1, 1);
}

QWidget *OrderWindow::makeOrderingStep()
{
    auto *name = new QLineEdit(m_order.project);
    name->setObjectName("calname");
    name->setReadOnly(true);
    // Tab passes over the read-only name, while a click still lets the user select and copy it.
    name->setFocusPolicy(Qt::ClickFocus);

    QPushButton *order = pushButton("orderOnline", "Order Online");
    order->setToolTip(m_profile.orderTip);
    onAction(order, &QPushButton::clicked, this, &OrderWindow::orderOnline);

    QVBoxLayout *step = card();
    step->addWidget(setRole(new QLabel("Step 1:"), Role::Title));
    step->addLayout(row({labelFor(name, m_profile.name + " to Order:"), name}));
    // An empty function means that there are no layouts to choose from, so the row is left out.
    if (m_order.viewLayouts)
        step->addLayout(makeWallStyleRow());
    step->addLayout(
        row({order, serviceLink("More Info...", m_installation, m_profile.infoSite, {}), nullptr}));
    step->addWidget(
        setRole(new QLabel("After you have ordered online, please continue with Step 2."), Role::Hint));
    return step->parentWidget();
}

QLayout *OrderWindow::makeWallStyleRow()
{
    // The style is a reminder for the online order; the date pages print as "View Layouts" sets them.
    auto *layout = new QHBoxLayout;
    for (const QString style : {"Designer", "Standard", "Family Planner"}) {
        auto *choice = new QRadioButton(style);
        choice->setToolTip("Please Choose Calendar Style");
        choice->setChecked(style == "Standard");
        layout->addWidget(choice);
    }

    QPushButton *view = pushButton("viewLayouts", "View Layouts");
    // Calls the order's own copy of the function, which may run after the designer has closed, and
    // passes this window for the dialog to open over.
    onAction(view, &QPushButton::clicked, this, [this] { m_order.viewLayouts(this); });
    layout->addStretch();
    layout->addWidget(view);
    return layout;
}

QWidget *OrderWindow::makeSendingStep()
{
    m_orderNumber = new QLineEdit;
    m_orderNumber->setObjectName("vkemail");
    new LimitedTyping(*m_orderNumber, maxLength::orderNumber);
    // Lets `eventFilter()` see the field lose focus, which is when the number is stored.
    m_orderNumber->installEventFilter(this);

    auto *send = setRole(new SendButton, Role::Primary);
    send->setToolTip(m_profile.sendTip);
    onAction(send, &SendButton::triggered, this, &OrderWindow::send);

    m_busyNote = setRole(new QLabel(m_profile.busyNote), Role::Note);
    m_busyNote->setObjectName("busyNote");
    m_busyNote->setAlignment(Qt::AlignCenter);
    keepPlaceWhenHidden(m_busyNote);
    // Shown by `buildOrderFile()` once the number has passed its checks, and hidden again by
    // `send()` on failure.
    m_busyNote->hide();

    const QString purpose = QString("Send your %1 to us for Printing").arg(m_profile.sendingName);
    const QString note =
        "Note: When you order in step 1, you will receive an order number on your receipt, i.e. 100100";
    auto *speed = serviceLink("Check Estimated Production Speed", m_installation, m_profile.speedSite,
                              "productionspeed.htm");

    QVBoxLayout *step = card();
    step->addWidget(setRole(new QLabel("Step 2:"), Role::Title));
    step->addWidget(setRole(new QLabel(purpose), Role::Heading));
    step->addLayout(row({labelFor(m_orderNumber, "Your Order Number:"), m_orderNumber, send}));
    step->addWidget(setRole(new QLabel(note), Role::Hint));
    step->addWidget(m_busyNote);
    step->addWidget(speed, 0, Qt::AlignLeft);
    return step->parentWidget();
}

QWidget *OrderWindow::makePrices()
{
    QVBoxLayout *prices = card();
    prices->addWidget(setRole(new QLabel(" Pricing of Each:"), Role::Heading));
    prices->addWidget(new PricePage(m_installation.service().get(), m_profile.pricePage));
    return prices->parentWidget();
}

QLayout *OrderWindow::makeButtons()
{
    auto *status = serviceButton("Check Order Status", m_installation, Site::Calendar, "orderlookup.htm");
    auto *support = serviceButton("Support", m_installation, Site::Calendar, "contactus.htm");
    auto *close = closeButton(*this);
    for (auto *button : {status, support, close})
        button->setToolTip(button->text());
    return row({status, support, nullptr, close});
}

bool OrderWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Stores the number and then lets the event pass on, so the field handles its loss of focus as
    // usual.
    if (watched == m_orderNumber && event->type() == QEvent::FocusOut)
        guarded(this, [this] { storeOrderNumber(); });
    return QDialog::eventFilter(watched, event);
}

void OrderWindow::done(int result)
{
    // If the field still has the focus, this sends it a focus-out event, so that a number typed
    // just before closing is stored too. It has to come before the base class ends the dialog.
    m_orderNumber->clearFocus();
    QDialog::done(result);
}

void OrderWindow::storeOrderNumber()
{
    m_installation.settings().update(
        [this](Settings &settings) { settings.orderNumber = m_orderNumber->text(); });
}

void OrderWindow::orderOnline()
{
    const QString reminder = "After you order your %1 online, please run Step 2 in the software";
    desktop().showMessage(this, {"Tovalin", reminder.arg(m_profile.reminderName)});
    // The order page is opened on the calendar site for books, cards and posters too; only the
    // page name depends on the profile.
    openServicePage(m_installation, Site::Calendar, m_profile.orderPage);
}

void OrderWindow::writeBackTicks()
{
    // A calendar that was made in the meantime has ticked itself, and is no part of this order.
    const CheckLists lists = m_installation.checkLists();
    // The list is read afresh and its ticks are set from the copy taken at approval. If A was
    // ticked then and B was not, and C was added ticked since, A ends up checked and B and C
    // unchecked.
    QList<Tick> ticks = lists.refill(CheckList::PrintProjects);
    for (Tick &tick : ticks)
        tick.checked = m_ticks.contains(Tick{tick.name, true});
    lists.writeBack(CheckList::PrintProjects, ticks);
}

void OrderWindow::send()
{
    // The number is trimmed here, so that blanks alone count as empty in `buildOrderFile()`.
    Upload upload{m_order.kind, m_order.project, m_orderNumber->text().trimmed()};

    // On failure the window stays open with the cursor back in the number field, for another try.
    // The note is hidden because the error may have come after it was shown.
    if (!guarded(this, [&] { upload.file = buildOrderFile(upload.orderNumber); })) {
        m_busyNote->hide();
        m_orderNumber->setFocus();
        return;
    }
    UploadWindow(m_installation, upload, this).run();
    close();
}

QString OrderWindow::buildOrderFile(const QString &orderNumber)
{
    // A file without a number could never be matched to its order.
    if (orderNumber.isEmpty()) {
        throw Error(
            "Please type the order number from your receipt. You receive it when you order in step 1.");
    }
    // The number has to fit a file name, and an unfit one is refused before the busy note appears
    // or anything is written.
    if (!fitsFileName(orderNumber)) {
        throw Error(
            QString(R"(The order number "%1" cannot be used: it must not contain %2 or control characters.)")
                .arg(orderNumber, unfitCharacters()));
    }
    m_busyNote->show();
    desktop().showMessage(this, {"Uploading Project", m_profile.startMessage});

    // Comes before `writeOrderFile()`, so that the stored ticks are those of the approval when it
    // runs.
    if (m_profile.printsDates)
        writeBackTicks();
    return writeOrderFile(m_installation, m_order.kind, m_order.project, orderNumber);
}

} // namespace tovalin

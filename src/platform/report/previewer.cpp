/*
 * Lets the user leaf through pages, zoom, print and export them. A change of page or zoom goes
 * through showPage(), which renders the sheet and brings the labels and buttons into line with it.
 * While the zoom is empty the page is fitted to the view, and a timer paints it anew after the
 * view's room has changed. Printing and exporting work from the sheets, not from the image on
 * screen.
 */
#include "platform/report/previewer.h"

#include "platform/core/error.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/arranging.h"
#include "platform/desktop/busy.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/editmenu.h"
#include "platform/desktop/look.h"
#include "platform/report/pageimage.h"
#include "platform/report/pdffile.h"
#include "platform/report/preview/pageview.h"
#include "platform/report/preview/printout.h"

#include <QBoxLayout>
#include <QDir>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

namespace tovalin {

namespace {

// Must stay in ascending order: zooming searches it by bisection, and its ends decide when the
// zoom buttons are disabled.
constexpr std::array zoomSteps{25, 50, 75, 100, 150, 200, 300, 400};

/// Bounds the memory that a poster takes at the largest zoom.
constexpr QSize largestImage(6000, 6000);

constexpr double shareOfScreen = 0.88;
constexpr std::chrono::milliseconds refitDelay(60);

QLabel *readout(const QString &name, const QString &widestText)
{
    auto *label = new QLabel(widestText);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    // Room for the widest text expected keeps the tool bar from shifting when a shorter one takes
    // its place.
    label->setMinimumWidth(label->sizeHint().width());
    return label;
}

QWidget *sideBySide(std::initializer_list<QWidget *> widgets)
{
    auto *group = new QWidget;
    QHBoxLayout *layout = flushRow(group);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    return group;
}

} // namespace

Previewer::Previewer(QList<Sheet> pages, const QString &title, QWidget *parent)
    : QDialog(parent)
    , m_pages(std::move(pages))
    , m_title(title)
    , m_view(new PageView(this))
{
    if (m_pages.isEmpty())
        throw Error("There is no page to preview.");
    // Whatever is wrong with a page is reported now, in place of an empty window.
    for (const Sheet &page : std::as_const(m_pages))
        renderPage(page, {1, 1});

    setObjectName("previewer");
    setWindowTitle("Preview - " + title);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setModal(true);
    m_view->setObjectName("page");
    m_view->setAccessibleName("Page");

    QVBoxLayout *layout = flushColumn(this);
    layout->setSpacing(0);
    layout->addLayout(makeToolBar());
    layout->addWidget(m_view);
    addEditMenuBar(*this);
    m_view->setFocus();
    resize(screen()->availableSize() * shareOfScreen);

    m_refit.setSingleShot(true);
    m_refit.setInterval(refitDelay);
    // Each change of room starts the wait of 60 ms again, so dragging the window's edge does not
    // render a page at every step. A fixed zoom does not depend on the room and needs no new
    // image.
    connect(m_view, &PageView::roomChanged, &m_refit, qOverload<>(&QTimer::start));
    onAction(&m_refit, &QTimer::timeout, this, [this] {
        if (!m_zoom)
            showPage(m_index, m_zoom);
    });
}

void Previewer::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    guarded(this, [this] { showPage(m_index, m_zoom); });
}

template <class Action>
QAbstractButton *Previewer::button(const QString &name, const QString &text, const QKeySequence &key,
                                   Action action)
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    // Push buttons in a QDialog are auto-default otherwise, and Enter could press one.
    button->setAutoDefault(false);
    button->setShortcut(key);
    button->setToolTip(key.toString(QKeySequence::NativeText));
    onAction(button, &QPushButton::clicked, this, action);
    return button;
}

QWidget *Previewer::makePageTurner()
{
    m_previous =
        button("previousPage", "Previous", Qt::Key_PageUp, [this] { showPage(m_index - 1, m_zoom); });
    m_pageLabel = readout("pageNumber", "Page 00 of 00");
    m_next = button("nextPage", "Next", Qt::Key_PageDown, [this] { showPage(m_index + 1, m_zoom); });
    QWidget *turner = sideBySide({m_previous, m_pageLabel, m_next});
    // The widgets are made even for a single page, as showPage() sets them without asking.
    if (m_pages.size() == 1)
        turner->hide();
    return turner;
}

QWidget *Previewer::makeZoomTools()
{
    m_zoomOut = button("zoomOut", "Zoom Out", QKeySequence::ZoomOut, &Previewer::zoomOut);
    m_zoomLabel = readout("zoom", " 000% ");
    m_zoomIn = button("zoomIn", "Zoom In", QKeySequence::ZoomIn, &Previewer::zoomIn);
    auto *fit = button("wholePage", "Whole Page", Qt::CTRL | Qt::Key_0, [this] { showPage(m_index, {}); });
    return sideBySide({m_zoomOut, m_zoomLabel, m_zoomIn, fit});
}

QLayout *Previewer::makeToolBar()
{
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(12, 8, 12, 8);
    bar->setSpacing(6);
    bar->addWidget(button("print", "Print...", QKeySequence::Print, &Previewer::print));
    bar->addWidget(button("exportPdf", "Export to PDF...", QKeySequence::Save, &Previewer::exportPdf));
    bar->addStretch();
    bar->addWidget(makeZoomTools());
    bar->addStretch();
    bar->addWidget(makePageTurner());
    bar->addSpacing(12);
    bar->addWidget(setRole(button("close", "Close", QKeySequence::Close, &Previewer::accept), Role::Primary));
    return bar;
}

QSizeF Previewer::trueSize(const Sheet &page) const
{
    // In device-independent pixels: a sheet 80000 wide, which is 8 inches, gives 768 at 96 dpi.
    return page.size() * logicalDpiX() / layoutUnitsPerInch;
}

int Previewer::shownPercent() const
{
    // A fitted page has no stored percentage, so it is worked out from the room: a true size of
    // 768 x 960 in a room of 1200 x 480 shrinks to 384 x 480, which is 50%.
    const QSizeF size = trueSize(m_pages[m_index]);
    return m_zoom.value_or(
        qRound(100 * size.scaled(m_view->room(), Qt::KeepAspectRatio).width() / size.width()));
}

void Previewer::showPage(qsizetype index, Zoom zoom)
{
    const Sheet &page = m_pages.at(index);
    const QSizeF size =
        zoom ? trueSize(page) * *zoom / 100 : page.size().scaled(m_view->room(), Qt::KeepAspectRatio);
    // The image counts physical pixels, the sheet logical ones: at a ratio of 2, a sheet of 768 x
    // 960 takes an image of 1536 x 1920. Only the image is capped.
    const QSize pixels = (size * devicePixelRatio()).toSize().boundedTo(largestImage);
    m_view->showSheet(renderPage(page, pixels), size.toSize().expandedTo({1, 1}));
    // Set after rendering, so that an error there leaves page and zoom as they were, but before
    // shownPercent() reads both below. A refit still pending has nothing left to do.
    m_index = index;
    m_zoom = zoom;
    m_refit.stop();

    m_pageLabel->setText(QString("Page %1 of %2").arg(index + 1).arg(m_pages.size()));
    m_previous->setEnabled(index > 0);
    m_next->setEnabled(index + 1 < m_pages.size());
    m_zoomLabel->setText(QString("%1%").arg(shownPercent()));
    m_zoomOut->setEnabled(shownPercent() > zoomSteps.front());
    m_zoomIn->setEnabled(shownPercent() < zoomSteps.back());
}

void Previewer::zoomIn()
{
    // Takes the first step above the present size: a page fitted at 62% goes to 75%, and one at
    // 75% to 100%.
    if (const auto step = std::ranges::upper_bound(zoomSteps, shownPercent()); step != zoomSteps.end())
        showPage(m_index, *step);
}

void Previewer::zoomOut()
{
    // lower_bound finds 75 for both 62 and 75, so the step before it, 50, is the next smaller one
    // for either.
    if (const auto step = std::ranges::lower_bound(zoomSteps, shownPercent()); step != zoomSteps.begin())
        showPage(m_index, *std::prev(step));
}

void Previewer::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_title);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName("printDialog");
    // The dialog puts the user's choices into the printer, where printPages() finds the page
    // range.
    dialog.setMinMax(1, int(m_pages.size()));
    if (dialog.exec() != Accepted)
        return;
    const Busy busy;
    printPages(printer, m_pages);
}

void Previewer::exportPdf()
{
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QDir folder = documents.exists() ? documents : QDir::home();
    // A slash in the title would be taken for a folder: "Plans 3/4" becomes "Plans 3-4.pdf".
    const QString fileName = QString(m_title).replace('/', '-').replace('\\', '-') + ".pdf";
    if (const auto path = desktop().chooseFileToWrite(this, "Export to PDF", folder.filePath(fileName)))
        Busy().waitFor([&] { writePdf(*path, m_pages, {.title = m_title}); });
}

} // namespace tovalin

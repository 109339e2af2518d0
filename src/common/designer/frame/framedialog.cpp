/*
 * Lets the user fit one picture to a frame in a dialog and writes the crop to a target file.
 * openOver() builds the dialog and shows it: with a browser, pictures are dropped on the frame
 * later; without one, a picture must be chosen first. The picture's changed and zoomed signals
 * both end in testFit(), which sets the tools, Save, the notice and the marker by the allowance in
 * force. That may be a special one at opening, until a zoom or a newly chosen picture brings back
 * the usual one.
 */
#include "common/designer/frame/framedialog.h"

#include "common/controls/basecontrols.h"
#include "common/controls/openwindows.h"
#include "common/controls/picturecontrols.h"
#include "common/data/installation.h"
#include "common/designer/browser/picturebrowser.h"
#include "common/designer/editing/compression.h"
#include "common/designer/tools/arrowpad.h"
#include "common/designer/tools/effectbuttons.h"
#include "common/designer/tools/pictureview.h"
#include "common/designer/tools/texttools.h"
#include "common/designer/tools/toolbuttons.h"
#include "common/designer/tools/zoombuttons.h"
#include "platform/core/files.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/arranging.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/look.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace tovalin {

namespace {

constexpr int columnWidth = 236;
constexpr int columnSpacing = 16;
constexpr int browserWidth = 400;

} // namespace

/// A rounded border round the frame that is lit while the frame waits to be covered.
class FrameDialog::Marker : public QWidget
{
public:
    explicit Marker(QWidget *frame)
    {
        setObjectName("marker");
        auto *layout = new QVBoxLayout(this);
        // Keeps the frame clear of the border that paintEvent() fills: a frame of 300 by 200 needs
        // a marker of 310 by 210.
        layout->setContentsMargins(QMargins() + thickness);
        layout->addWidget(frame);
    }

    void setLit(bool lit)
    {
        m_lit = lit;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_lit ? look::highlight : look::stage);
        painter.drawRoundedRect(rect(), thickness, thickness);
    }

private:
    static constexpr int thickness = 5;
    bool m_lit = false;
};

FrameDialog *FrameDialog::openOver(QWidget *opener, Installation &installation, const FrameProfile &profile,
                                   const QString &target, std::function<void()> record)
{
    // Owned here until showModeless() takes it, so that a cancelled choice or a picture that fails
    // to load destroys the dialog at once, instead of leaving it hidden with its parent.
    std::unique_ptr<FrameDialog> dialog(
        new FrameDialog(installation, profile, target, std::move(record), opener->window()));

    if (dialog->m_browser) {
        dialog->m_browser->listFirstFolder();
    } else {
        if (!dialog->choosePicture())
            return nullptr;
        // Set after the picture is loaded, since a zoomed signal puts the usual allowance back.
        dialog->setAllowance(profile.openingAllowance);
        // setAllowance() has just run testFit(), so Save tells whether the picture covers the
        // frame even with the opening allowance. The hint is decided here once, for the first
        // picture.
        dialog->m_sizeHint->setVisible(!profile.sizeHint.isEmpty() && !dialog->m_save->isEnabled());
        if (dialog->m_text)
            dialog->m_text->begin();
    }

    // Taken before the move, which leaves the unique pointer empty.
    FrameDialog *shown = dialog.get();
    showModeless(std::move(dialog));
    return shown;
}

FrameDialog::FrameDialog(Installation &installation, const FrameProfile &profile, QString target,
                         std::function<void()> record, QWidget *parent)
    : QDialog(parent)
    , m_installation(installation)
    , m_profile(profile)
    , m_target(std::move(target))
    , m_record(std::move(record))
{
    setUpDialog(*this, profile.objectName, profile.title);
    m_picture->reset(profile.frame);

    auto *window = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    window->addLayout(columns, 1);
    columns->setSpacing(columnSpacing);
    if (profile.source == FrameProfile::Source::Thumbnails) {
        m_browser = new PictureBrowser(installation, {.listings = BrowserProfile::Listings::ClipartOrCurrent,
                                                      .browseCaption = "Browse Images"});
        m_browser->setMinimumWidth(browserWidth);
        columns->addWidget(m_browser, 1);
    }
    addFrameColumn(columns);
    addToolColumn(columns);
    if (profile.text) {
        m_text = new TextTools(installation, *m_picture, *profile.text);
        m_text->setFixedWidth(columnWidth);
        columns->addWidget(m_text, 0, Qt::AlignTop);
    }
    window->addLayout(closingRow());

    if (!profile.hasToolTips) {
        // Runs once all controls are in the layouts, as findChildren() finds just those that
        // already belong to the dialog.
        for (QWidget *control : findChildren<QWidget *>())
            control->setToolTip({});
    }

    // Connected after the columns and the closing row are built, because testFit() uses m_marker,
    // m_notice and m_save, which they create.
    connect(m_picture, &FramedPicture::changed, this, &FrameDialog::testFit);
    connect(m_picture, &FramedPicture::zoomed, this, [this] { setAllowance(m_profile.allowance); });
    setAllowance(profile.allowance);
}

void FrameDialog::addFrameColumn(QBoxLayout *columns)
{
    auto *view = new PictureView(*m_picture, m_profile.background);
    m_marker = new Marker(view);
    auto *stage = setRole(new QFrame, Role::Stage);
    // A view 300 wide gets a stage of at least 300 + 2 * 16 = 332; one 150 wide would get 182, so
    // the column width of 236 holds instead.
    stage->setMinimumWidth(std::max(columnWidth, view->width() + 2 * columnSpacing));
    auto *onStage = new QVBoxLayout(stage);
    onStage->addStretch();
    if (m_browser) {
        onStage->addWidget(new QLabel("Drag and Drop Image Below"), 0, Qt::AlignCenter);
        view->setAcceptDrops(true);
        onAction(view, &PictureView::pictureDropped, this, [this](const QString &source) {
            load(source);
            m_picture->fit();
        });
    }
    onStage->addWidget(m_marker, 0, Qt::AlignCenter);
    onStage->addStretch();

    m_notice = zoomNotice();
    // testFit() shows and hides the notice while the user zooms; if it gave up its place, the
    // stage above would change height each time.
    keepPlaceWhenHidden(m_notice);
    m_sizeHint = setRole(new QLabel(m_profile.sizeHint), Role::Hint);
    m_sizeHint->setObjectName("sizeHint");
    m_sizeHint->setAlignment(Qt::AlignCenter);
    m_sizeHint->hide();

    auto *column = new QVBoxLayout;
    // Spare width goes to the browser where there is one, and otherwise to this column.
    columns->addLayout(column, m_browser ? 0 : 1);
    column->setSpacing(2 * toolSpacing);
    column->addWidget(stage, 1);
    column->addWidget(m_notice);
    column->addWidget(m_sizeHint);
}

void FrameDialog::addToolColumn(QBoxLayout *columns)
{
    ArrowPad *arrows = panArrows(m_installation, *m_picture);
    if (m_profile.hasSecondFastLeft) {
        arrows->addArrow(
            {.objectName = "panFastLeftToo", .picture = "arrowleftfast.gif", .spokenName = "Left, fast"},
            {-3, 0}, {-fastPanStep, 0});
    }

    QVBoxLayout *column = flushColumn(m_tools);
    column->addWidget(new ZoomButtons(m_installation, *m_picture, m_profile.zoom));
    column->addWidget(arrows);
    column->addWidget(new EffectButtons(m_installation, *m_picture, m_profile.effects));
    m_tools->setFixedWidth(columnWidth);
    columns->addWidget(m_tools, 0, Qt::AlignTop);
}

QLayout *FrameDialog::closingRow()
{
    auto *row = new QHBoxLayout;
    if (!m_browser) {
        QPushButton *choose = pushButton("selectPicture", " Select Different Image");
        setPicture(*choose, stockPicture(m_installation, "images\\browse.bmp"));
        onAction(choose, &QPushButton::clicked, this, [this] {
            // The opening allowance was for the first picture, so another one is judged by the
            // usual allowance. A cancelled choice leaves both picture and allowance alone.
            if (choosePicture())
                setAllowance(m_profile.allowance);
        });
        row->addWidget(choose);
    }

    m_save = pushButton("savePicture", "  Save");
    setPicture(*m_save, stockPicture(m_installation, "images\\save.bmp"));
    onAction(m_save, &QPushButton::clicked, this, &FrameDialog::save);
    QPushButton *cancel = pushButton("cancelPicture", "Cancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    cancel->setMinimumSize(m_save->sizeHint());

    row->addStretch();
    row->addWidget(m_save);
    row->addWidget(cancel);
    return row;
}

bool FrameDialog::choosePicture()
{
    // During openOver() the dialog is not visible yet, so the opener's window stands in as the
    // parent. A cancelled choice gives false and leaves the picture and m_source as they were.
    const auto source = desktop().choosePicture(isVisible() ? this : parentWidget(), {}, m_source);
    if (source)
        load(*source);
    return source.has_value();
}

void FrameDialog::load(const QString &source)
{
    const auto original = [source] { return loadPicture(source); };
    m_picture->open(original(), original);
    // Comes last, so that after a failed read m_source still names the former picture, whose file
    // size croppedJpeg() may go by.
    m_source = source;
}

void FrameDialog::setAllowance(QSize allowance)
{
    m_allowance = allowance;
    testFit();
}

void FrameDialog::testFit()
{
    const bool hasPicture = !m_picture->pixels().isNull();
    const bool covers = m_picture->viewport().covers(m_allowance);
    m_tools->setEnabled(hasPicture);
    m_save->setEnabled(covers);
    // Without a picture there is nothing to zoom, so the notice stays hidden, while Save and the
    // marker go by the cover alone.
    m_notice->setVisible(hasPicture && !covers);
    m_marker->setLit(!covers);
}

QByteArray FrameDialog::croppedJpeg() const
{
    // Without a factor for large sources, the size of the encoded crop decides. With one, the
    // source file decides and the result is not measured: a source of 1,000,000 bytes gets the
    // default compression, one byte more the profile's.
    if (!m_profile.largeSourceCompression)
        return compactJpeg(m_picture->crop());
    const bool isLarge = QFileInfo(m_source).size() > largeFileSize;
    return encodeJpeg(m_picture->crop(),
                      (isLarge ? *m_profile.largeSourceCompression : Compression()).quality());
}

void FrameDialog::save()
{
    // If writing throws, saved() is not emitted and the dialog stays open with the picture, so the
    // user can try again.
    writeFile(m_installation.resolve(m_target), croppedJpeg(), m_record);
    Q_EMIT saved();
    accept();
}

} // namespace tovalin

/*
 * Guides the user through one upload, with texts and behavior taken from the product's
 * UploadProfile. The constructor builds the whole window, with the finished panel hidden and the
 * close button disabled. run then drives the transfer step by step and ends in either showFinished
 * or showFailure. The network work itself is left to m_transfer.
 */
#include "order/uploadwindow.h"

#include "common/controls/basecontrols.h"
#include "common/controls/picturecontrols.h"
#include "common/controls/servicelinks.h"
#include "common/data/installation.h"
#include "order/uploadprofile.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/look.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace tovalin {
namespace {

constexpr int textWidth = 440;

} // namespace

// The order of the members matters here: paragraph and makeFinishedPanel read m_profile and
// m_siteName, so those two must be initialized before the widgets are made.
UploadWindow::UploadWindow(Installation &installation, const Upload &upload, QWidget *parent)
    : QDialog(parent)
    , m_profile(UploadProfile::of(upload.kind))
    , m_siteName(installation.service().get().address(m_profile.site).authority())
    , m_transfer(installation, upload)
    , m_waitText(paragraph(m_profile.waitText))
    , m_finishedPanel(makeFinishedPanel(installation))
    , m_close(closeButton(*this))
{
    setUpDialog(*this, m_profile.objectName, m_profile.title);
    setModal(true);
    if (!m_profile.icon.isEmpty())
        setWindowIcon(stockPicture(installation, m_profile.icon));

    m_waitText->setObjectName("waitText");
    m_finishedPanel->hide();
    m_close->setToolTip("Close");
    // Stays disabled until showFinished, so the button cannot dismiss the window in mid-transfer.
    m_close->setEnabled(false);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(12);
    texts->addWidget(setRole(new QLabel(m_profile.heading), Role::Title));
    texts->addWidget(m_waitText);
    if (!m_profile.note.isEmpty())
        texts->addWidget(setRole(paragraph(m_profile.note), Role::Hint));
    texts->addWidget(m_finishedPanel);
    texts->addWidget(m_close, 1, Qt::AlignRight | Qt::AlignBottom);

    auto *layout = new QHBoxLayout(this);
    // Lets the window follow its contents, as showFinished reveals the panel and may hide the wait
    // text.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(24, 22, 24, 18);
    layout->setSpacing(22);
    layout->addWidget(new PictureLabel(stockPicture(installation, m_profile.picture)), 0, Qt::AlignTop);
    layout->addLayout(texts);
}

QLabel *UploadWindow::paragraph(const QString &text) const
{
    auto *label = new QLabel(withSite(text));
    // Keeps Qt from guessing at markup in the texts.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumWidth(textWidth);
    return label;
}

QWidget *UploadWindow::makeFinishedPanel(Installation &installation) const
{
    auto *panel = setRole(new QFrame, Role::Card);
    panel->setObjectName("finished");
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(16, 14, 16, 14);
    if (!m_profile.finishedHeading.isEmpty())
        layout->addWidget(setRole(new QLabel(m_profile.finishedHeading), Role::Heading));
    layout->addWidget(paragraph(m_profile.thanks));
    // The visible text of the link is host and page, such as the site name followed by
    // "/orderlookup.htm".
    if (const QString &page = m_profile.statusPage; !page.isEmpty())
        layout->addWidget(serviceLink(m_siteName + '/' + page, installation, m_profile.site, page), 0,
                          Qt::AlignLeft);
    if (!m_profile.closingText.isEmpty())
        layout->addWidget(paragraph(m_profile.closingText));
    return panel;
}

// Works on its own copy, so the profile's text keeps its mark; a text without one comes back
// unchanged.
QString UploadWindow::withSite(QString text) const
{
    return text.replace("<site>", m_siteName);
}

void UploadWindow::run()
{
    // Uses show and not exec, because the transfer has to go on in this very call.
    if (m_profile.showsWhileSending)
        show();
    const bool sent = transfer();
    // Runs after success and failure alike, and before the outcome is shown, so the connection is
    // not held open while the user reads.
    m_transfer.close();
    sent ? showFinished() : showFailure();
}

// With a probe, the firewall message appears even if connecting failed, since a blocked program is
// a likely cause; only then does the failure end the upload. Without a probe, the result of send
// alone decides.
bool UploadWindow::transfer()
{
    const bool connected = m_transfer.connect();
    setWindowTitle(m_profile.sendingTitle);
    if (m_profile.probesFirewall) {
        // Goes before the message, so that the firewall has had a reason to ask by the time the
        // user reads the advice.
        m_transfer.probeFirewall();
        desktop().showMessage(
            parentWidget(), {"Connection Attempt",
                             "Please choose \"unblock\" if your Firewall asks for permission. "
                             "Also note it may take several minutes for your project to upload. Thank you."});
        if (!connected)
            return false;
    }
    return m_transfer.send();
}

void UploadWindow::showFinished()
{
    setWindowTitle(m_profile.finishedTitle);
    m_waitText->setVisible(m_profile.waitTextStays);
    m_finishedPanel->show();
    m_close->setEnabled(true);
    m_close->setDefault(true);
    m_close->setFocus();
    // Blocks until the user closes the window. For products that do not show it while sending,
    // this is also its first appearance.
    exec();
}

void UploadWindow::showFailure()
{
    const QString text = "Upload transmission problems - please try step 2 again in about 10 minutes "
                         "and if you have a firewall,\nbe sure this program is allowed internet access.";
    // A window that was never shown cannot carry the message, so its parent does.
    desktop().showMessage(isVisible() ? this : parentWidget(),
                          {"Tovalin", text + withSite(m_profile.failureAdvice), Message::Icon::Stop});
}

} // namespace tovalin

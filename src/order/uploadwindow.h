#pragma once

#include "order/transfer.h"

#include <QDialog>

class QLabel;

namespace tovalin {

struct UploadProfile;

/// Sends an order file of any product and tells the user how that ended.
class UploadWindow : public QDialog
{
    Q_OBJECT

public:
    UploadWindow(Installation &installation, const Upload &upload, QWidget *parent);

    /// Returns when the user has read the outcome.
    void run();

private:
    QLabel *paragraph(const QString &text) const;
    QWidget *makeFinishedPanel(Installation &installation) const;
    QString withSite(QString text) const;

    bool transfer();
    void showFinished();
    void showFailure();

    const UploadProfile &m_profile;
    const QString m_siteName;
    Transfer m_transfer;

    QLabel *m_waitText;
    QWidget *m_finishedPanel;
    QPushButton *m_close;
};

} // namespace tovalin

#pragma once

#include <QDialog>

class QLineEdit;

namespace tovalin {

class MultiLineEdit;

/// A dialog without Cancel: what is typed is stored when its box is left, and however the dialog closes.
class StoringDialog : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

    void done(int result) override;

protected:
    virtual void store() = 0;

    /// Shows `text` in the box. From then on it follows what is typed, for store() to write.
    void bind(QLineEdit *box, QString &text);
    void bind(MultiLineEdit *box, QString &text);

private:
    void boxLeft();

    bool m_storing = false;
};

} // namespace tovalin

#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;

namespace tovalin {

class MultiLineEdit;
struct TextStyle;

/// A dialog without Cancel: what is typed is stored when its box is left, and however the dialog closes.
class StoringDialog : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

    void done(int result) override;

protected:
    virtual void store() = 0;

    /// Shows `text` in the box. From then on it follows what is typed, for store() to write. The box holds as
    /// much as a field of `maxLength` characters does, one of maxLength (see LimitedTyping); 0 for no limit.
    void bind(QLineEdit *box, QString &text, int maxLength = 0);
    /// The same for a text that prints in `print`: the box shows what prints of it (see PrintableTyping).
    void bind(QLineEdit *box, QString &text, const TextStyle &print, int maxLength = 0);
    void bind(MultiLineEdit *box, QString &text);

private:
    void follow(QLineEdit *box, std::function<void(const QString &typed)> typing);
    void boxLeft();

    bool m_storing = false;
};

} // namespace tovalin

#pragma once

#include <QDialog>

class QFormLayout;
class QLineEdit;

namespace tovalin {

/// A dialog in which a project gets its name: a form, "OK" and "Cancel".
class NamingDialog : public QDialog
{
    Q_OBJECT

protected:
    NamingDialog(const QString &objectName, const QString &title, QWidget *parent);

    /// What "OK" does. The dialog stays open until this accepts it.
    virtual void create() = 0;

    /// Takes the subclass's form, which holds the name box, and puts the buttons below it.
    void setForm(QFormLayout *form);

    /// It has the focus at first, and stops at the longest name.
    QLineEdit &nameBox() { return *m_name; }

    /// Sends the user back to the name box.
    void askAgain();

private:
    QLineEdit *m_name;
};

} // namespace tovalin

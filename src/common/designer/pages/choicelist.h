#pragma once

#include <QListWidget>

namespace tovalin {

/// A list that tells the user's choices, by mouse or keyboard, from the marks that the program sets.
class ChoiceList : public QListWidget
{
    Q_OBJECT

public:
    explicit ChoiceList(const QString &objectName, QWidget *parent = nullptr);

    /// Highlights the row and brings it into view; -1 highlights none.
    void mark(int row);

    /// The highlighted row, or -1.
    int marked() const;

Q_SIGNALS:
    /// Also when the row was highlighted already.
    void chosen(int row);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_settledRow = -1; ///< last marked or chosen
};

} // namespace tovalin

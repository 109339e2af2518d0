#pragma once

#include <QLabel>

namespace tovalin {

/// A line of status in the corner of the active window that closes at the next key press or click.
/// It takes no press, key or focus: those reach the window beneath it as if it were not there.
class Note : public QLabel
{
public:
    /// The note is on screen when this returns, and deletes itself once closed.
    static Note *post(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit Note(const QString &text);
};

} // namespace tovalin

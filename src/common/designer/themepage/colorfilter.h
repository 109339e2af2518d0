#pragma once

#include <QMap>
#include <QWidget>

class QButtonGroup;

namespace tovalin {

/// A button with a swatch for each primary colour that themes have, and one for "All".
/// They are named "colorPurple" and so on.
class ColorFilter : public QWidget
{
    Q_OBJECT

public:
    /// See ThemePageProfile::colorCaptions.
    ColorFilter(const QMap<QString, QString> &captions, int columns, QWidget *parent = nullptr);

    /// Marks "All" without choosing it.
    void reset();

Q_SIGNALS:
    /// Empty for "All".
    void chosen(const QString &color);

private:
    void addButton(const QString &color, const QString &caption, const QBrush &swatch);

    QButtonGroup *m_buttons;
};

} // namespace tovalin

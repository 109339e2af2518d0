#pragma once

#include <QList>
#include <QString>

class QLabel;
class QLayout;
class QToolButton;
class QWidget;

namespace tovalin {

class Installation;

inline constexpr int toolSpacing = 4;

struct ToolFace {
    QString objectName;
    QString caption;
    QString picture; ///< a file of the stock pictures
    QString tip;
    QString spokenName; ///< for a button without a caption
};

/// A button of the picture tools, as wide as its place allows.
QToolButton *toolButton(const Installation &installation, const ToolFace &face);

/// Buttons side by side, sharing the width.
QLayout *buttonRow(const QList<QWidget *> &buttons);

/// A label over a group of tools.
QLabel *toolHeading(const QString &text);

/// The framed note that stands while a picture does not cover its frame.
QLabel *zoomNotice();

} // namespace tovalin

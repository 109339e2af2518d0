#pragma once

// Small steps that every window takes in laying out its controls.

#include <QList>

class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace tovalin {

// Each gives `owner` a layout without margins.
QVBoxLayout *flushColumn(QWidget *owner);
QHBoxLayout *flushRow(QWidget *owner);
QGridLayout *flushGrid(QWidget *owner);

/// So that nothing moves from under the mouse when the widget comes and goes.
void keepPlaceWhenHidden(QWidget *widget);

/// Has the Tab key lead through these parts of the window in turn, whenever their controls were added.
void setTabOrderOf(const QWidget &window, const QList<QWidget *> &parts);

} // namespace tovalin

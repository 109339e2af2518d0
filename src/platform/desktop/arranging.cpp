#include "platform/desktop/arranging.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QWidget>

namespace tovalin {

namespace {

template <typename Layout>
Layout *flush(QWidget *owner)
{
    auto *layout = new Layout(owner);
    layout->setContentsMargins({});
    return layout;
}

} // namespace

QVBoxLayout *flushColumn(QWidget *owner)
{
    return flush<QVBoxLayout>(owner);
}

QHBoxLayout *flushRow(QWidget *owner)
{
    return flush<QHBoxLayout>(owner);
}

QGridLayout *flushGrid(QWidget *owner)
{
    return flush<QGridLayout>(owner);
}

void keepPlaceWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

void setTabOrderOf(const QWidget &window, const QList<QWidget *> &parts)
{
    QList<QWidget *> stops;
    for (const QWidget *part : parts) {
        for (QWidget *next = window.nextInFocusChain(); next != &window; next = next->nextInFocusChain()) {
            if (part->isAncestorOf(next) && next->focusPolicy() & Qt::TabFocus && !next->focusProxy())
                stops << next;
        }
    }
    for (qsizetype stop = 1; stop < stops.size(); ++stop)
        QWidget::setTabOrder(stops[stop - 1], stops[stop]);
}

} // namespace tovalin

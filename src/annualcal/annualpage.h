#pragma once

#include "common/designer/canvas/pagecanvas.h"

namespace tovalin {

class SampleMonth;

/// The top of an annual calendar: its picture area, above three months that are only a sample of the theme.
class AnnualPage : public PageCanvas
{
public:
    explicit AnnualPage(const Installation &installation, QWidget *parent = nullptr);

    const QList<SampleMonth *> &months() const { return m_months; }

    void display(const Page &page, const Theme &theme);

private:
    QList<SampleMonth *> m_months;
};

} // namespace tovalin

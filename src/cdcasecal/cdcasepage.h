#pragma once

#include "common/designer/canvas/pagecanvas.h"

namespace tovalin {

class SampleMonth;

/// The cover or a month of a CD-case calendar. The month's days are only a sample of the theme.
class CdCasePage : public PageCanvas
{
public:
    explicit CdCasePage(const Installation &installation, QWidget *parent = nullptr);

    SampleMonth *month() const { return m_month; }

    /// A page with an unknown layout code keeps the slots of the page before it.
    void display(const Page &page, const Theme &theme);

private:
    SampleMonth *m_month;
    const PageLayout *m_layout;
};

} // namespace tovalin

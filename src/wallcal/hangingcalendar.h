#pragma once

#include <QWidget>

namespace tovalin {

class Installation;
class PageCanvas;
class Paper;
class SampleMonth;
struct Page;
struct Theme;

/// The calendar as it hangs on the wall: the cover alone, or a photo page above the top of its date page.
class HangingCalendar : public QWidget
{
public:
    explicit HangingCalendar(const Installation &installation, QWidget *parent = nullptr);

    PageCanvas *canvas() const { return m_canvas; }
    SampleMonth *month() const { return m_month; }

    void showPage(const Page &page, const Theme &theme);

private:
    PageCanvas *m_canvas;
    Paper *m_datePage;
    SampleMonth *m_month;
    QWidget *m_coverBinding;
    QWidget *m_monthBinding;
};

} // namespace tovalin

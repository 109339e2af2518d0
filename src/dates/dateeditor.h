#pragma once

#include "common/controls/storingdialog.h"
#include "common/data/product.h"
#include "dates/editdates.h"

class QBoxLayout;
class QSpinBox;
class QStackedWidget;
class QTabBar;

namespace tovalin {

class DayTextsPage;

/// How one product's date editor differs from the other's.
struct DateEditorProfile {
    /// A page of the print service's calendar site.
    struct WebPage {
        QString caption;
        QString page;
    };

    QString objectName;
    ProductId product; ///< whose month pages print the day texts
    bool hasPictures = false;
    bool hasSave = false;
    QList<WebPage> links;
    QList<WebPage> buttons;
};

/// The window in which the days of a calendar get their texts and pictures, month by month.
class DateEditor : public StoringDialog
{
    Q_OBJECT

public:
    DateEditor(Installation &installation, const DateEditorProfile &profile, const EditedDates &dates,
               QWidget *parent);

private:
    QWidget *makePageTabs();
    QLayout *makeMonthRow();
    QLayout *makeLinkRow(const DateEditorProfile &profile);
    void addButtons(QBoxLayout *row, const DateEditorProfile &profile);
    void addImport(QBoxLayout *row, const QString &objectName, const QString &caption, const QString &help,
                   void (DateEditor::*import)());

    void store() override;
    void turnTo(int month);
    void monthTabClicked(int tab);
    void showMonth();

    void importFile();
    void importLegacyFolder();

    Installation &m_installation;
    QString m_project;
    CalendarStart m_start;
    int m_month;

    QTabBar *m_months;
    QSpinBox *m_year; ///< a year typed here holds until the next month is chosen
    QStackedWidget *m_pages;
    DayTextsPage *m_texts;
};

} // namespace tovalin

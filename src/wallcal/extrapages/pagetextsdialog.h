#pragma once

#include "common/controls/storingdialog.h"
#include "common/data/rows/settings.h"
#include "common/data/rows/textstyle.h"

namespace tovalin {

class Installation;

/// A modal window whose boxes edit texts that all wall calendars share.
class PageTextsDialog : public StoringDialog
{
    Q_OBJECT

public:
    PageTexts &texts() { return m_texts; }

    /// Boxes for members of texts(), which print in the house face and the style.
    QWidget *lineBox(const QString &objectName, QString &text, int length, int style = TextStyle::Normal);
    QWidget *textBox(const QString &objectName, QString &text);

protected:
    PageTextsDialog(Installation &installation, QWidget *parent);

    Installation &installation() const { return m_installation; }
    void store() override;

private:
    Installation &m_installation;
    PageTexts m_texts;
};

} // namespace tovalin

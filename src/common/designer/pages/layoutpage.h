#pragma once

#include <QWidget>

class QLabel;

namespace tovalin {

class ChoiceList;
class Installation;
struct PageLayout;

struct LayoutPageProfile {
    struct Group {
        QString heading;
        QList<const PageLayout *> layouts;
    };

    /// When the note about trimming stands.
    enum class BleedNote { WhileShown, AfterChoice, Never };

    QList<Group> groups;
    BleedNote bleedNote = BleedNote::WhileShown;
    bool hiddenWhileEditing = true;
    QSize pictureSize{98, 80};
};

/// The tool page "Layouts": a picture for each layout. The first group's list is named "layoutList", a
/// second "layoutList2"; an item's text is its layout's code. A product may add to the page's layout().
class LayoutPage : public QWidget
{
    Q_OBJECT

public:
    LayoutPage(const Installation &installation, LayoutPageProfile profile, QWidget *parent = nullptr);

    /// Marks the layout of the page shown. An unknown code changes nothing.
    void mark(const QString &code);

    void setEditing(bool editing);
    void setChoosable(bool choosable);

Q_SIGNALS:
    void chosen(const tovalin::PageLayout *layout);

private:
    ChoiceList *makeList(const Installation &installation, const QList<const PageLayout *> &layouts);

    LayoutPageProfile m_profile;
    QList<ChoiceList *> m_lists;
    QLabel *m_editingHint;
    QLabel *m_bleedNote;
};

} // namespace tovalin

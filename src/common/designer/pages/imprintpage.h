#pragma once

#include <QWidget>

class QButtonGroup;
class QLayout;

namespace tovalin {

class PageSession;
class PictureSlot;

struct ImprintPageProfile {
    QString sampleLink;
    bool showsSample = false;
    bool hasApplyToAll = false;
};

/// The tool page "Imprint Info": the kind, lines and logo of the current page's imprint, stored as they
/// change.
class ImprintPage : public QWidget
{
    Q_OBJECT

public:
    ImprintPage(PageSession &session, const ImprintPageProfile &profile, QWidget *parent = nullptr);

    PictureSlot *slot() const { return m_slot; }

    /// Lowers and stores a kind that promises a text or picture that is missing. That may hide the slot, so
    /// it must not be under edit.
    void lowerKind();

Q_SIGNALS:
    void aboutToChangeKind();

private:
    QLayout *makeKinds();
    QWidget *makeSample(const ImprintPageProfile &profile);
    void showImprint();
    void chooseKind(int kind);
    void applyToAll();

    PageSession &m_session;
    QButtonGroup *m_kinds;
    QWidget *m_lines;
    PictureSlot *m_slot;
};

} // namespace tovalin

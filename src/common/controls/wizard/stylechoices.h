#pragma once

#include "common/controls/wizard/projectwizard.h"

#include <QButtonGroup>

namespace tovalin {

/// A ready-made start for a card or a book.
struct ProjectStyle {
    QString caption;
    QString theme;
    QString title;   ///< empty leaves the placeholder
    QString message; ///< the same
};

/// Styles that stand together, under a heading if they have one.
struct StyleGroup {
    QString heading;
    QList<ProjectStyle> styles;
};

/// A wizard's list of styles, of which exactly one is chosen.
class StyleChoices : public WizardChoices
{
public:
    /// `initial` is the caption of the style that is chosen at first.
    StyleChoices(const QString &heading, const QList<StyleGroup> &groups, const QString &initial);

    void addTo(QFormLayout &form) override;
    void applyTo(Page &model) const override;

private:
    QString m_heading;
    QList<StyleGroup> m_groups;
    QString m_initial;
    QButtonGroup m_buttons;
    QList<ProjectStyle> m_styles; ///< by the id of their button
};

} // namespace tovalin

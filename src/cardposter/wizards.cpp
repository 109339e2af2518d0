/*
 * Starts the wizards for a new card and a new poster, which differ in their names and labels and
 * in that only the card offers styles.
 */
#include "cardposter/wizards.h"

#include "cardposter/cardstyles.h"
#include "common/data/product.h"

namespace tovalin {

QString runCardWizard(QWidget *parent, Installation &installation)
{
    const WizardForm form{.objectName = "newcard",
                          .title = "Create a New Photo Card",
                          .nameLabel = "Photo Card Name:",
                          .clearsTakenName = true};
    // The wizard gets a pointer to this local object, which works because it is modal and returns
    // before the object goes.
    StyleChoices styles("  Select a Card Style Below  ", cardStyles(), "Custom");
    return runProjectWizard(parent, installation, Product::of(ProductId::Card), form, &styles);
}

QString runPosterWizard(QWidget *parent, Installation &installation)
{
    const WizardForm form{.objectName = "newposter",
                          .title = "Create a New Photo Poster",
                          .nameLabel = "Poster Name:",
                          .clearsTakenName = true};
    return runProjectWizard(parent, installation, Product::of(ProductId::Poster), form);
}

} // namespace tovalin

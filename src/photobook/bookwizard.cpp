/*
 * Runs the common project wizard with the styles and captions of photo books, and passes its
 * result on unchanged.
 */
#include "photobook/bookwizard.h"

#include "common/controls/wizard/stylechoices.h"
#include "common/data/product.h"

namespace tovalin {

namespace {

// Different styles may share a second name: Contemporary, Portfolio and Custom all come with
// "Stripe Black".
QList<ProjectStyle> bookStyles()
{
    return {
        {"Baby Boy", "Boy Plaid"},        {"Baby Girl", "Girl Plaid"},  {"Birthday", "Birthday Balloons"},
        {"Contemporary", "Stripe Black"}, {"Wedding", "Circles Gold"},  {"Pet", "Paw Print"},
        {"Portfolio", "Stripe Black"},    {"Cook Book", "Cook Book"},   {"Garden/Landscape", "Grass"},
        {"Custom", "Stripe Black"},       {"Christmas", "Candy Cane"},  {"New Years", "Circles Gold"},
        {"Easter", "Easter 1"},           {"Halloween", "Halloween 2"}, {"Thanksgiving", "Thanksgiving"},
    };
}

} // namespace

QString runBookWizard(QWidget *parent, Installation &installation)
{
    // "Custom" is also an entry of bookStyles, so rename both together. The choices live on this
    // stack frame and are lent to the wizard for the length of the call.
    StyleChoices styles("  Select a Book Style Below  ", {{.styles = bookStyles()}}, "Custom");
    return runProjectWizard(parent, installation, Product::of(ProductId::Book),
                            {"newbook", "Create a New Photo Book", "Photo Book Name:"}, &styles);
}

} // namespace tovalin

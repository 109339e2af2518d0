#pragma once

#include "printing/orderfile.h"
#include "support/driving/designertest.h"
#include "support/pdf.h"

namespace tovalin::test {

template <class Designer, ProductId product>
class SheetTest : public DesignerTest<Designer, product>
{
protected:
    QRect placeOf(const QString &name) { return control(this->designer(), name).geometry(); }

    void typeAndLeave(const QString &box, const QString &text)
    {
        type(this->designer(), box, text);
        clickAt(control(this->designer(), "stage"), {2, 2});
    }

    Pdf ordered()
    {
        constexpr OrderKind kind = product == ProductId::Card ? OrderKind::Card : OrderKind::Poster;
        this->installation->service().update([](Service &service) { service.pdfPassword = "secret"; });
        return Pdf(writeOrderFile(*this->installation, kind, "Family", "1"), "secret");
    }

    QStringList linesInPrint() { return ordered().lines(1).replaceInStrings(" ", ""); }

    static inline const QString letter =
        "We hope that you can join us in the garden on the first Sunday of June, when Grandma turns ninety.\n"
        "Bring a song, a story or a salad, and tell us by Friday how many of you are coming.";
};

} // namespace tovalin::test

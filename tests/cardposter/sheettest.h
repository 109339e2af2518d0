#pragma once

#include "support/driving/designertest.h"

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
};

} // namespace tovalin::test

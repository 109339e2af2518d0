#pragma once

#include "common/data/rows/theme.h"

namespace tovalin {

/// Names one of a theme's colours: that of a shape, or that of a text.
class ThemeColor
{
public:
    ThemeColor(QColor Theme::*shape)
        : m_shape(shape)
    {
    }

    ThemeColor(TextStyle Theme::*text)
        : m_text(text)
    {
    }

    auto &in(auto &theme) const { return m_shape ? theme.*m_shape : (theme.*m_text).color; }

private:
    QColor Theme::*m_shape = nullptr;
    TextStyle Theme::*m_text = nullptr;
};

} // namespace tovalin

#pragma once

#include <QSizeF>

/// The papers of previews and order files, in 1/10000 inch. They are the print service's, to the digit.
namespace tovalin::paper {

inline constexpr QSizeF ofTheLayout;

inline constexpr QSizeF wall{112900, 87900};
inline constexpr QSizeF letter{110000, 85000};
inline constexpr QSizeF annual{110000, 170000};

inline constexpr QSizeF cdCaseOrder{47870, 55370};

inline constexpr QSizeF landscapeCardOrder{70500, 50500};

inline constexpr QSizeF landscapePosterPreview{180000, 120000};
inline constexpr QSizeF landscapePosterOrder{179000, 119000};

} // namespace tovalin::paper

#pragma once

#include <QString>

#include <array>

namespace tovalin {

/// How one window's picture browser differs from the others.
struct BrowserProfile {
    /// The two buttons beside the one that chooses a folder.
    enum class Listings {
        None,
        UnusedOrAll,      ///< "Hide Used Images" and "Show All"
        ClipartOrCurrent, ///< " Clipart" and "Current"; files of any name are listed
    };

    Listings listings = Listings::None;
    QString browseCaption = " Browse Images";
    bool hasHelpLink = false;
    QString waitNote = "Loading Images... Please Wait";
    bool waitNoteWhileBrowsing = true;

    /// The side of a thumbnail for each position of the slider.
    std::array<double, 21> sides{55,  61,  67,  73,  79,  85,  91,  97,  103, 109, 115,
                                 127, 139, 151, 163, 175, 187, 199, 211, 223, 235};
};

} // namespace tovalin

/*
 * Runs two command-line programs in sequence, the second on the file that the first wrote, as one
 * figure.
 */
#include "pdfreference.h"

namespace tovalin::bench {

Measure pdfReference(const QStringList &pictures, const QString &folder)
{
    // Copies what it captures, since the measure is called after this function has returned.
    return timed([=] {
        const QString plain = folder + "/reference-plain.pdf";
        run("img2pdf", QStringList{"--output", plain} + pictures);
        run("qpdf", {"--encrypt", "bench", "bench", "256", "--", plain, folder + "/reference.pdf"});
    });
}

} // namespace tovalin::bench

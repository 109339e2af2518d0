#pragma once

#include "common/data/product.h"

namespace tovalin::test {

class TestInstallation;

/// The name of the household's project of this product. Its wall calendar is "Family".
QString householdProject(ProductId product);

/// Gives the installation what a household's has after some use: a project of each product and a second wall
/// calendar, with pictures and texts; the rows of a deleted project; small photos in `photos`, where the
/// browsers start; `myimport.csv`; and a data folder of the earlier product, `old`.
void addHousehold(TestInstallation &installation);

/// Removes every picture that ships with the program.
void removeStockPictures(const QString &root);

} // namespace tovalin::test

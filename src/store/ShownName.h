// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// How a stored chapter or recipe name is shown in the lists and in a printed
// footer. MasterCook files keep a recipe's categories as one name padded
// with runs of spaces (" Bbq List                         Barbecue Sauce "):
// each run inside shows as " · ", and the padding at the ends goes. The
// stored name stays exactly as it is.
namespace ShownName {

QString of(QStringView stored);

} // namespace ShownName

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ProgramVersion {

// The version of this build: "1.5.0" for a release or a build without git
// history, "1.5.0~git12.1a2b3c4" for a commit between releases (see
// cmake/QuelboVersion.cmake). The Debian package has the same version.
QString text();

} // namespace ProgramVersion

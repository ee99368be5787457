// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

// The program's texts and Qt's own (the buttons of the standard dialogs, the
// command line parser's words) in the user's language. The program's
// translations are embedded (:/i18n/quelbo_<language>.qm); Qt's come from
// its translations folder.
namespace Translations {

// Installs the translations of the first of the locale's interface languages
// (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, as Qt reads them) that the
// program has, stopping at English, the language the texts are written in.
// Returns that language ("de"), or an empty text when the texts stay English.
// Needs the application object; installing again replaces what was installed.
QString install(const QLocale& locale = QLocale::system());

} // namespace Translations

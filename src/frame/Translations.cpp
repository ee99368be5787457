// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace Translations {

namespace {
// The translators this installs are children of the application object under
// this name, so that a second install finds and replaces them.
const QString Installed = QStringLiteral("quelboTranslation");

// The translator must already have the application object as its parent: release() gives up
// ownership here, and the parent deletes it later.
void add(std::unique_ptr<QTranslator> translator)
{
    translator->setObjectName(Installed);
    QCoreApplication::installTranslator(translator.release());
}
} // namespace

QString install(const QLocale& locale)
{
    QCoreApplication* app = QCoreApplication::instance();
    // findChildren() returns a list of its own, so deleting children inside the loop does not
    // disturb it.
    for (QTranslator* earlier :
         app->findChildren<QTranslator*>(Installed, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(earlier);
        delete earlier;
    }
    for (const QString& tag : locale.uiLanguages()) {
        const QLocale language(tag);
        // Only the language part picks the embedded file: "de_AT" gives "de".
        const QString code = language.name().section(u'_', 0, 0);
        // English ends the search even when a later language has a translation: for "en, de" the
        // texts stay English.
        if (code == QLatin1String("en") || code == QLatin1String("C"))
            return QString();
        auto texts = std::make_unique<QTranslator>(app);
        if (!texts->load(QStringLiteral(":/i18n/quelbo_%1.qm").arg(code)))
            continue;
        add(std::move(texts));
        // Qt's own texts are optional: when they do not load, the program's translation stays
        // installed and its code is still returned.
        auto toolkit = std::make_unique<QTranslator>(app);
        if (toolkit->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            add(std::move(toolkit));
        return code;
    }
    return QString();
}

} // namespace Translations

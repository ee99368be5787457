// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartArguments.h"

#include "frame/ProgramVersion.h"
#include "frame/StandardOutput.h"
#include "frame/Translations.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// The options QGuiApplication and QApplication take for themselves
// (-style fusion, -session ID from a session manager, -reverse ...). They are
// declared, hidden, so that reading the command line before the application
// object exists accepts them; the application object then removes them.
const char* const ToolkitValueOptions[] = {"platform",      "platformpluginpath",
                                           "platformtheme", "plugin",
                                           "qmljsdebugger", "qwindowgeometry",
                                           "qwindowicon",   "qwindowtitle",
                                           "session",       "display",
                                           "geometry",      "style",
                                           "stylesheet",    "name",
                                           "title",         "visual"};
const char* const ToolkitFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void hide(QCommandLineOption& option)
{
    option.setFlags(QCommandLineOption::HiddenFromHelp);
}

} // namespace

StartArguments::StartArguments()
    : help_({QStringLiteral("h"), QStringLiteral("help")},
            tr("Displays help on commandline options.")),
      version_({QStringLiteral("v"), QStringLiteral("version")},
               tr("Displays version information."))
{
    // -style fusion is one option with a value, as QApplication reads it.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.setApplicationDescription(tr("Keeps a home cookbook."));
    parser_.addOption(help_);
    parser_.addOption(version_);
    for (const char* name : ToolkitValueOptions) {
        QCommandLineOption option{QString::fromLatin1(name), QString(), QStringLiteral("value")};
        hide(option);
        parser_.addOption(option);
    }
    for (const char* name : ToolkitFlagOptions) {
        QCommandLineOption option{QString::fromLatin1(name)};
        hide(option);
        parser_.addOption(option);
    }
    parser_.addPositionalArgument(QStringLiteral("file"),
                                  tr("A cookbook (.qcb) to open at start, as File > "
                                     "Open opens it (also a Meal-Master or "
                                     "MasterCook file, for the import)."),
                                  QStringLiteral("[file]"));
}

int StartArguments::refuse(int argc, char** argv, const std::function<QString()>& message)
{
    // The message is in the user's language, which needs an application
    // object; a core one needs no display.
    QCoreApplication core(argc, argv);
    Translations::install();
    std::fprintf(stderr, "quelbo: %s\n", message().toUtf8().constData());
    return 2;
}

QString StartArguments::productVersion()
{
    return QStringLiteral("Quelbo Recipe File %1").arg(ProgramVersion::text());
}

int StartArguments::read(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (!parser_.parse(arguments))
        return refuse(argc, argv, [&] {
            // The parser's words again, in the user's language.
            StartArguments translated;
            translated.parser_.parse(arguments);
            return translated.parser_.errorText() + u'\n' +
                   tr("Try 'quelbo --help' for more information.");
        });
    if (parser_.isSet(version_)) {
        StandardOutput::write((productVersion() + u'\n').toUtf8());
        return 0;
    }
    if (parser_.isSet(help_)) {
        // The help text names the program as it was started; it needs an
        // application object, and a core one needs no display.
        QCoreApplication core(argc, argv);
        Translations::install();
        // Its texts again, now that they can be translated.
        const StartArguments translated;
        StandardOutput::write(translated.parser_.helpText().toUtf8());
        return 0;
    }
    const QStringList files = parser_.positionalArguments();
    if (files.size() > 1)
        return refuse(argc, argv,
                      [&] { return tr("one file at a time, not %1").arg(files.size()); });
    if (!files.isEmpty() && files.constFirst() == QLatin1String("-"))
        return refuse(argc, argv, [] {
            return tr("standard input (-) cannot be opened; write ./- for a file named -");
        });
    if (!files.isEmpty())
        file_ = files.constFirst();
    return -1;
}

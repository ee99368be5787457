#pragma once

#include "ScriptedPrompts.h"
#include "frame/AppContext.h"
#include "frame/ProgramFolder.h"
#include "frame/Settings.h"

#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A private program folder, settings file and scripted prompts for one test,
// with the shared context built on them. Everything lives in a temporary
// folder that is removed with the environment.
class TestEnvironment {
public:
    TestEnvironment();

    QString path(const QString& name) const { return dir_.filePath(name); }
    QString folder() const { return dir_.path(); }

    ScriptedPrompts prompts;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<AppContext> context;

    // Where real files from other programs are; empty (with a skip message
    // ready) when the folder is missing.
    static QString realData(const QString& relative)
    {
#ifdef QUELBO_TESTDATA
        const QString path = QStringLiteral(QUELBO_TESTDATA) + QLatin1Char('/') + relative;
        return QFileInfo::exists(path) ? path : QString();
#else
        Q_UNUSED(relative);
        return QString();
#endif
    }

private:
    QTemporaryDir dir_;
};

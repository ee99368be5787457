// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScriptedPrompts.h"
#include "frame/ProgramFolder.h"
#include "frame/Settings.h"
#include "store/AppContext.h"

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

    // Where real files from other programs are: the shared folder, else the
    // copy of the same file in tests/data; empty (with a skip message ready)
    // when neither is there.
    static QString realData(const QString& relative)
    {
#ifdef QUELBO_TESTDATA
        const QString path = QStringLiteral(QUELBO_TESTDATA) + QLatin1Char('/') + relative;
        if (QFileInfo::exists(path))
            return path;
#endif
        const QString copy = realCopy(QFileInfo(relative).fileName());
        return !relative.isEmpty() && QFileInfo(copy).isFile() ? copy : QString();
    }

    // One of the few real files kept with the sources (tests/data, see its
    // README): there in every clone, so the tests that read it always run.
    static QString realCopy(const QString& name)
    {
        return QStringLiteral(QUELBO_REAL_COPIES) + QLatin1Char('/') + name;
    }

private:
    QTemporaryDir dir_;
};

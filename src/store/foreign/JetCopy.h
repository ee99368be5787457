// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

class AppContext;

// A temporary SQLite copy of an Access/Jet file, made by the quelbo-jetcopy
// helper in a child process: libmdb never runs in this program, so a
// damaged file cannot crash or hang it. The helper gets a time limit and is
// killed after it; a crash, a hang, a non-zero exit or an output that is no
// SQLite file becomes one ordinary failure (31001, "... is damaged or is not
// an Access/Jet file"). The copy and its folder go with the object.
//
// Window events run while the helper reads, so the window paints; the caller
// holds the busy pointer, which keeps user input out. The helper ends with this
// program and keeps the same time limit by itself; the folder of a program
// that was killed is removed by the next copy (removeStaleFolders).
//
//   JetCopy copy(context, sourcePath);   // throws QuelboError
//   Workspace().openDatabase(copy.path(), /*readOnly=*/true);
class JetCopy {
public:
    // Whether the file begins as an Access/Jet file does (its first bytes,
    // whatever its name). False for a file that cannot be read.
    static bool isJetFile(const QString& path);

    // The helper program: context.jetReader when set, else the one
    // ProgramFolder::jetHelper finds for this program.
    static QString helperProgram(const AppContext& context);

    // Removes the copy folders of processes of this user that have ended
    // (killed while their helper read): the others are in use.
    static void removeStaleFolders();

    JetCopy(const AppContext& context, const QString& source);
    ~JetCopy();
    JetCopy(const JetCopy&) = delete;
    JetCopy& operator=(const JetCopy&) = delete;

    // The SQLite copy.
    const QString& path() const { return path_; }

private:
    [[noreturn]] void fail(const QString& source, const QString& why) const;

    std::unique_ptr<QTemporaryDir> folder_;
    QString path_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/foreign/SourceDatabase.h"

#include "frame/FileNames.h"
#include "store/Database.h"
#include "store/Workspace.h"
#include "store/foreign/JetCopy.h"

SourceDatabase::SourceDatabase(const AppContext& context, const QString& path)
{
    // Before the first bytes are read: a named pipe would block for ever.
    FileNames::requireValidName(path);
    FileNames::requireRegularFile(path);
    QString file = path;
    if (JetCopy::isJetFile(path)) {
        copy_ = std::make_unique<JetCopy>(context, path);
        file = copy_->path();
    }
    database_ = Workspace().openDatabase(file, /*readOnly=*/true);
}

SourceDatabase::~SourceDatabase()
{
    database_.reset();
    copy_.reset();
}

void SourceDatabase::close()
{
    if (database_)
        database_->close();
    database_.reset();
    copy_.reset();
}

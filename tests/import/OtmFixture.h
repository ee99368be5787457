// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/SqliteConnection.h"
#include "store/SqliteStatement.h"

#include <QFile>
#include <QString>
#include <QVariant>
#include <QVariantList>

// Cookworks / On the Menu sources built by the tests in SQLite, with the
// tables and fields the reader uses (no such file is public). PrimaryKey of
// Recipe and INGREDNT is each table's declared PRIMARY KEY, as the Jet
// reader writes its copies.
class OtmSource {
public:
    // textKeys: Recipe keys (and QUANTITY.RECIPE) are texts, not numbers.
    explicit OtmSource(const QString& path, bool textKeys = false, const QStringList& leaveOut = {})
        : db_(path, SqliteConnection::Create)
    {
        const QString key = textKeys ? QStringLiteral("VARCHAR(20)") : QStringLiteral("INTEGER");
        const QStringList tables = {
            "CREATE TABLE COOKBOOK (COOKBOOK INTEGER, Title VARCHAR(80))",
            "CREATE TABLE Recipe (Recipe " + key +
                " PRIMARY KEY, Title VARCHAR(120), Directions TEXT, Source VARCHAR(80), "
                "Servings DOUBLE, SUBTITLE VARCHAR(120), INTRO TEXT, COOKBOOK INTEGER)",
            "CREATE TABLE INGREDNT (INGREDNT INTEGER PRIMARY KEY, Name VARCHAR(80))",
            "CREATE TABLE MISC (TYPE VARCHAR(1), Item VARCHAR(10), String VARCHAR(40))",
            "CREATE TABLE QUANTITY (RECIPE " + key +
                ", Unit VARCHAR(10), Type VARCHAR(1), Item INTEGER, MIN_QTY REAL, MAX_QTY REAL, "
                "Preparatn VARCHAR(80))"};
        for (const QString& sql : tables)
            if (!leaveOut.contains(sql.section(u' ', 2, 2)))
                db_.exec(sql);
    }

    OtmSource& cookbook(int key, const QVariant& title) { return insert("COOKBOOK", {key, title}); }
    OtmSource& recipe(const QVariant& key, const QVariant& title, const QVariant& directions,
                      const QVariant& cookbook = 1, const QVariant& subtitle = QVariant(),
                      const QVariant& intro = QVariant(), const QVariant& source = QVariant(),
                      const QVariant& servings = QVariant())
    {
        return insert("Recipe",
                      {key, title, directions, source, servings, subtitle, intro, cookbook});
    }
    OtmSource& ingredient(int key, const QString& name) { return insert("INGREDNT", {key, name}); }
    OtmSource& misc(const QString& type, const QString& item, const QString& text)
    {
        return insert("MISC", {type, item, text});
    }
    OtmSource& quantity(const QVariant& recipe, const QVariant& unit, const QVariant& type,
                        const QVariant& item, const QVariant& least, const QVariant& most,
                        const QVariant& preparation)
    {
        return insert("QUANTITY", {recipe, unit, type, item, least, most, preparation});
    }

    void close() { db_.close(); }

private:
    OtmSource& insert(const char* table, const QVariantList& values)
    {
        QString sql = QStringLiteral("INSERT INTO %1 VALUES (").arg(QLatin1String(table));
        for (qsizetype i = 0; i < values.size(); ++i)
            sql += i ? QStringLiteral(", ?") : QStringLiteral("?");
        SqliteStatement statement = db_.prepare(sql + u')');
        statement.bindAll(values);
        statement.run();
        return *this;
    }

    SqliteConnection db_;
};

// A file that begins as an Access/Jet file does and a stand-in for the Jet
// reader that "copies" it by placing a prepared SQLite file: the program
// then takes the file's way through the reader (no Jet file of these kinds
// is public, and libmdb cannot write one).
namespace FakeJet {

inline void writeJetLookalike(const QString& path)
{
    QByteArray bytes(3 * 4096, '\0');
    bytes[1] = 1;
    bytes.replace(4, 16, QByteArray("Standard Jet DB\0", 16));
    bytes[0x14] = 1; // Jet 4
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write a test file");
}

// A reader program that copies prepared over its output file.
inline QString readerCopying(const QString& scriptPath, const QString& prepared)
{
    QFile file(scriptPath);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write a script");
    file.write("#!/bin/sh\nexec cp \"" + prepared.toUtf8() + "\" \"$2\"\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return scriptPath;
}

} // namespace FakeJet

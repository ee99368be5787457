// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserFixture.h"
#include "OtmFixture.h"

#include <QDir>
#include <QTest>

// File > Open of an Access/Jet file: the offer to convert it into a new
// cookbook beside it, the conversion, and the original left as it was.
class TestJetCookbookOpen : public QObject {
    Q_OBJECT

private:
    // The bytes are those from before the file was opened, kept so that a test can show that the
    // original did not change.
    struct JetBook {
        QString path;
        QByteArray bytes;
    };

    // An Access/Jet lookalike named name; the reader stand-in "copies" it
    // into a cookbook with one chapter of two recipes.
    static JetBook jetBook(BrowserFixture& f, const QString& name)
    {
        // An ordinary cookbook made beforehand stands for the result of the conversion. The tests
        // thus know what to expect in the new file, although the lookalike holds no recipes to
        // read.
        const QString prepared = f.makeBook(
            QStringLiteral("prepared.qcb"),
            {{QStringLiteral("Breads"), {QStringLiteral("Rye"), QStringLiteral("Spelt")}}});
        // The reader belongs to the fixture's own context, so each test has to call jetBook before
        // it opens the file.
        f.env.context->jetReader =
            FakeJet::readerCopying(f.env.path(QStringLiteral("reader.sh")), prepared);
        const QString path = f.env.path(name);
        FakeJet::writeJetLookalike(path);
        // Read after the file is written and before anything opens it.
        return {path, StoreFixture::fileBytes(path)};
    }

    // The message that ends a conversion; an import ends with the same words.
    static const QString Done;

private Q_SLOTS:
    void convertsIntoANewCookbookBeside()
    {
        BrowserFixture f;
        const JetBook old = jetBook(f, QStringLiteral("OLDBOOK.QCB"));
        const QString target = f.env.path(QStringLiteral("OLDBOOK (converted).qcb"));
        // The answers are used in order: Yes to the offer to convert, then Ok to the closing
        // message.
        f.open(old.path, {Prompts::Yes, Prompts::Ok});
        const QStringList shown = f.env.prompts.messages();
        QCOMPARE(shown.size(), 2);
        // The offer has to name both the old file and the new one, in the platform's own path
        // style.
        QVERIFY2(shown.at(0).contains(QDir::toNativeSeparators(old.path)) &&
                     shown.at(0).contains(QDir::toNativeSeparators(target)),
                 qPrintable(shown.at(0)));
        // shown() also counts the request for a file name, so the offer is at 1 there but at 0 in
        // messages().
        QCOMPARE(f.env.prompts.shown().at(1).kind, QStringLiteral("message"));
        QCOMPARE(f.env.prompts.shown().at(1).style, int(Prompts::YesNo));
        QCOMPARE(shown.at(1), Done);
        // After the conversion the new file is the open cookbook, not the one the user picked.
        QCOMPARE(f.env.context->CookbookPath, target);
        QCOMPARE(f.comboTexts(), QStringList{"Breads"});
        QCOMPARE(f.listTexts(), (QStringList{"Rye", "Spelt"}));
        QVERIFY(!f.window.controls.chapterCombo->isHidden());
        QCOMPARE(StoreFixture::fileBytes(old.path), old.bytes);
        // Opened again from the disk, so the count does not rest on what the window shows.
        auto db = f.reopen(target);
        QCOMPARE(db->openRecordset(QStringLiteral("Recipes"))->recordCount(), 2);
    }

    void aNameInUseIsNotOverwritten()
    {
        BrowserFixture f;
        const JetBook old = jetBook(f, QStringLiteral("family.mdb"));
        // This book takes the name the conversion would choose first, so the next one has to be
        // numbered: family (converted 2).qcb.
        const QString taken = f.makeBook(QStringLiteral("family (converted).qcb"),
                                         {{QStringLiteral("Mine"), {QStringLiteral("Keep")}}});
        const QByteArray takenBytes = StoreFixture::fileBytes(taken);
        f.open(old.path, {Prompts::Yes, Prompts::Ok});
        QCOMPARE(f.env.context->CookbookPath,
                 f.env.path(QStringLiteral("family (converted 2).qcb")));
        QCOMPARE(f.comboTexts(), QStringList{"Breads"});
        // Its bytes are compared as well, since a file could keep its name and still be written
        // to.
        QCOMPARE(StoreFixture::fileBytes(taken), takenBytes);
    }

    void declinedNothingIsOpenedOrMade()
    {
        BrowserFixture f;
        const JetBook old = jetBook(f, QStringLiteral("OLDBOOK.QCB"));
        // Listed after jetBook has made its helper files, so they are in both lists and any
        // difference comes from the open command.
        const QStringList before = QDir(f.env.folder()).entryList(QDir::Files);
        f.open(old.path, {Prompts::No});
        QCOMPARE(f.env.prompts.messages().size(), 1);
        QVERIFY(f.env.context->CookbookPath.isEmpty());
        QVERIFY(!f.env.context->database);
        // The chapter list is shown only with a cookbook open, so a hidden one means that the
        // window still counts itself as empty.
        QVERIFY(f.window.controls.chapterCombo->isHidden());
        QCOMPARE(QDir(f.env.folder()).entryList(QDir::Files), before);
        QCOMPARE(StoreFixture::fileBytes(old.path), old.bytes);
    }

    // An Access file that holds no cookbook: one message says so, no
    // conversion is offered, nothing is made and nothing is open.
    void anAccessFileOfAnotherKind()
    {
        BrowserFixture f;
        f.env.context->jetReader = QStringLiteral(QUELBO_JETCOPY_TOOL);
        const QString path = f.env.path(QStringLiteral("other.mdb"));
        // Works on a copy, so the file kept with the sources cannot be changed by the test.
        QVERIFY(QFile::copy(QStringLiteral(QUELBO_OWN_TESTDATA "/jet/delColTestV2000.mdb"), path));
        const QByteArray before = StoreFixture::fileBytes(path);
        f.open(path, {Prompts::Ok});
        // The whole list is compared, which also shows that no offer to convert came before or
        // after this message.
        QCOMPARE(f.env.prompts.messages(),
                 QStringList{QDir::toNativeSeparators(path) +
                             QStringLiteral(" is not a cookbook: it has no table 'Recipes' with "
                                            "the fields of a cookbook.")});
        // The name a conversion would have used must still be free.
        QVERIFY(!QFileInfo::exists(f.env.path(QStringLiteral("other (converted).qcb"))));
        QVERIFY(f.env.context->CookbookPath.isEmpty());
        QVERIFY(!f.env.context->database);
        QCOMPARE(StoreFixture::fileBytes(path), before);
    }
};

// A static member of this type needs a definition outside the class.
const QString TestJetCookbookOpen::Done = QStringLiteral("Import completed successfully.");

QTEST_MAIN(TestJetCookbookOpen)
#include "tst_jetcookbookopen.moc"

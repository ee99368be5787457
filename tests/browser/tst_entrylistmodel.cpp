// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/EntryListModel.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QTest>

// The model behind the chapter combo and the recipe lists, checked by Qt's
// own model tester through every change the lists make: a reset with new
// rows, a reset to nothing, and the combo's clear().
class TestEntryListModel : public QObject {
    Q_OBJECT

    static TextAndIdRows rows(const QStringList& texts, const QList<qint32>& ids)
    {
        // ids is read at the positions of texts, so it must have at least as many entries.
        TextAndIdRows entries;
        for (qsizetype i = 0; i < texts.size(); ++i)
            entries.add(texts[i], ids[i]);
        return entries;
    }

    // Reads the rows through the general model interface, as a view would. toString() turns
    // numeric ids into text, which is why the tests compare ids with "3" or "9".
    static QStringList shown(const QAbstractItemModel& model, int role)
    {
        QStringList values;
        for (int row = 0; row < model.rowCount(); ++row)
            values << model.data(model.index(row, 0), role).toString();
        return values;
    }

private Q_SLOTS:
    void rowsStandInTheGivenOrder()
    {
        EntryListModel model;
        // Attached before the first replace(), so that it follows every change from the empty
        // model on. In QtTest mode a broken model rule fails the running test.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The second argument gives, for each row shown, the index of its entry: {1, 2, 0} shows
        // Breads, Cakes, Soups, with the ids 3, 9, 7.
        model.replace(rows({"Soups", "Breads", "Cakes"}, {7, 3, 9}), {1, 2, 0});

        QCOMPARE(model.rowCount(QModelIndex()), 3);
        QCOMPARE(shown(model, Qt::DisplayRole), QStringList({"Breads", "Cakes", "Soups"}));
        QCOMPARE(shown(model, Qt::EditRole), QStringList({"Breads", "Cakes", "Soups"}));
        QCOMPARE(shown(model, EntryListModel::IdRole), QStringList({"3", "9", "7"}));
        // rowOfId() answers with the row shown, not the entry's index: id 7 was added first but
        // stands in row 2. An unknown id gives -1.
        QCOMPARE(model.rowOfId(7), 2);
        QCOMPARE(model.rowOfId(4), -1);
        QVERIFY(!model.data(model.index(0, 0), Qt::DecorationRole).isValid());

        model.replace(TextAndIdRows(), {});
        QCOMPARE(model.rowCount(QModelIndex()), 0);
        // Id 3 was found in row 0 a moment ago, so this fails if a reset leaves old ids behind.
        QCOMPARE(model.rowOfId(3), -1);
    }

    void sameIdFindsItsFirstRow()
    {
        EntryListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The order {2, 1, 0} shows Pie, Stew, Stew with the ids 6, 5, 5. Rows 1 and 2 both match
        // id 5, and the upper one is the answer.
        model.replace(rows({"Stew", "Stew", "Pie"}, {5, 5, 6}), {2, 1, 0});
        QCOMPARE(model.rowOfId(5), 1);
        QCOMPARE(model.rowOfId(6), 0);
    }

    void removeRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("middle") << 1 << 2 << true << QStringList({"A", "D"});
        // A count of 0 is accepted and returns true, though nothing changes.
        QTest::newRow("none") << 2 << 0 << true << QStringList({"A", "B", "C", "D"});
        // Rows 3 and 4 are asked for and row 4 does not exist. The call is refused as a whole; D
        // is not removed.
        QTest::newRow("past the end") << 3 << 2 << false << QStringList({"A", "B", "C", "D"});
        QTest::newRow("before the start") << -1 << 1 << false << QStringList({"A", "B", "C", "D"});
        QTest::newRow("negative count") << 1 << -1 << false << QStringList({"A", "B", "C", "D"});
    }

    void removeRows()
    {
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(bool, removed);
        QFETCH(QStringList, left);
        EntryListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The entries are added from D to A but shown from A to D, so row 1 with count 2 means B
        // and C.
        model.replace(rows({"D", "C", "B", "A"}, {1, 2, 3, 4}), {3, 2, 1, 0});
        QCOMPARE(model.removeRows(row, count, QModelIndex()), removed);
        QCOMPARE(shown(model, Qt::DisplayRole), left);
    }

    void comboClearEmptiesTheList()
    {
        QComboBox combo;
        // The combo is the parent and deletes the model. The tester is declared later and so is
        // destroyed first, while the model still exists.
        auto* model = new EntryListModel(&combo);
        QAbstractItemModelTester tester(model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        combo.setModel(model);
        model->replace(rows({"Soups", "Breads"}, {1, 2}), {1, 0});
        // The order {1, 0} puts Soups in row 1, so its id is 1 although Breads is shown first.
        combo.setCurrentIndex(1);
        QCOMPARE(combo.currentText(), QStringLiteral("Soups"));
        QCOMPARE(combo.currentData(EntryListModel::IdRole).toInt(), 1);

        // QComboBox::clear() calls removeRows() on its model for all rows, so it works here
        // because the model implements that method.
        combo.clear();
        QCOMPARE(combo.count(), 0);
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(model->count(), 0);
    }
};

QTEST_MAIN(TestEntryListModel)
#include "tst_entrylistmodel.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DateInput.h"

#include <QTest>

// Dates as people of a locale type them; the table runs under each locale as
// the program's default.
class TestDateInput : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this after every row, also a failed one. The default locale belongs to the whole
    // process, so without the reset a row's locale would still be set when the next test starts.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Dates whose day and month are both at most 12 show which order was taken: "1/5/1999" is 5
    // January under en_US and 1 May under en_GB, and a swap would still give a valid date.
    void readsWhatPeopleOfTheLocaleWrite_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date"); // invalid: no date

        const QDate jan5(1999, 1, 5);
        // A default-built QDate is invalid, and two invalid dates compare equal, so QCOMPARE can
        // also check that a text is refused.
        const QDate none;
        // Two-digit years are tried where the century changes: "1/5/29" gives 2029 and "1/5/30"
        // gives 1930. A day the month does not have, as in "2/30/1999", must give no date and not
        // roll over into March.
        const struct {
            const char* locale;
            const char* text;
            QDate date;
        } rows[] = {
            // en_US: month first.
            {"en_US", "1/5/1999", jan5},
            {"en_US", "01/05/1999", jan5},
            {"en_US", "1/5/99", jan5},
            {"en_US", "1/5/29", QDate(2029, 1, 5)},
            {"en_US", "1/5/30", QDate(1930, 1, 5)},
            {"en_US", "Jan 5, 1999", jan5},
            {"en_US", "January 5, 1999", jan5},
            {"en_US", "Tuesday, January 5, 1999", jan5},
            {"en_US", "jan 5 99", jan5},
            {"en_US", "5 Jan 1999", jan5},
            {"en_US", "1999-01-05", jan5},
            {"en_US", "1999-1-5", jan5},
            {"en_US", "13/5/1999", none},
            {"en_US", "2/30/1999", none},
            {"en_US", "1/5", none},
            {"en_US", "1/5/199", none},
            {"en_US", "Jan 5", none},
            {"en_US", "Ja 5, 1999", none},
            {"en_US", "1/5/1999 10:00", none},
            {"en_US", "yesterday", none},
            {"en_US", "", none},
            // en_GB: day first.
            {"en_GB", "1/5/1999", QDate(1999, 5, 1)},
            {"en_GB", "05/01/1999", jan5},
            {"en_GB", "5/1/99", jan5},
            {"en_GB", "5 January 1999", jan5},
            {"en_GB", "5 Sep 1999", QDate(1999, 9, 5)},
            {"en_GB", "5 Sept 1999", QDate(1999, 9, 5)},
            {"en_GB", "Tuesday, 5 January 1999", jan5},
            {"en_GB", "1999-01-05", jan5},
            {"en_GB", "12/31/1999", none},
            // de_DE: day first, dots.
            {"de_DE", "5.1.1999", jan5},
            {"de_DE", "05.01.99", jan5},
            {"de_DE", "5. Januar 1999", jan5},
            {"de_DE", "5. Jan. 1999", jan5},
            {"de_DE", "5. März 1999", QDate(1999, 3, 5)},
            {"de_DE", "5. Mär 1999", QDate(1999, 3, 5)},
            {"de_DE", "Dienstag, 5. Januar 1999", jan5},
            {"de_DE", "1999-01-05", jan5},
            {"de_DE", "5. January 1999", none},
            // fr_FR: day first, French month names.
            {"fr_FR", "5/1/1999", jan5},
            {"fr_FR", "05/01/99", jan5},
            {"fr_FR", "5 janvier 1999", jan5},
            {"fr_FR", "5 janv. 1999", jan5},
            {"fr_FR", "5 févr. 1999", QDate(1999, 2, 5)},
            {"fr_FR", "5 DÉCEMBRE 1999", QDate(1999, 12, 5)},
            {"fr_FR", "mardi 5 janvier 1999", jan5},
            {"fr_FR", "5 jui 1999", none}, // juin or juillet
            {"fr_FR", "1999-01-05", jan5},
            // C: the short form names the month; numbers are month/day/year.
            {"C", "5 Jan 1999", jan5},
            {"C", "Jan 5, 1999", jan5},
            {"C", "1/1/1999", QDate(1999, 1, 1)},
            {"C", "1/5/1999", jan5},
            {"C", "01/05/99", jan5},
            {"C", "1999-01-05", jan5},
            {"C", "Tuesday, 5 January 1999", jan5},
            {"C", "31/12/1999", none},
        };
        // The locale is part of the row name because the same text occurs under several locales.
        // The texts are read as UTF-8 for letters such as the ä of "März", which Latin-1 would
        // turn into two characters.
        for (const auto& row : rows)
            QTest::addRow("%s %s", row.locale, row.text)
                << QString::fromLatin1(row.locale) << QString::fromUtf8(row.text) << row.date;
    }
    void readsWhatPeopleOfTheLocaleWrite()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QDate, date);
        // parse takes the text alone, so the locale has to be in place before the call.
        QLocale::setDefault(locale == QLatin1String("C") ? QLocale::c() : QLocale(locale));
        QCOMPARE(DateInput::parse(text), date);
    }

    // What the program writes (each locale's short and long forms, with the
    // year widened or not) reads back as the same day.
    void readsTheLocalesOwnForms_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"en_US", "en_GB", "de_DE", "fr_FR", "C"})
            QTest::newRow(locale) << QString::fromLatin1(locale);
    }
    void readsTheLocalesOwnForms()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(locale == QLatin1String("C") ? QLocale::c() : QLocale(locale));
        // Built without arguments, a QLocale takes the default of that moment, so this must stay
        // below setDefault.
        const QLocale here;
        // With day and month swapped, 31 December is no date but 5 March is 3 May. 1930 and 2029
        // are the first and last years that a two-digit short form can carry back unchanged.
        for (const QDate& date :
             {QDate(1999, 12, 31), QDate(2024, 3, 5), QDate(1930, 1, 1), QDate(2029, 11, 2)})
            for (QLocale::FormatType form : {QLocale::ShortFormat, QLocale::LongFormat})
                QCOMPARE(DateInput::parse(here.toString(date, form)), date);
    }
};

QTEST_GUILESS_MAIN(TestDateInput)
#include "tst_dateinput.moc"

#include "browser/SortedEntries.h"

#include "store/Recordset.h"
#include "store/TextFold.h"

#include <QCollator>
#include <QComboBox>
#include <QListWidget>
#include <QLocale>
#include <QStandardItemModel>
#include <algorithm>
#include <array>
#include <string>

void SortedEntries::reserve(qint64 count)
{
    entries_.reserve(static_cast<size_t>(std::max<qint64>(count, 0)));
}

void SortedEntries::add(const QString& text, qint32 id)
{
    entries_.push_back({text, id});
}

void SortedEntries::read(Recordset& rows, const QString& textField, const QString& idField)
{
    rows.moveLast();
    rows.moveFirst();
    const qint64 count = rows.recordCount();
    reserve(count);
    for (qint64 row = 0; row < count; ++row) {
        add(rows.field(textField).toString(), rows.field(idField).toInt());
        rows.moveNext();
    }
}

namespace {

// The order of the ASCII characters under an English collator, taken from
// the collator itself: characters that compare equal (a and A) share a rank,
// ignorable ones get 0. In English every ASCII character is one collation
// element of its own, so a text of ASCII and accented Latin letters, folded
// to their base letters, orders at the first level as its ranks do.
const std::array<unsigned char, 128>& englishAsciiRanks(const QCollator& collator)
{
    static const std::array<unsigned char, 128> ranks = [&collator] {
        std::vector<QString> characters;
        for (char16_t c = 1; c < 128; ++c)
            characters.emplace_back(QChar(c));
        std::stable_sort(
            characters.begin(), characters.end(),
            [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
        std::array<unsigned char, 128> table{};
        unsigned char rank = 0;
        const QString* previous = nullptr;
        for (const QString& c : characters) {
            if (collator.compare(c, QString()) == 0)
                continue;
            if (!previous || collator.compare(*previous, c) != 0)
                ++rank;
            table[c.at(0).unicode()] = rank;
            previous = &c;
        }
        return table;
    }();
    return ranks;
}

// The first-level key of text, or false when text has other characters.
bool rankKey(const QString& text, const std::array<unsigned char, 128>& ranks, std::string& key)
{
    thread_local std::string folded;
    const QByteArray utf8 = text.toUtf8();
    if (!TextFold::foldToAscii(std::string_view(utf8.constData(), size_t(utf8.size())), folded))
        return false;
    key.clear();
    for (const char c : folded)
        if (const unsigned char rank = ranks[static_cast<unsigned char>(c) & 0x7F])
            key.push_back(char(rank));
    return true;
}

} // namespace

void SortedEntries::sort()
{
    // The C locale sorts by code point; dictionary order needs a language.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    std::vector<size_t> order(entries_.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;

    // English names of ASCII and accented Latin letters (nearly all) are
    // ordered by their first-level keys, and only names equal there (Crème,
    // creme) are compared by the collator: a collator's sort key costs more
    // than the rest of filling a list.
    std::vector<std::string> fast;
    if (locale.language() == QLocale::English) {
        const auto& ranks = englishAsciiRanks(collator);
        fast.resize(entries_.size());
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (!rankKey(entries_[i].text, ranks, fast[i])) {
                fast.clear();
                break;
            }
        }
    }
    if (!fast.empty()) {
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            const int first = fast[a].compare(fast[b]);
            return first != 0 ? first < 0
                              : collator.compare(entries_[a].text, entries_[b].text) < 0;
        });
    } else {
        // Sort keys once per entry: far fewer collations than comparing pairs.
        std::vector<QCollatorSortKey> keys;
        keys.reserve(entries_.size());
        for (const Entry& e : entries_)
            keys.push_back(collator.sortKey(e.text));
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return keys[a].compare(keys[b]) < 0; });
    }
    std::vector<Entry> sorted;
    sorted.reserve(entries_.size());
    for (const size_t i : order)
        sorted.push_back(std::move(entries_[i]));
    entries_ = std::move(sorted);
}

void SortedEntries::fill(QComboBox* combo)
{
    sort();
    combo->clear();
    // All rows in one insertion: the combo handles one change instead of
    // one per chapter (thousands in a large archive).
    auto* model = qobject_cast<QStandardItemModel*>(combo->model());
    if (!model) {
        for (const Entry& e : entries_)
            combo->addItem(e.text, e.id);
        return;
    }
    QList<QStandardItem*> items;
    items.reserve(qsizetype(entries_.size()));
    for (const Entry& e : entries_) {
        auto* item = new QStandardItem(e.text);
        item->setData(e.id, IdRole);
        items.append(item);
    }
    model->invisibleRootItem()->appendRows(items);
}

void SortedEntries::fill(QListWidget* list)
{
    sort();
    list->setUpdatesEnabled(false);
    list->clear();
    for (const Entry& e : entries_) {
        auto* item = new QListWidgetItem(e.text);
        item->setData(IdRole, e.id);
        list->addItem(item);
    }
    list->setUpdatesEnabled(true);
}

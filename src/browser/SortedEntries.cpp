#include "browser/SortedEntries.h"

#include "store/Recordset.h"

#include <QCollator>
#include <QComboBox>
#include <QListWidget>
#include <QLocale>
#include <algorithm>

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

void SortedEntries::sort()
{
    // The C locale sorts by code point; dictionary order needs a language.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    // Sort keys once per entry: far fewer collations than comparing pairs.
    std::vector<std::pair<QCollatorSortKey, size_t>> keys;
    keys.reserve(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i)
        keys.emplace_back(collator.sortKey(entries_[i].text), i);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    std::vector<Entry> sorted;
    sorted.reserve(entries_.size());
    for (const auto& key : keys)
        sorted.push_back(std::move(entries_[key.second]));
    entries_ = std::move(sorted);
}

void SortedEntries::fill(QComboBox* combo)
{
    sort();
    combo->clear();
    for (const Entry& e : entries_)
        combo->addItem(e.text, e.id);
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

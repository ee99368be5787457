#include "browser/SortedEntries.h"

#include "browser/EntryList.h"
#include "browser/EntryListModel.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"
#include "store/Database.h"
#include "store/TextFold.h"

#include <QCollator>
#include <QComboBox>
#include <QLocale>
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

void SortedEntries::reserve(qint64 count)
{
    const auto rows = static_cast<size_t>(std::max<qint64>(count, 0));
    entries_.ends.reserve(rows);
    entries_.ids.reserve(rows);
}

void SortedEntries::add(QStringView text, qint32 id)
{
    entries_.add(text, id);
}

void SortedEntries::read(Database& cookbook, const QString& source, const QString& textField,
                         const QString& idField)
{
    entries_ = cookbook.readTextAndIds(source, textField, idField);
    if (entries_.empty())
        throw QuelboError::of(ErrorNumbers::NoCurrentRecord);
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

// Appends the first-level key of text to keys, or false (keys as they
// were) when text has other characters. ASCII letters are ranked as they
// stand (the ranks do not tell a from A), accented Latin letters as their
// base letters.
bool appendRankKey(QStringView text, const std::array<unsigned char, 128>& ranks, std::string& keys)
{
    const size_t start = keys.size();
    keys.resize(start + size_t(text.size()));
    char* to = keys.data() + start;
    const QChar* from = text.constData();
    const QChar* const end = from + text.size();
    for (; from != end; ++from) {
        char16_t code = from->unicode();
        if (code >= 128) [[unlikely]] {
            code = static_cast<unsigned char>(TextFold::latin1Base(code));
            if (code == 0 || code >= 128) {
                keys.resize(start);
                return false;
            }
        }
        const unsigned char rank = ranks[code];
        *to = char(rank);
        to += rank != 0; // ignorable characters leave no rank
    }
    keys.resize(size_t(to - keys.data()));
    return true;
}

} // namespace

std::vector<qint32> SortedEntries::sortedOrder() const
{
    // The C locale sorts by code point; dictionary order needs a language.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    std::vector<qint32> order(entries_.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = qint32(i);

    // English names of ASCII and accented Latin letters (nearly all) are
    // ordered by their first-level keys, and only names equal there (Crème,
    // creme) are compared by the collator: a collator's sort key costs more
    // than the rest of filling a list. The keys of all entries stand one
    // after another in one buffer.
    std::string keys;
    std::vector<std::pair<size_t, size_t>> keyAt; // (start, length) per entry
    if (locale.language() == QLocale::English) {
        keys.reserve(size_t(entries_.texts.size()));
        const auto& ranks = englishAsciiRanks(collator);
        keyAt.resize(entries_.size());
        for (size_t i = 0; i < entries_.size(); ++i) {
            const size_t start = keys.size();
            if (!appendRankKey(entries_.text(i), ranks, keys)) {
                keyAt.clear();
                break;
            }
            keyAt[i] = {start, keys.size() - start};
        }
    }
    if (!keyAt.empty()) {
        const auto key = [&](size_t i) {
            return std::string_view(keys).substr(keyAt[i].first, keyAt[i].second);
        };
        // The ranks every key begins with ("Chapter ") tell no two apart:
        // the comparisons start after them.
        size_t common = keyAt[0].second;
        for (size_t i = 1; i < keyAt.size() && common > 0; ++i) {
            const std::string_view k = key(i);
            const std::string_view first = key(0).substr(0, common);
            common = size_t(std::mismatch(first.begin(), first.end(), k.begin(),
                                          k.begin() + std::min(k.size(), common))
                                .first -
                            first.begin());
        }
        // The next eight ranks of each key as one number (ranks are never 0,
        // so a shorter key pads with 0 and orders first): most pairs differ
        // there and are told apart without reading the keys.
        std::vector<quint64> prefix(entries_.size());
        for (size_t i = 0; i < prefix.size(); ++i) {
            const std::string_view k = key(i).substr(common);
            quint64 value = 0;
            for (size_t j = 0; j < 8; ++j)
                value = value << 8 | (j < k.size() ? static_cast<unsigned char>(k[j]) : 0U);
            prefix[i] = value;
        }
        std::stable_sort(order.begin(), order.end(), [&](qint32 a, qint32 b) {
            if (prefix[size_t(a)] != prefix[size_t(b)])
                return prefix[size_t(a)] < prefix[size_t(b)];
            const int first = key(size_t(a)).substr(common).compare(key(size_t(b)).substr(common));
            return first != 0
                       ? first < 0
                       : collator.compare(entries_.text(size_t(a)), entries_.text(size_t(b))) < 0;
        });
    } else {
        // Sort keys once per entry: far fewer collations than comparing pairs.
        std::vector<QCollatorSortKey> keys;
        keys.reserve(entries_.size());
        for (size_t i = 0; i < entries_.size(); ++i)
            keys.push_back(collator.sortKey(entries_.text(i).toString()));
        std::stable_sort(order.begin(), order.end(), [&](qint32 a, qint32 b) {
            return keys[size_t(a)].compare(keys[size_t(b)]) < 0;
        });
    }
    return order;
}

void SortedEntries::fill(QComboBox* combo)
{
    auto* model = dynamic_cast<EntryListModel*>(combo->model());
    if (!model) {
        model = new EntryListModel(combo);
        combo->setModel(model); // the combo's own model goes with it
    }
    std::vector<qint32> order = sortedOrder();
    model->replace(std::move(entries_), std::move(order));
    entries_ = {};
    if (combo->count() > 0 && combo->currentIndex() < 0)
        combo->setCurrentIndex(0);
}

void SortedEntries::fill(EntryList* list)
{
    std::vector<qint32> order = sortedOrder();
    list->replace(std::move(entries_), std::move(order));
    entries_ = {};
}

// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <cstring>
#include <utility>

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

// The first-level rank of each UTF-16 code below 256: ASCII as the
// collator ranks it (0 for ignorable characters), accented Latin letters as
// their base letters, NotRanked for the rest.
constexpr unsigned char NotRanked = 0xFF;

const std::array<unsigned char, 256>& latinRanks(const QCollator& collator)
{
    static const std::array<unsigned char, 256> ranks = [&collator] {
        const std::array<unsigned char, 128>& ascii = englishAsciiRanks(collator);
        std::array<unsigned char, 256> table{};
        for (char16_t code = 0; code < 256; ++code) {
            const auto base =
                code < 128 ? code
                           : char16_t(static_cast<unsigned char>(TextFold::latin1Base(code)));
            table[code] = base != 0 && base < 128 ? ascii[base] : (code == 0 ? 0 : NotRanked);
        }
        return table;
    }();
    return ranks;
}

// True when every character of the texts has a rank: ASCII, nearly every
// name, is told four characters at a time.
bool isRanked(QStringView texts, const std::array<unsigned char, 256>& ranks)
{
    const char16_t* at = texts.utf16();
    const char16_t* const end = at + texts.size();
    const auto ranked = [&](char16_t c) { return c < 128 || (c < 256 && ranks[c] != NotRanked); };
    for (; end - at >= 4; at += 4) {
        quint64 four;
        std::memcpy(&four, at, sizeof four);
        if ((four & 0xFF80FF80FF80FF80ULL) != 0 &&
            !(ranked(at[0]) && ranked(at[1]) && ranked(at[2]) && ranked(at[3])))
            return false;
    }
    return std::all_of(at, end, ranked);
}

// The order of two ranked texts by their ranks: <0, 0 or >0.
int compareRanks(QStringView a, QStringView b, const std::array<unsigned char, 256>& ranks)
{
    const QChar* x = a.begin();
    const QChar* y = b.begin();
    for (;;) {
        while (x != a.end() && ranks[x->unicode()] == 0)
            ++x;
        while (y != b.end() && ranks[y->unicode()] == 0)
            ++y;
        if (x == a.end() || y == b.end())
            return (x != a.end()) - (y != b.end());
        const int order = int(ranks[x->unicode()]) - int(ranks[y->unicode()]);
        if (order != 0)
            return order;
        ++x;
        ++y;
    }
}

// Sorts order stably by the value each position has, eight bits at a time
// from the lowest (a pass where all values agree is left out).
void radixSort(std::vector<qint32>& order, const std::vector<quint64>& values)
{
    std::vector<qint32> sorted(order.size());
    for (int shift = 0; shift < 64; shift += 8) {
        std::array<size_t, 257> starts{};
        for (const qint32 i : order)
            ++starts[((values[size_t(i)] >> shift) & 0xFF) + 1];
        if (std::find(starts.begin() + 1, starts.end(), order.size()) != starts.end())
            continue;
        for (size_t b = 1; b < starts.size(); ++b)
            starts[b] += starts[b - 1];
        for (const qint32 i : order)
            sorted[starts[(values[size_t(i)] >> shift) & 0xFF]++] = i;
        order.swap(sorted);
    }
}

} // namespace

bool SortedEntries::sortByRanks(std::vector<qint32>& order, const QCollator& collator) const
{
    const std::array<unsigned char, 256>& ranks = latinRanks(collator);
    // A few names with other characters (Grandma’s, ½ cup) are placed among
    // the others by the collator; with many the collator sorts them all.
    std::vector<qint32> others;
    if (!isRanked(entries_.texts, ranks)) {
        std::vector<qint32> ranked;
        for (const qint32 row : order)
            (isRanked(entries_.text(size_t(row)), ranks) ? ranked : others).push_back(row);
        if (others.size() > order.size() / 8)
            return false;
        order.swap(ranked);
    }
    if (order.size() > 1)
        sortRanked(order, ranks, collator);
    if (others.empty())
        return true;
    const auto before = [&](qint32 a, qint32 b) {
        const int byCollator = collator.compare(entries_.text(size_t(a)), entries_.text(size_t(b)));
        return byCollator < 0 || (byCollator == 0 && a < b);
    };
    std::sort(others.begin(), others.end(), before);
    std::vector<qint32> merged;
    merged.reserve(order.size() + others.size());
    auto from = order.cbegin();
    for (const qint32 other : others) {
        const auto to = std::partition_point(from, order.cend(),
                                             [&](qint32 row) { return before(row, other); });
        merged.insert(merged.end(), from, to);
        merged.push_back(other);
        from = to;
    }
    merged.insert(merged.end(), from, order.cend());
    order.swap(merged);
    return true;
}

void SortedEntries::sortRanked(std::vector<qint32>& order,
                               const std::array<unsigned char, 256>& ranks,
                               const QCollator& collator) const
{
    // The ranks every text begins with ("Chapter ") tell no two apart: the
    // comparisons start after them.
    const QStringView first = entries_.text(size_t(order[0]));
    size_t common = 0;
    for (const QChar c : first)
        common += ranks[c.unicode()] != 0;
    // Where the first text has its n-th rank: a text that agrees with it
    // character for character up to a place agrees in its ranks there too.
    std::vector<size_t> ranksBefore(size_t(first.size()) + 1, 0);
    for (qsizetype k = 0; k < first.size(); ++k)
        ranksBefore[size_t(k) + 1] = ranksBefore[size_t(k)] + (ranks[first[k].unicode()] != 0);
    for (size_t k = 1; k < order.size() && common > 0; ++k) {
        const QStringView text = entries_.text(size_t(order[k]));
        const auto [a, b] = std::mismatch(first.begin(), first.end(), text.begin(), text.end());
        size_t same = std::min(common, ranksBefore[size_t(a - first.begin())]);
        for (const QChar *x = a, *y = b; same < common; ++same, ++x, ++y) {
            while (x != first.end() && ranks[x->unicode()] == 0)
                ++x;
            while (y != text.end() && ranks[y->unicode()] == 0)
                ++y;
            if (x == first.end() || y == text.end() || ranks[x->unicode()] != ranks[y->unicode()])
                break;
        }
        common = same;
    }
    // The next nine ranks of each text (ranks are below 128: seven bits
    // each) as one number, a shorter text padded with 0, as ranks never are:
    // most texts differ there and are ordered by it alone.
    constexpr int PrefixRanks = 9;
    std::vector<quint64> prefix(entries_.size());
    for (const qint32 row : order) {
        const QStringView text = entries_.text(size_t(row));
        const QChar* c = text.begin();
        for (size_t skipped = 0; skipped < common; ++c)
            skipped += ranks[c->unicode()] != 0;
        quint64 value = 0;
        int taken = 0;
        for (; c != text.end() && taken < PrefixRanks; ++c) {
            const unsigned char rank = ranks[c->unicode()];
            if (rank != 0) {
                value = value << 7 | rank;
                ++taken;
            }
        }
        prefix[size_t(row)] = value << (7 * (PrefixRanks - taken));
    }
    radixSort(order, prefix);
    // Texts with the same first ranks are ordered by all their ranks, then,
    // equal there too (Crème, creme), by the collator; the few of a run in
    // place, by insertion.
    const auto before = [&](qint32 a, qint32 b) {
        const QStringView x = entries_.text(size_t(a));
        const QStringView y = entries_.text(size_t(b));
        const int byRanks = compareRanks(x, y, ranks);
        return byRanks != 0 ? byRanks < 0 : collator.compare(x, y) < 0;
    };
    for (auto run = order.begin(); run != order.end();) {
        const quint64 value = prefix[size_t(*run)];
        const auto end = std::find_if(run + 1, order.end(),
                                      [&](qint32 i) { return prefix[size_t(i)] != value; });
        if (end - run > 16) {
            std::stable_sort(run, end, before);
        } else {
            for (auto i = run + 1; i < end; ++i) {
                const qint32 moving = *i;
                auto j = i;
                for (; j != run && before(moving, *(j - 1)); --j)
                    *j = *(j - 1);
                *j = moving;
            }
        }
        run = end;
    }
}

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
    if (order.size() < 2)
        return order;
    // English names of ASCII and accented Latin letters (nearly all) are
    // ordered by their first-level ranks: a collator's sort key costs more
    // than the rest of filling a list.
    if (locale.language() == QLocale::English && sortByRanks(order, collator))
        return order;
    // Sort keys once per entry: far fewer collations than comparing pairs.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i)
        keys.push_back(collator.sortKey(entries_.text(i).toString()));
    std::stable_sort(order.begin(), order.end(), [&](qint32 a, qint32 b) {
        return keys[size_t(a)].compare(keys[size_t(b)]) < 0;
    });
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ListOrder.h"

#include "store/TextFold.h"

#include <QLocale>
#include <QString>
#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The order of the ASCII characters under an English collator, taken from
// the collator itself: characters that compare equal (a and A) share a rank,
// ignorable ones get 0. In English every ASCII character is one collation
// element of its own, so a text of ASCII and accented Latin letters, folded
// to their base letters, orders at the first level as its ranks do.
std::array<unsigned char, 128> englishAsciiRanks(const QCollator& collator)
{
    std::vector<QString> characters;
    for (char16_t c = 1; c < 128; ++c)
        characters.emplace_back(QChar(c));
    std::stable_sort(characters.begin(), characters.end(), [&](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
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
}

// The first-level rank of each UTF-16 code below 256: ASCII as the
// collator ranks it (0 for ignorable characters), accented Latin letters as
// their base letters, NotRanked for the rest.
constexpr unsigned char NotRanked = 0xFF;

const std::array<unsigned char, 256>& latinRanks(const QCollator& englishCollator)
{
    static const std::array<unsigned char, 256> ranks = [&englishCollator] {
        const std::array<unsigned char, 128> ascii = englishAsciiRanks(englishCollator);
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

int sign(int order)
{
    return (order > 0) - (order < 0);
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

// Reads UTF-8 text a character at a time for its ranks: ASCII and the
// two-byte sequences of U+00C0..U+00FF; Unranked for anything else.
class RankReader {
public:
    static constexpr int End = -1, Unranked = -2;

    RankReader(std::string_view utf8, const std::array<unsigned char, 256>& ranks)
        : at_(reinterpret_cast<const unsigned char*>(utf8.data())), end_(at_ + utf8.size()),
          ranks_(ranks)
    {
    }

    // The next rank other than 0, End, or Unranked.
    int next()
    {
        while (at_ < end_) {
            unsigned code = *at_++;
            if (code >= 0x80) {
                if (code != 0xC3 || at_ == end_ || *at_ < 0x80 || *at_ > 0xBF)
                    return Unranked;
                code = 0xC0 + (*at_++ - 0x80);
                ascii_ = false;
            }
            const unsigned char rank = ranks_[code];
            if (rank == NotRanked)
                return Unranked;
            if (rank != 0)
                return rank;
        }
        return End;
    }
    bool ascii() const { return ascii_; }
    // Whether the characters not read yet all have ranks: ASCII, nearly
    // always, is told eight bytes at a time.
    bool restRanked()
    {
        for (; end_ - at_ >= 8; at_ += 8) {
            quint64 eight;
            std::memcpy(&eight, at_, sizeof eight);
            if (eight & 0x8080808080808080ULL)
                break;
        }
        int rank = 0;
        while (rank != End && rank != Unranked)
            rank = next();
        return rank == End;
    }

private:
    const unsigned char* at_;
    const unsigned char* end_;
    const std::array<unsigned char, 256>& ranks_;
    bool ascii_ = true;
};

// compareRanks on UTF-8; false when a character of either text has no rank.
bool compareRanksUtf8(std::string_view a, std::string_view b,
                      const std::array<unsigned char, 256>& ranks, int& order, bool& ascii)
{
    RankReader x(a, ranks), y(b, ranks);
    int rx, ry;
    do {
        rx = x.next();
        ry = y.next();
    } while (rx == ry && rx >= 0);
    // Both texts must be ranked to the end, as compare() asks of them.
    if (rx == RankReader::Unranked || ry == RankReader::Unranked ||
        (rx != RankReader::End && !x.restRanked()) || (ry != RankReader::End && !y.restRanked()))
        return false;
    order = rx == ry ? 0 : (rx == RankReader::End ? -1 : (ry == RankReader::End ? 1 : rx - ry));
    ascii = x.ascii() && y.ascii();
    return true;
}

// UTF-8 as UTF-16 in a buffer kept for the next text: ASCII and two-byte
// sequences (accented Latin letters) in place, anything else through fromUtf8.
QStringView decoded(std::string_view utf8, std::u16string& buffer)
{
    buffer.resize(utf8.size());
    char16_t* to = buffer.data();
    const auto* from = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* const end = from + utf8.size();
    while (from < end) {
        if (*from < 0x80) {
            *to++ = *from++;
        } else if (*from >= 0xC2 && *from < 0xE0 && end - from >= 2 && (from[1] & 0xC0) == 0x80) {
            *to++ = char16_t((from[0] & 0x1F) << 6 | (from[1] & 0x3F));
            from += 2;
        } else {
            const QString whole = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
            buffer.assign(reinterpret_cast<const char16_t*>(whole.utf16()), size_t(whole.size()));
            return QStringView(buffer.data(), qsizetype(buffer.size()));
        }
    }
    return QStringView(buffer.data(), to - buffer.data());
}

} // namespace

ListOrder::ListOrder()
{
    // The C locale sorts by code point; dictionary order needs a language.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    collator_ = QCollator(locale);
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    collator_.setNumericMode(false);
    if (locale.language() == QLocale::English)
        ranks_ = &latinRanks(collator_);
}

int ListOrder::collate(QStringView a, QStringView b) const
{
    const int byCollator = sign(collator_.compare(a, b));
    return byCollator != 0 ? byCollator : sign(a.compare(b));
}

int ListOrder::compareRanked(QStringView a, QStringView b) const
{
    if (const int byRanks = compareRanks(a, b, *ranks_); byRanks != 0)
        return sign(byRanks);
    // ASCII texts of the same ranks differ only in case or in ignorable
    // characters, which the collator does not tell apart either.
    const auto ascii = [](QStringView text) {
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    };
    return ascii(a) && ascii(b) ? sign(a.compare(b)) : collate(a, b);
}

int ListOrder::compare(QStringView a, QStringView b) const
{
    if (ranks_ && isRanked(a, *ranks_) && isRanked(b, *ranks_))
        return compareRanked(a, b);
    return collate(a, b);
}

int ListOrder::compareUtf8(std::string_view a, std::string_view b) const
{
    if (a == b)
        return 0;
    int order = 0;
    bool ascii = false;
    if (ranks_ && compareRanksUtf8(a, b, *ranks_, order, ascii) && (order != 0 || ascii))
        return order != 0 ? sign(order) : sign(a.compare(b));
    thread_local std::u16string first, second;
    return compare(decoded(a, first), decoded(b, second));
}

bool ListOrder::sortByRanks(const TextAndIdRows& rows, std::vector<qint32>& order) const
{
    // A few names with other characters (Grandma’s, ½ cup) are placed among
    // the others by the collator; with many the collator sorts them all.
    std::vector<qint32> others;
    if (!isRanked(rows.texts, *ranks_)) {
        std::vector<qint32> ranked;
        for (const qint32 row : order)
            (isRanked(rows.text(size_t(row)), *ranks_) ? ranked : others).push_back(row);
        if (others.size() > order.size() / 8)
            return false;
        order.swap(ranked);
    }
    if (order.size() > 1)
        sortRanked(rows, order);
    if (others.empty())
        return true;
    const auto before = [&](qint32 a, qint32 b) {
        const int byCollator = collate(rows.text(size_t(a)), rows.text(size_t(b)));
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

void ListOrder::sortRanked(const TextAndIdRows& rows, std::vector<qint32>& order) const
{
    const std::array<unsigned char, 256>& ranks = *ranks_;
    // The ranks every text begins with ("Chapter ") tell no two apart: the
    // comparisons start after them.
    const QStringView first = rows.text(size_t(order[0]));
    size_t common = 0;
    for (const QChar c : first)
        common += ranks[c.unicode()] != 0;
    // Where the first text has its n-th rank: a text that agrees with it
    // character for character up to a place agrees in its ranks there too.
    std::vector<size_t> ranksBefore(size_t(first.size()) + 1, 0);
    for (qsizetype k = 0; k < first.size(); ++k)
        ranksBefore[size_t(k) + 1] = ranksBefore[size_t(k)] + (ranks[first[k].unicode()] != 0);
    for (size_t k = 1; k < order.size() && common > 0; ++k) {
        const QStringView text = rows.text(size_t(order[k]));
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
    std::vector<quint64> prefix(rows.size());
    for (const qint32 row : order) {
        const QStringView text = rows.text(size_t(row));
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
    // equal there too (Crème, creme), by the collator and the codes; the few
    // of a run in place, by insertion.
    const auto before = [&](qint32 a, qint32 b) {
        const QStringView x = rows.text(size_t(a));
        const QStringView y = rows.text(size_t(b));
        return compareRanked(x, y) < 0;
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

std::vector<qint32> ListOrder::sorted(const TextAndIdRows& rows) const
{
    std::vector<qint32> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = qint32(i);
    if (order.size() < 2)
        return order;
    if (ranks_ && sortByRanks(rows, order))
        return order;
    // Sort keys once per entry: far fewer collations than comparing pairs.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        keys.push_back(collator_.sortKey(rows.text(i).toString()));
    std::stable_sort(order.begin(), order.end(), [&](qint32 a, qint32 b) {
        const int byKeys = keys[size_t(a)].compare(keys[size_t(b)]);
        return byKeys != 0 ? byKeys < 0 : rows.text(size_t(a)).compare(rows.text(size_t(b))) < 0;
    });
    return order;
}

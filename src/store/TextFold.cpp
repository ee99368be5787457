// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TextFold.h"

#include <QList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace TextFold {

namespace {

bool isAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Base letters of U+00C0..U+00FF where the character decomposes into a base
// letter and accents; 0 where it does not (Æ, Ð, ×, Ø, Þ, ß, æ, ð, ÷, ø, þ).
constexpr char Latin1Base[64] = {'a', 'a', 'a', 'a', 'a', 'a', 0,   'c', 'e', 'e', 'e', 'e', 'i',
                                 'i', 'i', 'i', 0,   'n', 'o', 'o', 'o', 'o', 'o', 0,   0,   'u',
                                 'u', 'u', 'u', 'y', 0,   0,   'a', 'a', 'a', 'a', 'a', 'a', 0,
                                 'c', 'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i', 0,   'n', 'o', 'o',
                                 'o', 'o', 'o', 0,   0,   'u', 'u', 'u', 'u', 'y', 0,   'y'};

// Latin letters that do not decompose into a base letter and accents (ß, Æ,
// Ø, Ł, Œ, Ǆ, ﬁ …), with the ASCII spelling ICU's Latin-ASCII transliteration
// gives each (the store test checks the table against ICU): people type
// "strasse" for Straße and "boeuf" for Bœuf. Sorted by the letter.
struct LatinSpelling {
    char16_t letter;
    const char* spelling;
};
constexpr LatinSpelling LatinSpellings[] = {
    {0x00C6, "AE"}, {0x00D0, "D"},  {0x00D8, "O"},   {0x00DE, "TH"},  {0x00DF, "ss"},
    {0x00E6, "ae"}, {0x00F0, "d"},  {0x00F8, "o"},   {0x00FE, "th"},  {0x0110, "D"},
    {0x0111, "d"},  {0x0126, "H"},  {0x0127, "h"},   {0x0131, "i"},   {0x0132, "IJ"},
    {0x0133, "ij"}, {0x0138, "q"},  {0x013F, "L"},   {0x0140, "l"},   {0x0141, "L"},
    {0x0142, "l"},  {0x0149, "'n"}, {0x014A, "N"},   {0x014B, "n"},   {0x0152, "OE"},
    {0x0153, "oe"}, {0x0166, "T"},  {0x0167, "t"},   {0x017F, "s"},   {0x0180, "b"},
    {0x0181, "B"},  {0x0182, "B"},  {0x0183, "b"},   {0x0187, "C"},   {0x0188, "c"},
    {0x0189, "D"},  {0x018A, "D"},  {0x018B, "D"},   {0x018C, "d"},   {0x0190, "E"},
    {0x0191, "F"},  {0x0192, "f"},  {0x0193, "G"},   {0x0195, "hv"},  {0x0196, "I"},
    {0x0197, "I"},  {0x0198, "K"},  {0x0199, "k"},   {0x019A, "l"},   {0x019D, "N"},
    {0x019E, "n"},  {0x01A2, "OI"}, {0x01A3, "oi"},  {0x01A4, "P"},   {0x01A5, "p"},
    {0x01AB, "t"},  {0x01AC, "T"},  {0x01AD, "t"},   {0x01AE, "T"},   {0x01B2, "V"},
    {0x01B3, "Y"},  {0x01B4, "y"},  {0x01B5, "Z"},   {0x01B6, "z"},   {0x01C4, "DZ"},
    {0x01C5, "Dz"}, {0x01C6, "dz"}, {0x01C7, "LJ"},  {0x01C8, "Lj"},  {0x01C9, "lj"},
    {0x01CA, "NJ"}, {0x01CB, "Nj"}, {0x01CC, "nj"},  {0x01E4, "G"},   {0x01E5, "g"},
    {0x01F1, "DZ"}, {0x01F2, "Dz"}, {0x01F3, "dz"},  {0x0221, "d"},   {0x0224, "Z"},
    {0x0225, "z"},  {0x0234, "l"},  {0x0235, "n"},   {0x0236, "t"},   {0x0237, "j"},
    {0x0238, "db"}, {0x0239, "qp"}, {0x023A, "A"},   {0x023B, "C"},   {0x023C, "c"},
    {0x023D, "L"},  {0x023E, "T"},  {0x023F, "s"},   {0x0240, "z"},   {0x0243, "B"},
    {0x0244, "U"},  {0x0246, "E"},  {0x0247, "e"},   {0x0248, "J"},   {0x0249, "j"},
    {0x024C, "R"},  {0x024D, "r"},  {0x024E, "Y"},   {0x024F, "y"},   {0x1E9A, "a"},
    {0x1E9C, "s"},  {0x1E9D, "s"},  {0x1E9E, "SS"},  {0x1EFA, "LL"},  {0x1EFB, "ll"},
    {0x1EFC, "V"},  {0x1EFD, "v"},  {0x1EFE, "Y"},   {0x1EFF, "y"},   {0xFB00, "ff"},
    {0xFB01, "fi"}, {0xFB02, "fl"}, {0xFB03, "ffi"}, {0xFB04, "ffl"}, {0xFB05, "st"},
    {0xFB06, "st"}};

// The Latin spelling of a letter; nullptr for a letter that has none.
const char* latinSpelling(char16_t c)
{
    if (c < 0x00C0 || (c > 0x024F && c < 0x1E00) || (c > 0x1EFF && c < 0xFB00) || c > 0xFB06)
        return nullptr;
    const auto* end = std::end(LatinSpellings);
    const auto* it =
        std::lower_bound(std::begin(LatinSpellings), end, c,
                         [](const LatinSpelling& s, char16_t l) { return s.letter < l; });
    return it != end && it->letter == c ? it->spelling : nullptr;
}

// What each of U+00C0..U+00FF folds to in lower-case ASCII: its base letter,
// or its Latin spelling (ß to ss), never longer than the letter's two bytes;
// empty for × and ÷.
const std::array<std::string, 64>& latin1Folded()
{
    static const std::array<std::string, 64> folded = [] {
        std::array<std::string, 64> table;
        for (char16_t c = 0xC0; c <= 0xFF; ++c) {
            if (Latin1Base[c - 0xC0])
                table[c - 0xC0] = std::string(1, Latin1Base[c - 0xC0]);
            else if (const char* spelling = latinSpelling(c);
                     spelling && std::strlen(spelling) <= 2)
                table[c - 0xC0] = QString::fromLatin1(spelling).toLower().toStdString();
        }
        return table;
    }();
    return folded;
}

// Pattern match with * and ? over a sequence of characters: bytes of folded
// ASCII, or code points (so that ? stands for one character, not half of one).
template <typename Sequence> bool globMatch(const Sequence& text, const Sequence& pattern)
{
    using Size = decltype(text.size());
    constexpr Size None = Size(-1);
    Size t = 0, p = 0, starP = None, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' || (pattern[p] != '*' && pattern[p] == text[t]))) {
            ++t;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starT = t;
        } else if (starP != None) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool foldToAscii(std::string_view utf8, std::string& out)
{
    static const auto lower = [] {
        std::array<char, 128> table{};
        for (int c = 0; c < 128; ++c)
            table[size_t(c)] = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
        return table;
    }();
    const std::array<std::string, 64>& latin1 = latin1Folded();
    // No Latin-1 letter is spelled with more letters than its two bytes.
    out.resize(utf8.size());
    char* to = out.data();
    const auto* from = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = from + utf8.size();
    constexpr std::uint64_t Ones = 0x0101010101010101ULL, High = 0x8080808080808080ULL;
    while (from < end) {
        // Eight ASCII bytes at a time: the upper-case letters among them get 0x20.
        if (end - from >= 8) {
            std::uint64_t word;
            std::memcpy(&word, from, 8);
            if (!(word & High)) {
                const std::uint64_t atLeastA = word + (0x80 - 'A') * Ones;
                const std::uint64_t aboveZ = word + (0x80 - 'Z' - 1) * Ones;
                word |= ((atLeastA ^ aboveZ) & High) >> 2;
                std::memcpy(to, &word, 8);
                from += 8;
                to += 8;
                continue;
            }
        }
        const unsigned char c = *from++;
        if (c < 0x80) {
            *to++ = lower[c];
            continue;
        }
        // Two-byte sequences C3 80..C3 BF are U+00C0..U+00FF.
        if (c != 0xC3 || from == end || *from < 0x80 || *from > 0xBF)
            return false;
        const std::string& folded = latin1[*from++ - 0x80];
        if (folded.empty())
            return false;
        to = std::copy(folded.begin(), folded.end(), to);
    }
    out.resize(size_t(to - out.data()));
    return true;
}

char latin1Base(char16_t character)
{
    return character >= 0xC0 && character <= 0xFF ? Latin1Base[character - 0xC0] : 0;
}

int compareUtf8(std::string_view a, std::string_view b)
{
    thread_local std::string foldedA, foldedB;
    if (foldToAscii(a, foldedA) && foldToAscii(b, foldedB)) {
        const int order = foldedA.compare(foldedB);
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    return compare(QString::fromUtf8(a.data(), qsizetype(a.size())),
                   QString::fromUtf8(b.data(), qsizetype(b.size())));
}

LikePattern::LikePattern(std::string_view utf8Pattern)
    : foldedCharacters_(
          fold(QString::fromUtf8(utf8Pattern.data(), qsizetype(utf8Pattern.size()))).toUcs4())
{
    fast_ = foldToAscii(utf8Pattern, folded_);
    if (!fast_)
        return;
    hasQuestion_ = folded_.find('?') != std::string::npos;
    size_t start = 0;
    for (size_t star; (star = folded_.find('*', start)) != std::string::npos; start = star + 1)
        pieces_.push_back(folded_.substr(start, star - start));
    pieces_.push_back(folded_.substr(start));
}

bool LikePattern::matchesFolded(std::string_view text) const
{
    if (hasQuestion_)
        return globMatch(text, std::string_view(folded_));
    // Without ?, the pieces between the stars must stand in order, the first
    // at the start and the last at the end.
    if (pieces_.size() == 1)
        return text == pieces_.front();
    const std::string& first = pieces_.front();
    const std::string& last = pieces_.back();
    if (text.size() < first.size() + last.size() || text.substr(0, first.size()) != first ||
        text.substr(text.size() - last.size()) != last)
        return false;
    size_t from = first.size();
    const size_t end = text.size() - last.size();
    for (size_t i = 1; i + 1 < pieces_.size(); ++i) {
        const std::string& piece = pieces_[i];
        const std::string_view window = text.substr(from, end - from);
        const size_t at = window.find(piece);
        if (at == std::string_view::npos)
            return false;
        from += at + piece.size();
    }
    return true;
}

bool LikePattern::matches(std::string_view utf8Value) const
{
    // A query with several keywords on one field folds each row's text once:
    // the last value folded is kept.
    thread_local std::string lastValue, folded;
    thread_local bool lastFolds = false;
    thread_local std::string lastOtherValue;
    thread_local QList<uint> foldedCharacters;
    if (fast_) {
        if (utf8Value != lastValue) {
            lastValue.assign(utf8Value);
            lastFolds = foldToAscii(utf8Value, folded);
        }
        if (lastFolds)
            return matchesFolded(folded);
    }
    // Folding outside the fast path costs more than the match: each value
    // once, the pattern once (at its making).
    if (utf8Value != lastOtherValue) {
        lastOtherValue.assign(utf8Value);
        foldedCharacters =
            fold(QString::fromUtf8(utf8Value.data(), qsizetype(utf8Value.size()))).toUcs4();
    }
    return globMatch(foldedCharacters, foldedCharacters_);
}

QString fold(const QString& text)
{
    if (isAscii(text))
        return text.toLower();
    // Decomposed one character (with the marks that follow it) at a time:
    // QString::normalized() on a whole long text takes time that grows with
    // the square of its length once it holds letters that decompose.
    // Decomposition never reaches across a character of combining class 0,
    // so the pieces give the same result as the whole.
    constexpr qsizetype LongestPiece = 64; // a run of marks this long is cut
    const auto codePointAt = [&](qsizetype i, qsizetype& length) -> char32_t {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            length = 2;
            return QChar::surrogateToUcs4(c, text.at(i + 1));
        }
        length = 1;
        return c.unicode();
    };
    QString base;
    base.reserve(text.size());
    const auto keepBase = [&base](QStringView decomposed) {
        for (const QChar c : decomposed) {
            if (c.category() == QChar::Mark_NonSpacing)
                continue;
            if (const char* spelling = latinSpelling(c.unicode()))
                base.append(QLatin1StringView(spelling));
            else
                base.append(c);
        }
    };
    for (qsizetype i = 0; i < text.size();) {
        qsizetype length = 0;
        const char32_t first = codePointAt(i, length);
        qsizetype end = i + length;
        while (end < text.size() && end - i < LongestPiece) {
            qsizetype next = 0;
            if (QChar::combiningClass(codePointAt(end, next)) == 0)
                break;
            end += next;
        }
        const QStringView piece = QStringView(text).sliced(i, end - i);
        if (end - i == length && QChar::decompositionTag(first) == QChar::NoDecomposition)
            keepBase(piece);
        else
            keepBase(piece.toString().normalized(QString::NormalizationForm_D));
        i = end;
    }
    return base.toCaseFolded();
}

int compare(const QString& a, const QString& b)
{
    if (isAscii(a) && isAscii(b))
        return a.compare(b, Qt::CaseInsensitive);
    return fold(a).compare(fold(b));
}

bool like(const QString& value, const QString& pattern)
{
    return globMatch(fold(value).toUcs4(), fold(pattern).toUcs4());
}

} // namespace TextFold

// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/SourceFileScan.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"

#include <QFile>
#include <cstring>

namespace {

constexpr qsizetype ScanBlockSize = 64 * 1024;

// +1: a CP437 vote, -1: a Windows-1252 vote, 0: no vote (see the header).
constexpr int vote(unsigned char b)
{
    if (b == 0x14)
        return 1;
    if (b < 0x80)
        return 0;
    if (b <= 0x9F) {
        const bool commonIn1252 = b == 0x80 || b == 0x85 || (b >= 0x91 && b <= 0x97) || b == 0x99;
        return commonIn1252 ? 0 : 1;
    }
    if (b >= 0xA1 && b <= 0xA4)
        return 1;
    if (b == 0xAB || b == 0xAC || b == 0xC4 || b == 0xCD || b == 0xF8 || b == 0xFF)
        return 1;
    if (b >= 0xB0 && b <= 0xDF)
        return -1;
    if (b >= 0xE0 && b != 0xE1 && b != 0xE6)
        return -1;
    return 0;
}

// vote() of every byte value, looked up once per byte of the file.
struct VoteTable {
    signed char votes[256];
    constexpr VoteTable() : votes()
    {
        for (int b = 0; b < 256; ++b)
            votes[b] = static_cast<signed char>(vote(static_cast<unsigned char>(b)));
    }
};
constexpr VoteTable Votes;

} // namespace

SourceFileScan SourceFileScan::of(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw QuelboError::of(ErrorNumbers::PathFileAccess);
    SourceFileScan scan;
    QByteArray block(ScanBlockSize, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(block.data(), block.size());
        if (n < 0)
            throw QuelboError::of(ErrorNumbers::DeviceIo);
        if (n == 0)
            break;
        scan.add(block.constData(), n);
    }
    scan.finish();
    return scan;
}

SourceFileScan SourceFileScan::ofBytes(const QByteArray& bytes)
{
    SourceFileScan scan;
    scan.add(bytes.constData(), bytes.size());
    scan.finish();
    return scan;
}

namespace {

constexpr quint64 HighBits = 0x8080808080808080ULL;

quint64 word(const unsigned char* at)
{
    quint64 w;
    std::memcpy(&w, at, sizeof w);
    return w;
}

// Whether any of the eight bytes of w is zero.
bool hasZeroByte(quint64 w)
{
    return ((w - 0x0101010101010101ULL) & ~w & HighBits) != 0;
}

} // namespace

void SourceFileScan::add(const char* data, qsizetype size)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    // The text ends before the Ctrl-Z bytes at the end of the file.
    qsizetype last = size;
    while (last > 0 && bytes[last - 1] == 0x1A)
        --last;
    if (last > 0)
        textSize = fileSize + last;
    fileSize += size;
    if (!hasCarriageReturn && size > 0 && std::memchr(data, '\r', size_t(size)))
        hasCarriageReturn = true;

    // Votes: ASCII other than 0x14 has none, so runs of it are passed by
    // eight bytes at a time.
    const auto tally = [this](unsigned char b) {
        const int v = Votes.votes[b];
        cp437Votes += v > 0;
        cp1252Votes += v < 0;
    };
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        const quint64 w = word(bytes + i);
        if ((w & HighBits) == 0 && !hasZeroByte(w ^ 0x1414141414141414ULL))
            continue;
        for (qsizetype k = i; k < i + 8; ++k)
            tally(bytes[k]);
    }
    for (; i < size; ++i)
        tally(bytes[i]);

    for (i = 0; i < size && validUtf8; ++i) {
        const auto b = bytes[i];
        if (utf8Pending_ > 0) {
            if (b < utf8Low_ || b > utf8High_) {
                validUtf8 = false;
                break;
            }
            utf8Low_ = 0x80;
            utf8High_ = 0xBF;
            --utf8Pending_;
            continue;
        }
        // The lead byte: how many continuation bytes follow, and the range of
        // the first of them (no overlong forms, no surrogates, nothing past U+10FFFF).
        if (b < 0x80) {
            while (i + 8 < size && (word(bytes + i + 1) & HighBits) == 0)
                i += 8; // a run of ASCII
            continue;
        }
        utf8Low_ = 0x80;
        utf8High_ = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            utf8Pending_ = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            utf8Pending_ = 2;
            if (b == 0xE0)
                utf8Low_ = 0xA0;
            if (b == 0xED)
                utf8High_ = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            utf8Pending_ = 3;
            if (b == 0xF0)
                utf8Low_ = 0x90;
            if (b == 0xF4)
                utf8High_ = 0x8F;
        } else {
            validUtf8 = false;
        }
    }
}

void SourceFileScan::finish()
{
    if (utf8Pending_ > 0)
        validUtf8 = false; // the file ends inside a character
}

SourceEncoding SourceFileScan::encoding(SourceEncoding requested, SourceEncoding tieDefault) const
{
    if (requested != SourceEncoding::Automatic)
        return requested;
    if (validUtf8)
        return SourceEncoding::Utf8;
    if (cp437Votes != cp1252Votes)
        return cp437Votes > cp1252Votes ? SourceEncoding::Ibm437 : SourceEncoding::Windows1252;
    return tieDefault == SourceEncoding::Automatic ? SourceEncoding::Windows1252 : tieDefault;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/SourceFileScan.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"

#include <QFile>

namespace {

constexpr qsizetype ScanBlockSize = 64 * 1024;

// +1: a CP437 vote, -1: a Windows-1252 vote, 0: no vote (see the header).
int vote(unsigned char b)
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

void SourceFileScan::add(const char* data, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        ++fileSize;
        if (b != 0x1A)
            textSize = fileSize;
        if (b == '\r')
            hasCarriageReturn = true;
        const int v = vote(b);
        if (v > 0)
            ++cp437Votes;
        else if (v < 0)
            ++cp1252Votes;
        if (!validUtf8)
            continue;
        if (utf8Pending_ > 0) {
            if (b < utf8Low_ || b > utf8High_) {
                validUtf8 = false;
                continue;
            }
            utf8Low_ = 0x80;
            utf8High_ = 0xBF;
            --utf8Pending_;
            continue;
        }
        // The lead byte: how many continuation bytes follow, and the range of
        // the first of them (no overlong forms, no surrogates, nothing past U+10FFFF).
        if (b < 0x80)
            continue;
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

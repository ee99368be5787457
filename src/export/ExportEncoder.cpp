// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ExportEncoder.h"

#include <QStringDecoder>
#include <cstring>

// Converts UTF-8 to a single-byte character set through a reverse table, built once here and
// indexed by code point. append() copies ASCII directly, decodes the other characters and looks up
// their bytes; an entry of 0 means the set has no such character. For UTF-8 output the table stays
// empty and append() passes its input through.
ExportEncoder::ExportEncoder(SourceEncoding encoding) : encoding_(encoding)
{
    if (encoding_ == SourceEncoding::Utf8)
        return;
    bytes_.assign(0x10000, 0);
    // The table is the decoder's, read backwards, so that what the import
    // reads comes back to the same byte.
    const char* const codec = encoding_ == SourceEncoding::Ibm437 ? "IBM437" : "windows-1252";
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        QStringDecoder decoder(codec);
        const char one = char(byte);
        const QString decoded = decoder.decode(QByteArrayView(&one, 1));
        if (decoded.size() == 1 && decoded.at(0) != QChar::ReplacementCharacter &&
            decoded.at(0).unicode() >= 0x80)
            bytes_[decoded.at(0).unicode()] = static_cast<unsigned char>(byte);
    }
    // From 0x1F the loop jumps to 0x7F, leaving out printable ASCII, which append() never looks
    // up.
    if (encoding_ == SourceEncoding::Ibm437)
        for (int byte = 1; byte <= 0x7F; byte = byte == 0x1F ? 0x7F : byte + 1) {
            const char16_t picture =
                SourceEncodings::ibm437Graphic(static_cast<unsigned char>(byte));
            if (picture >= 0x80)
                bytes_[picture] = static_cast<unsigned char>(byte);
        }
}

void ExportEncoder::append(QByteArrayView utf8, QByteArray& out)
{
    if (encoding_ == SourceEncoding::Utf8) {
        out.append(utf8);
        return;
    }
    // One byte per character: never longer than the UTF-8.
    const qsizetype start = out.size();
    out.resize(start + utf8.size());
    char* o = out.data() + start;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const unsigned char* const end = p + utf8.size();
    while (p < end) {
        // ASCII goes over as it is, eight bytes at a time.
        if (end - p >= 8) {
            quint64 eight;
            std::memcpy(&eight, p, 8);
            // A set top bit in one of the eight bytes marks a non-ASCII character, so the block is
            // then taken byte by byte.
            if ((eight & 0x8080808080808080ULL) == 0) {
                std::memcpy(o, p, 8);
                o += 8;
                p += 8;
                continue;
            }
        }
        const unsigned char lead = *p;
        if (lead < 0x80) {
            *o++ = char(lead);
            ++p;
            continue;
        }
        const int follow = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // The mask keeps the lead byte's payload. For C3 A9 (é) one byte follows, the mask is 0x1F
        // and the lead gives 3; then 3 << 6 | 0x29 is 0xE9.
        char32_t code = lead & (0x3F >> follow);
        int taken = 1;
        for (; taken <= follow && p + taken < end && (p[taken] & 0xC0) == 0x80; ++taken)
            code = (code << 6) | (p[taken] & 0x3F);
        p += taken;
        // Code points above 0xFFFF lie outside the table, so a four-byte emoji becomes a single
        // "?".
        const unsigned char byte = code < bytes_.size() ? bytes_[code] : 0;
        if (byte) {
            *o++ = char(byte);
        } else {
            *o++ = '?';
            ++replaced_;
        }
    }
    // Cuts off the room reserved for multi-byte characters that shrank to one byte.
    out.resize(o - out.data());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/SourceEncoding.h"

namespace SourceEncodings {

// Translates between encodings and the names the batch tool takes, and puts DOS pictures into text
// decoded from code page 437. The spellings stand only in name(); fromName() compares its input
// with them, so the two directions cannot drift apart. showIbm437Graphics() works on text that is
// already decoded and gets each picture from ibm437Graphic(). Nothing here keeps state between
// calls.
std::optional<SourceEncoding> fromName(const QString& name)
{
    // A new encoding belongs in this list as well as in the switch of name(); without it here its
    // name stays unknown.
    for (const SourceEncoding e : {SourceEncoding::Automatic, SourceEncoding::Utf8,
                                   SourceEncoding::Windows1252, SourceEncoding::Ibm437}) {
        if (name.compare(SourceEncodings::name(e), Qt::CaseInsensitive) == 0)
            return e;
    }
    return std::nullopt;
}

QString name(SourceEncoding encoding)
{
    switch (encoding) {
    case SourceEncoding::Automatic: return QStringLiteral("auto");
    case SourceEncoding::Utf8: return QStringLiteral("utf-8");
    case SourceEncoding::Windows1252: return QStringLiteral("windows-1252");
    case SourceEncoding::Ibm437: return QStringLiteral("ibm437");
    }
    return QString();
}

char16_t ibm437Graphic(unsigned char byte)
{
    // The pictures of code page 437 for 0x00-0x1F; 0x00, TAB, LF and CR keep
    // their own characters.
    static constexpr char16_t Graphics[32] = {
        0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00-07
        0x25D8, 0x0009, 0x000A, 0x2642, 0x2640, 0x000D, 0x266B, 0x263C,  // 08-0F
        0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10-17
        0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC}; // 18-1F
    if (byte < 32)
        return Graphics[byte];
    // Bytes from 0x80 come back as their own number, not as their code page 437 character, so
    // callers must keep to the control range.
    return byte == 0x7F ? char16_t(0x2302) : char16_t(byte);
}

void showIbm437Graphics(QByteArrayView bytes, QString& decoded)
{
    // Index i has to mean the same character in both; with unequal lengths the text stays
    // untouched.
    if (bytes.size() != decoded.size())
        return;
    QChar* out = nullptr; // detached once, at the first picture
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte >= 32 && byte != 0x7F)
            continue;
        const char16_t picture = ibm437Graphic(byte);
        if (picture == byte)
            continue;
        if (!out)
            out = decoded.data();
        // Byte 0x14 at index 3 makes decoded[3] U+00B6, whatever control character the decoder put
        // there.
        out[i] = QChar(picture);
    }
}

} // namespace SourceEncodings

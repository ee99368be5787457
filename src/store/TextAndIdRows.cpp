// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TextAndIdRows.h"

#include <QLatin1StringView>
#include <cstring>

namespace {

// Appends UTF-8 text decoded as QString::fromUtf8 decodes it: ASCII, nearly
// every name, told eight bytes at a time and copied as it stands; one- and
// two-byte sequences (accented Latin letters) decoded in place; a text with
// anything else through fromUtf8.
void appendUtf8(QString& to, QByteArrayView bytes)
{
    quint64 any = 0;
    qsizetype whole = 0;
    for (; bytes.size() - whole >= 8; whole += 8) {
        quint64 word;
        std::memcpy(&word, bytes.data() + whole, sizeof word);
        any |= word;
    }
    for (qsizetype i = whole; i < bytes.size(); ++i)
        any |= static_cast<unsigned char>(bytes[i]);
    if ((any & 0x8080808080808080ULL) == 0) {
        to.append(QLatin1StringView(bytes.data(), bytes.size()));
        return;
    }
    const qsizetype at = to.size();
    to.resize(at + bytes.size());
    QChar* out = to.data() + at;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = in + bytes.size();
    while (in != end) {
        if (*in < 0x80) {
            *out++ = QChar(char16_t(*in++));
        } else if (*in >= 0xC2 && *in <= 0xDF && end - in >= 2 && (in[1] & 0xC0) == 0x80) {
            *out++ = QChar(char16_t((*in & 0x1F) << 6 | (in[1] & 0x3F)));
            in += 2;
        } else {
            to.truncate(at);
            to.append(QString::fromUtf8(bytes));
            return;
        }
    }
    to.truncate(out - to.constData());
}

} // namespace

void TextAndIdRows::addUtf8(QByteArrayView text, qint32 id)
{
    appendUtf8(texts, text);
    ends.push_back(texts.size());
    ids.push_back(id);
}

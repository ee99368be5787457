// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/SourceEncoding.h"

#include <QString>
#include <QtGlobal>

// One streaming pass over a source text file, block by block, that finds what
// the line reader must know before it reads the first line: the length
// without a trailing Ctrl-Z, whether the file uses CR line ends at all, and
// which character set its bytes are in.
//
// Telling DOS code page 437 from Windows-1252 (both are single-byte sets that
// agree on ASCII) uses bytes that are typical text in one and rare or unused
// in the other; each occurrence is one vote:
//
//   byte(s)                      CP437 reading        Windows-1252 reading    vote
//   0x14                         pilcrow (paragraph)  control character       437
//   0x81-0x84 0x86-0x90 0x98     accented letters     rare or unused marks    437
//     0x9A-0x9F                  (e-acute, a-grave…)
//   0xA1-0xA4                    i o u -acute, n-tilde  ¡ ¢ £ ¤               437
//   0xAB 0xAC                    ½ ¼                  « ¬                     437
//   0xC4 0xCD                    box lines ─ ═        Ä Í                     437
//   0xF8                         degree sign          ø                       437
//   0xFF                         no-break space       ÿ                       437
//   0xB0 and the rest of         box drawing          ° ± ½ ¼ and capital     1252
//     0xB0-0xDF                                       accented letters
//   0xE0-0xFE except 0xE1 0xE6   Greek and maths      small accented letters  1252
//     and 0xF8                                        (é è à ç ñ…)
//
// Other bytes (0x80 0x85 0x91-0x97 0x99 0xA0 0xA5-0xAA 0xAD-0xAF 0xE1 0xE6)
// read sensibly in both and do not vote. More 437 votes than 1252 votes gives
// CP437, fewer gives Windows-1252, a tie gives the caller's default (CP437 for
// Meal-Master, a DOS program; Windows-1252 for MasterCook).
class SourceFileScan {
public:
    // Reads the whole file once; throws QuelboError 57 when a read fails.
    static SourceFileScan of(const QString& path);
    // The same for bytes in memory.
    static SourceFileScan ofBytes(const QByteArray& bytes);

    qint64 fileSize = 0;
    qint64 textSize = 0; // without the trailing Ctrl-Z (0x1A) bytes
    bool validUtf8 = true;
    bool hasCarriageReturn = false;
    qint64 cp437Votes = 0;
    qint64 cp1252Votes = 0;

    // The character set to read the file in: requested unless Automatic.
    SourceEncoding encoding(SourceEncoding requested, SourceEncoding tieDefault) const;

private:
    void add(const char* data, qsizetype size);
    void finish();

    int utf8Pending_ = 0;
    unsigned char utf8Low_ = 0x80;
    unsigned char utf8High_ = 0xBF;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/SourceEncoding.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QtGlobal>

// Reads a source text file line by line without holding the file: blocks of
// BlockSize bytes, and at most MaxLineBytes of one line (a longer line, such
// as binary garbage without line ends, comes back in pieces of that size).
//
// Line ends: a line ends at CR LF or at a CR alone, and a lone LF is an
// ordinary character, in a file that holds any CR; in a file without any CR
// (Unix line ends) a line ends at LF. The end is not part of the line.
// NUL bytes are dropped, and so are Ctrl-Z (0x1A) bytes at the end of the
// file. Each line is decoded in the file's character set (SourceFileScan);
// in code page 437 the control bytes other than TAB, LF and CR, and 0x7F, are
// the code page's pictures, as DOS showed them.
class SourceLineReader {
public:
    static constexpr qsizetype BlockSize = 64 * 1024;
    static constexpr qsizetype MaxLineBytes = 1024 * 1024;

    // Scans the file and opens it. Throws QuelboError 53 when it does not
    // exist, 75 when it is no file or cannot be opened, 57 when a read fails.
    // tieDefault is the character set of a file the scan cannot decide.
    void open(const QString& path, SourceEncoding requested, SourceEncoding tieDefault);
    void close();
    bool isOpen() const { return file_.isOpen(); }

    // True when every line has been read (and when no file is open).
    bool atEnd() const;
    // The next line. Throws QuelboError 52 when no file is open, 62 at the end
    // of the file, 57 when a read fails (the reader is then at its end).
    QString readLine();

    SourceEncoding encoding() const { return encoding_; }
    // Number of the last line read (1 for the first line; 0 before it).
    qint64 lineNumber() const { return lineNumber_; }
    // Bytes of all lines read so far, line ends not counted (the progress).
    qint64 lineBytesRead() const { return lineBytes_; }
    qint64 fileSize() const { return fileSize_; }
    // The most bytes held at once (block and line), for the streaming check.
    qsizetype peakBufferedBytes() const { return peakBuffered_; }

private:
    bool fill();
    static bool isAscii(QByteArrayView bytes);

    QFile file_;
    QStringDecoder decoder_;
    SourceEncoding encoding_ = SourceEncoding::Automatic;
    char lineEnd_ = '\r';
    QByteArray block_;
    qsizetype blockPos_ = 0;
    qint64 fileSize_ = 0;
    qint64 textSize_ = 0;
    qint64 filePos_ = 0;
    qint64 lineNumber_ = 0;
    qint64 lineBytes_ = 0;
    qsizetype peakBuffered_ = 0;
    QByteArray line_;        // the bytes of the line being read
    bool splitLine_ = false; // the last line read was a piece of a longer one
};

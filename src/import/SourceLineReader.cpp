// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/SourceLineReader.h"

#include "frame/ErrorNumbers.h"
#include "frame/FileNames.h"
#include "frame/QuelboError.h"
#include "import/SourceFileScan.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace {

QStringDecoder decoderFor(SourceEncoding encoding)
{
    switch (encoding) {
    case SourceEncoding::Windows1252: return QStringDecoder("windows-1252");
    case SourceEncoding::Ibm437: return QStringDecoder("IBM437");
    case SourceEncoding::Automatic:
    case SourceEncoding::Utf8: break;
    }
    return QStringDecoder(QStringConverter::Utf8);
}

} // namespace

void SourceLineReader::open(const QString& path, SourceEncoding requested,
                            SourceEncoding tieDefault)
{
    close();
    FileNames::requireValidName(path);
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        throw QuelboError::of(ErrorNumbers::FileNotFound);
    FileNames::requireRegularFile(path);

    const SourceFileScan scan = SourceFileScan::of(path);
    encoding_ = scan.encoding(requested, tieDefault);
    decoder_ = decoderFor(encoding_);
    if (!decoder_.isValid())
        throw QuelboError(ErrorNumbers::Unexpected,
                          QCoreApplication::translate("SourceLineReader",
                                                      "The character set %1 is not available.")
                              .arg(SourceEncodings::name(encoding_)));
    lineEnd_ = scan.hasCarriageReturn ? '\r' : '\n';
    fileSize_ = scan.fileSize;
    textSize_ = scan.textSize;

    file_.setFileName(path);
    if (!file_.open(QIODevice::ReadOnly))
        throw QuelboError::of(ErrorNumbers::PathFileAccess);
}

void SourceLineReader::close()
{
    file_.close();
    block_.clear();
    line_.clear();
    splitLine_ = false;
    blockPos_ = 0;
    filePos_ = fileSize_ = textSize_ = 0;
    lineNumber_ = lineBytes_ = 0;
}

bool SourceLineReader::atEnd() const
{
    return !file_.isOpen() || (blockPos_ >= block_.size() && filePos_ >= textSize_);
}

// Replaces the consumed block by the next one; false at the end of the text.
bool SourceLineReader::fill()
{
    const qint64 wanted = std::min<qint64>(BlockSize, textSize_ - filePos_);
    if (wanted <= 0)
        return false;
    block_.resize(wanted);
    const qint64 n = file_.read(block_.data(), wanted);
    if (n <= 0) {
        // The file shrank or the device failed: nothing more can be read.
        block_.clear();
        blockPos_ = 0;
        filePos_ = textSize_;
        throw QuelboError::of(ErrorNumbers::DeviceIo);
    }
    block_.resize(n);
    blockPos_ = 0;
    filePos_ += n;
    return true;
}

bool SourceLineReader::isAscii(QByteArrayView bytes)
{
    const char* data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, 8);
        if (word & 0x8080808080808080ULL)
            return false;
    }
    for (; i < size; ++i) {
        if (static_cast<unsigned char>(data[i]) >= 0x80)
            return false;
    }
    return true;
}

QString SourceLineReader::readLine()
{
    if (!file_.isOpen())
        throw QuelboError::of(ErrorNumbers::BadFileNameOrNumber);
    if (atEnd())
        throw QuelboError::of(ErrorNumbers::InputPastEndOfFile);

    // One buffer for every line: its room stays, so a line costs no allocation.
    QByteArray& line = line_;
    line.resize(0);
    bool ended = false;
    while (!ended && line.size() < MaxLineBytes) {
        if (blockPos_ >= block_.size() && !fill())
            break;
        const qsizetype room = MaxLineBytes - line.size();
        const qsizetype searchEnd = std::min(block_.size(), blockPos_ + room);
        const auto begin = block_.cbegin() + blockPos_;
        const auto found = std::find(begin, block_.cbegin() + searchEnd, lineEnd_);
        line.append(block_.constData() + blockPos_, found - begin);
        peakBuffered_ = std::max(peakBuffered_, block_.size() + line.size());
        blockPos_ += found - begin;
        if (blockPos_ < searchEnd) {
            ended = true;
            ++blockPos_; // the line end
        }
    }
    if (ended && lineEnd_ == '\r') {
        // CR LF counts as one line end.
        if (blockPos_ >= block_.size())
            fill();
        if (blockPos_ < block_.size() && block_.at(blockPos_) == '\n')
            ++blockPos_;
    }

    ++lineNumber_;
    lineBytes_ += line.size();
    line.removeIf([](char c) { return c == '\0'; });
    // ASCII reads alike in all three character sets (the control bytes of
    // code page 437 become its pictures below either way), and most lines
    // are ASCII. After a piece of a longer line the decoder may hold the
    // start of a character, so that line goes through the decoder.
    const bool ascii = !splitLine_ && isAscii(line);
    splitLine_ = !ended && line.size() >= MaxLineBytes;
    QString text = ascii ? QString::fromLatin1(line) : decoder_.decode(line);
    if (encoding_ == SourceEncoding::Ibm437)
        SourceEncodings::showIbm437Graphics(line, text);
    return text;
}

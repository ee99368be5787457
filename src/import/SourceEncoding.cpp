/*
 * Converts between SourceEncoding values and their names. The spellings stand only in the switch,
 * which fromName searches through name, so a new value belongs in both the switch and the loop's
 * list.
 */
#include "import/SourceEncoding.h"

namespace SourceEncodings {

std::optional<SourceEncoding> fromName(const QString& name)
{
    for (const SourceEncoding e : {SourceEncoding::Automatic, SourceEncoding::Utf8,
                                   SourceEncoding::Windows1252, SourceEncoding::Ibm437}) {
        // The parameter hides the function of the same name, hence the qualified call.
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

} // namespace SourceEncodings

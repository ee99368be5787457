#include "store/TextFold.h"

#include <QList>

namespace TextFold {

namespace {

bool isAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

} // namespace

QString fold(const QString& text)
{
    if (isAscii(text))
        return text.toLower();
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString base;
    base.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            base.append(c);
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
    // Match by code points so that ? stands for one character, not half of one.
    const QList<uint> text = fold(value).toUcs4();
    const QList<uint> pat = fold(pattern).toUcs4();
    qsizetype t = 0, p = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < pat.size() && (pat[p] == '?' || (pat[p] != '*' && pat[p] == text[t]))) {
            ++t;
            ++p;
        } else if (p < pat.size() && pat[p] == '*') {
            starP = p++;
            starT = t;
        } else if (starP >= 0) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == '*')
        ++p;
    return p == pat.size();
}

} // namespace TextFold

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>
#include <cmath>

// A made-up language: every translated text comes back between ⟦ and ⟧,
// its letters accented and 40 % longer, so that a text a person sees
// without these marks did not go through the translation, and a dialog too
// tight for a longer language shows it. Placeholders (%1, %n, %L1, %d), the
// mnemonic's "&", line breaks, markup and the patterns of a file filter
// ("Text File (*.txt)|*.txt") stay as they are.
class PseudoLanguage : public QTranslator {
public:
    static constexpr char16_t Open = u'⟦';
    static constexpr char16_t Close = u'⟧';

    static QString pseudo(const QString& text)
    {
        QStringList parts = text.split(u'|');
        for (qsizetype i = 0; i < parts.size(); i += 2) // descriptions, not patterns
            parts[i] = accented(parts[i]);
        const qsizetype longer = qsizetype(std::ceil(text.size() * 0.4));
        return Open + parts.join(u'|') + QString(longer, u'·') + Close;
    }

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr,
                      int = -1) const override
    {
        return pseudo(QString::fromUtf8(source));
    }

    // Installed for the scope's length.
    struct Scope {
        PseudoLanguage* language = new PseudoLanguage;
        Scope() { QCoreApplication::installTranslator(language); }
        ~Scope()
        {
            QCoreApplication::removeTranslator(language);
            delete language;
        }
    };

private:
    // The letters accented, outside placeholders, tags and entities.
    static QString accented(const QString& text)
    {
        static const QString plain = QStringLiteral("aeiouycnAEIOUYCN");
        static const QString marked = QStringLiteral("áéíóúýçñÁÉÍÓÚÝÇÑ");
        static const QRegularExpression kept(QStringLiteral("%L?[0-9]+|%L?n|%d|<[^>]*>|&[a-z]+;"));
        QString out;
        qsizetype from = 0;
        const auto accent = [&](qsizetype end) {
            for (; from < end; ++from) {
                const qsizetype k = plain.indexOf(text.at(from));
                out += k >= 0 ? marked.at(k) : text.at(from);
            }
        };
        for (const QRegularExpressionMatch& match : kept.globalMatch(text)) {
            accent(match.capturedStart());
            out += match.captured();
            from = match.capturedEnd();
        }
        accent(text.size());
        return out;
    }
};

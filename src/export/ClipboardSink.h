// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the clipboard copy puts its text: the system clipboard in the
// program, a text collector in the batch tool and tests.
class ClipboardSink {
public:
    virtual ~ClipboardSink() = default;

    virtual void clear() = 0;
    // Replaces the clipboard's text.
    virtual void setText(const QString& text) = 0;
};

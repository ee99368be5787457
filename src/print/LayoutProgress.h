// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Told before each recipe is laid out; a window shows the count in its
// caption and lets pending events run.
class LayoutProgress {
public:
    virtual ~LayoutProgress() = default;
    virtual void recipe(qint64 number, qint64 count) = 0;
    // Asked before each recipe: true ends the layout there (the user closed
    // the window that shows it).
    virtual bool stopped() const { return false; }
};

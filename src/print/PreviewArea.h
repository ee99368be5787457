// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>

class PrintEngine;

// The engine's preview area: the shown page of the document at the
// engine's zoom, on white paper, in a scrolling view.
class PreviewArea : public QScrollArea {
    Q_OBJECT

public:
    PreviewArea(PrintEngine& engine, QWidget* parent);

    // Takes up a new document, page or zoom.
    void refresh();

private:
    class Paper;
    Paper* paper_;
};

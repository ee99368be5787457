// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QString>

class QWidget;

// Where the program's dialogs come up: where each was last (by its name),
// centred on the window it belongs to the first time, always on a screen, and
// raised and focused above that window. Qt alone would centre a dialog only at
// its first showing, leave one with a designed place at that place on the
// screen, and let some window managers move a dialog shown again by its frame.
class DialogPlacement : public QObject {
    Q_OBJECT

public:
    // Watches every dialog of the application from now on; once.
    static void install();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DialogPlacement(QObject* parent);
    void place(QWidget* dialog);

    QHash<QString, QPoint> places_;
};

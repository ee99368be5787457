// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Help > About: the program's icon, name, version and notice.
class AboutForm : public QDialog {
    Q_OBJECT

public:
    explicit AboutForm(QWidget* parent = nullptr);

    // "Version 1.5.0 for Linux 64-bit": the build's version, system and pointer size.
    static QString versionText();
    // The copyright, the licence's notices (no warranty, where the licence is).
    static QString copyrightText();
    // Where to report problems and the home page (QUELBO_CONTACT, QUELBO_HOMEPAGE).
    static QString reportText();

    QLabel* Image1 = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* CopyrightLabel = nullptr;
    QLabel* ReportLabel = nullptr;
    QPushButton* OKCommand = nullptr;

private:
    void Form_Load();
};

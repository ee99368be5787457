// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// File > Import from Web Address: the address of a web page to fetch, typed
// or pasted (or filled in from a link dropped on the main window). Import is
// enabled while the box holds an http or https address.
class ImportAddressForm : public QDialog {
    Q_OBJECT

public:
    explicit ImportAddressForm(QWidget* parent = nullptr);

    // Shows the dialog with address filled in; the address chosen, or empty
    // after Cancel.
    QString ask(const QString& address);

    QLabel* AddressLabel = nullptr;
    QLineEdit* AddressText = nullptr;
    QPushButton* OKCommand = nullptr;
    QPushButton* CancelCommand = nullptr;
};

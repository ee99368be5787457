// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportAddressForm.h"

#include "frame/DesignedControls.h"
#include "import/WebFetch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Builds a modal dialog with one address box and Import and Cancel buttons, then lets the caller
// run it repeatedly with a starting address. The box's text decides whether Import is enabled,
// through the web address test, both on each change and once before the dialog is shown. The
// caller gets the trimmed address, or an empty string if the dialog was not accepted.
ImportAddressForm::ImportAddressForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ImportAddressForm"));
    setWindowTitle(tr("Import from Web Address"));
    setModal(true);
    AddressLabel = new QLabel(tr("Web address of a recipe page:"), this);
    AddressLabel->setObjectName(QStringLiteral("AddressLabel"));
    AddressText = new QLineEdit(this);
    AddressText->setObjectName(QStringLiteral("AddressText"));
    AddressText->setPlaceholderText(QStringLiteral("https://"));
    AddressText->setMinimumWidth(AddressText->fontMetrics().averageCharWidth() * 60);
    DesignedControls::nameAfter(AddressLabel, AddressText);
    auto* hint = new QLabel(tr("The page is fetched once and its schema.org recipe data "
                               "imported into the open cookbook."),
                            this);
    hint->setWordWrap(true);
    OKCommand = new QPushButton(tr("Import"), this);
    OKCommand->setObjectName(QStringLiteral("OKCommand"));
    // Enter in the box presses Import; while the button is disabled, Enter does nothing.
    OKCommand->setDefault(true);
    CancelCommand = new QPushButton(tr("Cancel"), this);
    CancelCommand->setObjectName(QStringLiteral("CancelCommand"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKCommand);
    buttons->addWidget(CancelCommand);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(AddressLabel);
    layout->addWidget(AddressText);
    layout->addWidget(hint);
    layout->addLayout(buttons);
    DesignedControls::giveMnemonics(this);

    connect(AddressText, &QLineEdit::textChanged, this,
            [this](const QString& text) { OKCommand->setEnabled(WebFetch::isWebAddress(text)); });
    connect(OKCommand, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelCommand, &QPushButton::clicked, this, &QDialog::reject);
}

QString ImportAddressForm::ask(const QString& address)
{
    AddressText->setText(address);
    // Needed besides the textChanged connection, which stays silent when the text is the same as
    // before: on a first call with an empty address, Import would otherwise be left enabled.
    OKCommand->setEnabled(WebFetch::isWebAddress(address));
    AddressText->setFocus();
    AddressText->selectAll();
    // Escape or closing the window ends like Cancel, with an empty string.
    return exec() == QDialog::Accepted ? AddressText->text().trimmed() : QString();
}

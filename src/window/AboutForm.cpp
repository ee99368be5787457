// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/AboutForm.h"

#include "frame/DesignedControls.h"
#include "frame/ProgramVersion.h"
#include "frame/Twips.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

AboutForm::AboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    using DesignedControls::place;
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About Quelbo Recipe File"));
    setFixedSize(Twips::toPixels(4065), Twips::toPixels(3045));

    Image1 = place<QLabel>(this, QStringLiteral("Image1"), {240, 240, 720, 720});
    Image1->setPixmap(QIcon(QStringLiteral(":/icons/quelbo.png")).pixmap(Image1->size()));
    Image1->setAlignment(Qt::AlignCenter);

    ProductName = place<QLabel>(this, QStringLiteral("ProductName"),
                                QStringLiteral("Quelbo Recipe File"), {1080, 300, 2745, 375});
    QFont bold(QStringLiteral("MS Sans Serif"), 1, QFont::Bold);
    bold.setPointSizeF(9.75);
    bold.setStyleHint(QFont::SansSerif);
    ProductName->setFont(bold);
    ProductName->setAlignment(Qt::AlignCenter);

    VersionLabel = place<QLabel>(this, QStringLiteral("VersionLabel"), {1080, 780, 2745, 285});
    VersionLabel->setAlignment(Qt::AlignCenter);
    CopyrightLabel = place<QLabel>(this, QStringLiteral("CopyrightLabel"), {240, 1260, 3585, 900});
    CopyrightLabel->setAlignment(Qt::AlignCenter);
    CopyrightLabel->setWordWrap(true);

    OKCommand = place<QPushButton>(this, QStringLiteral("OKCommand"), QStringLiteral("OK"),
                                   {1425, 2400, 1215, 375});
    OKCommand->setDefault(true);
    connect(OKCommand, &QPushButton::clicked, this, &QDialog::accept);

    Form_Load();
}

void AboutForm::Form_Load()
{
    VersionLabel->setText(versionText());
    CopyrightLabel->setText(copyrightText());
}

QString AboutForm::versionText()
{
    // The system and word size the program was built for, not a fixed text.
    return QStringLiteral("Version %1 for %2 %3-bit")
        .arg(ProgramVersion::text())
        .arg(QStringLiteral(QUELBO_SYSTEM_NAME))
        .arg(QT_POINTER_SIZE * 8);
}

QString AboutForm::copyrightText()
{
    return QStringLiteral("Copyright \u00A9 2026 the Quelbo Recipe File developers. "
                          "Free software under the GNU General Public License, "
                          "version 3 or later.");
}

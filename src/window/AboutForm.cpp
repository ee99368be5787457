// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/AboutForm.h"

#include "frame/DesignedControls.h"
#include "frame/ProgramVersion.h"
#include "frame/Twips.h"
#include "window/ProgramIcon.h"

#include <QLabel>
#include <QPushButton>

AboutForm::AboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    using DesignedControls::place;
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("About Quelbo Recipe File"));
    // Taller and wider than the first About box: the licence's notices and
    // where to report problems need the room.
    setFixedSize(Twips::toPixels(5400), Twips::toPixels(4860));

    Image1 = place<QLabel>(this, QStringLiteral("Image1"), {240, 240, 720, 720});
    // Takes the label's size, so the label must be placed first. The device pixel ratio keeps the
    // icon sharp on a high-density screen.
    Image1->setPixmap(ProgramIcon::icon().pixmap(Image1->size(), devicePixelRatioF()));
    Image1->setAlignment(Qt::AlignCenter);

    ProductName = place<QLabel>(this, QStringLiteral("ProductName"), tr("Quelbo Recipe File"),
                                {1080, 300, 4080, 375});
    // The constructor takes whole points only, so the 1 is a filler that setPointSizeF replaces
    // with 9.75. The style hint steers the choice to another sans serif face where this family is
    // not installed.
    QFont bold(QStringLiteral("MS Sans Serif"), 1, QFont::Bold);
    bold.setPointSizeF(9.75);
    bold.setStyleHint(QFont::SansSerif);
    ProductName->setFont(bold);
    ProductName->setAlignment(Qt::AlignCenter);

    VersionLabel = place<QLabel>(this, QStringLiteral("VersionLabel"), {1080, 780, 4080, 285});
    VersionLabel->setAlignment(Qt::AlignCenter);
    CopyrightLabel = place<QLabel>(this, QStringLiteral("CopyrightLabel"), {240, 1200, 4920, 2160});
    CopyrightLabel->setAlignment(Qt::AlignCenter);
    CopyrightLabel->setWordWrap(true);
    ReportLabel = place<QLabel>(this, QStringLiteral("ReportLabel"), {240, 3420, 4920, 720});
    ReportLabel->setAlignment(Qt::AlignCenter);
    ReportLabel->setWordWrap(true);
    ReportLabel->setTextFormat(Qt::RichText);
    // Lets Qt hand a clicked link to the desktop's mail program or browser; the interaction flags
    // below also make the links reachable by keyboard and the text selectable.
    ReportLabel->setOpenExternalLinks(true);
    ReportLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);

    // Centred across the form: (5400 - 1215) / 2 = 2092, rounded down.
    OKCommand =
        place<QPushButton>(this, QStringLiteral("OKCommand"), tr("OK"), {2092, 4260, 1215, 375});
    OKCommand->setDefault(true);
    connect(OKCommand, &QPushButton::clicked, this, &QDialog::accept);

    Form_Load();
    DesignedControls::giveMnemonics(this);
}

void AboutForm::Form_Load()
{
    VersionLabel->setText(versionText());
    CopyrightLabel->setText(copyrightText());
    ReportLabel->setText(reportText());
}

QString AboutForm::versionText()
{
    // The system and word size the program was built for, not a fixed text.
    return tr("Version %1 for %2 %3-bit")
        .arg(ProgramVersion::text())
        .arg(QStringLiteral(QUELBO_SYSTEM_NAME))
        .arg(QT_POINTER_SIZE * 8);
}

QString AboutForm::copyrightText()
{
    // Holds no tags, so the label shows it as plain text, where each \n starts a new line and word
    // wrap does the rest.
    return tr("Copyright \u00A9 2026\u20132027 the Quelbo Recipe File developers.\n"
              "Free software under the GNU General Public License, version 3 or later: you "
              "may share and change it under its terms. It comes with ABSOLUTELY NO WARRANTY, "
              "to the extent permitted by law.\n"
              "The licence is at https://www.gnu.org/licenses/gpl-3.0.html and, on Debian, in "
              "/usr/share/common-licenses/GPL-3.");
}

QString AboutForm::reportText()
{
    const QString address = QStringLiteral(QUELBO_CONTACT);
    const QString homePage = QStringLiteral(QUELBO_HOMEPAGE);
    // Each placeholder stands twice, as link target and as visible text, and one value fills both.
    // The values are escaped because the label reads HTML: an "&" in the home page goes in as
    // "&amp;".
    return tr("Report problems to <a href=\"mailto:%1\">%1</a> (see Help > Technical Support "
              "for what to send). Home page: <a href=\"%2\">%2</a>")
        .arg(address.toHtmlEscaped(), homePage.toHtmlEscaped());
}

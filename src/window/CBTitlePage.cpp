// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/CBTitlePage.h"

#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/MousePointer.h"
#include "frame/ProgramVersion.h"
#include "frame/QuelboError.h"
#include "frame/RecentCookbooks.h"
#include "frame/Twips.h"
#include "store/AppContext.h"
#include "store/CookbookFiles.h"
#include "window/ViewCookbook.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <utility>

// Takes the program from launch to its main window through three stages, stepped by a one-second
// timer: Waiting counts ticks, Yielding lets pending events run, and Showing hides the page and
// creates ViewCookbook. start() chooses between showing the page and going straight to Showing,
// which it does when startAction_ is set. openAtStart therefore has to be called before start(),
// or the last cookbook is looked up instead. A click or a key also jumps to Showing, so the main
// window is made in one place, the last case of Timer1_Timer.
CBTitlePage::CBTitlePage(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), context_(context)
{
    setObjectName(QStringLiteral("CBTitlePage"));
    setWindowTitle(tr("Quelbo Recipe File"));
    setGeometry(Twips::toPixels(2280), Twips::toPixels(2145), Twips::toPixels(4500),
                Twips::toPixels(2430));
    setFixedSize(size());

    Label1 = new QLabel(tr("Quelbo Recipe File"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont title(QStringLiteral("Comic Sans MS"), 36, QFont::Bold);
    title.setStyleHint(QFont::Decorative);
    Label1->setFont(title);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    QPalette ink = Label1->palette();
    ink.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0x80));
    Label1->setPalette(ink);
    // The title on one line: a font wider than the design's widens the page.
    const int room = Label1->sizeHint().width() + 2 * Twips::toPixels(240);
    if (room > width())
        setFixedSize(room, height());
    // setFixedSize has already resized the page, so rect() includes any widening and the label
    // fills the whole page.
    Label1->setGeometry(rect());
    // Centred on the screen the program starts on.
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &CBTitlePage::Timer1_Timer);

    Form_Load();
}

void CBTitlePage::nameProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("QuelboRcpFl"));
    QCoreApplication::setApplicationVersion(ProgramVersion::text());
}

// Defined here, where ViewCookbook is a complete type: the header only declares it, and unique_ptr
// needs the full class to delete it.
CBTitlePage::~CBTitlePage() = default;

void CBTitlePage::Form_Load()
{
    Guard guard(context_.errorReport, QStringLiteral("CBTitlePageForm_Load"),
                Guard::ReportAndContinue);
    guard.run([&] { stage_ = Waiting; });
}

// Runs its steps once, however often it is called: showEvent queues it at each showing, and
// start() and showMainWindowNow() call it directly.
void CBTitlePage::Form_Activate()
{
    if (activated_)
        return;
    activated_ = true;
    Guard guard(context_.errorReport, QStringLiteral("CBTitlePageForm_Activate"),
                Guard::ReportAndContinue);
    guard.quietly(ErrorNumbers::FileNotFound);
    guard.run([&] { context_.errorReport.deleteLog(); });
    guard.run([&] { context_.errorReport.readLogOn(); });
    guard.run([&] { MousePointer::set(MousePointer::Hourglass); });
    guard.run([&] { Timer1->start(); });
}

void CBTitlePage::start()
{
    // A file from the command line has already set startAction_ and takes precedence over the last
    // cookbook.
    if (!startAction_)
        reopenLastCookbook();
    if (!startAction_) {
        show();
        return;
    }
    Form_Activate();
    showMainWindowNow();
}

void CBTitlePage::reopenLastCookbook()
{
    QString last;
    try {
        last = RecentCookbooks(context_.settings).lastOpen();
    } catch (const QuelboError&) {
        // Settings that cannot be read count as having no last cookbook; the start goes on with
        // the title page.
        return;
    }
    // A cookbook that is gone or no longer opens leaves the empty window, without a word.
    if (last.isEmpty() || !QFileInfo(last).isFile() || !CookbookFiles::opensCleanly(last))
        return;
    // The path is captured by value, because the action runs after this function has returned.
    startAction_ = [last](ViewCookbook& window) { window.openCookbookFile(last); };
}

// Skips whatever is left of the wait by setting the stage and running the timer's step by hand.
// Once the main window is visible, further clicks and keys do nothing.
void CBTitlePage::showMainWindowNow()
{
    if (main_ && main_->isVisible())
        return;
    if (!activated_)
        Form_Activate();
    stage_ = Showing;
    Timer1_Timer();
}

void CBTitlePage::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    showMainWindowNow();
}

void CBTitlePage::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
    showMainWindowNow();
}

void CBTitlePage::Timer1_Timer()
{
    Guard guard(context_.errorReport, QStringLiteral("CBTitlePageTimer1_Timer"),
                Guard::ReportAndContinue);
    switch (stage_) {
    case Waiting:
        guard.run([&] {
            // The first tick makes ticks_ 1 and stays here; the second makes it 2 and moves on.
            // Yielding takes the third tick and Showing the fourth, hence the four seconds.
            if (++ticks_ > 1) {
                ticks_ = 0;
                stage_ = Yielding;
            }
        });
        break;
    case Yielding:
        // A click handled in here may run the Showing step at once and stop the timer. Setting
        // Showing again afterwards changes nothing then.
        guard.run([&] { QCoreApplication::processEvents(); });
        stage_ = Showing;
        break;
    case Showing:
        // Stopped before the window is built, so that no later tick enters this case again if
        // events are processed during the load.
        guard.run([&] { Timer1->stop(); });
        guard.run([&] { MousePointer::set(MousePointer::Default); });
        guard.run([&] { hide(); });
        guard.run([&] {
            if (!main_) {
                main_ = std::make_unique<ViewCookbook>(context_);
                main_->Form_Load();
            }
        });
        guard.run([&] {
            // Without a window manager a maximise request is not honoured:
            // the normal size is the whole screen too.
            if (const QScreen* screen = main_->screen())
                main_->setGeometry(screen->availableGeometry());
            main_->showMaximized();
        });
        guard.run([&] {
            // The exchange empties startAction_ before the action runs, so it cannot run a second
            // time, even if this step is reached again meanwhile.
            if (startAction_)
                std::exchange(startAction_, nullptr)(*main_);
        });
        break;
    }
}

void CBTitlePage::openAtStart(const QString& path, std::function<void(const QString&)> answerOpen)
{
    // Made absolute now, since the action runs later and a relative path would depend on the
    // working directory at that time.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    startAction_ = [absolute, answerOpen = std::move(answerOpen)](ViewCookbook& window) {
        answerOpen(absolute);
        window.menus.fileOpen->trigger();
    };
}

void CBTitlePage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A splash window is not always activated (no window manager, another
    // program in front): its first showing counts as its activation.
    QTimer::singleShot(0, this, &CBTitlePage::Form_Activate);
}

void CBTitlePage::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    QLinearGradient background(rect().topLeft(), rect().bottomRight());
    background.setColorAt(0.0, QColor(0x40, 0x00, 0x40));
    background.setColorAt(1.0, QColor(0x70, 0x20, 0x60));
    painter.fillRect(rect(), background);
    painter.setPen(QPen(QColor(0xFF, 0xFF, 0x80, 90), 2));
    // drawRect puts its right line at left + width, one past QRect::right(), so 7 on the far sides
    // matches 6 on the near ones. On a page 300 pixels wide the lines stand at x = 6 and x = 293,
    // each 6 from the edge column.
    painter.drawRect(rect().adjusted(6, 6, -7, -7));
}

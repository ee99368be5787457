// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/QtPrompts.h"

#include "frame/ErrorNumbers.h"
#include "frame/MousePointer.h"
#include "frame/QuelboError.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <algorithm>
#include <utility>

namespace {
// A question asked in the middle of a long operation shows the ordinary
// pointer over its box; the operation's pointer comes back afterwards.
class OrdinaryPointer {
public:
    // The shape is read in the initializer, before the body resets the pointer. The destructor
    // puts it back on a throw as well, so a cancelled dialog in the middle of a long operation
    // still returns to the hourglass.
    OrdinaryPointer() : shape_(MousePointer::current())
    {
        MousePointer::set(MousePointer::Default);
    }
    ~OrdinaryPointer() { MousePointer::set(shape_); }
    // A copy would set the pointer a second time when it is destroyed.
    OrdinaryPointer(const OrdinaryPointer&) = delete;
    OrdinaryPointer& operator=(const OrdinaryPointer&) = delete;

private:
    int shape_;
};
} // namespace

QtPrompts::QtPrompts() = default;
QtPrompts::~QtPrompts() = default;

namespace {
// A file, font or printer dialog asked for while one is up (a click or a key
// that reached the window below it) is a cancelled one: never a second
// dialog, which Qt would not show ("recursive call") and nothing could close.
class OneChooser {
public:
    OneChooser()
    {
        if (open_)
            throw QuelboError::of(ErrorNumbers::DialogCancelled);
        open_ = true;
    }
    ~OneChooser() { open_ = false; }
    OneChooser(const OneChooser&) = delete;
    OneChooser& operator=(const OneChooser&) = delete;

private:
    static inline bool open_ = false;
};
} // namespace

QWidget* QtPrompts::parentWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // No window is active (the focus went elsewhere): the main window, so
    // that the box is not left behind the program's windows.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && qobject_cast<QMainWindow*>(top))
            return top;
    return nullptr;
}

// The style number packs three choices that are taken apart by masks. For YesNo + Exclamation +
// DefaultButton2 = 308, the mask 0x70 leaves 48 (warning icon), 0x7 leaves 4 (Yes and No), and the
// 256 bit makes No the default.
int QtPrompts::messageBox(const QString& text, int style, const QString& title)
{
    const OrdinaryPointer pointer;
    QMessageBox box(parentWindow());
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setWindowTitle(title.isEmpty() ? applicationTitle() : title);
    box.setText(text);
    switch (style & 0x70) {
    case 16: box.setIcon(QMessageBox::Critical); break;
    case 32: box.setIcon(QMessageBox::Question); break;
    case 48: box.setIcon(QMessageBox::Warning); break;
    case 64: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    // Ties Qt's button to the answer number callers compare with, since Qt's own values differ
    // from those of Prompts::Answer.
    struct Button {
        QMessageBox::StandardButton button;
        int answer;
    };
    std::vector<Button> buttons;
    // The order in each list matters: the second entry is the one DefaultButton2 selects, and the
    // last is the answer when the box is closed without a button. An unlisted value gets a lone
    // OK.
    switch (style & 0x7) {
    case 1: buttons = {{QMessageBox::Ok, 1}, {QMessageBox::Cancel, 2}}; break;
    case 2:
        buttons = {{QMessageBox::Abort, 3}, {QMessageBox::Retry, 4}, {QMessageBox::Ignore, 5}};
        break;
    case 3:
        buttons = {{QMessageBox::Yes, 6}, {QMessageBox::No, 7}, {QMessageBox::Cancel, 2}};
        break;
    case 4: buttons = {{QMessageBox::Yes, 6}, {QMessageBox::No, 7}}; break;
    case 5: buttons = {{QMessageBox::Retry, 4}, {QMessageBox::Cancel, 2}}; break;
    default: buttons = {{QMessageBox::Ok, 1}}; break;
    }
    QMessageBox::StandardButtons standard;
    for (const Button& b : buttons)
        standard |= b.button;
    box.setStandardButtons(standard);
    // DefaultButton2 is ignored for a box with one button, where buttons[1] would be out of range.
    box.setDefaultButton((style & DefaultButton2) && buttons.size() > 1 ? buttons[1].button
                                                                        : buttons.front().button);
    const int clicked = box.exec();
    // exec() returns the value of the standard button pressed. Without a match the last entry
    // answers, for example 7 for Yes and No, or 2 for Yes, No and Cancel.
    for (const Button& b : buttons)
        if (clicked == b.button)
            return b.answer;
    // Closed with Escape or the close box: the box's cancelling answer.
    return buttons.size() == 1 ? buttons.front().answer : buttons.back().answer;
}

QString QtPrompts::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    const OrdinaryPointer pointer;
    QInputDialog dialog(parentWindow());
    dialog.setWindowTitle(title.isEmpty() ? applicationTitle() : title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    // Wide enough for a whole name of 50 characters (a chapter's longest)
    // and for the text it starts with, as far as the screen allows.
    const QFontMetrics metrics(dialog.font());
    int width = std::max(metrics.averageCharWidth() * 50, metrics.horizontalAdvance(defaultText)) +
                metrics.averageCharWidth() * 2;
    if (const QScreen* screen = dialog.screen())
        width = std::min(width, screen->availableGeometry().width() * 4 / 5);
    // The dialog sizes itself to its box, which its text value has made.
    if (auto* box = dialog.findChild<QLineEdit*>())
        box->setMinimumWidth(width);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

QString QtPrompts::anyLetterCase(const QString& patterns)
{
    // File names on Linux keep their letter case, and old DOS archives are
    // full of RECIPES.MMF: each pattern is offered in lower and upper case too
    // (some file dialogs of the desktop match case-sensitively).
    QStringList all;
    // The pattern as written comes first and duplicates are dropped: "*.Mmf" gives "*.Mmf *.mmf
    // *.MMF", "*.mmf" gives two patterns, and "*" stays single.
    for (const QString& pattern : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        for (const QString& variant : {pattern, pattern.toLower(), pattern.toUpper()})
            if (!all.contains(variant))
                all << variant;
    return all.join(QLatin1Char(' '));
}

// Turns the program's filter string into Qt's form, one entry for each pair, in the same order, so
// that a filter index means the same in both. "Recipes (*.mmf)|*.mmf;*.txt" becomes "Recipes
// (*.mmf *.MMF *.txt *.TXT)".
QStringList QtPrompts::nameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Steps over pairs; a last description without a pattern is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        // Taken literally, "*.*" asks for a dot and would hide files without an extension.
        patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        patterns = anyLetterCase(patterns);
        QString description = parts.at(i);
        // A description that already names its patterns keeps them once.
        if (const int paren = description.indexOf(QLatin1Char('(')); paren > 0)
            description = description.left(paren).trimmed();
        filters << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return filters;
}

QString QtPrompts::openFile(const QString& filter, int& filterIndex, const QString& lastName)
{
    if (!nextOpenAnswer_.isEmpty())
        return std::exchange(nextOpenAnswer_, QString());
    return chooseFiles(FileChoice::Open, filter, filterIndex, lastName).constFirst();
}

QStringList QtPrompts::openFiles(const QString& filter, int& filterIndex, const QString& lastName)
{
    if (!nextOpenAnswer_.isEmpty())
        return {std::exchange(nextOpenAnswer_, QString())};
    return chooseFiles(FileChoice::OpenSeveral, filter, filterIndex, lastName);
}

QString QtPrompts::saveFile(const QString& filter, int& filterIndex, const QString& lastName,
                            const QString& title)
{
    return chooseFiles(FileChoice::Save, filter, filterIndex, lastName, title).constFirst();
}

QStringList QtPrompts::chooseFiles(FileChoice choice, const QString& filter, int& filterIndex,
                                   const QString& lastName, const QString& title)
{
    const OneChooser one;
    const bool save = choice == FileChoice::Save;
    const OrdinaryPointer pointer;
    QFileDialog dialog(parentWindow(), title);
    dialog.setObjectName(QStringLiteral("CommonDialog"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A name that does not exist yet may be typed; an existing one to save
    // into is the program's own question.
    dialog.setFileMode(choice == FileChoice::OpenSeveral ? QFileDialog::ExistingFiles
                                                         : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = nameFilters(filter);
    dialog.setNameFilters(filters);
    if (filterIndex >= 1 && filterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(filterIndex - 1));
    if (QFileInfo(lastName).isDir())
        dialog.setDirectory(lastName);
    else if (!lastName.isEmpty())
        dialog.selectFile(lastName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        throw QuelboError::of(ErrorNumbers::DialogCancelled);
    filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return dialog.selectedFiles();
}

FontChoice QtPrompts::chooseFont(const FontChoice& initial)
{
    const OneChooser one;
    const OrdinaryPointer pointer;
    QFont font(initial.name);
    font.setPointSizeF(initial.size > 0 ? initial.size : 10.0);
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    font.setUnderline(initial.underline);
    font.setStrikeOut(initial.strikeOut);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, parentWindow());
    if (!ok)
        throw QuelboError::of(ErrorNumbers::DialogCancelled);
    return {chosen.family(), chosen.pointSizeF(), chosen.bold(),
            chosen.italic(), chosen.underline(),  chosen.strikeOut()};
}

// Made at the first request and then kept, so the settings chosen in printerSetup() are still
// there for later users of the printer. The reference is owned by this object and must not outlive
// it.
QPrinter& QtPrompts::printer()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void QtPrompts::printerSetup()
{
    const OneChooser one;
    const OrdinaryPointer pointer;
    QPrintDialog dialog(&printer(), parentWindow());
    if (dialog.exec() != QDialog::Accepted)
        throw QuelboError::of(ErrorNumbers::DialogCancelled);
}

void QtPrompts::showHelp(int command, int context)
{
    // Without a viewer the request ends like a cancelled dialog, which a Guard can pass over
    // quietly by that number.
    if (!helpViewer_)
        throw QuelboError::of(ErrorNumbers::DialogCancelled);
    helpViewer_(command, context);
}

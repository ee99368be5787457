// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/SourceEncoding.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class AppContext;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
namespace ImportReaders {
enum class Type;
}

// The Import dialog: picks the source file and its type and runs the reader
// of that type into the open cookbook.
//
// Use from the main window (File > Import, after saving a changed recipe):
//
//   ImportForm& form = importForm(); // made once, kept for the whole run
//   form.showModally();              // returns when the dialog is hidden
//   // importEnded() has fired: reopen ChapterRecordset, refill combo,
//   // list and fields
//
// The dialog is only hidden, never discarded, so the source path, the type,
// the encoding and the file dialog's last name stay for the next import.
// removeCheck answers whether "Remove extra spaces from recipes when saving"
// is checked (the main window passes its options dialog's RemoveCheck).
class ImportForm : public QDialog {
    Q_OBJECT

public:
    ImportForm(AppContext& context, std::function<bool()> removeCheck, QWidget* parent = nullptr);

    // Shows the dialog modally; whatever happens in it (an import, a failure
    // or Cancel), importEnded() is emitted once it is hidden.
    void showModally();

    // Procedures of the dialog, by the controls' events.
    void SourceCommand_Click();
    void OKCommand_Click();
    void CancelCommand_Click();

    // Chooses sourcePath of the given type, as Select Source File does (a
    // file given to File > Open that is a recipe text).
    void chooseSource(const QString& sourcePath, ImportReaders::Type type);
    // The same for several files (web pages dropped on the main window).
    void chooseSources(const QStringList& sourcePaths, ImportReaders::Type type);

    // The full path the file dialog returned; empty until a file was chosen.
    const QString& sourcePath() const { return SourcePath; }
    // Every file chosen; several only for web pages.
    const QStringList& sourcePaths() const { return sourcePaths_; }

    QPushButton* SourceCommand = nullptr;
    QLabel* SourceLabel = nullptr;
    QLabel* TypeLabel = nullptr;
    QListWidget* TypeList = nullptr;
    QLabel* EncodingLabel = nullptr;
    QComboBox* EncodingList = nullptr;
    QLabel* DestLabel = nullptr;
    QLabel* PercentLabel = nullptr;
    QPushButton* OKCommand = nullptr;
    QPushButton* CancelCommand = nullptr;

    // The file dialog's filter.
    static QString fileFilter();

Q_SIGNALS:
    void importEnded();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Activate();
    void runReader(ImportReaders::Type type);
    void showType(ImportReaders::Type type);
    SourceEncoding chosenEncoding() const;
    void showSources();
    void setBusy(bool busy);

    AppContext& context_;
    std::function<bool()> removeCheck_;
    QString SourcePath;
    QStringList sourcePaths_;
    QString lastFileName_; // the file dialog's file name
    int filterIndex_ = 1;
    bool running_ = false;
};

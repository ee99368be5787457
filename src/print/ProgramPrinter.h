// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

class AppContext;
class PrintTarget;
class QPrinter;

// The program's printer and where printed pages go: the printer, or on a
// machine without one a PDF file the user names.
class ProgramPrinter {
public:
    explicit ProgramPrinter(AppContext& context);
    ~ProgramPrinter();

    // The program's printer, as the printer set-up leaves it.
    QPrinter& printer();
    // Where printed pages go: the printer, or a PDF file. Throws 32755 when
    // the user cancels.
    std::unique_ptr<PrintTarget> openPrintTarget();
    std::unique_ptr<PrintTarget> openPdfTarget(const QString& title);
    // After a print into the file the printer set-up named: where the pages are.
    void tellWherePagesWent(const PrintTarget& target);

private:
    // Whether the pages may go into the PDF file name: never the open
    // cookbook, and a file there only when the user says so.
    bool mayWritePdf(const QString& name);
    // A PDF file of that name, replaced only when the user says so.
    std::unique_ptr<PrintTarget> pdfTarget(const QString& name);

    AppContext& context_;
    // A printer of our own when the prompts are not the program's (tests).
    std::unique_ptr<QPrinter> ownPrinter_;
    bool paperTaken_ = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/PrintChoices.h"
#include "print/engine/PrintFont.h"

#include <QString>

class AppContext;
class LayoutProgress;
class PrintEngine;
class Recordset;

// The page layout of the main recordset: the format settings, the fonts,
// page header and footer, a new page for each chapter, keep-together and
// the six-line rule. The preview window's procedures of the same names
// (and the batch tool) run these.
class PageLayout {
public:
    // Installs the header and footer handlers on engine.
    PageLayout(AppContext& context, PrintEngine& engine, LayoutProgress& progress);

    // Applies "Format" and "Margins" to the engine, then ShowRecipes. A value
    // the engine refuses is reported ("PreviewForm.RefreshCB") and the engine
    // keeps its previous one.
    void RefreshCB(const PrintChoices& choices);
    // Lays the main recordset out as one new document.
    void ShowRecipes(const PrintChoices& choices);
    void SetTitleFont();
    void SetNormalFont();

    // The answers to the engine's BeforeHeaderEvent, BeforeFooterEvent and
    // OrientationRefreshEvent: the header in the title font, the footer in
    // the text font made bold.
    void onBeforeHeader();
    void onBeforeFooter();
    void onOrientationRefresh();

    // The body text of the current row, as ShowRecipes prints it.
    static QString recipeText(const Recordset& row, const PrintChoices& choices);

private:
    // The two fonts of the settings store, read once per layout: the layout
    // changes fonts twice per recipe and once per page.
    void readFonts();

    AppContext& context_;
    PrintFont titleFont_;
    PrintFont normalFont_;
    PrintEngine& engine_;
    LayoutProgress& progress_;
};

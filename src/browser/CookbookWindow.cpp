// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/CookbookWindow.h"

#include "browser/RecipeEditor.h"
#include "frame/MousePointer.h"

CookbookWindow::CookbookWindow(AppContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context)
{
}

CookbookWindow::~CookbookWindow() = default;

bool CookbookWindow::busy() const
{
    // A long operation (an import, an export, a copy, a print layout) shows
    // the hourglass and lets window events run; ending the program then would
    // close the cookbook under its feet, so File > Exit and the close box wait.
    return MousePointer::busy();
}

bool CookbookWindow::RecipeChanged()
{
    return editor().RecipeChanged();
}

void CookbookWindow::setRecipeChanged(bool changed)
{
    editor().setRecipeChanged(changed);
}

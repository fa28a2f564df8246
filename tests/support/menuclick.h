#pragma once

class QAction;

// Opens the menu that holds action and clicks the entry, as a user does; the
// action must be enabled.
void clickInMenu(QAction* action);

class QWidget;
class QString;

// Clicks the tool button of window named name, which must be there.
void clickToolButton(QWidget* window, const QString& name);

// Triggers action, a menu's solid, and waits for the palette tool named
// button that the window clicks once the menu is done; whether it was.
bool scegliSolido(QWidget* window, QAction* action, const QString& button);

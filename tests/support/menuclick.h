#pragma once

class QAction;

// Opens the menu that holds action and clicks the entry, as a user does; the
// action must be enabled.
void clickInMenu(QAction* action);

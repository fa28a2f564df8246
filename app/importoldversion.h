#pragma once

class MainWindow;

// Replaces the window's drawing by an old Mac-version document (".mvlt")
// the user chooses. A file that cannot be read whole leaves the window
// exactly as it was and the user is told why.
void importOldVersion(MainWindow* win);

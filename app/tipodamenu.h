#pragma once

class MainWindow;
class QAbstractButton;
class QComboBox;

// A menu entry that reaches a tool with a kind: the page's kind combo at
// once, the palette button a moment later. With no element of elementType
// selected the kind is only the tool's, and leaves no step in the history.
void tipoDaMenu(MainWindow* window, QComboBox* combo, int index, int elementType, QAbstractButton* tool);

#pragma once

// The program's own form of what the code below app/ tells or asks the
// user: modal message boxes.
class MessageBoxes
{
public:
    MessageBoxes() = delete;

    static void install();
};

#pragma once

#include <QUndoCommand>

// A property step over drawing elements. With none of the property's kind
// listed, only the window's default element takes the value: a setting of
// the tool for the next element drawn, which changes nothing drawn and so
// is no step of the history.
class PassoProprieta : public QUndoCommand
{
public:
    explicit PassoProprieta(QUndoCommand* parent = nullptr);
    ~PassoProprieta() override;

    // True when no drawn element takes the value.
    virtual bool soloPredefinito() const = 0;
    // True when every element it reaches already has the value, where its
    // row says the value read is all the value sets: no step.
    virtual bool cambiaNulla() const { return false; }
};

#pragma once

#include "styles/comboterminatore1delegate.h"

// Item painter of the end-of-segment list: the start list's rows with the
// end's symbols.
class comboTerminatore2Delegate : public comboTerminatore1Delegate
{
    Q_OBJECT

public:
    explicit comboTerminatore2Delegate(QObject* parent = nullptr);
};

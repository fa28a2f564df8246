#include "exchange/avanzamentolettura.h"

AvanzamentoLettura::~AvanzamentoLettura() = default;

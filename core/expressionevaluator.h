#pragma once

#include <QStringView>

// Evaluates the arithmetic that users type into numeric fields: decimal
// numbers (optional fraction and exponent), binary + - * / with the usual
// precedence, leading signs, parentheses and blanks. The result is the one
// JavaScript gives for the same text (IEEE doubles, 1/0 is infinity, 0/0 NaN),
// but nothing is ever run as script and any other text is refused.
class ExpressionEvaluator
{
public:
    ExpressionEvaluator() = delete;

    // True when the whole text is such an expression; value then holds its
    // result, which may be infinite or NaN. With commaIsPoint a ',' counts
    // as the decimal point, as if every ',' had been replaced by '.'.
    static bool evaluate(QStringView text, double& value, bool commaIsPoint = false);
};

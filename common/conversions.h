// SPDX-License-Identifier: MIT
// Conversions between numbers and text, as the forms runtime has them. Pure functions: no widget,
// no locale (the decimal point is always ".").
#pragma once

#include <QChar>
#include <QString>

#include <cstdint>
#include <optional>

namespace forms {

// "-9", "0", "32767": a minus for negatives, nothing else.
QString integerToText(std::int16_t value);

// A decimal number with an optional sign and fraction, spaces around it allowed, rounded to the
// nearest whole number with halves to even ("2.5" is 2, "3.5" is 4). Empty text, text that is
// not such a number, or a value outside -32768..32767 after rounding gives no value.
std::optional<std::int16_t> textToInteger(const QString &text);

// At most 7 significant digits, no trailing zeros or point: 4 is "4", the root of 2 "1.414214".
QString singleToText(float value);

// No value for a negative number.
std::optional<double> squareRoot(double value);

// The character of a code: 34 is the double quote.
QChar characterFromCode(int code);

} // namespace forms

// SPDX-License-Identifier: MIT
#include "conversions.h"

#include <cmath>

namespace forms {

namespace {

// Converts between numbers and text without keeping any state, and returns an empty optional where
// the input has no result. Reading an integer is one walk over the trimmed text, through sign,
// whole digits and fraction, with rounding done on integers so that no floating-point error can
// tip a half. Only ASCII digits count, so a digit of another script ends the walk and the text is
// refused.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

QString integerToText(std::int16_t value)
{
    return QString::number(value);
}

std::optional<std::int16_t> textToInteger(const QString &text)
{
    const QString number = text.trimmed();
    qsizetype at = 0;
    bool negative = false;
    if (at < number.size() && (number[at] == QLatin1Char('+') || number[at] == QLatin1Char('-'))) {
        negative = number[at] == QLatin1Char('-');
        ++at;
    }

    // The whole part, kept only while it can still be in range.
    std::int64_t whole = 0;
    // Counts digits on both sides of the point, so "5." and ".5" are numbers while "." and "+" are
    // not.
    int digits = 0;
    for (; at < number.size() && isDigit(number[at]); ++at, ++digits) {
        // The cap keeps a long run of digits from overflowing, yet lies far enough outside the
        // range to be refused at the end.
        whole = std::min<std::int64_t>(whole * 10 + number[at].digitValue(), 1'000'000);
    }

    // The fraction decides the rounding only through its first digit and whether any later
    // digit is non-zero.
    int firstFractionDigit = 0;
    bool restNonZero = false;
    if (at < number.size() && number[at] == QLatin1Char('.')) {
        ++at;
        for (int place = 0; at < number.size() && isDigit(number[at]); ++at, ++place, ++digits) {
            const int digit = number[at].digitValue();
            if (place == 0)
                firstFractionDigit = digit;
            else if (digit != 0)
                restNonZero = true;
        }
    }
    if (digits == 0 || at != number.size())
        return std::nullopt;

    const bool aboveHalf = firstFractionDigit > 5 || (firstFractionDigit == 5 && restNonZero);
    const bool exactlyHalf = firstFractionDigit == 5 && !restNonZero;
    if (aboveHalf || (exactlyHalf && whole % 2 == 1))
        ++whole;

    const std::int64_t value = negative ? -whole : whole;
    // Checked after rounding: "32767.5" becomes 32768 and is refused, while "-32768.5" rounds to
    // the even -32768 and passes.
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

QString singleToText(float value)
{
    // Large values switch to an exponent: 12345678 gives "1.234568E+07".
    return QString::number(static_cast<double>(value), 'G', 7);
}

std::optional<double> squareRoot(double value)
{
    // Written as a negated test so that NaN, which fails every comparison, gives no value either.
    if (!(value >= 0.0))
        return std::nullopt;
    return std::sqrt(value);
}

QChar characterFromCode(int code)
{
    return QChar(code);
}

} // namespace forms

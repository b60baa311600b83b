#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// The general number format of every number the program shows or writes into a table: `precision`
// significant digits, fixed notation for decimal exponents -3..precision, scientific otherwise.
QString formatGeneral(double value, int precision, QChar decimalSeparator);

// The longest texts formatGeneral gives at `precision`, one for each shape (fixed below one,
// fixed with a fraction, scientific with a three-digit exponent), with `digit` in every place a
// digit varies, so that a view can size a column for the widest of them in its font.
QStringList longestGeneralTexts(int precision, QChar decimalSeparator, QChar digit);

// Converts a cell text to a number: surrounding blanks, an optional sign, digits with the given
// decimal separator and an optional exponent. Anything else throws UserError with
// "'<text>' is not a valid floating point value".
double parseFloat(const QString& text, QChar decimalSeparator);

// A picture position as the reference table and the read-outs show it: whole pixels as plain
// integers (so files written from whole-pixel picks stay as they were), a position between
// pixels with two decimals and the user's decimal separator.
QString formatPixelPosition(double value);

// The user's decimal separator, passed to both functions above by the program.
QChar userDecimalSeparator();

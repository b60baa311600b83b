#pragma once

#include <QString>
#include <optional>

// Reads the number of a tick label as OCR gives it: integers, decimals with a point or a comma,
// a minus as "-", "−" or "–", scientific forms ("1e-3", "1E+05", "2×10^-3", "10^-3", "10⁻³") and a
// power of ten whose exponent was read as a separate raised text (`exponent`, non-empty). Letters
// OCR confuses with digits ("O" for 0, "l" for 1) are taken as those digits. Anything else is no
// number.
std::optional<double> tickLabelNumber(const QString& text, const QString& exponent = QString());

/*
 * Turns the OCR text of a tick label into a number. normalised() first rewrites superscripts,
 * dashes, times signs, look-alike letters and commas into one plain form. tickLabelNumber then
 * tries three forms in order: "10" or "m×10" with a separate raised exponent, then a power of ten
 * with an inline "^" exponent, then a plain decimal or e-notation number.
 */
#include "core/axes/TickLabelNumber.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// Superscript digits and signs as their plain forms, with "^" before the first of a run.
QString plainSuperscripts(const QString& text) {
    // The two strings are aligned by index, so a superscript's position in kSuper picks its plain
    // character. For example, "10⁻³" becomes "10^-3", with one "^" for the whole run.
    static const QString kSuper = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹⁻⁺");
    static const QString kPlain = QStringLiteral("0123456789-+");
    QString out;
    bool inSuper = false;
    for (const QChar c : text) {
        const int at = kSuper.indexOf(c);
        if (at >= 0) {
            if (!inSuper)
                out += QLatin1Char('^');
            out += kPlain[at];
            inSuper = true;
        } else {
            out += c;
            inSuper = false;
        }
    }
    return out;
}

QString normalised(const QString& raw) {
    QString text = plainSuperscripts(raw.trimmed());
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    // The Unicode minus sign, en dash, em dash and hyphen all become "-".
    for (const QChar minus : {QChar(0x2212), QChar(0x2013), QChar(0x2014), QChar(0x2010)})
        text.replace(minus, QLatin1Char('-'));
    text.replace(QChar(0x00D7), QLatin1Char('x'));
    text.replace(QChar(0x00B7), QLatin1Char('x'));
    // All times signs end up as lowercase "x", which is the only form the power patterns accept;
    // "e" is left alone so that "1e-3" survives.
    text.replace(QLatin1Char('*'), QLatin1Char('x'));
    text.replace(QLatin1Char('X'), QLatin1Char('x'));
    text.replace(QLatin1Char('O'), QLatin1Char('0'));
    text.replace(QLatin1Char('o'), QLatin1Char('0'));
    text.replace(QLatin1Char('l'), QLatin1Char('1'));
    text.replace(QLatin1Char('I'), QLatin1Char('1'));
    text.replace(QLatin1String("{"), QString());
    text.replace(QLatin1String("}"), QString());
    // A decimal comma; a comma beside a point is a thousands separator.
    if (text.contains(QLatin1Char('.')))
        text.remove(QLatin1Char(','));
    else
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text;
}

std::optional<double> plainNumber(const QString& text) {
    // Accepts forms like "5.", ".5" and "-2.5E+03", with at most three exponent digits.
    static const QRegularExpression kNumber(
        QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d{1,3})?$"));
    if (!kNumber.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // An overflowing text such as "1e999" parses to infinity and is refused here.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> wholeExponent(const QString& text) {
    static const QRegularExpression kExponent(QStringLiteral("^[-+]?\\d{1,3}$"));
    if (!kExponent.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

} // namespace

std::optional<double> tickLabelNumber(const QString& rawText, const QString& rawExponent) {
    const QString text = normalised(rawText);
    if (text.isEmpty())
        return std::nullopt;
    // With a separate exponent, the main text must be "10" alone or "m×10". For example, "2x10"
    // with "-3" gives 2 × 10^-3 = 0.002.
    if (!rawExponent.trimmed().isEmpty()) {
        const std::optional<int> exponent = wholeExponent(normalised(rawExponent));
        if (!exponent)
            return std::nullopt;
        // "10" with a raised exponent, or "2x10" with one.
        static const QRegularExpression kPowerBase(
            QStringLiteral("^(?:([-+]?(?:\\d+\\.?\\d*|\\.\\d+))x)?([-+]?)10$"));
        const QRegularExpressionMatch match = kPowerBase.match(text);
        if (!match.hasMatch())
            return std::nullopt;
        double mantissa = match.captured(1).isEmpty() ? 1.0 : match.captured(1).toDouble();
        // A sign written before "10" negates the mantissa, so "-10" with exponent "2" gives -100.
        if (match.captured(2) == QLatin1String("-"))
            mantissa = -mantissa;
        return mantissa * std::pow(10.0, *exponent);
    }
    static const QRegularExpression kPower(
        QStringLiteral("^(?:([-+]?(?:\\d+\\.?\\d*|\\.\\d+))x)?([-+]?)10\\^([-+]?\\d{1,3})$"));
    const QRegularExpressionMatch power = kPower.match(text);
    if (power.hasMatch()) {
        double mantissa = power.captured(1).isEmpty() ? 1.0 : power.captured(1).toDouble();
        if (power.captured(2) == QLatin1String("-"))
            mantissa = -mantissa;
        return mantissa * std::pow(10.0, power.captured(3).toInt());
    }
    return plainNumber(text);
}

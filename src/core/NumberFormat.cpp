#include "core/NumberFormat.h"

#include "core/UserError.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The context of these messages in the translation catalogues.
struct NumberFormatText {
    Q_DECLARE_TR_FUNCTIONS(NumberFormat)
};

// Digits of |value| rounded to `precision` significant digits, half away from zero on the exact
// binary value, and the decimal exponent e with |value| = 0.d1d2... x 10^e.
struct RoundedDigits {
    std::string digits;
    int exponent = 0;
};

RoundedDigits roundSignificant(double magnitude, int precision) {
    // printf rounds the exact value correctly but half to even; 20 extra digits tell the rounding
    // direction except when they read exactly 5000..., a possible tie that needs the exact value.
    constexpr int extra = 20;
    char buffer[1100];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1 + extra, magnitude);
    std::string text(buffer);
    const std::string tail = text.substr(2 + precision - 1, extra);
    if (tail == "5" + std::string(extra - 1, '0')) {
        std::snprintf(buffer, sizeof buffer, "%.*e", 800, magnitude);
        text = buffer;
    }
    const auto ePos = text.find('e');
    int exponent10 = std::stoi(text.substr(ePos + 1));
    std::string all = text.substr(0, 1) + text.substr(2, ePos - 2);
    std::string digits = all.substr(0, precision);
    const bool roundUp = all.size() > static_cast<size_t>(precision) && all[precision] >= '5';
    if (roundUp) {
        int i = precision - 1;
        while (i >= 0 && digits[i] == '9') {
            digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent10;
        }
    }
    return {digits, exponent10 + 1};
}

// The pattern of a number text. Compiling it costs a hundred times more than matching it, and
// exports read many cells with one separator, so the last one compiled is kept.
const QRegularExpression& numberPattern(QChar decimalSeparator) {
    thread_local QChar separator;
    thread_local QRegularExpression pattern;
    if (pattern.pattern().isEmpty() || separator != decimalSeparator) {
        const QString sep = QRegularExpression::escape(QString(decimalSeparator));
        pattern.setPattern(
            QStringLiteral("^[+-]?(\\d+(%1\\d*)?|%1\\d+)([eE][+-]?\\d+)?$").arg(sep));
        separator = decimalSeparator;
    }
    return pattern;
}

} // namespace

QString formatGeneral(double value, int precision, QChar decimalSeparator) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0.0)
        return QStringLiteral("0");

    const RoundedDigits rounded = roundSignificant(std::fabs(value), precision);
    std::string digits = rounded.digits;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int e = rounded.exponent;

    QString result = value < 0 ? QStringLiteral("-") : QString();
    const QString digitText = QString::fromLatin1(digits.data(), static_cast<int>(digits.size()));
    if (e >= -3 && e <= precision) {
        if (e <= 0) {
            result +=
                QLatin1Char('0') + decimalSeparator + QString(-e, QLatin1Char('0')) + digitText;
        } else if (digitText.size() <= e) {
            result += digitText + QString(e - digitText.size(), QLatin1Char('0'));
        } else {
            result += digitText.left(e) + decimalSeparator + digitText.mid(e);
        }
    } else {
        result += digitText.left(1);
        if (digitText.size() > 1)
            result += decimalSeparator + digitText.mid(1);
        result += QLatin1Char('E') + QString::number(e - 1);
    }
    return result;
}

QStringList longestGeneralTexts(int precision, QChar decimalSeparator, QChar digit) {
    const QString digits(precision, digit);
    const QString minus = QStringLiteral("-");
    // Fixed notation reaches down to a decimal exponent of -3: three zeros before the digits.
    QStringList texts{minus + QLatin1Char('0') + decimalSeparator + QStringLiteral("000") + digits};
    if (precision > 1)
        texts << minus + digits.left(precision - 1) + decimalSeparator + digits.right(1);
    // A double's decimal exponent has up to three digits (1E-308, 4.94066E-324).
    texts << minus + digits.left(1) +
                 (precision > 1 ? decimalSeparator + digits.mid(1) : QString()) +
                 QStringLiteral("E-") + QString(3, digit);
    return texts;
}

double parseFloat(const QString& text, QChar decimalSeparator) {
    const auto fail = [&text]() {
        return UserError(
            NumberFormatText::tr("'%1' is not a valid floating point value").arg(text));
    };
    const QString trimmed = text.trimmed();
    const QRegularExpressionMatch match = numberPattern(decimalSeparator).match(trimmed);
    if (!match.hasMatch())
        throw fail();

    QByteArray ascii = trimmed.toLatin1();
    const char separator = decimalSeparator.toLatin1();
    for (char& c : ascii) {
        if (c == separator)
            c = '.';
    }
    // from_chars takes no leading '+'.
    const char* begin = ascii.constData();
    const char* end = begin + ascii.size();
    if (*begin == '+')
        ++begin;
    double value = 0;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small for a double reads as zero; too large is not a valid value.
        long double wide = 0;
        const auto wideResult = std::from_chars(begin, end, wide);
        const bool tiny = wideResult.ec == std::errc()
                              ? std::fabs(wide) < 1.0L
                              : match.captured(3).contains(QLatin1Char('-'));
        if (!tiny)
            throw fail();
        return 0.0;
    }
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        throw fail();
    return value;
}

QString formatPixelPosition(double value) {
    if (value == std::floor(value))
        return QString::number(qint64(value));
    return formatGeneral(std::round(value * 100) / 100, 15, userDecimalSeparator());
}

QChar userDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

/*
 * Reads one typed property value from a calibration record. Each method takes a tag byte from the
 * shared cursor, checks it against the kinds the property allows, then reads the payload, so the
 * cursor ends just past the value. Any other tag throws an error that names the record class and
 * the property. Running out of bytes throws the cursor's stream read error.
 */
#include "io/calfile/PropertyValue.h"

#include "core/UserError.h"
#include "io/calfile/EightBitText.h"
#include "io/calfile/RecordFormat.h"
#include <QCoreApplication>

namespace {

// The context of these messages in the translation catalogues.
struct CalibrationFileText {
    Q_DECLARE_TR_FUNCTIONS(CalibrationFile)
};

} // namespace

namespace calfile {

void throwPropertyError(QByteArrayView recordClass, QByteArrayView property,
                        const QString& reason) {
    throw UserError(
        CalibrationFileText::tr("Error reading %1.%2: %3")
            .arg(QString::fromLatin1(recordClass), QString::fromLatin1(property), reason));
}

void PropertyValue::fail(const QString& reason) const {
    throwPropertyError(recordClass_, property_, reason);
}

void PropertyValue::invalid() const {
    fail(CalibrationFileText::tr("Invalid property value"));
}

// Integers come in three widths chosen by the tag and are sign-extended to 32 bits; for example,
// an 8-bit payload of 0xFF gives -1.
qint32 PropertyValue::integerPayload(quint8 tag) {
    switch (tag) {
    case TagInt8:
        return qint8(in_.byte());
    case TagInt16:
        return in_.littleEndian<qint16>();
    case TagInt32:
        return in_.littleEndian<qint32>();
    default:
        invalid();
    }
}

qint32 PropertyValue::integer() {
    return integerPayload(in_.byte());
}

bool PropertyValue::boolean() {
    const quint8 tag = in_.byte();
    if (tag != TagFalse && tag != TagTrue)
        invalid();
    return tag == TagTrue;
}

// There are four encodings. Short and long 8-bit texts go through the UTF-8-or-Windows-1252
// decoding, UTF-8 text is decoded directly, and wide text is little-endian UTF-16 code units.
QString PropertyValue::text() {
    switch (in_.byte()) {
    case TagText:
        return decodeEightBitText(in_.shortString());
    case TagLongText:
        return decodeEightBitText(in_.take(in_.littleEndian<quint32>()));
    case TagUtf8Text:
        return QString::fromUtf8(in_.take(in_.littleEndian<quint32>()));
    case TagWideText: {
        const quint32 units = in_.littleEndian<quint32>();
        // The unit count is checked against the remaining bytes before it is doubled, so a huge
        // count cannot overflow the byte length. For example, 5 units with 9 bytes left fails,
        // since 9 / 2 is 4.
        if (units > quint64(in_.remaining()) / 2)
            throwStreamReadError();
        const QByteArrayView bytes = in_.take(qsizetype(units) * 2);
        QString text(qsizetype(units), Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i)
            text[i] = QChar(qFromLittleEndian<quint16>(bytes.data() + 2 * i));
        return text;
    }
    default:
        invalid();
    }
}

QByteArrayView PropertyValue::identifier() {
    if (in_.byte() != TagIdentifier)
        invalid();
    return in_.shortString();
}

qint64 PropertyValue::colour() {
    const quint8 tag = in_.byte();
    if (tag == TagIdentifier) {
        const auto colour = colourFromName(in_.shortString());
        if (!colour)
            invalid();
        return *colour;
    }
    // Integer colours are widened through quint32, so a stored -1 becomes 4294967295 instead of a
    // negative value.
    return quint32(integerPayload(tag));
}

QStringList PropertyValue::fontStyle() {
    if (in_.byte() != TagSet)
        invalid();
    bool present[std::size(kFontStyleNames)] = {};
    // Set members are short strings, and an empty one ends the set. A repeated member just sets
    // its flag again, and the result follows table order, not file order.
    for (QByteArrayView member = in_.shortString(); !member.isEmpty(); member = in_.shortString()) {
        const auto found =
            std::find(std::begin(kFontStyleNames), std::end(kFontStyleNames), member);
        if (found == std::end(kFontStyleNames))
            invalid();
        present[found - std::begin(kFontStyleNames)] = true;
    }
    QStringList members;
    for (size_t i = 0; i < std::size(kFontStyleNames); ++i)
        if (present[i])
            members.append(QString::fromLatin1(kFontStyleNames[i]));
    return members;
}

} // namespace calfile

#pragma once

#include "io/calfile/ByteCursor.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace calfile {

// The value of one property entry, read as the kind the property has. A value of another kind
// fails with "Error reading <record>.<property>: Invalid property value".
class PropertyValue {
public:
    PropertyValue(ByteCursor& in, QByteArrayView recordClass, QByteArrayView property)
        : in_(in), recordClass_(recordClass), property_(property) {}

    qint32 integer();
    bool boolean();
    QString text();
    QByteArrayView identifier();
    // A colour identifier of the colour-name table or a 32-bit 0x00BBGGRR integer.
    qint64 colour();
    // A set of font-style members, in the order of kFontStyleNames.
    QStringList fontStyle();

    [[noreturn]] void fail(const QString& reason) const;
    [[noreturn]] void invalid() const;

private:
    qint32 integerPayload(quint8 tag);

    ByteCursor& in_;
    QByteArrayView recordClass_;
    QByteArrayView property_;
};

[[noreturn]] void throwPropertyError(QByteArrayView recordClass, QByteArrayView property,
                                     const QString& reason);

} // namespace calfile

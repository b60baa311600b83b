#pragma once

#include <QByteArrayView>
#include <QtEndian>

namespace calfile {

// Reads a byte buffer front to back. Every read is checked against the bytes that remain, and
// running out fails with the platform's "Stream read error".
class ByteCursor {
public:
    explicit ByteCursor(QByteArrayView bytes) : bytes_(bytes) {}

    qsizetype remaining() const { return bytes_.size() - pos_; }
    QByteArrayView peek(qsizetype count) const;
    QByteArrayView take(qsizetype count);
    quint8 byte() { return quint8(take(1).front()); }
    // A 1-byte length followed by that many bytes.
    QByteArrayView shortString() { return take(byte()); }

    template <typename T> T littleEndian() { return qFromLittleEndian<T>(take(sizeof(T)).data()); }

private:
    QByteArrayView bytes_;
    qsizetype pos_ = 0;
};

[[noreturn]] void throwStreamReadError();

} // namespace calfile

#include "io/pictures/GifFirstFrame.h"

#include <array>

namespace {

constexpr int kMaxCodeBits = 12;
constexpr int kCodeCount = 1 << kMaxCodeBits;

// Reads the device a byte or a block at a time; running out is remembered, not thrown.
class ByteSource {
public:
    explicit ByteSource(QIODevice& device) : m_device(device) {}

    bool ok() const { return m_ok; }
    int byte() {
        char c = 0;
        if (!m_device.getChar(&c))
            m_ok = false;
        return m_ok ? int(uchar(c)) : 0;
    }
    int le16() {
        const int low = byte();
        return low | byte() << 8;
    }
    void skip(qint64 count) {
        if (m_ok && m_device.skip(count) != count)
            m_ok = false;
    }
    QByteArray block(int count) {
        const QByteArray bytes = m_device.read(count);
        if (bytes.size() != count)
            m_ok = false;
        return bytes;
    }

private:
    QIODevice& m_device;
    bool m_ok = true;
};

// Skips a chain of data sub-blocks up to and including its empty terminator.
void skipSubBlocks(ByteSource& source) {
    for (int size = source.byte(); source.ok() && size != 0; size = source.byte())
        source.skip(size);
}

// Counts the pixels the frame's LZW codes decode to, without decoding them: each table entry is
// one pixel longer than the entry it was made from. Stops at the end code, at `wanted` pixels,
// or at a code the table does not yet hold (damaged data).
class PixelCounter {
public:
    PixelCounter(int minimumCodeBits, qint64 wanted)
        : m_minimumCodeBits(minimumCodeBits), m_clear(1 << minimumCodeBits), m_wanted(wanted) {
        reset();
    }

    bool done() const { return m_ended || m_pixels >= m_wanted; }
    bool complete() const { return m_pixels >= m_wanted; }

    void feed(const QByteArray& data) {
        for (const char c : data) {
            if (done())
                return;
            m_bits |= quint32(uchar(c)) << m_bitCount;
            m_bitCount += 8;
            while (!done() && m_bitCount >= m_codeBits) {
                const int code = int(m_bits & ((1u << m_codeBits) - 1));
                m_bits >>= m_codeBits;
                m_bitCount -= m_codeBits;
                take(code);
            }
        }
    }

private:
    void reset() {
        m_codeBits = m_minimumCodeBits + 1;
        m_next = m_clear + 2;
        m_previous = -1;
    }

    void take(int code) {
        if (code == m_clear) {
            reset();
            return;
        }
        if (code == m_clear + 1 || (m_previous < 0 && code > m_clear) ||
            (m_previous >= 0 && code > m_next)) {
            m_ended = true;
            return;
        }
        qint64 length = 1;
        if (m_previous >= 0) {
            const qint64 grown = lengthOf(m_previous) + 1;
            length = code < m_next ? lengthOf(code) : grown;
            if (m_next < kCodeCount) {
                m_lengths[size_t(m_next)] = grown;
                ++m_next;
                if (m_next == (1 << m_codeBits) && m_codeBits < kMaxCodeBits)
                    ++m_codeBits;
            }
        }
        m_pixels += length;
        m_previous = code;
    }

    qint64 lengthOf(int code) const { return code < m_clear ? 1 : m_lengths[size_t(code)]; }

    const int m_minimumCodeBits;
    const int m_clear;
    const qint64 m_wanted;
    std::array<qint64, kCodeCount> m_lengths{};
    int m_codeBits = 0;
    int m_next = 0;
    int m_previous = -1;
    quint32 m_bits = 0;
    int m_bitCount = 0;
    qint64 m_pixels = 0;
    bool m_ended = false;
};

int colourTableBytes(int flags) {
    return (flags & 0x80) ? 3 * (2 << (flags & 0x07)) : 0;
}

} // namespace

bool gifFirstFrameIsComplete(QIODevice& device) {
    if (!device.seek(0))
        return false;
    ByteSource source(device);
    const QByteArray signature = source.block(6);
    if (signature != "GIF87a" && signature != "GIF89a")
        return false;
    source.skip(4); // screen width and height
    const int screenFlags = source.byte();
    source.skip(2); // background colour, pixel aspect
    source.skip(colourTableBytes(screenFlags));

    for (;;) {
        const int introducer = source.byte();
        if (!source.ok())
            return false;
        if (introducer == 0x21) {
            source.byte(); // extension label
            skipSubBlocks(source);
        } else if (introducer == 0x2C) {
            break;
        } else {
            return false; // the trailer, or damage, before any frame
        }
    }
    source.skip(4); // frame position
    const qint64 width = source.le16();
    const qint64 height = source.le16();
    const int frameFlags = source.byte();
    source.skip(colourTableBytes(frameFlags));
    const int minimumCodeBits = source.byte();
    if (!source.ok() || minimumCodeBits < 1 || minimumCodeBits > 11)
        return false;

    PixelCounter counter(minimumCodeBits, width * height);
    for (int size = source.byte(); source.ok() && size != 0 && !counter.done();
         size = source.byte())
        counter.feed(source.block(size));
    return source.ok() && counter.complete();
}

#pragma once

#include <QIODevice>
#include <QString>
#include <atomic>

// A read-only view of another device whose reads fail once `cancelled` is set, so that a decoder
// reading from it (Qt's image readers and libjpeg read their input bit by bit as they decode)
// stops soon after the user's Cancel instead of decoding a large picture to its end. Without a
// flag it passes every read on.
class CancellableDevice : public QIODevice {
public:
    CancellableDevice(QIODevice& source, const std::atomic<bool>* cancelled);

    bool isSequential() const override;
    qint64 size() const override;
    bool seek(qint64 position) override;

    bool isCancelled() const { return m_cancelled && m_cancelled->load(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    QIODevice& m_source;
    const std::atomic<bool>* m_cancelled;
};

// The error a read stopped by Cancel ends with; the windows show nothing for it.
QString readingCancelledText(const QString& path);

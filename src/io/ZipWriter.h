#pragma once

#include <QByteArray>
#include <QVector>

// How a member is packed: deflated at libzip's default level, deflated at the fastest level (large
// documents that must save quickly), or stored as it is (bytes already compressed, such as PNG).
enum class ZipPacking { Default, Fast, Store };

// One member of an archive made in memory.
struct ZipMember {
    const char* name;
    QByteArray bytes;
    ZipPacking packing = ZipPacking::Default;
};

// The zip archive of `members`, in this order, made in memory with libzip. Throws UserError with
// libzip's reason when it cannot be made.
QByteArray zipArchive(const QVector<ZipMember>& members);

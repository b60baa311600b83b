/*
 * Writes and reads project files as zip archives held in memory, using libzip. projectBytes packs
 * project.json compressed and the PNG stored. writeProjectFile builds those bytes and reads them
 * back through readProjectBytes, and writes the file atomically only if the result equals the
 * input exactly. readProjectFile reads the file in capped pieces and hands the bytes to
 * readProjectBytes. That function opens the archive with consistency checks and vets its directory
 * through membersOf. It then reads each member under its own cap through readMember, and parses
 * the JSON with projectFromJson. The picture helpers convert locations between absolute,
 * project-relative and same-name-beside-the-project forms.
 */
#include "io/project/ProjectFile.h"

#include "core/UserError.h"
#include "io/AtomicFile.h"
#include "io/ZipWriter.h"
#include "io/pictures/PictureLocation.h"
#include "io/project/ProjectJson.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <memory>
#include <zip.h>

namespace {

// Member names are matched byte for byte against the raw names in the archive's directory.
const char kJsonMember[] = "project.json";
const char kPictureMember[] = "picture.png";
// The eight bytes every PNG file starts with; an embedded picture must begin with them.
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

// Deleters for unique_ptr, so the archive and the open member are released on every path,
// including the throws from refuse.
struct ArchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct MemberClose {
    void operator()(zip_file_t* member) const { zip_fclose(member); }
};

[[noreturn]] void refuse(const QString& message) {
    throw UserError(message);
}

// Wraps a libzip or size reason into the message for a damaged member.
[[noreturn]] void refuseMember(const QString& name, const QString& reason) {
    refuse(ProjectText::tr("The project file is damaged: its member %1 cannot be read (%2).")
               .arg(name, reason));
}

// One member read whole, at most `cap` bytes. The buffer grows with what the member really holds,
// so a member that claims a large size but holds little allocates little, and reading stops as
// soon as a member gives more than it claims.
QByteArray readMember(zip_t* archive, zip_uint64_t index, const QString& name, qint64 cap) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The claimed size is required, because both the cap check and the final length check depend
    // on it.
    if (zip_stat_index(archive, index, 0, &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE))
        refuseMember(name, QString::fromUtf8(zip_strerror(archive)));
    // Encrypted members are refused outright rather than read.
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
        refuseMember(name, ProjectText::tr("it is encrypted"));
    // The claimed size is checked against the cap before anything is opened or allocated.
    if (stat.size > zip_uint64_t(cap))
        refuse(ProjectText::tr("The project file's member %1 holds %2 bytes, more than the %3 a "
                               "project may hold.")
                   .arg(name)
                   .arg(stat.size)
                   .arg(cap));
    std::unique_ptr<zip_file_t, MemberClose> member(zip_fopen_index(archive, index, 0));
    if (!member)
        refuseMember(name, QString::fromUtf8(zip_strerror(archive)));
    QByteArray bytes;
    // A 64 KiB piece on the stack; the result grows only with what is actually read.
    char piece[64 * 1024];
    for (;;) {
        const zip_int64_t got = zip_fread(member.get(), piece, sizeof piece);
        if (got < 0)
            refuseMember(name, QString::fromUtf8(zip_file_strerror(member.get())));
        if (got == 0)
            break;
        // Checked before appending, so the buffer never exceeds the claimed size, which the cap
        // already bounds.
        if (zip_uint64_t(bytes.size()) + zip_uint64_t(got) > stat.size)
            refuseMember(
                name, ProjectText::tr("it holds more than the %1 bytes it claims").arg(stat.size));
        bytes.append(piece, qsizetype(got));
    }
    // A member that ends early is refused too. For example, a member claiming 100 bytes that
    // yields 60 reports "60 of the 100".
    if (zip_uint64_t(bytes.size()) != stat.size)
        refuseMember(name, ProjectText::tr("it holds %1 of the %2 bytes it claims")
                               .arg(bytes.size())
                               .arg(stat.size));
    return bytes;
}

// The directory of the archive: exactly project.json and perhaps picture.png, once each.
struct Members {
    // -1 means not yet seen; membersOf stores the entry index on first sight.
    zip_int64_t json = -1;
    zip_int64_t picture = -1;
};

Members membersOf(zip_t* archive) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    Members members;
    for (zip_int64_t i = 0; i < count; ++i) {
        // ZIP_FL_ENC_RAW gives the name as stored, without libzip's encoding conversion, so the
        // match is on exact bytes.
        const char* rawName = zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_RAW);
        // A name libzip cannot give becomes empty, which matches no slot and is refused below.
        const QByteArray name = rawName ? QByteArray(rawName) : QByteArray();
        zip_int64_t* slot = name == kJsonMember      ? &members.json
                            : name == kPictureMember ? &members.picture
                                                     : nullptr;
        // Any name other than the two, and any second entry with the same name, is refused. Only
        // the first 200 bytes of the name go into the message.
        if (!slot || *slot >= 0)
            refuse(ProjectText::tr("The project file is damaged: it holds an unexpected member "
                                   "\"%1\".")
                       .arg(QString::fromUtf8(name.left(200))));
        *slot = i;
    }
    // The picture member is optional here; readProjectBytes decides whether it must be present.
    if (members.json < 0)
        refuse(ProjectText::tr("The file is not a Kurvex project: it holds no project.json."));
    return members;
}

// Keeps an empty path empty instead of letting QDir turn it into a path.
QString relativeOrEmpty(const QString& filePath, const QDir& folder) {
    return filePath.isEmpty() ? QString() : folder.relativeFilePath(filePath);
}

// The location with its file path made absolute against `folder`, when that file exists.
QString existingLocation(PictureLocation location, const QString& filePath) {
    // Only a path naming an existing regular file counts. Otherwise the result is empty, which
    // callers take as not found.
    if (filePath.isEmpty() || !QFileInfo(filePath).isFile())
        return QString();
    // Only the file path is replaced; the location's other fields pass through to
    // formatPictureLocation unchanged.
    location.filePath = QFileInfo(filePath).absoluteFilePath();
    return formatPictureLocation(location);
}

} // namespace

QByteArray projectBytes(const ProjectData& data) {
    // project.json is compressed; the PNG is stored as is, its data being compressed already.
    QVector<ZipMember> members{{kJsonMember, projectJson(data), ZipPacking::Fast}};
    if (!data.embeddedPng.isEmpty())
        members.append({kPictureMember, data.embeddedPng, ZipPacking::Store});
    return zipArchive(members);
}

QByteArray projectPictureBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // A write failure is passed on with the writer's own reason.
    if (!writer.write(picture))
        throw UserError(writer.errorString());
    return bytes;
}

void writeProjectFile(const ProjectData& data, const QString& path) {
    // Built once, so that failures in building, checking and writing all share one prefix.
    const QString cannotCreate = ProjectText::tr("Cannot create file %1").arg(path);
    QByteArray bytes;
    try {
        bytes = projectBytes(data);
        // The round trip uses the bit-exact equality of ProjectData, so a value that would not
        // come back identically stops the save before anything touches the disk.
        if (readProjectBytes(bytes) != data)
            throw UserError(ProjectText::tr("the project does not read back as it was"));
    } catch (const UserError& error) {
        // Every UserError raised while building or checking becomes "Cannot create file <path>:
        // <reason>".
        throw UserError(withFailureReason(cannotCreate, error.text()));
    }
    writeFileAtomically(path, cannotCreate, bytes);
}

ProjectData readProjectBytes(const QByteArray& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // With freep 0, libzip does not take ownership of `bytes`, which stays alive until the archive
    // is discarded at the end of this function.
    zip_source_t* source =
        zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    std::unique_ptr<zip_t, ArchiveDiscard> archive(
        source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr);
    if (!archive) {
        // Until the archive is open the source is ours to free.
        zip_source_free(source);
        // The reason is copied out before the error is finalised, because the text belongs to
        // `error`.
        const QString reason = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        refuse(ProjectText::tr("The file is not a Kurvex project: %1.").arg(reason));
    }
    zip_error_fini(&error);

    // The directory is checked in full before any member is read, so an unexpected member is
    // reported even if project.json is fine.
    const Members members = membersOf(archive.get());
    const QByteArray json = readMember(archive.get(), zip_uint64_t(members.json),
                                       QString::fromLatin1(kJsonMember), kMaxProjectJsonBytes);
    bool pictureEmbedded = false;
    ProjectData data = projectFromJson(json, pictureEmbedded);
    // The JSON's embedded flag and the member must agree both ways, a missing picture or an
    // unnamed one.
    if (pictureEmbedded != (members.picture >= 0))
        refuse(pictureEmbedded
                   ? ProjectText::tr("The project file is damaged: its picture is missing.")
                   : ProjectText::tr("The project file is damaged: it holds a picture it does not "
                                     "name."));
    if (pictureEmbedded) {
        data.embeddedPng = readMember(archive.get(), zip_uint64_t(members.picture),
                                      QString::fromLatin1(kPictureMember), kMaxProjectPictureBytes);
        // Only the signature is checked here; the PNG is not decoded.
        if (!data.embeddedPng.startsWith(kPngSignature))
            refuse(ProjectText::tr("The project file is damaged: its picture is not a PNG file."));
    }
    return data;
}

ProjectData readProjectFile(const QString& path) {
    // Every failure below is reported as "Cannot open the project <path>. <reason>", with the path
    // in native separators.
    const auto cannotOpen = [&path](const QString& reason) {
        return UserError(ProjectText::tr("Cannot open the project %1. %2")
                             .arg(QDir::toNativeSeparators(path), reason));
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotOpen(file.errorString() + QLatin1Char('.'));
    const auto tooLarge = [&cannotOpen] {
        return cannotOpen(
            ProjectText::tr("The file is larger than %1 MiB, more than a project file takes.")
                .arg(kMaxProjectFileBytes >> 20));
    };
    // A size beyond the cap is refused before any buffer is reserved, so the reservation below is
    // bounded by the cap.
    if (file.size() > kMaxProjectFileBytes)
        throw tooLarge();
    // Read in pieces up to the cap, so that a device without an end is not read whole either.
    QByteArray bytes;
    bytes.reserve(qsizetype(file.size()));
    char piece[64 * 1024];
    for (;;) {
        const qint64 got = file.read(piece, sizeof piece);
        if (got < 0)
            throw cannotOpen(file.errorString() + QLatin1Char('.'));
        if (got == 0)
            break;
        // The cap is enforced again while reading, because the reported size can be smaller than
        // what the device actually yields.
        if (bytes.size() + got > kMaxProjectFileBytes)
            throw tooLarge();
        bytes.append(piece, got);
    }
    try {
        return readProjectBytes(bytes);
    } catch (const UserError& error) {
        // The reason from the archive or JSON checks becomes the second sentence of the message.
        throw cannotOpen(error.text());
    }
}

QString projectRelativeLocation(const QString& picturePath, const QString& projectPath) {
    if (picturePath.isEmpty())
        return QString();
    PictureLocation location = parsePictureLocation(picturePath);
    // For example, picture /a/b/fig.png with project /a/p.kurvex gives the file path b/fig.png; an
    // empty file path, as for a pasted picture, stays empty.
    location.filePath = relativeOrEmpty(location.filePath, QFileInfo(projectPath).absoluteDir());
    return formatPictureLocation(location);
}

QString resolveProjectPicture(const ProjectData& data, const QString& projectPath) {
    const QDir folder = QFileInfo(projectPath).absoluteDir();
    // First choice: the absolute path as saved, when that file still exists.
    if (!data.picturePath.isEmpty()) {
        const PictureLocation absolute = parsePictureLocation(data.picturePath);
        const QString found = existingLocation(absolute, absolute.filePath);
        if (!found.isEmpty())
            return found;
    }
    if (!data.pictureRelativePath.isEmpty()) {
        // Second choice: the relative path resolved against the project's current folder.
        const PictureLocation relative = parsePictureLocation(data.pictureRelativePath);
        const QString found =
            existingLocation(relative, folder.absoluteFilePath(relative.filePath));
        if (!found.isEmpty())
            return found;
    }
    // Last choice: only the file name, looked up in the project folder. For example,
    // /old/figs/x.png is tried as <project folder>/x.png, first from the absolute location and
    // then from the relative one.
    for (const QString& path : {data.picturePath, data.pictureRelativePath}) {
        if (path.isEmpty())
            continue;
        const PictureLocation location = parsePictureLocation(path);
        const QString found = existingLocation(
            location, folder.absoluteFilePath(QFileInfo(location.filePath).fileName()));
        if (!found.isEmpty())
            return found;
    }
    // Empty when no candidate names an existing file.
    return QString();
}

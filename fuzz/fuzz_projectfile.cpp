// Feeds arbitrary bytes to the project-file reader, both as a whole file and as the project.json of
// a sound archive: libzip refuses a member whose checksum does not match, so mutations of a zipped
// project.json alone would rarely reach the JSON reader. A project the reader accepts must also
// survive being written and read again unchanged, and a session that takes it in must take back
// every curve's last point and add a curve without writing outside its table.
//
//   build-fuzz/fuzz_projectfile -max_total_time=300 -timeout=10 -dict=fuzz/fuzz_projectfile.dict
//     CORPUS fuzz/seeds/projects
#include "core/Session.h"
#include "core/UserError.h"
#include "io/ZipWriter.h"
#include "io/project/ProjectFile.h"

#include <cstdlib>

namespace {

void readAndRewrite(const QByteArray& bytes) {
    ProjectData project;
    try {
        project = readProjectBytes(bytes);
    } catch (const UserError&) {
        return;
    }
    if (readProjectBytes(projectBytes(project)) != project)
        std::abort();
    Session session;
    try {
        session.installProject(project, QImage(), Session::kUntitled);
        for (int curve = 0; curve < session.curves().size(); ++curve) {
            session.setCurrentCurve(curve);
            session.takeBackPoint();
        }
        session.addCurve();
    } catch (const UserError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    readAndRewrite(bytes);
    readAndRewrite(zipArchive({{"project.json", bytes, ZipPacking::Store}}));
    return 0;
}

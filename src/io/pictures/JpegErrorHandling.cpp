/*
 * Sets up a libjpeg error manager whose exit and warning callbacks record the library's message
 * number and text, then longjmp to the handler's jmp_buf. refuseJpeg records the program's own
 * reason and jumps the same way. jpegFailureText later turns whichever was recorded into the
 * user's message.
 */
#include "io/pictures/JpegErrorHandling.h"

#include <QCoreApplication>
#include <jerror.h>

namespace {

// The context of these messages in the translation catalogues.
struct PictureFileText {
    Q_DECLARE_TR_FUNCTIONS(PictureFile)
};

// The cast holds because `library` is the handler's first member, so `cinfo->err` points at the
// handler itself.
JpegErrorHandler& handlerOf(j_common_ptr cinfo) {
    return *reinterpret_cast<JpegErrorHandler*>(cinfo->err);
}

[[noreturn]] void jumpBack(j_common_ptr cinfo) {
    JpegErrorHandler& handler = handlerOf(cinfo);
    handler.messageNumber = cinfo->err->msg_code;
    // The text is formatted before the jump, while `cinfo` still holds the message code and its
    // parameters.
    cinfo->err->format_message(cinfo, handler.messageText);
    std::longjmp(handler.jumpBack, 1);
}

bool leavesPixelsWhole(int warning) {
    return warning == JWRN_EXTRANEOUS_DATA || warning == JWRN_JFIF_MAJOR ||
           warning == JWRN_ADOBE_XFORM || warning == JWRN_BOGUS_ICC;
}

void onMessage(j_common_ptr cinfo, int level) {
    const bool isWarning = level < 0;
    // Levels from zero up are trace messages and are ignored, like the warnings that leave the
    // pixels whole.
    if (isWarning && !leavesPixelsWhole(cinfo->err->msg_code))
        jumpBack(cinfo);
}

void printNothing(j_common_ptr) {}

} // namespace

jpeg_error_mgr* useJpegErrorHandler(JpegErrorHandler& handler) {
    jpeg_error_mgr* library = jpeg_std_error(&handler.library);
    library->error_exit = jumpBack;
    library->emit_message = onMessage;
    library->output_message = printNothing;
    return library;
}

void refuseJpeg(j_common_ptr cinfo, const char* reason) {
    JpegErrorHandler& handler = handlerOf(cinfo);
    handler.refusal = reason;
    std::longjmp(handler.jumpBack, 1);
}

QString jpegFailureText(const JpegErrorHandler& handler) {
    // A refusal wins over any library message, because refuseJpeg leaves the message number and
    // text untouched.
    if (handler.refusal)
        return QString::fromUtf8(handler.refusal);
    const QString text = QString::fromLocal8Bit(handler.messageText);
    if (text.isEmpty())
        return PictureFileText::tr("JPEG error #%1").arg(handler.messageNumber);
    return PictureFileText::tr("JPEG error #%1: %2").arg(handler.messageNumber).arg(text);
}

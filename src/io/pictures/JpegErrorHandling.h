#pragma once

#include <QString>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

// libjpeg reports a failure by calling its error handler, whose default ends the process. This
// handler jumps back to the setjmp point of the running operation instead and keeps the library's
// message number and text, so the failure becomes a UserError "JPEG error #<number>: <text>", e.g.
// "JPEG error #53: Not a JPEG file: starts with 0x89 0x50".
//
// Warnings that mean pixel data is missing or damaged (the file ends early, a bad code, a marker
// inside the image data) are failures too, so no half-decoded picture reaches the caller. Warnings
// about things that leave the pixels whole (stray bytes before a marker, an unknown JFIF revision,
// an unknown Adobe transform code, a bad colour profile marker) are ignored. Messages are never
// printed.
//
// Code that runs libjpeg keeps its objects with destructors outside the function that calls
// setjmp, so the jump skips no destructor.
struct JpegErrorHandler {
    jpeg_error_mgr library{}; // first member: libjpeg hands back a pointer to it
    std::jmp_buf jumpBack;
    int messageNumber = 0;
    char messageText[JMSG_LENGTH_MAX] = {}; // the library's words for it
    const char* refusal = nullptr; // the program's own reason, when it stopped the operation
};

// Sets up `handler` and returns the pointer to store in the libjpeg object's `err` before it is
// created.
jpeg_error_mgr* useJpegErrorHandler(JpegErrorHandler& handler);

// Stops the running operation with the program's own reason; for libjpeg's callbacks.
[[noreturn]] void refuseJpeg(j_common_ptr cinfo, const char* reason);

// The error the operation ended with.
QString jpegFailureText(const JpegErrorHandler& handler);

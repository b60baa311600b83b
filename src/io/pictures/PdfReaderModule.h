#pragma once

class PdfReader;

// The PDF reader of the module kurvex_pdf, loaded at the first call and kept loaded. The module is
// looked for beside the program (a build tree) and in the program's private library folder (an
// installed program). Throws UserError "PDF pages cannot be read: the PDF reader of Kurvex is not
// installed (<where it was looked for, or why it did not load>)." when it cannot be loaded, at
// every call. Safe to call from several threads.
const PdfReader& pdfReader();

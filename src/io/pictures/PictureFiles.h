#pragma once

#include <QImage>
#include <QString>

// Picture files by their kind, told from the file name.

// True for the names of picture files the program reads.
bool isPictureFileName(const QString& path);

// Reads the picture file at `path` by its kind, completely or not at all: a file that cannot be
// read throws UserError with the reader's message.
QImage readPictureFile(const QString& path);

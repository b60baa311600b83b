#pragma once

#include <QIcon>

// The 16 x 16 command images by their image-list index: the desktop theme's icon where one fits,
// else the program's own icon file.
enum CommandImage {
    ImageCut = 0,
    ImageCopy = 1,
    ImagePaste = 2,
    ImageDelete = 5,
    ImageOpen = 7,
    ImagePrint = 14,
    ImageExit = 43,
    ImageAscii = 48,
    ImageWord = 49,
    ImageExcel = 50,
    ImageMagnify = 52,
    ImageHelp = 53,
    ImageCalibrate = 54,
    ImageSaveCalibration = 55,
};

QIcon commandIcon(CommandImage image);

// The program's icon: a plotted curve with a digitized point, in several sizes, from its files.
QIcon applicationIcon();

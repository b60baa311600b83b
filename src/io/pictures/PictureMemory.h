#pragma once

#include <QImage>

// A new picture of the given size and format with its pixels not yet set, or a null picture when
// the memory cannot be had. While the reader fills a large picture, another thread asks the system
// for its pages ahead of it: a fresh process gets every page of a picture cleared by the kernel on
// its first touch, which for a large picture takes a good part of the time of reading it. No
// large pages are asked for: on machines that hand free memory back to their host, they are the
// slowest to get.
QImage allocatePicture(int width, int height, QImage::Format format);

#pragma once

#include "support/synthetic_edge.h"

#include <string>

// How a test JPEG file stores its picture.
enum class JPEGSamples
{
    RGB,  // YCbCr in the file, as cameras write it
    Grey, // the green channel alone
    CMYK, // Adobe's inverted CMYK with no black, which decodes to the same RGB
};

// The bytes of a JPEG file of the picture, made with libjpeg at quality 90, in one scan or
// progressive (several scans, as photos from the web often are).
std::string EncodeJPEG(const testsupport::RGBImage& image, JPEGSamples samples, bool progressive);

// The offset of the first byte after the first marker 0xFF code, or npos.
size_t AfterMarker(const std::string& jpeg, unsigned char code);

// The file with the frame header's sides replaced (a header declaring a picture that its
// few bytes of data cannot hold).
std::string WithDeclaredSize(std::string jpeg, unsigned width, unsigned height);

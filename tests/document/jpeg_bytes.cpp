/*
 * Makes JPEG bytes in memory with libjpeg for the loader tests, and edits them. EncodeJPEG writes
 * grey, RGB or CMYK samples at quality 90, in one scan or progressive. AfterMarker finds a marker,
 * and WithDeclaredSize uses it to make a file declare sides its data does not hold.
 */
#include "jpeg_bytes.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

std::string EncodeJPEG(const testsupport::RGBImage& image, JPEGSamples samples, bool progressive)
{
    // The component count follows the sample kind: 1 for grey, 4 for CMYK and 3 for RGB.
    const int components = samples == JPEGSamples::Grey ? 1 : samples == JPEGSamples::CMYK ? 4 : 3;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = components;
    info.in_color_space = samples == JPEGSamples::Grey ? JCS_GRAYSCALE : samples == JPEGSamples::CMYK ? JCS_CMYK : JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so the colour space must be set before this call.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(image.width) * components);
    for (int y = 0; y < image.height; ++y)
    {
        for (int x = 0; x < image.width; ++x)
        {
            const uint8_t* rgb = image.at(x, y);
            JSAMPLE* out = &row[static_cast<size_t>(x) * components];
            // Grey keeps only the green sample; CMYK copies red, green and blue into the first
            // three channels.
            if (samples == JPEGSamples::Grey)
                out[0] = rgb[1];
            else
                for (int c = 0; c < 3; ++c)
                    out[c] = rgb[c];
            if (samples == JPEGSamples::CMYK)
                out[3] = 255; // inverted: no black
        }
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    // The bytes are copied out before the compressor is destroyed and the buffer that
    // jpeg_mem_dest allocated is freed.
    const std::string bytes(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

size_t AfterMarker(const std::string& jpeg, unsigned char code)
{
    const size_t at = jpeg.find(std::string{'\xFF', static_cast<char>(code)});
    // npos passes through unchanged; otherwise the position is just past the two marker bytes,
    // where the segment's length field starts.
    return at == std::string::npos ? at : at + 2;
}

std::string WithDeclaredSize(std::string jpeg, unsigned width, unsigned height)
{
    // The frame header: FF Cn, its length (2), precision (1), height (2), width (2).
    for (unsigned char code : {0xC0, 0xC1, 0xC2})
    {
        const size_t at = AfterMarker(jpeg, code);
        if (at == std::string::npos)
            continue;
        // Sides are big-endian, so a width of 30000 (0x7530) becomes the bytes 0x75 and 0x30.
        jpeg[at + 3] = static_cast<char>(height >> 8);
        jpeg[at + 4] = static_cast<char>(height);
        jpeg[at + 5] = static_cast<char>(width >> 8);
        jpeg[at + 6] = static_cast<char>(width);
        // Only the first frame header found, trying C0, C1 and C2 in that order, is changed; with
        // none, the bytes come back as given.
        break;
    }
    return jpeg;
}

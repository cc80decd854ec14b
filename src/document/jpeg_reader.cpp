#include "document/jpeg_reader.h"

#include "document/image_declaration.h"
#include "platform/regular_file.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

extern "C" {
#include <jpeglib.h>
#include <jerror.h>
}

namespace
{

// libjpeg's error handling: an error jumps back to the decoding; a warning of missing or
// damaged data is noted, since the decoder would go on with grey in place of the picture.
struct JPEGErrors
{
    jpeg_error_mgr manager; // first: libjpeg hands back a pointer to it
    std::jmp_buf jump;
    bool damaged;
};

extern "C" void JumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JPEGErrors*>(info->err)->jump, 1);
}

// Level -1 is a warning. Others (an unknown JFIF version, an odd colour transform, a bad
// ICC profile, bytes between segments) leave the picture whole.
extern "C" void NoteDamage(j_common_ptr info, int level)
{
    if (level >= 0)
        return;
    switch (info->err->msg_code)
    {
    case JWRN_JPEG_EOF:          // the file ends before the picture
    case JWRN_HIT_MARKER:        // a scan ends before its data
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:       // a restart marker missing or out of order
    case JWRN_BOGUS_PROGRESSION: // progressive scans that do not add up
    case JWRN_NOT_SEQUENTIAL:
        reinterpret_cast<JPEGErrors*>(info->err)->damaged = true;
        break;
    default:
        break;
    }
}

// Adobe's CMYK, stored inverted, as the toolkit turns it into RGB: each of R, G and B is
// K - K (255 - C) / 255 with its C, M or Y.
void CMYKToRGB(const JSAMPLE* cmyk, unsigned char* rgb, JDIMENSION width)
{
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, rgb += 3)
    {
        const int k = cmyk[3];
        for (int c = 0; c < 3; ++c)
            rgb[c] = static_cast<unsigned char>(k - k * (255 - cmyk[c]) / 255);
    }
}

// Decodes the open file into image. libjpeg's errors jump back to the setjmp below, so
// nothing in this function after it has a destructor to run.
bool Decode(std::FILE* file, uint64_t memory_bytes, wxImage& image)
{
    jpeg_decompress_struct info;
    JPEGErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JumpBack;
    errors.manager.emit_message = NoteDamage;
    errors.damaged = false;
    if (setjmp(errors.jump))
    {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);

    // A picture in several scans keeps every DCT coefficient until the last one: 2 bytes
    // a sample.
    const double coefficients = jpeg_has_multiple_scans(&info) ? 2.0 * info.num_components : 0.0;
    if (!IsDecodable(DeclaredImage{info.image_width, info.image_height, coefficients}, memory_bytes))
    {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const bool cmyk = info.out_color_space == JCS_CMYK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    if (!image.Create(static_cast<int>(info.output_width), static_cast<int>(info.output_height), false))
    {
        jpeg_destroy_decompress(&info);
        return false;
    }
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * info.output_components, 1);
    unsigned char* out = image.GetData();
    const size_t stride = size_t{info.output_width} * 3;
    while (info.output_scanline < info.output_height)
    {
        jpeg_read_scanlines(&info, row, 1);
        if (cmyk)
            CMYKToRGB(row[0], out, info.output_width);
        else
            std::copy(row[0], row[0] + stride, out);
        out += stride;
    }
    jpeg_finish_decompress(&info);
    const bool damaged = errors.damaged;
    jpeg_destroy_decompress(&info);
    return !damaged;
}

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

std::unique_ptr<wxImage> ReadJPEGFile(const wxString& path, uint64_t memory_bytes)
{
    const std::unique_ptr<std::FILE, FileCloser> file(OpenRegularFileForReading(path.fn_str()));
    if (!file)
        return nullptr;
    auto image = std::make_unique<wxImage>();
    if (!Decode(file.get(), memory_bytes, *image) || !image->IsOk())
        return nullptr;
    return image;
}

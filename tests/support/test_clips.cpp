/*
 * Builds short video clips by running the ffmpeg command into a private temporary folder, and
 * recognises their frames after decoding. Clip renders a generated picture through a lavfi filter
 * graph, and Encode feeds given RGB frames through a raw file. Both go through Make, which reuses
 * an existing file of the same name and returns an empty path when ffmpeg fails. ClipFrameIndex
 * reverses the picture: it checks the red band, then reads the frame number from the grey level.
 */
#include "support/test_clips.h"

#include "support/scratch_folder.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace
{

// This must match the 16 in the picture's lt(Y,16) tests.
constexpr int kBandRows = 16;

// This is the grey level of frame n; for example, frame 3 has level 46.
int Level(int index) { return 10 + 12 * index; }

// Grey level 10 + 12 n on frame n, red above row 16, in RGB so that the encoders see
// exactly these colours.
const char* const kPicture = "color=black:s=96x64:r=25,format=rgb24,"
                             "geq=r='if(lt(Y\\,16)\\,255\\,10+12*N)':"
                             "g='if(lt(Y\\,16)\\,0\\,10+12*N)':b='if(lt(Y\\,16)\\,0\\,10+12*N)'";

} // namespace

std::string ClipTestName(const ClipFormat& format)
{
    std::string name = format.file;
    // For example, "key-every-5.avi" becomes "key_every_5_avi".
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// GoogleTest uses PrintTo to show a parameter, so a failing case is named by its file.
void PrintTo(const ClipFormat& format, std::ostream* os) { *os << format.file; }

bool TestClips::HaveFfmpeg() { return std::system("ffmpeg -version >/dev/null 2>&1") == 0; }

TestClips::TestClips() : m_folder(testsupport::MakeTemporaryFolder("veltrane-clips"))
{
}

TestClips::~TestClips()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::string TestClips::Clip(const std::string& name, const std::string& options)
{
    // The lavfi source has no end, so -frames:v 20 stops it at kFrames frames.
    return Make(name, "-f lavfi -i \"" + std::string(kPicture) + "\" " + options + " -frames:v 20");
}

std::string TestClips::Encode(const std::string& name, const std::vector<testsupport::RGBImage>& frames,
                              const std::string& options)
{
    if (frames.empty())
        return std::string();
    std::string bytes;
    for (const testsupport::RGBImage& frame : frames)
        bytes.append(frame.pixels.begin(), frame.pixels.end());
    // The frames are concatenated as one raw file; the size given to ffmpeg comes from the first
    // frame, so every frame must share it.
    const std::string raw = File(name + ".rgb", bytes);
    const std::string size = std::to_string(frames[0].width) + "x" + std::to_string(frames[0].height);
    const std::string clip = Make(name, "-f rawvideo -pix_fmt rgb24 -s " + size + " -r 25 -i \"" + raw + "\" " + options);
    // The raw file is removed whether or not encoding succeeded.
    std::filesystem::remove(raw);
    return clip;
}

std::string TestClips::SoundOnly() { return Make("sound.wav", "-f lavfi -i sine=d=1"); }

std::string TestClips::File(const std::string& name, const std::string& bytes)
{
    const std::filesystem::path path = m_folder / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

std::string TestClips::Truncated(const std::string& source, const std::string& name, double share)
{
    std::ifstream in(source, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The kept length is truncated towards zero; for example, share 0.5 of 1001 bytes keeps 500.
    return File(name, bytes.substr(0, static_cast<size_t>(static_cast<double>(bytes.size()) * share)));
}

std::string TestClips::Make(const std::string& name, const std::string& arguments)
{
    const std::filesystem::path path = m_folder / name;
    // An existing file is returned without running ffmpeg again, even when the arguments differ
    // from those that made it.
    if (std::filesystem::exists(path))
        return path.string();
    // -nostdin keeps ffmpeg from reading the terminal, -y overwrites, and -v error prints only
    // errors.
    const std::string command = "ffmpeg -nostdin -v error -y " + arguments + " \"" + path.string() + "\"";
    return std::system(command.c_str()) == 0 ? path.string() : std::string();
}

int ClipFrameIndex(const VideoFrame& picture)
{
    // The size check also guarantees that the fixed sample positions below lie inside the buffer.
    if (picture.width != TestClips::kWidth || picture.height != TestClips::kHeight ||
        picture.rgb.size() != static_cast<size_t>(picture.width * picture.height * 3))
        return -1;
    const auto pixel = [&](int x, int y) { return &picture.rgb[static_cast<size_t>((y * picture.width + x) * 3)]; };
    // The band is red within encoding noise: this is the top and R comes first.
    const uint8_t* band = pixel(picture.width / 2, kBandRows / 4);
    if (band[0] < 235 || band[1] > 20 || band[2] > 20)
        return -1;
    // The body is grey within 5 levels of one frame's level: no neighbour is closer than 12.
    const uint8_t* body = pixel(picture.width / 2, (kBandRows + picture.height) / 2);
    // For example, a green value of 47 gives round(37 / 12) = 3; Level(3) is 46, so every channel
    // within 5 of it passes.
    const int index = static_cast<int>(std::lround((body[1] - 10) / 12.0));
    for (int channel = 0; channel < 3; ++channel)
        if (std::abs(body[channel] - Level(index)) > 5)
            return -1;
    // Levels below 4 round to a negative index, and levels above the last frame to an index of 20
    // or more; both give -1.
    return index >= 0 && index < TestClips::kFrames ? index : -1;
}

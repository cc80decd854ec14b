/*
 * Checks the pictures built into the program as the start-up leaves them registered. Each toolbar
 * and cursor picture must be a 16 x 16, 24-bit BMP of 822 bytes. Toolbar pictures must stand on
 * the grey mask colour, and cursor pictures must match their character drawings pixel for pixel.
 * Byte-level checks read the embedded file table directly, while picture checks go through
 * LoadResourceImage and the memory file system. Registration runs once for the whole suite, before
 * its first test.
 */
#include "registered_resources.h"
#include "resources/embedded_files.h"

#include <gtest/gtest.h>
#include <wx/filesys.h>

#include <cstring>
#include <memory>
#include <string>

namespace
{

class EmbeddedResources : public testing::Test
{
protected:
    // Runs once before the suite's first test, so every test sees the handlers and the embedded
    // files already registered.
    static void SetUpTestSuite() { RegisterResourcesAsAtStartUp(); }
};

// The fifteen toolbar pictures. Each one is checked for its BMP layout and for its grey top-left
// pixel.
const char* const kToolbarPictures[] = {
    "file_open.bmp",     "file_openwithsameroi.bmp", "work_save.bmp",          "work_save_as.bmp",
    "undo.bmp",          "redo.bmp",                 "view_showmtf.bmp",       "view_showlsf.bmp",
    "view_showlevels.bmp", "print_button.bmp",       "table_addtotable.bmp",   "table_addall.bmp",
    "table_removeselected.bmp", "table_removeall.bmp", "settings_button.bmp",
};

// The cursor pictures as drawn for the cursor class: '.' dark grey (transparent), '+' light
// grey (inverting), '#' black, 'o' white.
struct CursorDrawing
{
    const char* name;
    // One string per row, top row first, and one character per pixel, so rows[y][x] is pixel (x,
    // y) as wxImage numbers it.
    const char* rows[16];
};

const CursorDrawing kCursorDrawings[] = {
    {"cursor_cross.bmp",
     {"................", ".......+........", ".......+........", ".......+........", ".......+........",
      ".......+........", ".......+........", ".......+........", "+++++++++++++++.", ".......+........",
      ".......+........", ".......+........", ".......+........", ".......+........", ".......+........",
      ".......+........"}},
    {"cursor_cross_add.bmp",
     {"................", ".......+........", ".......+...+....", ".......+...+....", ".......+.+++++..",
      ".......+...+....", ".......+...+....", ".......+........", "+++++++++++++++.", ".......+........",
      ".......+........", ".......+........", ".......+........", ".......+........", ".......+........",
      ".......+........"}},
    {"cursor_hand.bmp",
     {".......##.......", "....###oo###....", "...#oo#oo#oo#...", "...#oo#oo#oo#.#.", "...#oo#oo#oo##o#",
      ".#.#oo#oo#oo#oo#", "#o##oo#oo#oo#oo#", "#oo#oo#oo#oo#oo#", "#ooo#oooooooooo#", ".#oooooooooooo#.",
      ".#oooooooooooo#.", "..#oooooooooo#..", "...#ooooooooo#..", "....#ooooooo#...", ".....#oooooo#...",
      ".....#ooooo#...."}},
    {"cursor_hand_active.bmp",
     {"................", "................", "................", "................", ".......##.......",
      "....###oo###....", "...##o#oo#oo##..", "...#oo#oo#oo#o..", "..o#oooooooooo..", ".#oooooooooooo..",
      ".#oooooooooooo..", "..#oooooooooo#..", "...#ooooooooo#..", "....#ooooooo#...", ".....#oooooo#...",
      ".....#ooooo#...."}},
};

// Maps one drawing character to the colour the pixel must have. Any character other than '.', '+'
// or '#' gives white, 'o' included.
wxColour CursorColour(char c)
{
    switch (c)
    {
    case '.': return wxColour(67, 67, 67);
    case '+': return wxColour(169, 169, 169);
    case '#': return wxColour(0, 0, 0);
    default: return wxColour(255, 255, 255);
    }
}

const EmbeddedFile* FindEmbedded(const std::string& name)
{
    // Linear search of the embedded table, returning the first entry whose name matches exactly;
    // an unknown name gives nullptr.
    for (std::size_t i = 0; i < kEmbeddedFileCount; ++i)
        if (name == kEmbeddedFiles[i].name)
            return &kEmbeddedFiles[i];
    return nullptr;
}

// Reads count bytes as an unsigned little-endian number for the BMP header fields. It starts at
// the last byte and shifts each earlier byte in below it, so bytes {24, 0} give 24. count must be
// at most 4.
uint32_t LittleEndian(const unsigned char* bytes, int count)
{
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

TEST_F(EmbeddedResources, EveryPictureIsAn822ByteBottomUp24BitBmp)
{
    // Nineteen names: the toolbar pictures followed by the cursor pictures.
    std::vector<std::string> names(std::begin(kToolbarPictures), std::end(kToolbarPictures));
    for (const CursorDrawing& cursor : kCursorDrawings)
        names.push_back(cursor.name);
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        const EmbeddedFile* file = FindEmbedded(name);
        ASSERT_NE(file, nullptr);
        EXPECT_STREQ(file->mime_type, "image/bmp");
        ASSERT_EQ(file->size, 822u); // 14 + 40 header bytes and 16 x 16 x 3 pixel bytes
        // BMP header fields: the "BM" signature, the file size at offset 2, the pixel data offset
        // 54 at offset 10 (14 + 40), the 40-byte info header size at 14, width and height at 18
        // and 22, 24 bits per pixel at 28, and no compression at 30.
        EXPECT_EQ(std::memcmp(file->data, "BM", 2), 0);
        EXPECT_EQ(LittleEndian(file->data + 2, 4), 822u);
        EXPECT_EQ(LittleEndian(file->data + 10, 4), 54u);
        EXPECT_EQ(LittleEndian(file->data + 14, 4), 40u);
        EXPECT_EQ(LittleEndian(file->data + 18, 4), 16u);
        EXPECT_EQ(LittleEndian(file->data + 22, 4), 16u); // positive height: bottom row first
        EXPECT_EQ(LittleEndian(file->data + 28, 2), 24u);
        EXPECT_EQ(LittleEndian(file->data + 30, 4), 0u);

        // Decodes the picture through the registered resources, so this also checks that the
        // loader reads the same bytes.
        const wxImage image = LoadResourceImage(name);
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetSize(), wxSize(16, 16));
    }
}

TEST_F(EmbeddedResources, ToolbarPicturesStandOnTheMaskColour)
{
    for (const char* name : kToolbarPictures)
    {
        const wxImage image = LoadResourceImage(name);
        ASSERT_TRUE(image.IsOk()) << name;
        // Pixel (0, 0) is background in every toolbar picture, so it must be exactly the light
        // grey (192, 192, 192) that is later masked out.
        EXPECT_EQ(wxColour(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0)), wxColour(192, 192, 192))
            << name;
    }
}

TEST_F(EmbeddedResources, CursorPicturesHoldTheirDrawingsPixelForPixel)
{
    for (const CursorDrawing& cursor : kCursorDrawings)
    {
        const wxImage image = LoadResourceImage(cursor.name);
        ASSERT_TRUE(image.IsOk()) << cursor.name;
        // y counts from the top, while the file stores its bottom row first. A loader that skipped
        // the flip would fail here.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)),
                          CursorColour(cursor.rows[y][x]))
                    << cursor.name << " at (" << x << ", " << y << ")";
    }
}

TEST_F(EmbeddedResources, HandIsWhiteAtItsHotSpotAndTheCrossInvertsAtItsCentre)
{
    const wxImage hand = LoadResourceImage("cursor_hand.bmp");
    ASSERT_TRUE(hand.IsOk());
    // Pixel (10, 10) of the hand falls on an 'o' of its drawing, so it must be pure white.
    EXPECT_EQ(hand.GetRed(10, 10), 255);
    const wxImage cross = LoadResourceImage("cursor_cross.bmp");
    ASSERT_TRUE(cross.IsOk());
    // Row 8 is the cross's bar: column 7 is '+' (169, inverting) and column 15 is '.' (67,
    // transparent).
    EXPECT_EQ(cross.GetRed(7, 8), 169);
    EXPECT_EQ(cross.GetRed(15, 8), 67);
}

TEST_F(EmbeddedResources, FilesAreFoundUnderTheirMemoryUrl)
{
    // The URL is the memory file system's scheme, a fixed folder and the file name joined by '$'.
    EXPECT_EQ(ResourceUrl("undo.bmp"), "memory:XRC_resource/korvex_rc$undo.bmp");
    wxFileSystem file_system;
    // OpenFile hands over a pointer the caller must delete; unique_ptr deletes it, and it stays
    // null when nothing is found.
    std::unique_ptr<wxFSFile> file(file_system.OpenFile("memory:XRC_resource/korvex_rc$undo.bmp"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetMimeType(), "image/bmp");
}

TEST_F(EmbeddedResources, TheProbeFileIsGoneAfterRegistration)
{
    wxFileSystem file_system;
    // Registration must remove the probe entry "dummy_file" again, so opening it has to fail.
    EXPECT_EQ(std::unique_ptr<wxFSFile>(file_system.OpenFile("memory:XRC_resource/dummy_file")), nullptr);
}

TEST_F(EmbeddedResources, AnUnknownNameGivesAnInvalidImage)
{
    EXPECT_FALSE(LoadResourceImage("no_such_picture.bmp").IsOk());
}

TEST_F(EmbeddedResources, RegisteringAgainChangesNothing)
{
    // A second registration on top of the suite's own must leave the pictures loadable.
    RegisterEmbeddedResources();
    EXPECT_TRUE(LoadResourceImage("redo.bmp").IsOk());
}

} // namespace

/*
 * Holds two 16 x 16 pictures as XPM data compiled into the program and wraps each one in a wxIcon
 * when asked.
 */
#include "app/frame/child_frame_icons.h"

namespace
{

// XPM layout: the first string gives width, height, number of colours and characters per pixel;
// one string per colour follows, a "None" colour being transparent; then one string per pixel row.
const char* const kImageChildIcon[] = {
    "16 16 17 1",
    "  c None",
    "k c #000000",
    "+ c #C8C8C8",
    ". c #808080",
    "a c #2E6FD8",
    "b c #4A86E0",
    "c c #6C9FE8",
    "d c #93BAF0",
    "Y c #E0A820",
    "y c #F8D030",
    "w c #FFFFFF",
    "s c #E8E8F0",
    "m c #7A6A5A",
    "M c #5A4A3A",
    "h c #7CC04C",
    "g c #5CA83C",
    "G c #3C8024",
    "                ",
    "kkkkkkkkkkkkkkkk",
    "k++++++++++++++k",
    "k+aaaaaaaaYyYa.k",
    "k+bbwwbbbbyyyb.k",
    "k+bwwwwbbbYyYb.k",
    "k+ccccccsccccc.k",
    "k+cccccsmscccd.k",
    "k+ddddsmmmsddd.k",
    "k+dddmmMmmmMdd.k",
    "k+hhmMMmMMmMmh.k",
    "k+ghgggggghggg.k",
    "k+GgGGgGGgGGgG.k",
    "k+.............k",
    "kkkkkkkkkkkkkkkk",
    "                "
};

// Same layout as the still-image icon with its own palette; the colour count in the first string
// has to equal the colour strings that follow, and every row has to be 16 characters.
const char* const kVideoChildIcon[] = {
    "16 16 23 1",
    "  c None",
    "k c #101010",
    "e c #303030",
    "E c #505050",
    "o c #D0D0D0",
    "O c #909090",
    "r c #D02020",
    "R c #901010",
    "p c #F06060",
    "z c #FFE0E0",
    "a c #2E6FD8",
    "b c #4A86E0",
    "c c #6C9FE8",
    "d c #93BAF0",
    "Y c #E0A820",
    "y c #F8D030",
    "w c #FFFFFF",
    "s c #E8E8F0",
    "m c #7A6A5A",
    "M c #5A4A3A",
    "h c #7CC04C",
    "g c #5CA83C",
    "G c #3C8024",
    " kkkkkkkkkkkkkk ",
    "kOeEEEEEEEEEEeOk",
    "kkeaaaaaaaYyYekk",
    "koebwwbbbbyyyeok",
    "kOewwwwbbbYyYeOk",
    "kkecccczpccccekk",
    "koeccccprpccceok",
    "kOecdddprrpsdeOk",
    "kkedddmprRRmdekk",
    "koedmmMprRMmdeok",
    "kOehmMMpRMmMheOk",
    "kkegghgRggghgekk",
    "koeGgGGgGGgGGeok",
    "kOegGgGGgGGgGeOk",
    "kkeEEEEEEEEEEekk",
    " kkkkkkkkkkkkkk "
};

} // namespace

// A new icon is built from the data on every call.
wxIcon ImageChildIcon()
{
    return wxIcon(kImageChildIcon);
}

wxIcon VideoChildIcon()
{
    return wxIcon(kVideoChildIcon);
}

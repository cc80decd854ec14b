/*
 * Tests the document manager's LoadOldWorkspace on binary workspace files. Each test builds the
 * bytes with OldWorkspaceBytes, writes them to the scratch folder and loads them. It then checks
 * the return value, the open image documents with their ROIs in order, g_workspace_path, and the
 * questions the recording host was asked. The tests show a return of 1 when the file is read to
 * its end tag, 0 when it is refused or the user stops, and -1 when the file cannot be opened.
 * Records that name the same image add their ROIs to that image's one document, in record order.
 */
#include "document/image_document.h"
#include "old_workspace_bytes.h"
#include "support/document/edge_document.h"
#include "workspace_fixture.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{

using testsupport::WriteBytes;

using OldWorkspace = WorkspaceTest;

// EdgeROI(k) = (70, 60k, 60, 60) from corners in the opposite order with fractions, which are
// truncated toward zero: x 129.9 -> 129 and 70.2 -> 70 give left 70 and width 129 - 70 + 1 = 60.
OldRecord EdgeRecord(const wxString& path, int k)
{
    // The right and bottom corners come first here, then the left and top; for k = 2 the rows
    // 179.7 and 120.4 truncate to 179 and 120, giving top 120 and height 60.
    return {Utf8(path), 129.9, 60 * k + 59.7, 70.2, 60 * k + 0.4};
}

// The parameter is the version byte, cast to int8_t when the file is built, so -1 and -128 give
// bytes 0xFF and 0x80.
class OldWorkspaceVersion : public WorkspaceTest, public ::testing::WithParamInterface<int>
{
};

// A version byte of 0x80 or more is negative and read like version 0.
INSTANTIATE_TEST_SUITE_P(Versions, OldWorkspaceVersion, ::testing::Values(0, 1, 2, 3, -1, -128),
                         [](const auto& info) {
                             // Negative versions are named by their magnitude because a
                             // parameterized test name may hold only letters, digits and
                             // underscores.
                             return info.param < 0 ? "Negative" + std::to_string(-info.param)
                                                   : "Version" + std::to_string(info.param);
                         });

TEST_P(OldWorkspaceVersion, OpensTheImagesRecordByRecordAndBecomesTheWorkspace)
{
    const wxString edge = EdgeImage("edge.png");
    const wxString other = EdgeImage("other.png");
    // The top -0.6 truncates toward zero, to row 0; rounding down would leave the image.
    const OldRecord first{Utf8(edge), 70.2, -0.6, 129.9, 59.7};
    const wxString path = Path("old.vltx");
    // The four records name edge.png again after other.png, so edge.png's document gets ROIs 2, 0
    // and 3 in record order, while other.png, opened second, gets ROI 1; the corners are accepted
    // in either order.
    WriteBytes(Utf8(path), OldWorkspaceBytes(static_cast<int8_t>(GetParam()),
                                             {EdgeRecord(edge, 2), EdgeRecord(other, 1), first, EdgeRecord(edge, 3)}));

    // A return of 1 means the records were read up to the end tag.
    EXPECT_EQ(m_manager.LoadOldWorkspace(path), 1);
    EXPECT_EQ(OpenImages(), (std::vector<OpenImage>{{Utf8(edge), {EdgeROI(2), EdgeROI(0), EdgeROI(3)}},
                                                    {Utf8(other), {EdgeROI(1)}}}));
    // After a full read the loaded old file becomes the current workspace.
    EXPECT_EQ(g_workspace_path, path);
    // Every image exists, so nothing is asked.
    EXPECT_TRUE(m_host.messages.empty());
}

TEST_F(OldWorkspace, HeaderWithTheEndTagOpensNothingAndBecomesTheWorkspace)
{
    const wxString path = Path("old.vltx");
    // OldWorkspaceBytes adds the end tag unless its third argument is false, so the trailing text
    // follows the tag and is ignored.
    WriteBytes(Utf8(path), OldWorkspaceBytes(3, {}) + "bytes after the end are not read");
    EXPECT_EQ(m_manager.LoadOldWorkspace(path), 1);
    EXPECT_TRUE(OpenImages().empty());
    EXPECT_EQ(g_workspace_path, path);
}

TEST_F(OldWorkspace, FileThatCannotBeOpenedGivesMinusOne)
{
    EXPECT_EQ(m_manager.LoadOldWorkspace(Path("missing.vltx")), -1);
    // Path("") names the scratch folder itself, which opens as no file.
    EXPECT_EQ(m_manager.LoadOldWorkspace(Path("")), -1); // a folder
    // A file that cannot be opened leaves the workspace path as the fixture cleared it.
    EXPECT_TRUE(g_workspace_path.empty());
}

// One refused input: a name, used for its file and in the failure message, and the exact bytes
// written.
struct RefusedFile
{
    const char* name;
    std::string bytes;
};

TEST_F(OldWorkspace, FileOfAnotherFormatOrDamagedIsRefused)
{
    const wxString edge = EdgeImage("edge.png");
    // The header alone, with no records and no end tag.
    const std::string header = OldWorkspaceBytes(0, {}, false);
    // The bytes of one record, cut out by dropping the header that precedes them.
    const std::string record = OldWorkspaceBytes(0, {EdgeRecord(edge, 1)}, false).substr(header.size());
    std::string other_magic = OldWorkspaceBytes(0, {});
    // Byte 7 is changed so that the magic no longer matches.
    other_magic[7] = 'X';
    std::string version4 = OldWorkspaceBytes(0, {});
    // Byte 8 holds the version; 4 is one above the highest accepted version, 3.
    version4[8] = 4;
    std::string version127 = version4;
    // 127 is the largest positive value of the signed version byte, so it is refused rather than
    // read like version 0.
    version127[8] = 127;
    // The record tag 0xFE is followed by a 32-bit path length; 32760 is refused while 32759 is
    // accepted in the next test. The zero bytes after that path, and after the negative length,
    // keep the file from ending inside the record. The short cases end inside the path or inside
    // the corners.
    const RefusedFile cases[] = {
        {"xml", "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\r\n<images />\r\n"},
        {"empty", ""},
        {"short magic", "TBNVLH"},
        {"other magic", other_magic},
        {"version 4", version4},
        {"version 127", version127},
        {"header without tag", header},
        {"unknown tag", header + '\x01'},
        {"length 32760", header + '\xFE' + Int32Bytes(32760) + std::string(32760, 'a') + std::string(33, '\0')},
        {"negative length", header + '\xFE' + Int32Bytes(-1) + std::string(64, '\0')},
        {"short path", header + '\xFE' + Int32Bytes(100) + "edge.png"},
        {"short corners", header + record.substr(0, record.size() - 9) + '\0'},
        {"no end tag", header + record},
    };
    for (const RefusedFile& c : cases)
    {
        const wxString path = Path(std::string(c.name) + ".vltx");
        WriteBytes(Utf8(path), c.bytes);
        // Each of these bytes gives 0, whether it is refused before any record or stopped inside
        // one.
        EXPECT_EQ(m_manager.LoadOldWorkspace(path), 0) << c.name;
    }
    // A refused file never becomes the workspace.
    EXPECT_TRUE(g_workspace_path.empty());
    // Refusals are silent; only missing images ask.
    EXPECT_TRUE(m_host.messages.empty());
    // The record before the missing end tag was read and its ROI stays.
    EXPECT_EQ(OpenImages(), (std::vector<OpenImage>{{Utf8(edge), {EdgeROI(1)}}}));
}

TEST_F(OldWorkspace, LongestPathIsAcceptedAndAMissingImageAsked)
{
    // 32759 bytes is the longest path length the reader accepts.
    const std::string longest(32759, 'a');
    const wxString path = Path("old.vltx");
    WriteBytes(Utf8(path), OldWorkspaceBytes(1, {{longest, 0, 0, 10, 10}}));
    // Yes lets the read go on past the missing image, so the load still returns 1.
    m_host.answer = wxYES;
    EXPECT_EQ(m_manager.LoadOldWorkspace(path), 1);
    ASSERT_EQ(m_host.messages.size(), 1u);
    // The question quotes the stored path in full.
    EXPECT_EQ(m_host.messages[0].text, "File " + longest + " is not found or format is unknown. Continue?");
}

class OldWorkspaceMissingImage : public WorkspaceTest, public ::testing::WithParamInterface<int>
{
};

// The parameter is the host's answer to the missing-image question.
INSTANTIATE_TEST_SUITE_P(Answers, OldWorkspaceMissingImage, ::testing::Values(wxYES, wxNO),
                         [](const auto& info) { return info.param == wxYES ? "Yes" : "No"; });

TEST_P(OldWorkspaceMissingImage, UserDecidesWhetherTheRestIsRead)
{
    const wxString edge = EdgeImage("edge.png");
    const wxString missing = Path("missing.png");
    const wxString path = Path("old.vltx");
    // The middle record names an image that does not exist, between two records for edge.png.
    WriteBytes(Utf8(path), OldWorkspaceBytes(2, {EdgeRecord(edge, 0), EdgeRecord(missing, 1), EdgeRecord(edge, 2)}));
    m_host.answer = GetParam();

    const bool go_on = GetParam() == wxYES;
    // Yes reads on and returns 1, adding ROI 2 as well; No stops with 0, and ROI 0, already added,
    // stays.
    EXPECT_EQ(m_manager.LoadOldWorkspace(path), go_on ? 1 : 0);
    const std::vector<wxRect> rects = go_on ? std::vector<wxRect>{EdgeROI(0), EdgeROI(2)} : std::vector<wxRect>{EdgeROI(0)};
    EXPECT_EQ(OpenImages(), (std::vector<OpenImage>{{Utf8(edge), rects}}));
    ASSERT_EQ(m_host.messages.size(), 1u);
    EXPECT_EQ(m_host.messages[0].text, "File " + Utf8(missing) + " is not found or format is unknown. Continue?");
    EXPECT_EQ(m_host.messages[0].caption, "Error");
    EXPECT_EQ(m_host.messages[0].style, wxYES_NO | wxICON_ERROR | wxCENTRE);
    // The file becomes the workspace only when it was read to its end.
    EXPECT_EQ(g_workspace_path, go_on ? path : wxString());
}

TEST_F(OldWorkspace, CornersThatAreNoNumbersOrTooLargeAreDropped)
{
    const wxString edge = EdgeImage("edge.png");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::string name = Utf8(edge);
    const wxString path = Path("old.vltx");
    // NaN and infinite corners, 1e300 and -3e9 lie outside int range, and a record whose left and
    // right are both 70 spans one column; each such record is dropped, and only the last record
    // gives an ROI.
    WriteBytes(Utf8(path), OldWorkspaceBytes(0, {{name, nan, 0, 129, 59},
                                                 {name, 70, -inf, 129, 59},
                                                 {name, 70, 0, 1e300, 59},
                                                 {name, -3e9, 0, 129, 59},
                                                 {name, 70, 0, 70, 59}, // one column: no edge
                                                 EdgeRecord(edge, 1)}));

    // Dropped records do not refuse the file; it still loads with 1.
    EXPECT_EQ(m_manager.LoadOldWorkspace(path), 1);
    EXPECT_EQ(OpenImages(), (std::vector<OpenImage>{{name, {EdgeROI(1)}}}));
}

} // namespace

// Damaged workspace files of both formats end the reading with a failure result, never with a
// crash or undefined behaviour (the tests run under the sanitizers).
#include "document/image_document.h"
#include "old_workspace_bytes.h"
#include "workspace_fixture.h"

#include <wx/image.h>
#include <wx/log.h>

#include <random>
#include <string>

namespace
{

using testsupport::WriteBytes;

// Small images keep each reading short: the rectangles inside measure in no time.
class WorkspaceFuzz : public WorkspaceTest
{
protected:
    WorkspaceFuzz()
    {
        wxImage image(16, 16);
        image.SetRGB(wxRect(0, 0, 8, 16), 40, 40, 40);
        image.SetRGB(wxRect(8, 0, 8, 16), 200, 200, 200);
        for (const char* name : {"a.png", "b.png"})
            EXPECT_TRUE(image.SaveFile(Path(name)));
        m_host.answer = wxYES;
    }

    // Reads the bytes as a workspace of the format and closes what the reading opened.
    int Read(const std::string& bytes, bool old_format)
    {
        const wxString path = Path("damaged.vltx");
        WriteBytes(Utf8(path), bytes);
        const int result = old_format ? m_manager.LoadOldWorkspace(path) : m_manager.LoadWorkspace(path);
        m_manager.CloseDocuments();
        return result;
    }

    // Every result of many copies of the file, each with one to three bytes changed at random.
    void ReadFlipped(const std::string& bytes, bool old_format)
    {
        std::mt19937 random(20240611);
        std::uniform_int_distribution<size_t> position(0, bytes.size() - 1);
        std::uniform_int_distribution<int> change(1, 255);
        std::uniform_int_distribution<int> count(1, 3);
        for (int i = 0; i < 400; ++i)
        {
            std::string damaged = bytes;
            for (int k = count(random); k > 0; --k)
                damaged[position(random)] ^= static_cast<char>(change(random));
            const int result = Read(damaged, old_format);
            EXPECT_TRUE(result == 0 || result == 1) << i;
        }
    }

    wxLogNull m_quiet; // unknown formats of damaged paths are no news here
};

std::string Roi(int l, int t, int w, int h)
{
    return "<roi l=\"" + std::to_string(l) + "\" t=\"" + std::to_string(t) + "\" w=\"" + std::to_string(w) +
           "\" h=\"" + std::to_string(h) + "\" />";
}

TEST_F(WorkspaceFuzz, DamagedXmlWorkspaceFailsOrReads)
{
    const std::string body = "<images>\r\n<image path=\"" + Utf8(Path("a.png")) + "\">" + Roi(2, 2, 12, 12) +
                             Roi(20, 0, 5, 5) + "</image>\r\n<image path=\"" + Utf8(Path("b.png")) + "\">" +
                             Roi(4, 1, 10, 14) + "</image>\r\n</images>\r\n";
    const std::string bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\r\n" + body;
    const size_t complete = bytes.rfind("</images>") + std::string("</images>").size();
    for (size_t size = 0; size <= bytes.size(); ++size)
        EXPECT_EQ(Read(bytes.substr(0, size), false), size >= complete ? 1 : 0) << size;
    ReadFlipped(bytes, false);
}

// 200 000 nested elements in 600 KB would overflow the XML parser's stack: the file is
// refused as a workspace that cannot be read, by both readers. A workspace a few hundred
// levels deep is refused too, far deeper than a real one.
TEST_F(WorkspaceFuzz, DeeplyNestedWorkspaceFailsWithoutCrashing)
{
    for (int levels : {200000, 300})
    {
        std::string nested;
        for (int i = 0; i < levels; ++i)
            nested += "<a>";
        for (int i = 0; i < levels; ++i)
            nested += "</a>";
        const std::string bytes = "<?xml version=\"1.0\" ?>\r\n<images><image path=\"" + Utf8(Path("a.png")) +
                                  "\">" + Roi(2, 2, 12, 12) + nested + "</image></images>\r\n";
        EXPECT_EQ(Read(bytes, false), 0) << levels;
        EXPECT_EQ(Read(bytes, true), 0) << levels;
    }
}

TEST_F(WorkspaceFuzz, DamagedOldWorkspaceFailsOrReads)
{
    const std::string bytes = OldWorkspaceBytes(3, {{Utf8(Path("a.png")), 2.5, 2.5, 13.5, 13.5},
                                                    {Utf8(Path("b.png")), 14.0, 1.0, 4.0, 14.0},
                                                    {Utf8(Path("a.png")), 20.0, 0.0, 24.0, 4.0}});
    for (size_t size = 0; size < bytes.size(); ++size)
        EXPECT_EQ(Read(bytes.substr(0, size), true), 0) << size;
    EXPECT_EQ(Read(bytes, true), 1);
    ReadFlipped(bytes, true);
}

} // namespace

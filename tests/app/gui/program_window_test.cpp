// The program itself on a screen of its own, 1920 x 1080 pixels, whose window manager keeps 30
// pixels at the left and 40 at the top for panels: where its main window opens from the
// stored size, position and maximised state, where the manager's own restore puts it, and
// what the program stores when the manager closes it.
#include "app/frame/window_geometry.h"
#include "app/settings_values_io.h"
#include "own_screen.h"
#include "platform/settings_file.h"
#include "support/gui/gui_events.h"
#include "support/program_run.h"
#include "support/scoped_config_home.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <ostream>
#include <string>

// wxRect has no printer of its own; declared before any comparison of rectangles.
void PrintTo(const wxRect& r, std::ostream* out)
{
    *out << r.x << ", " << r.y << ", " << r.width << " x " << r.height;
}

namespace
{

using testsupport::WaitUntil;

const wxSize kScreen(1920, 1080);
const OwnScreen::Margins kPanels = {30, 40, 0, 0};
// The screen less the panels.
const wxRect kWorkArea(30, 40, 1890, 1040);

const char kTitle[] = "Veltrane 2.13 Platform";

// "Size" and "Pos" as one rectangle, and "Max".
struct StoredGeometry
{
    std::optional<wxRect> rect;
    bool maximised = false;
};

std::ostream& operator<<(std::ostream& out, const StoredGeometry& stored)
{
    if (!stored.rect)
        return out << "nothing";
    const wxRect& r = *stored.rect;
    return out << r.x << ", " << r.y << ", " << r.width << " x " << r.height << (stored.maximised ? " maximised" : "");
}

bool operator==(const StoredGeometry& a, const StoredGeometry& b)
{
    return a.rect == b.rect && a.maximised == b.maximised;
}

class ProgramWindow : public ::testing::Test
{
protected:
    ProgramWindow() : m_screen(kScreen, kPanels, m_folder.Path("")) {}

    void SetUp() override
    {
        ASSERT_TRUE(m_screen.Ready()) << "no screen of its own";
        WaitUntil([this] { return m_screen.WorkArea() == kWorkArea; });
        ASSERT_EQ(m_screen.WorkArea(), kWorkArea);
    }

    // Starts the program on the screen with these values stored (none when the rectangle is
    // missing) and waits for its window, m_window.
    void Start(const StoredGeometry& stored)
    {
        SettingsFile file;
        if (stored.rect)
        {
            WriteWindowGeometry(file, *stored.rect, stored.maximised);
            ASSERT_TRUE(file.Flush());
        }
        m_program = testsupport::StartProgram(VELTRANE_EXECUTABLE, {},
                                              {"DISPLAY=" + m_screen.Name(), "XDG_CONFIG_HOME=" + m_home.Path(),
                                               "ASAN_OPTIONS=detect_leaks=0"});
        m_window = m_screen.WaitForWindow(m_program.pid, kTitle);
        ASSERT_NE(m_window, 0u) << "no window came";
    }

    // Waits until the window is where it should be, maximised or not, and stays there; its
    // place as the manager shows it.
    wxRect WaitUntilPlaced(const wxRect& expected, bool maximised)
    {
        const auto placed = [&] {
            return m_screen.IsMaximised(m_window) == maximised && m_screen.OuterRect(m_window) == expected;
        };
        // The program moves its window once the manager has shown it: give it time to settle.
        WaitUntil(placed, 20000);
        WaitUntil([] { return false; }, 500);
        EXPECT_EQ(m_screen.IsMaximised(m_window), maximised);
        return m_screen.OuterRect(m_window);
    }

    // Closes the window through the manager and waits for the program to end.
    void Close()
    {
        m_screen.AskToClose(m_window);
        const testsupport::ProgramRun run = testsupport::FinishProgram(m_program);
        m_program = {};
        EXPECT_EQ(run.exit_code, 0) << run.output;
    }

    // What the program stored when it closed.
    static StoredGeometry Stored()
    {
        const SettingsFile file;
        int size = 0, position = 0;
        StoredGeometry stored;
        if (!ReadRegInt(file, "Size", size) || !ReadRegInt(file, "Pos", position) ||
            !ReadRegBool(file, "Max", stored.maximised))
            return stored;
        wxRect rect;
        UnpackWindowPair(size, rect.width, rect.height);
        UnpackWindowPair(position, rect.x, rect.y);
        stored.rect = rect;
        return stored;
    }

    ~ProgramWindow() override
    {
        if (m_program.pid > 0)
        {
            kill(m_program.pid, SIGKILL);
            testsupport::FinishProgram(m_program);
        }
    }

    testsupport::ScratchFolder m_folder;
    testsupport::ScopedConfigHome m_home;
    OwnScreen m_screen;
    testsupport::RunningProgram m_program;
    unsigned long m_window = 0;
};

} // namespace

TEST_F(ProgramWindow, OpensWhereTheStoredGeometrySaysInsideTheWorkArea)
{
    const struct
    {
        const char* what;
        StoredGeometry stored;
        wxRect opens;
    } cases[] = {
        {"inside the work area", {wxRect(100, 100, 800, 600)}, {100, 100, 800, 600}},
        // The strip that a window left with only its menu bar stored: the first start's size.
        {"100 x 5", {wxRect(100, 100, 100, 5)}, {100, 100, 500, 400}},
        // 700 is within two thirds of the screen's 1080 and kept; the window then fits the
        // work area, its status bar above the screen's bottom.
        {"the screen's size halfway down", {wxRect(0, 700, 1920, 1080)}, kWorkArea},
        // 30 + 1890 - 800 = 1120, 40 + 1040 - 600 = 480.
        {"past the right and the bottom", {wxRect(1200, 600, 800, 600)}, {1120, 480, 800, 600}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Start(c.stored);
        EXPECT_EQ(WaitUntilPlaced(c.opens, false), c.opens);
        Close();
        EXPECT_EQ(Stored(), StoredGeometry{c.opens}) << "stored as it opened";
    }
}

TEST_F(ProgramWindow, AMaximisedWindowIsRestoredToItsStoredPlace)
{
    Start({wxRect(100, 100, 800, 600), true});
    EXPECT_EQ(WaitUntilPlaced(kWorkArea, true), kWorkArea);

    m_screen.AskToMaximise(m_window, false);
    EXPECT_EQ(WaitUntilPlaced({100, 100, 800, 600}, false), wxRect(100, 100, 800, 600));
    Close();
    EXPECT_EQ(Stored(), (StoredGeometry{wxRect(100, 100, 800, 600), false}));
}

TEST_F(ProgramWindow, AWindowClosedMaximisedOpensMaximisedAndRestoresToTheWorkArea)
{
    // A first start, maximised by the user and closed so.
    Start({});
    WaitUntilPlaced({30, 40, 500, 400}, false);
    m_screen.AskToMaximise(m_window, true);
    WaitUntilPlaced(kWorkArea, true);
    Close();
    const StoredGeometry closed = Stored();
    ASSERT_TRUE(closed.rect && closed.maximised) << closed;
    EXPECT_EQ(closed.rect->GetSize(), kWorkArea.GetSize()) << "the maximised window's size";

    // Restoring gives the stored size, which is the work area's.
    Start({});
    EXPECT_EQ(WaitUntilPlaced(kWorkArea, true), kWorkArea);
    m_screen.AskToMaximise(m_window, false);
    EXPECT_EQ(WaitUntilPlaced(kWorkArea, false), kWorkArea);
    Close();
}

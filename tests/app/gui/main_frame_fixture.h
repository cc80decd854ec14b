#pragma once

#include "app/files/image_doc_manager.h"
#include "support/scoped_config_home.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class CFramedTestView;
class CImageDocument;
class CMainFrame;
class wxClassInfo;
class wxWindow;

// The main window as start-up opens it, with the embedded pictures registered, over a
// document manager with the program's templates whose views are CFramedTestView (or
// view_class), in a settings home of its own, with the default settings texts. The frame is
// shown and has had its first idle pass.
class MainFrameTest : public ::testing::Test
{
protected:
    explicit MainFrameTest(wxClassInfo* view_class = nullptr);
    ~MainFrameTest() override;

    // Opens the main window again (after the last one closed).
    void OpenWindow();
    // Closes the main window as its close box does and waits until it is gone.
    void CloseWindow();

    // Makes the window 1000 pixels wide, so that the first status field gets room.
    void WidenWindow();
    // A small edge image written as the named file; its path.
    wxString ImageFile(const std::string& name) const;
    // The view of the manager's document i.
    CFramedTestView* View(size_t i);
    // The window that shows the manager's document i, whichever the view.
    wxWindow& ImageWindow(size_t i);
    // The text of the user's settings file.
    std::string SettingsText() const;
    // Runs command id as its menu item does, whatever its update rule says.
    void RunCommand(int id);
    // Takes the named pane out of the frame and destroys its window, for a test that puts
    // a stand-in of its own in its place or wants the frame without it.
    void RemovePane(const char* name);
    // Opens a small edge image (ImageFile) through the document manager and measures the
    // edge in the ROIs EdgeROI(k) of the listed k; the document.
    CImageDocument* OpenImage(const std::string& name, std::initializer_list<int> rois);

    testsupport::ScopedConfigHome m_home;
    testsupport::ScratchFolder m_folder;
    std::unique_ptr<CImageDocManager> mp_manager;
    CMainFrame* mp_frame = nullptr;
};

#pragma once

#include <memory>

class CImageDocManager;
class CMainFrame;

namespace testsupport
{
class ScopedConfigHome;
class ScratchFolder;
}

// The program's main window over a document manager with the program's document templates,
// opened as start-up opens it, with its settings in a folder of their own and a scratch folder
// for the files of the scenes built on it. Going, it closes the documents and then the window.
class MainWindowScene
{
public:
    MainWindowScene();
    ~MainWindowScene();
    MainWindowScene(const MainWindowScene&) = delete;
    MainWindowScene& operator=(const MainWindowScene&) = delete;

    testsupport::ScratchFolder& Folder() const;
    CImageDocManager& Manager() const;
    CMainFrame& Frame() const;
    // Runs the menu command of id as its menu item does.
    void RunCommand(int id) const;

private:
    std::unique_ptr<testsupport::ScratchFolder> m_folder;
    std::unique_ptr<testsupport::ScopedConfigHome> m_config_home;
    std::unique_ptr<CImageDocManager> m_manager;
    CMainFrame* mp_frame = nullptr;
};

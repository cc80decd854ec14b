#pragma once

#include <memory>

class CImageDocManager;
class CMainFrame;

namespace testsupport
{
class ScratchFolder;
}

// The program's main window over a document manager with the program's document templates,
// opened as start-up opens it, with its settings in a scratch folder that the scenes built on
// it also keep their files in. Going, it closes the documents and then the window.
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

private:
    std::unique_ptr<testsupport::ScratchFolder> m_folder;
    std::unique_ptr<CImageDocManager> m_manager;
    CMainFrame* mp_frame = nullptr;
};

#pragma once

#include "app/command_rules.h"
#include "app/frame/covered_paint_filter.h"
#include "app/frame/keyboard_routing.h"
#include "app/frame/pane_manager.h"
#include "app/frame/wrong_value_event.h"
#include "document/document_host.h"
#include "view/main_frame_services.h"

#include <wx/defs.h> // before the AUI headers, which test its settings
#include <wx/aui/tabmdi.h>
#include <wx/docview.h>
#include <wx/timer.h>

#include <memory>
#include <optional>
#include <vector>

class CPanel;
class CStatusLine;
class CVideoDocument;
class IResultsGrid;
class wxProgressDialog;
class wxTextCtrl;

// The one top-level window: the document parent frame whose client area holds a tab per
// open view, with the dockable panes and toolbars of its pane manager around it, the status
// line and the 300 ms timer of the ROI outlines. It is the documents' host (progress, busy
// cursor, message boxes and progress dialogs over the frame) and offers the image windows,
// panels and plots their services (view/main_frame_services.h); it installs both when it is
// built and removes them when it closes.
class CMainFrame : public wxDocParentFrameAny<wxAuiMDIParentFrame>, public IDocumentHost, public IMainFrameServices
{
public:
    // style: the toolkit's frame style flags; the close box and "no Window menu" are added.
    CMainFrame(wxDocManager* manager, const wxString& title, const wxPoint& pos, const wxSize& size, long style);
    ~CMainFrame() override;

    // Builds the menus, toolbars, status line and panes and restores the stored layout and
    // recent files; called once, right after construction.
    void CreateLayout();

    // IDocumentHost
    void ShowProgress(float fraction, const wxString& text) override;
    void BeginBusyCursor() override;
    void EndBusyCursor() override;
    int ShowMessage(const wxString& text, const wxString& caption, long style) override;
    void CentreActiveView(const wxPoint& point) override;
    void BeginProgressDialog(const wxString& title, const wxString& message, int range) override;
    bool UpdateProgressDialog(int value, const wxString& message) override;
    void EndProgressDialog() override;

    // IMainFrameServices
    wxWindow& GetFrameWindow() override { return *this; }
    wxAuiManager& GetPaneManager() override { return m_mgr; }
    CDocChildFrame* CreateChildFrame(wxDocument* doc, wxView* view, bool video) override;
    void ShowPixelColor(const wxColour& colour) override;
    void SetStatusField(int field, const wxString& text) override;
    void TakeTimerBack() override;
    const CImageDocument* GetActiveImageDocument() const override;
    wxView* GetActiveImageView() const override;

    // The timer's current owner: the frame itself or the window it is lent to.
    const wxEvtHandler* GetTimerOwner() const { return m_timer.GetOwner(); }

    // What the update rules of the commands look at, now.
    CommandState GetCommandState();
    // Whether the update rules, the frame's and those of the document manager and the active
    // child, let command id run now.
    bool IsCommandEnabled(int id);

    // Adds a row for each ROI of document to the results table, each row once; nothing for
    // a null document.
    void AddToTable(CImageDocument* document);

private:
    void OnIdle(wxIdleEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnDropFiles(wxDropFilesEvent& event);
    void OnTimerOwnerDestroyed(wxWindowDestroyEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    // Runs the command of a menu shortcut before the focused window sees the key, unless
    // that window keeps the key (a text field's editing keys, the results grid's navigation).
    void OnCharHook(wxKeyEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    // Refuses to close while a computation lets the windows repaint, and closes once it is over.
    void OnCloseDuringComputation(wxCloseEvent& event);

    // The tool fields (gamma, picture height, video frame) and the channel selector.
    void OnFieldEnter(wxCommandEvent& event);
    void OnFieldKillFocus(wxFocusEvent& event);
    void BindFieldFocus(wxTextCtrl* field);
    // Takes the value of field id once the focus has left it.
    void TakeFieldValue(int id);
    bool SetGamma();
    bool SetFrame();
    void SetPictureHeight();
    // The message box that refuses text, titled caption; then the focus goes back to field id.
    void RefuseFieldValue(int id, const wxString& message, const wxString& caption);
    void OnWrongValue(CWrongValueEvent& event);
    void OnUpdateToolField(wxUpdateUIEvent& event);
    void UpdateFrameField();
    // Shows text in field id unless it shows that already.
    void ShowFieldText(int id, const wxString& text);
    wxTextCtrl* FindField(int id) const;
    void OnChannel(wxCommandEvent& event);

    // The ROI commands on the active image document.
    void OnAutoDetectROI(wxCommandEvent& event);
    void OnNextROI(wxCommandEvent& event);
    void OnPreviousROI(wxCommandEvent& event);
    void OnDeleteROI(wxCommandEvent& event);
    void OnShowBestMTF50(wxCommandEvent& event);
    void OnShowWorstMTF50(wxCommandEvent& event);
    void OnShowMeanData(wxCommandEvent& event);

    // The results table commands.
    void OnTableAdd(wxCommandEvent& event);
    void OnTableAddAll(wxCommandEvent& event);
    void OnTableRemoveSelected(wxCommandEvent& event);
    void OnTableRemoveAll(wxCommandEvent& event);

    // The commands that show and hide the panes, reset their layout and set the plots'
    // display options, with their update rules.
    void OnResetLayout(wxCommandEvent& event);
    // A pane's maximise and restore buttons, and its close button while it is maximised.
    void OnPaneMaximize(wxAuiManagerEvent& event);
    void OnPaneRestore(wxAuiManagerEvent& event);
    void OnPaneClose(wxAuiManagerEvent& event);
    // Gives back the layout and the ESF and LSF switches that were there before a pane was
    // maximised; nothing when none is.
    void RestoreMaximisedPane();
    void OnShowPane(wxCommandEvent& event);
    void OnUpdateShowPane(wxUpdateUIEvent& event);
    void OnShowLSF(wxCommandEvent& event);
    void OnShowESF(wxCommandEvent& event);
    void OnUpdateShowLSF(wxUpdateUIEvent& event);
    void OnUpdateShowESF(wxUpdateUIEvent& event);
    void OnAntialiasing(wxCommandEvent& event);
    void OnUpdateAntialiasing(wxUpdateUIEvent& event);
    void OnFontSize(wxCommandEvent& event);
    void OnUpdateFontSize(wxUpdateUIEvent& event);
    // Shows or hides the ESF and LSF pane as the two curve switches want it, then redraws
    // the plots.
    void UpdateESFPane();
    // Makes the curve switches agree with the ESF and LSF pane, as its close box may have
    // hidden it. GTK updates a menu only when it opens, so idle time does it too.
    void AdjustESFSwitches();

    // The commands that export results, open the tool and settings dialogs, measure the
    // documents again and lead to help.
    void OnExportHTML(wxCommandEvent& event);
    void OnExportExcelXML(wxCommandEvent& event);
    void OnClickSaveGraphAsImage(wxCommandEvent& event);
    void OnClickSaveGraphAsText(wxCommandEvent& event);
    void OnCreateTestChart(wxCommandEvent& event);
    void OnTableExportSettings(wxCommandEvent& event);
    void OnCalculationsSettings(wxCommandEvent& event);
    void OnAutoROISettings(wxCommandEvent& event);
    void OnRefreshDocument(wxCommandEvent& event);
    void OnRefreshAllDocuments(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnWebSite(wxCommandEvent& event);
    // Every image and video document of the document manager measures its ROIs again.
    void RefreshAllDocuments();

    // The menu bar, the toolbars "file_tb", "plot_tb" and "table_tb" and their panes.
    void CreateMenuAndToolbars();
    wxMenuBar* CreateMenuBar();
    void CreateToolBars();
    // The side, plot and table panes, the default layout and the stored one.
    void CreatePanes();
    // Puts back the layout that the last run stored, when this build stored it, with each
    // toolbar inside its row.
    void RestoreStoredLayout();
    // Applies a layout that the pane manager saved, keeping the panes' captions and the
    // toolbars' sizes as they are now.
    void LoadLayout(const wxString& layout);
    FocusKind GetFocusKind() const;

    // The active child when it shows a document (a tab made by CreateChildFrame); else null.
    CDocChildFrame* GetActiveDocChild() const;
    // The active image view's side that the frame uses; null when there is none.
    IActiveImageView* GetActiveImageViewSide() const;
    // The active image document for the commands that change it; null when there is none.
    CImageDocument* GetActiveImageDocumentToChange() const;
    // The active image document when it shows a video; null otherwise.
    CVideoDocument* GetActiveVideoDocument() const;
    // The results grid of the pane "TablePanel"; null when there is none.
    IResultsGrid* GetResultsGrid();
    // Lets the windows repaint (uncovered, resized) while a computation runs on this thread;
    // clicks and keys wait until it is over.
    void YieldForRedraws();
    void LendTimer(wxWindow& window);
    void SaveWindowState();
    void Uninstall();

    // What a maximised pane covers: the layout and the ESF and LSF switches of before.
    struct LayoutBeforeMaximising
    {
        wxString perspective;
        bool show_esf = false;
        bool show_lsf = false;
    };

    wxTimer m_timer;
    wxString m_default_perspective; // the layout as first built, for "&Reset Window Layout"
    std::optional<LayoutBeforeMaximising> m_before_maximising; // while a pane is maximised
    CPaneManager m_mgr;
    CCoveredPaintFilter m_covered_paint;      // before the pane manager's painting
    CCoveredPaintFilter m_covered_tabs_paint; // before the tabs' own pane manager's
    CStatusLine* mp_status_line = nullptr;
    wxMenu* mp_file_menu = nullptr; // shows the document manager's recent files
    std::vector<CPanel*> m_plot_panes; // the plot panes this frame made and put on the redraw list
    wxWindow* mp_timer_borrower = nullptr; // watched for its destruction while it has the timer
    std::vector<std::unique_ptr<wxProgressDialog>> m_progress_dialogs; // innermost last
    std::vector<MenuShortcut> m_shortcuts;
    // Set while a key press that is a shortcut goes to the focused text field: the window
    // system may still run the shortcut's menu command after the field has left the key alone.
    bool m_key_left_to_focus = false;
    bool m_showing_progress = false; // a computation is showing its progress
    // The field whose refused value is being reported, until the focus is back in it.
    int m_refused_field = 0;
    // The field and text that Enter has just committed: the focus loss that follows has
    // nothing left to take.
    int m_committed_field = 0;
    wxString m_committed_text;

    wxDECLARE_CLASS(CMainFrame);
    wxDECLARE_EVENT_TABLE();
};

// The one main frame; null before start-up has built it and after it is destroyed.
extern CMainFrame* g_main_frame;

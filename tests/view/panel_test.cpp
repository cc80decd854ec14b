/*
 * Checks the panel base that follows the main frame's active document. Each test sets the fake
 * frame's active_doc and pumps events, then compares the documents the recording panel was updated
 * with, where null marks an update without a document. Another test fills the global
 * g_refresh_list and checks that RedrawPlots redraws its panels in list order, read from the names
 * they append to the shared vector.
 */
#include "view/panel.h"

#include "fake_main_frame.h"
#include "recording_panel.h"
#include "support/document/edge_document.h"
#include "support/gui/gui_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class PanelBase : public testing::Test
{
protected:
    // Members are built in declaration order, so the frame and the vector exist before the panel
    // gets the frame as parent and the vector's address.
    PanelBase() : mp_panel(new RecordingPanel(m_main.mp_frame, &m_redraws, "pane")) {}

    FakeMainFrame m_main;
    std::vector<std::string> m_redraws;
    RecordingPanel* mp_panel;
};

TEST_F(PanelBase, FollowsTheActiveDocumentAcrossTwoDocuments)
{
    EdgeDocument first;
    EdgeDocument second;
    testsupport::PumpEvents();
    EXPECT_TRUE(mp_panel->updates.empty()) << "no document is active yet";

    m_main.active_doc = first.doc.get();
    testsupport::PumpEvents();
    m_main.active_doc = second.doc.get();
    testsupport::PumpEvents();
    // Both documents stand in the same state: only the pointer differs.
    m_main.active_doc = first.doc.get();
    testsupport::PumpEvents();
    const std::vector<const CImageDocument*> shown = {first.doc.get(), second.doc.get(), first.doc.get()};
    EXPECT_EQ(mp_panel->updates, shown);

    // Changing the active document's ROIs gives one more update, for that document.
    ASSERT_TRUE(first.doc->SubmitAdd(EdgeROI(2)));
    testsupport::PumpEvents();
    ASSERT_EQ(mp_panel->updates.size(), 4u);
    EXPECT_EQ(mp_panel->updates.back(), first.doc.get());
}

TEST_F(PanelBase, OneEmptyUpdateWhenTheLastDocumentStopsBeingActive)
{
    EdgeDocument edge;
    m_main.active_doc = edge.doc.get();
    testsupport::PumpEvents();
    m_main.active_doc = nullptr;
    testsupport::PumpEvents();
    // The second pump shows that the empty update is given only once.
    testsupport::PumpEvents();
    const std::vector<const CImageDocument*> shown = {edge.doc.get(), nullptr};
    EXPECT_EQ(mp_panel->updates, shown);
}

TEST_F(PanelBase, RedrawPlotsRedrawsTheListInOrder)
{
    auto* mtf = new RecordingPanel(m_main.mp_frame, &m_redraws, "MTF");
    auto* esf = new RecordingPanel(m_main.mp_frame, &m_redraws, "ESF");
    auto* distance = new RecordingPanel(m_main.mp_frame, &m_redraws, "distance");
    g_refresh_list = {mtf, esf, distance};
    RedrawPlots();
    g_refresh_list.clear();
    const std::vector<std::string> order = {"MTF", "ESF", "distance"};
    EXPECT_EQ(m_redraws, order);
}

} // namespace

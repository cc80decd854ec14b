// The folders under src/ include and link only the folders below them, so that the engine
// never sees a window and a document never sees a dialog; inside src/view and src/app the
// subfolders keep apart what must stay apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

const fs::path kSourceDir = VELTRANE_SOURCE_DIR;

// What each folder may include; "app" may include anything.
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"engine", {}},
    {"platform", {}},
    {"settings", {"platform"}},
    {"resources", {"platform"}},
    {"tinyxml", {"platform"}},
    {"document", {"engine", "settings", "platform"}},
    // The results table's context menu uses the command ids in resources.
    {"table", {"document", "engine", "settings", "platform", "resources"}},
    {"view", {"table", "document", "engine", "settings", "platform", "resources"}},
    {"dialogs", {"table", "document", "engine", "settings", "platform", "resources"}},
};

bool MayInclude(const std::string& from, const std::string& to)
{
    if (from == to || from == "app")
        return true;
    const auto row = kMayInclude.find(from);
    return row != kMayInclude.end() && row->second.count(to) > 0;
}

std::vector<std::string> SourceFolders()
{
    std::vector<std::string> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(kSourceDir))
        if (entry.is_directory())
            folders.push_back(entry.path().filename().string());
    return folders;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One include of a project header from another folder, or one library a folder links.
struct Edge
{
    std::string from;  // the including folder
    std::string to;    // the included folder
    std::string where; // the file that says so
};

// The path of a line #include "folder/...", or nothing.
std::string IncludedPath(const std::string& line)
{
    std::istringstream in(line);
    std::string hash, path;
    in >> std::ws;
    if (in.get() != '#')
        return "";
    in >> hash;
    if (hash == "include")
        in >> path;
    else if (hash.rfind("include\"", 0) == 0)
        path = hash.substr(7);
    if (path.size() < 2 || path.front() != '"' || path.find('/') == std::string::npos)
        return "";
    return path.substr(1, path.find('"', 1) - 1);
}

// One include of a project header, #include "folder/...".
struct ProjectInclude
{
    std::string from;     // the including file's folder below src/, e.g. "view/plots"
    std::string included; // the included path, e.g. "view/image/cursor.h"
    std::string where;    // the file and the line
};

// Every #include "folder/..." of every file under src/, read once for all the rules.
const std::vector<ProjectInclude>& ProjectIncludes()
{
    static const std::vector<ProjectInclude> includes = [] {
        std::vector<ProjectInclude> found;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSourceDir))
        {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
                continue;
            const fs::path relative = fs::relative(entry.path(), kSourceDir);
            std::istringstream lines(ReadFile(entry.path()));
            for (std::string line; std::getline(lines, line);)
                if (const std::string path = IncludedPath(line); !path.empty())
                    found.push_back({relative.parent_path().string(), path, relative.string() + ": " + line});
        }
        return found;
    }();
    return includes;
}

// The first folder of a path below src/.
std::string TopFolder(const std::string& path)
{
    return path.substr(0, path.find('/'));
}

// The folders that the includes go from and to.
std::vector<Edge> IncludeEdges()
{
    std::vector<Edge> edges;
    for (const ProjectInclude& include : ProjectIncludes())
        edges.push_back({TopFolder(include.from), TopFolder(include.included), include.where});
    return edges;
}

// The names of the libraries veltrane_<name> that text mentions.
std::vector<std::string> LibraryNames(const std::string& text)
{
    const std::string prefix = "veltrane_";
    std::vector<std::string> names;
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1))
    {
        size_t end = at + prefix.size();
        while (end < text.size() && (std::islower(static_cast<unsigned char>(text[end])) || text[end] == '_'))
            ++end;
        names.push_back(text.substr(at + prefix.size(), end - at - prefix.size()));
    }
    return names;
}

// Every veltrane_<folder> library that a folder's CMakeLists.txt names besides its own.
std::vector<Edge> LinkEdges()
{
    const std::vector<std::string> folders = SourceFolders();
    const std::set<std::string> known(folders.begin(), folders.end());
    std::vector<Edge> edges;
    for (const std::string& folder : folders)
    {
        const fs::path cmake = kSourceDir / folder / "CMakeLists.txt";
        for (const std::string& name : LibraryNames(ReadFile(cmake)))
            if (known.count(name) > 0 && name != folder)
                edges.push_back({folder, name, "CMakeLists.txt of " + folder});
    }
    return edges;
}

// Fails on every edge the table does not allow. The scan must see the tree: documents are
// known to include and link the engine.
void ExpectOnlyDownward(const std::vector<Edge>& edges)
{
    ASSERT_TRUE(std::any_of(edges.begin(), edges.end(),
                            [](const Edge& e) { return e.from == "document" && e.to == "engine"; }))
        << "nothing found under " << kSourceDir;
    std::vector<std::string> forbidden;
    for (const Edge& edge : edges)
        if (!MayInclude(edge.from, edge.to))
            forbidden.push_back(edge.from + " -> " + edge.to + " (" + edge.where + ")");
    EXPECT_EQ(forbidden, std::vector<std::string>());
}

// What the files of a subfolder never include: the folders and subfolders named.
struct SubfolderRule
{
    std::string subfolder;
    std::vector<std::string> never;
};

const std::vector<SubfolderRule> kSubfolderRules = {
    // The batch runs without a display: no window, frame, dialog or table code.
    {"app/batch", {"view", "dialogs", "table", "app/frame", "app/files", "app/start"}},
    // Documents and workspace files are opened and saved without the frame that shows them.
    {"app/files", {"app/frame", "app/start"}},
    // The frame is made by the start-up, never the other way round.
    {"app/frame", {"app/start"}},
};

bool IsUnder(const std::string& path, const std::string& folder)
{
    return path.compare(0, folder.size() + 1, folder + "/") == 0;
}

// Whether a file of folder `from` includes a header under folder `to`.
bool AnyIncludes(const std::vector<ProjectInclude>& includes, const std::string& from, const std::string& to)
{
    return std::any_of(includes.begin(), includes.end(), [&](const ProjectInclude& include) {
        return include.from == from && IsUnder(include.included, to);
    });
}

// The parts of src/view, and which other parts the files of each may include. "view" is the
// folder's top: the interfaces through which the parts reach the main frame and one another,
// which every part may include and which itself includes no part.
const std::map<std::string, std::set<std::string>> kViewPartMayInclude = {
    {"view", {}},
    // The navigator pane steers the image window: its zoom steps, viewport and cursors.
    {"view/panes", {"view", "view/image"}},
    // The image view makes the printout that the toolkit's print commands ask it for.
    {"view/image", {"view", "view/report"}},
    // The report draws the plots through their pipeline.
    {"view/report", {"view", "view/plots"}},
    // The plot panes derive from the panes' base at the top.
    {"view/plots", {"view"}},
};

// Whether a part reaches itself through the rows of kViewPartMayInclude.
bool ViewPartsFormACycle()
{
    // Parts are taken off once nothing left includes them; parts on a cycle never are.
    std::map<std::string, std::set<std::string>> left = kViewPartMayInclude;
    for (bool removed = true; removed;)
    {
        removed = false;
        for (auto part = left.begin(); part != left.end();)
        {
            const bool included = std::any_of(left.begin(), left.end(),
                                              [&](const auto& row) { return row.second.count(part->first) > 0; });
            removed = removed || !included;
            part = included ? std::next(part) : left.erase(part);
        }
    }
    return !left.empty();
}

// The part of src/view that a folder below src/ belongs to ("view" or "view/<subfolder>");
// empty outside src/view.
std::string ViewPart(const std::string& folder)
{
    const std::string view = "view";
    if (folder == view)
        return folder;
    if (!IsUnder(folder, view))
        return "";
    return folder.substr(0, folder.find('/', view.size() + 1));
}

} // namespace

TEST(FolderLayering, EveryFolderHasARow)
{
    for (const std::string& folder : SourceFolders())
        EXPECT_TRUE(folder == "app" || kMayInclude.count(folder) > 0) << "src/" << folder << " has no row";
}

TEST(FolderLayering, IncludesGoOnlyToTheFoldersBelow)
{
    ExpectOnlyDownward(IncludeEdges());
}

TEST(FolderLayering, LibrariesLinkOnlyTheFoldersBelow)
{
    ExpectOnlyDownward(LinkEdges());
}

TEST(FolderLayering, TheTableRefusesAnUpwardEdge)
{
    EXPECT_FALSE(MayInclude("document", "dialogs"));
    EXPECT_FALSE(MayInclude("engine", "settings"));
    EXPECT_FALSE(MayInclude("view", "dialogs"));
    EXPECT_FALSE(MayInclude("dialogs", "view"));
    EXPECT_TRUE(MayInclude("app", "view"));
    EXPECT_TRUE(MayInclude("table", "document"));
}

TEST(FolderLayering, SubfoldersKeepApartWhatMustStayApart)
{
    const std::vector<ProjectInclude>& includes = ProjectIncludes();
    // The scan must see the tree: the frame is known to open documents through the files.
    ASSERT_TRUE(AnyIncludes(includes, "app/frame", "app/files"))
        << "the frame includes nothing of the files, or nothing was found under " << kSourceDir;
    std::vector<std::string> forbidden;
    for (const SubfolderRule& rule : kSubfolderRules)
    {
        EXPECT_TRUE(fs::is_directory(kSourceDir / rule.subfolder)) << rule.subfolder;
        for (const ProjectInclude& include : includes)
            if (include.from == rule.subfolder || IsUnder(include.from, rule.subfolder))
                for (const std::string& never : rule.never)
                    if (IsUnder(include.included, never))
                        forbidden.push_back(include.where);
    }
    EXPECT_EQ(forbidden, std::vector<std::string>());
}

TEST(FolderLayering, ThePartsOfTheViewIncludeOnlyWhatTheirRowAllows)
{
    EXPECT_FALSE(ViewPartsFormACycle()) << "the rows allow a part to reach itself";
    for (const fs::directory_entry& entry : fs::directory_iterator(kSourceDir / "view"))
    {
        if (!entry.is_directory())
            continue;
        EXPECT_EQ(kViewPartMayInclude.count("view/" + entry.path().filename().string()), 1u)
            << entry.path() << " has no row";
    }
    const std::vector<ProjectInclude>& includes = ProjectIncludes();
    // The scan must see the tree: the report is known to draw through the plots.
    ASSERT_TRUE(AnyIncludes(includes, "view/report", "view/plots"))
        << "the report includes nothing of the plots, or nothing was found under " << kSourceDir;
    std::vector<std::string> forbidden;
    for (const ProjectInclude& include : includes)
    {
        const std::string from = ViewPart(include.from);
        const std::string to = ViewPart(fs::path(include.included).parent_path().string());
        if (from.empty() || to.empty() || from == to)
            continue;
        const auto row = kViewPartMayInclude.find(from);
        if (row == kViewPartMayInclude.end() || row->second.count(to) == 0)
            forbidden.push_back(include.where);
    }
    EXPECT_EQ(forbidden, std::vector<std::string>());
}

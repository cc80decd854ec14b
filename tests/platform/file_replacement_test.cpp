/*
 * Tests FileReplacement. Get hands out a FILE stream, and the written bytes become the file's
 * content only when Commit succeeds; a replacement dropped without a commit, or one whose commit
 * fails, leaves the old content and no extra entry in the folder. OutcomeSince, given the node
 * seen before the save, sorts each result into Replaced (a new node took the name), InPlace (the
 * same node was written over) or Refused (nothing changed). The tests check which of these
 * FileReplacement picks for links, hard links, read-only folders, devices, pipes, sockets, other
 * users' files, ACLs, extended attributes and full disks. Several tests switch to an unprivileged
 * user, and those that need root to mount a small tmpfs or to make another user's files skip
 * without it.
 */
#include "platform/file_replacement.h"

#include "support/file_attributes.h"
#include "support/file_size_limit.h"
#include "support/refused_system_call.h"
#include "support/save_outcome.h"
#include "support/scratch_folder.h"
#include "support/small_tmpfs.h"
#include "support/unprivileged_user.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace
{

using testsupport::EntryCount;
using testsupport::FileSizeLimit;
using testsupport::NodeOf;
using testsupport::ReadBytes;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;
using testsupport::WriteFileWithMode;

namespace fs = std::filesystem;

// A write counts as good only when fwrite takes every byte. Bytes still sitting in the stream's
// buffer can fail later, which is why the tests also check Commit.
bool Write(FileReplacement& file, const std::string& text)
{
    return std::fwrite(text.data(), 1, text.size(), file.Get()) == text.size();
}

// Until Commit the target still reads "old". Afterwards a single entry in the folder shows that
// nothing was left beside the target.
TEST(FileReplacement, TargetChangesOnlyWhenCommitted)
{
    ScratchFolder folder;
    const std::string path = folder.Path("workspace.vltx");
    WriteBytes(path, "old");
    {
        FileReplacement file(wxString::FromUTF8(path));
        ASSERT_TRUE(file.Get());
        ASSERT_TRUE(Write(file, "new content"));
        EXPECT_EQ(ReadBytes(path), "old");
        EXPECT_TRUE(file.Commit());
    }
    EXPECT_EQ(ReadBytes(path), "new content");
    EXPECT_EQ(EntryCount(folder.Path("")), 1u);
}

TEST(FileReplacement, AbandonedOrFailedWriteKeepsThePreviousFileAndLeavesNothing)
{
    // Two ways a save can end without success: a replacement destroyed without Commit, and one
    // whose writes run into an 8-byte file size limit, so that Commit must report failure.
    const std::function<void(FileReplacement&)> failures[] = {
        [](FileReplacement& file) { Write(file, "never committed"); },
        [](FileReplacement& file) {
            const FileSizeLimit limit(8);
            // 100000 bytes is far more than the stream buffers, so the limit is met during the
            // write or, at the latest, when the commit flushes.
            Write(file, std::string(100000, 'x')); // fails at the limit, here or at the flush
            EXPECT_FALSE(file.Commit());
        },
    };
    ScratchFolder folder;
    const std::string path = folder.Path("workspace.vltx");
    WriteBytes(path, "old");
    for (const auto& fail : failures)
    {
        {
            // The inner scope destroys the replacement before the checks, so whatever its
            // destructor does has already happened when the folder is counted.
            FileReplacement file(wxString::FromUTF8(path));
            ASSERT_TRUE(file.Get());
            fail(file);
        }
        EXPECT_EQ(ReadBytes(path), "old");
        EXPECT_EQ(EntryCount(folder.Path("")), 1u);
    }
}

TEST(FileReplacement, KeepsTheModeOfTheFileAndGivesANewFileTheUsualMode)
{
    ScratchFolder folder;
    const std::string kept = folder.Path("kept.vltx");
    WriteFileWithMode(kept, "old", 0640);
    // Committing with nothing written is enough for the new file to take the old file's permission
    // bits, 0640.
    FileReplacement replacement(wxString::FromUTF8(kept));
    ASSERT_TRUE(replacement.Commit());
    EXPECT_EQ(NodeOf(kept).permissions, 0640u);

    // A new file gets what open() with 0666 and the process's umask gives.
    const mode_t previous = umask(022);
    // With umask 022, 0666 & ~022 = 0644.
    const std::string created = folder.Path("created.vltx");
    FileReplacement creation(wxString::FromUTF8(created));
    const bool committed = creation.Commit();
    // The umask is put back before the assertion, because a failing ASSERT returns at once and
    // would otherwise leave the changed mask for the tests that follow.
    umask(previous);
    ASSERT_TRUE(committed);
    EXPECT_EQ(NodeOf(created).permissions, 0644u);
}

TEST(FileReplacement, LinkStaysAndTheFileItNamesIsReplaced)
{
    ScratchFolder folder;
    fs::create_directory(folder.Path("real"));
    const std::string target = folder.Path("real/workspace.vltx");
    const std::string link = folder.Path("link.vltx");
    WriteBytes(target, "old");
    fs::create_symlink(target, link);
    // Saving through the link writes the file it names, and the link itself stays a link instead
    // of becoming a regular file.
    FileReplacement file(wxString::FromUTF8(link));
    ASSERT_TRUE(Write(file, "new"));
    ASSERT_TRUE(file.Commit());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(target), "new");
}

TEST(FileReplacement, ALinkToAFileNotMadeYetStaysAndTheFileIsMadeWhereItPoints)
{
    ScratchFolder scratch;
    const std::string folder = scratch.Path("");
    fs::create_directory(folder + "real");
    fs::create_directory(folder + "links");
    // link.vltx points relatively at a file not yet made, and chain.vltx points at link.vltx, so
    // saving through the chain follows two links.
    fs::create_symlink("../real/workspace.vltx", folder + "links/link.vltx");
    fs::create_symlink("link.vltx", folder + "links/chain.vltx");
    for (const char* link : {"links/chain.vltx", "links/link.vltx"})
    {
        SCOPED_TRACE(link);
        // Removing the file each round makes the links name a missing file again, so the second
        // round starts as the first did.
        fs::remove(folder + "real/workspace.vltx");
        FileReplacement file(wxString::FromUTF8(folder + link));
        ASSERT_TRUE(file.Get());
        ASSERT_TRUE(Write(file, "new"));
        ASSERT_TRUE(file.Commit());
        EXPECT_TRUE(fs::is_symlink(folder + link));
        EXPECT_EQ(ReadBytes(folder + "real/workspace.vltx"), "new");
        // Only the two links are in links, so the file was made in real and not beside them.
        EXPECT_EQ(EntryCount(folder + "links"), 2u) << "the two links and nothing else";
    }
}

TEST(FileReplacement, ALinkToAFileNotMadeYetInAFolderTheUserMayNotWriteIsRefused)
{
    ScratchFolder scratch;
    testsupport::OpenToEveryone(scratch.Path(""));
    const std::string closed = scratch.Path("closed");
    fs::create_directory(closed);
    // Mode 0555 lets everyone read and enter closed but lets no one make a file there.
    ASSERT_EQ(chmod(closed.c_str(), 0555), 0);
    const std::string link = scratch.Path("link.vltx");
    fs::create_symlink(closed + "/workspace.vltx", link);
    {
        // Root may write any folder.
        const testsupport::UnprivilegedUser nobody;
        // Get gives no stream when the link leads into a folder the user may not write. The link
        // stays, and the folder stays empty.
        EXPECT_FALSE(FileReplacement(wxString::FromUTF8(link)).Get());
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(EntryCount(closed), 0u);
    chmod(closed.c_str(), 0755);
}

TEST(FileReplacement, DeviceIsWrittenInPlaceNeverReplaced)
{
    {
        // A character device cannot be swapped for a new file: the stream writes the device
        // itself, and the device node stays as it was.
        FileReplacement file("/dev/null");
        ASSERT_TRUE(Write(file, "discarded"));
        EXPECT_TRUE(file.Commit());
    }
    {
        // Writes to /dev/full fail with ENOSPC, so Commit must report the loss even when fwrite
        // only buffered the bytes.
        FileReplacement file("/dev/full"); // every write fails, as on a full disk
        ASSERT_TRUE(file.Get());
        Write(file, "lost");
        EXPECT_FALSE(file.Commit());
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST(FileReplacement, FolderOrMissingFolderCannotBeOpened)
{
    ScratchFolder folder;
    // A path under a missing folder, and a path that is itself a folder, both give no stream, and
    // nothing is created in the scratch folder.
    EXPECT_FALSE(FileReplacement(wxString::FromUTF8(folder.Path("no/such/file.vltx"))).Get());
    EXPECT_FALSE(FileReplacement(wxString::FromUTF8(folder.Path(""))).Get());
    EXPECT_EQ(EntryCount(folder.Path("")), 0u);
}

TEST(FileReplacement, NonAsciiNameIsTheUtf8OneOnDisk)
{
    ScratchFolder folder;
    // The name holds multibyte UTF-8 characters. Reading back through the same byte string shows
    // the file on disk carries exactly that UTF-8 name.
    const std::string path = folder.Path("K\xC3\xA4nten \xE2\x82\xAC.vltx");
    FileReplacement file(wxString::FromUTF8(path));
    ASSERT_TRUE(Write(file, "x"));
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(ReadBytes(path), "x");
}

using testsupport::OutcomeName;
using Outcome = testsupport::SaveOutcome;

// Saves "new" to the path; how the target ended.
Outcome Save(const std::string& path)
{
    // The node is read before the save so that OutcomeSince can compare against it.
    const testsupport::FileNode before = NodeOf(path);
    FileReplacement file(wxString::FromUTF8(path));
    // No stream means the target was left alone, reported as Refused without looking at the node
    // again.
    if (!file.Get())
        return Outcome::Refused;
    EXPECT_TRUE(Write(file, "new"));
    EXPECT_TRUE(file.Commit());
    return testsupport::OutcomeSince(before, path);
}

// A socket file bound to the path, as a server leaves it.
void MakeSocket(const std::string& path)
{
    // bind creates the socket file at the path. Closing the descriptor afterwards leaves the file
    // in the folder.
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must hold the path and a terminating zero, which the zero-initialised address
    // already supplies after the copy.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::copy(path.begin(), path.end(), address.sun_path);
    ASSERT_EQ(bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    close(server);
}

// Each case makes a target as the unprivileged user, saves "new" to it and compares the outcome
// with the expected one. The node must keep its file type, and a regular file must read "new"
// unless the save was refused.
TEST(FileReplacement, EveryKindOfTargetIsReplacedWrittenInPlaceOrRefused)
{
    ScratchFolder scratch;
    const std::string folder = scratch.Path("targets");
    fs::create_directory(folder);
    testsupport::OpenToEveryone(scratch.Path(""));
    testsupport::OpenToEveryone(folder);
    const auto file = [&folder](const std::string& name, mode_t mode) {
        const std::string path = folder + "/" + name;
        WriteFileWithMode(path, "old", mode);
        return path;
    };
    // Kept open across the loop so that the second pipe has a reader during its save; it is closed
    // only after the loop.
    int reader = -1; // holds the second pipe open for reading, as a waiting reader would
    const struct
    {
        const char* name;
        std::function<std::string()> make; // the target's path
        Outcome expected;
    } cases[] = {
        {"writable file", [&] { return file("plain.txt", 0666); }, Outcome::Replaced},
        {"new file", [&] { return folder + "/new.txt"; }, Outcome::Replaced},
        {"read-only file", [&] { return file("read-only.txt", 0444); }, Outcome::Refused},
        {"writable file in a read-only folder",
         [&] {
             fs::create_directory(folder + "/closed");
             const std::string path = folder + "/closed/plain.txt";
             WriteFileWithMode(path, "old", 0666);
             // The folder becomes read-only after the file inside it is made, so the file stays
             // writable but no new file can be made beside it. The save must then write in place.
             chmod((folder + "/closed").c_str(), 0555);
             return path;
         },
         Outcome::InPlace},
        {"file with another hard link",
         [&] {
             const std::string path = file("linked.txt", 0666);
             // Writing in place keeps other-name.txt naming the same file, which the check after
             // the loop reads.
             fs::create_hard_link(path, folder + "/other-name.txt");
             return path;
         },
         Outcome::InPlace},
        {"symbolic link to a writable file",
         [&] {
             fs::create_symlink(file("pointed.txt", 0666), folder + "/link.txt");
             return folder + "/link.txt";
         },
         Outcome::Replaced},
        {"symbolic link to a read-only file",
         [&] {
             // A link to a read-only file is refused just as the file itself is.
             fs::create_symlink(file("pointed-read-only.txt", 0444), folder + "/read-only-link.txt");
             return folder + "/read-only-link.txt";
         },
         Outcome::Refused},
        {"named pipe without a reader",
         [&] {
             // A FIFO is refused and stays a FIFO, whether or not a reader has it open.
             mkfifo((folder + "/pipe").c_str(), 0666);
             return folder + "/pipe";
         },
         Outcome::Refused},
        {"named pipe with a reader",
         [&] {
             mkfifo((folder + "/read-pipe").c_str(), 0666);
             // O_NONBLOCK lets the read end open with no writer present, which a blocking open
             // would wait for.
             reader = open((folder + "/read-pipe").c_str(), O_RDONLY | O_NONBLOCK);
             return folder + "/read-pipe";
         },
         Outcome::Refused},
        {"socket",
         [&] {
             MakeSocket(folder + "/socket");
             // Made writable by mode, so the socket's kind alone must lead to the refusal.
             chmod((folder + "/socket").c_str(), 0666);
             return folder + "/socket";
         },
         Outcome::Refused},
        {"folder",
         [&] {
             fs::create_directory(folder + "/sub");
             return folder + "/sub";
         },
         Outcome::Refused},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The targets are the user's own, as files the user saved before.
        const testsupport::UnprivilegedUser nobody;
        // Made inside the loop body, after the user switch, so each target belongs to nobody.
        const std::string path = c.make();
        const testsupport::FileNode before = NodeOf(path);
        EXPECT_STREQ(OutcomeName(Save(path)), OutcomeName(c.expected));
        // The new-file case has no node before the save, so its type is 0, and it must end as a
        // regular file.
        const bool regular = before.type == S_IFREG || before.type == 0;
        EXPECT_EQ(NodeOf(path).type, regular ? S_IFREG : before.type) << "the node keeps its kind";
        if (regular)
        {
            EXPECT_EQ(ReadBytes(path), c.expected == Outcome::Refused ? "old" : "new");
        }
    }
    // Both names read "new", so the hard-linked file was written over and not replaced.
    EXPECT_EQ(ReadBytes(folder + "/other-name.txt"), "new") << "both names of the file";
    EXPECT_TRUE(fs::is_symlink(folder + "/link.txt"));
    EXPECT_EQ(ReadBytes(folder + "/pointed.txt"), "new");
    if (reader >= 0)
        close(reader);
    chmod((folder + "/closed").c_str(), 0777);
    // Only plain.txt is in the read-only folder: the in-place save left no temporary file there.
    EXPECT_EQ(EntryCount(folder + "/closed"), 1u) << "no temporary file is left";
}

// Root makes its own files and nobody saves to them; then root saves a file that nobody owns.
TEST(FileReplacement, AFileOfAnotherUserIsRefusedAndItsOwnerKeptWhereThatMayBe)
{
    if (!testsupport::UnprivilegedUser::RunningAsRoot())
        GTEST_SKIP() << "only root can make files of another user";
    ScratchFolder scratch;
    testsupport::OpenToEveryone(scratch.Path(""));
    constexpr uid_t kNobody = testsupport::UnprivilegedUser::kUser;
    constexpr gid_t kNogroup = testsupport::UnprivilegedUser::kGroup;

    // Root's file, which nobody may not write.
    const std::string roots = scratch.Path("roots.txt");
    WriteFileWithMode(roots, "old", 0644);
    // Root's file that everyone may write: nobody may not give a new file root as its owner.
    const std::string shared = scratch.Path("shared.txt");
    WriteFileWithMode(shared, "old", 0666);
    {
        const testsupport::UnprivilegedUser nobody;
        // root's 0644 file is not writable by nobody, so the save is refused.
        EXPECT_STREQ(OutcomeName(Save(roots)), OutcomeName(Outcome::Refused));
        // Nobody may write this file, but a file nobody made would belong to nobody and not to
        // root, so the old file is written in place and keeps its owner.
        EXPECT_STREQ(OutcomeName(Save(shared)), OutcomeName(Outcome::InPlace));
    }
    EXPECT_EQ(ReadBytes(roots), "old");
    EXPECT_EQ(ReadBytes(shared), "new");

    // Root may give the new file nobody's owner, group and mode.
    const std::string nobodys = scratch.Path("nobodys.txt");
    WriteFileWithMode(nobodys, "old", 0604);
    ASSERT_EQ(chown(nobodys.c_str(), kNobody, kNogroup), 0);
    // Root may chown, so a new file takes the old one's place and is given nobody's owner, group
    // and mode 0604, which the checks below read back.
    EXPECT_STREQ(OutcomeName(Save(nobodys)), OutcomeName(Outcome::Replaced));
    const testsupport::FileNode replaced = NodeOf(nobodys);
    // Type 0 would mean nothing is left at the path.
    ASSERT_NE(replaced.type, 0u);
    EXPECT_EQ(replaced.owner, kNobody);
    EXPECT_EQ(replaced.group, kNogroup);
    EXPECT_EQ(replaced.permissions, 0604u);
    EXPECT_EQ(ReadBytes(nobodys), "new");
}

// An ACL that lets a named user write, and the owning group only read: the group bits of the
// file's mode are its mask, rw.
const char kOwnAcl[] = "u::rw,u:12345:rw,g::r,m::rw,o::-";
// A folder's default ACL, which every file made in the folder takes.
const char kFolderDefaultAcl[] = "u::rwx,u:54321:rwx,g::rwx,m::rwx,o::rx";
// The value holds a zero byte. The explicit length 10 keeps all of it, so the attribute must
// survive byte for byte, not cut off at the zero.
const std::string kUserAttribute("camera\0raw", 10);

// Gives the file the ACL, or takes away the one it took from its folder when `acl` is null;
// false when the file system keeps no ACLs.
bool GiveAcl(const std::string& path, const char* acl)
{
    return acl ? testsupport::SetAttribute(path, testsupport::kAccessAcl, testsupport::AclAttribute(acl))
               : testsupport::RemoveAttribute(path, testsupport::kAccessAcl);
}

// A file made in inheriting takes the folder's default ACL. A replacement must therefore end with
// the old file's own ACL, or with none when the old file had none, and keep its user attribute and
// mode.
TEST(FileReplacement, AReplacedFileKeepsItsAclAndAttributesNotThoseOfItsFolder)
{
    ScratchFolder scratch;
    testsupport::OpenToEveryone(scratch.Path(""));
    // The user's own files and save.
    const testsupport::UnprivilegedUser user;
    const std::string inheriting = scratch.Path("inheriting");
    fs::create_directory(inheriting);
    if (!testsupport::SetAttribute(inheriting, testsupport::kDefaultAcl,
                                   testsupport::AclAttribute(kFolderDefaultAcl)))
        GTEST_SKIP() << "the file system of the temporary folder keeps no ACLs: " << std::strerror(errno);
    const struct
    {
        const char* name;
        std::string folder;
        const char* acl; // the file's own; none when null
    } cases[] = {
        {"file with an ACL", scratch.Path(""), kOwnAcl},
        {"file with an ACL in a folder with a default ACL", inheriting, kOwnAcl},
        {"file without an ACL in a folder with a default ACL", inheriting, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = c.folder + "/" + (c.acl ? "with ACL.vltx" : "without ACL.vltx");
        WriteFileWithMode(path, "old", 0640);
        // With a null acl the file loses the access ACL it took from the folder's default, so the
        // third case starts from a file with no ACL.
        ASSERT_TRUE(GiveAcl(path, c.acl)) << std::strerror(errno);
        // Older kernels keep no user attributes on a tmpfs.
        const bool user_attribute = testsupport::SetAttribute(path, "user.origin", kUserAttribute);
        const testsupport::FileNode before = NodeOf(path);
        const std::optional<std::string> acl = testsupport::AttributeOf(path, testsupport::kAccessAcl);
        // The starting ACL is confirmed before the save, so any mismatch afterwards comes from the
        // save.
        ASSERT_EQ(acl, c.acl ? std::optional(testsupport::AclAttribute(c.acl)) : std::nullopt);

        EXPECT_STREQ(OutcomeName(Save(path)), OutcomeName(Outcome::Replaced));
        EXPECT_EQ(ReadBytes(path), "new");
        EXPECT_EQ(testsupport::AttributeOf(path, testsupport::kAccessAcl), acl);
        if (user_attribute)
        {
            EXPECT_EQ(testsupport::AttributeOf(path, "user.origin"), kUserAttribute);
        }
        EXPECT_EQ(NodeOf(path).permissions, before.permissions);
        // With kOwnAcl the mask m::rw shows as group rw, so 0640 reads back as 0660.
        EXPECT_EQ(NodeOf(path).permissions, c.acl ? 0660u : 0640u) << "the ACL's mask as group bits, or the mode";
    }
}

// RunWithSystemCallRefused makes fsetxattr fail with EOPNOTSUPP, so a new file cannot be given the
// ACL. The save must still succeed by writing the old file in place, keeping its ACL and leaving
// no temporary file.
TEST(FileReplacement, AFileWhoseAclANewFileCannotTakeIsWrittenInPlace)
{
    ScratchFolder scratch;
    testsupport::OpenToEveryone(scratch.Path(""));
    const testsupport::UnprivilegedUser user;
    const std::string path = scratch.Path("workspace.vltx");
    WriteFileWithMode(path, "old", 0640);
    if (!testsupport::SetAttribute(path, testsupport::kAccessAcl, testsupport::AclAttribute(kOwnAcl)))
        GTEST_SKIP() << "the file system of the temporary folder keeps no ACLs: " << std::strerror(errno);
    const testsupport::FileNode before = NodeOf(path);
    // A system that keeps the old file's ACL but gives a new file no attribute at all.
    const int saved = testsupport::RunWithSystemCallRefused(SYS_fsetxattr, EOPNOTSUPP, [&] {
        FileReplacement file(wxString::FromUTF8(path));
        // Gives 0 only when Get, Write and Commit all succeed; the short-circuit stops at the
        // first that fails.
        return file.Get() && Write(file, "new") && file.Commit() ? 0 : 1;
    });
    EXPECT_EQ(saved, 0);
    EXPECT_STREQ(OutcomeName(testsupport::OutcomeSince(before, path)), OutcomeName(Outcome::InPlace));
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(testsupport::AttributeOf(path, testsupport::kAccessAcl), testsupport::AclAttribute(kOwnAcl));
    // 0660 is the mask of kOwnAcl shown as group bits.
    EXPECT_EQ(NodeOf(path).permissions, 0660u);
    EXPECT_EQ(EntryCount(scratch.Path("")), 1u) << "no temporary file is left";
}

// The old content is just over 10000 bytes and the new one 30000, so the save needs blocks that
// the filled tmpfs no longer has.
TEST(FileReplacement, AFullDiskOrOneWithoutInodesFailsTheSaveAndKeepsTheOldFileWhole)
{
    // The old content spans several blocks, and the new one needs more than it holds.
    std::string old_content;
    for (int i = 0; old_content.size() < 10000; ++i)
        old_content += "old line " + std::to_string(i) + "\n";
    const std::string new_content(30000, 'n');
    using MakeTarget = std::function<std::string(const testsupport::SmallTmpfs& disk)>; // the target's path
    const MakeTarget plain = [&](const testsupport::SmallTmpfs& disk) {
        WriteFileWithMode(disk.Path("plain.txt"), old_content, 0666);
        return disk.Path("plain.txt");
    };
    const MakeTarget hard_linked = [&](const testsupport::SmallTmpfs& disk) {
        WriteFileWithMode(disk.Path("linked.txt"), old_content, 0666);
        fs::create_hard_link(disk.Path("linked.txt"), disk.Path("other name.txt"));
        return disk.Path("linked.txt");
    };
    // A file with a hole: the new content, shorter than the old length, needs blocks inside it.
    const MakeTarget sparse_hard_linked = [&](const testsupport::SmallTmpfs& disk) {
        const std::string path = hard_linked(disk);
        const int file = open(path.c_str(), O_WRONLY | O_CLOEXEC);
        const std::string tail(4096, 't');
        // The 4096 bytes at 60 KiB leave a hole after the old content. Writing the 30000 new bytes
        // over the start would have to fill the hole from about 10000 to 30000 with blocks a full
        // disk cannot give.
        EXPECT_EQ(pwrite(file, tail.data(), tail.size(), 60 * 1024), static_cast<ssize_t>(tail.size()));
        close(file);
        return path;
    };
    const MakeTarget in_read_only_folder = [&](const testsupport::SmallTmpfs& disk) {
        fs::create_directory(disk.Path("closed"));
        WriteFileWithMode(disk.Path("closed/plain.txt"), old_content, 0666);
        chmod(disk.Path("closed").c_str(), 0555);
        return disk.Path("closed/plain.txt");
    };
    const struct
    {
        const char* name;
        MakeTarget make;
        bool full;           // no data block is left
        bool without_inodes; // no file can be made
        // saved is whether Get, Write and Commit all succeed.
        bool saved;
    } cases[] = {
        {"full: plain file", plain, true, false, false},
        {"full: file with another hard link", hard_linked, true, false, false},
        {"full: file with a hole and another hard link", sparse_hard_linked, true, false, false},
        {"full: file in a read-only folder", in_read_only_folder, true, false, false},
        // No file can be made beside it: the save fails rather than write in place.
        {"without inodes: plain file", plain, false, true, false},
        // Written in place by design, which takes no new inode: the save rightly succeeds.
        {"without inodes: file with another hard link", hard_linked, false, true, true},
        {"without inodes: file in a read-only folder", in_read_only_folder, false, true, true},
        {"full and without inodes: plain file", plain, true, true, false},
        {"full and without inodes: file with another hard link", hard_linked, true, true, false},
        {"full and without inodes: file in a read-only folder", in_read_only_folder, true, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case gets its own small tmpfs, so what one case fills or uses up does not carry
        // into the next.
        const testsupport::SmallTmpfs disk;
        if (!disk.Mounted())
            GTEST_SKIP() << "mounting a small tmpfs is not permitted here (it needs root)";
        // The user's files and save: root's rights would ignore the read-only folder.
        const testsupport::UnprivilegedUser nobody;
        const std::string path = c.make(disk);
        const std::string old_bytes = ReadBytes(path);
        // The disk is filled only after the target exists, so the old content is on disk whole.
        if (c.full)
            disk.Fill();
        if (c.without_inodes)
            disk.UseUpInodes();
        const std::string folder = fs::path(path).parent_path().string();
        // The count is taken after Fill and UseUpInodes, which may add entries of their own, so
        // only entries the save leaves behind change it.
        const size_t entries = EntryCount(folder);
        bool saved = false;
        {
            FileReplacement file(wxString::FromUTF8(path));
            // Write and Commit run only when Get gave a stream. The replacement is destroyed at
            // the end of the scope, before the checks.
            saved = file.Get() && Write(file, new_content) && file.Commit();
        }
        EXPECT_EQ(saved, c.saved);
        const std::string content = ReadBytes(path);
        // EXPECT_TRUE on the comparison keeps a failure from printing tens of thousands of bytes;
        // the message shows only the size and the first 20 bytes.
        EXPECT_TRUE(content == (c.saved ? new_content : old_bytes))
            << (c.saved ? "the new content" : "the old content") << " expected, found " << content.size()
            << " bytes starting " << content.substr(0, 20);
        EXPECT_EQ(EntryCount(folder), entries) << "no temporary file is left";
    }
}

// 3 new bytes over a 10000-byte file that has a second hard link: writing in place needs no new
// block.
TEST(FileReplacement, AShorterContentIsWrittenInPlaceOnAFullDisk)
{
    // The blocks of the old content take the new one: a full disk need not fail the save.
    testsupport::SmallTmpfs disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small tmpfs is not permitted here (it needs root)";
    const std::string path = disk.Path("linked.txt");
    WriteBytes(path, std::string(10000, 'o'));
    fs::create_hard_link(path, disk.Path("other name.txt"));
    disk.Fill();
    FileReplacement file(wxString::FromUTF8(path));
    ASSERT_TRUE(Write(file, "new"));
    EXPECT_TRUE(file.Commit());
    // The file is read through the other name, which shows the new bytes only when the file was
    // written in place.
    EXPECT_EQ(ReadBytes(disk.Path("other name.txt")), "new");
}

// umask can only be read by setting it, so a mask set and put back while files are made would show
// for a moment in /proc/self/status. The watcher counts every Umask line that is not 0027.
TEST(FileReplacement, TheProcesssUmaskNeverChanges)
{
    // A thread reads the umask the kernel reports for the process while new files are made;
    // the mask set while the files are made would show there.
    const mode_t previous = umask(027);
    std::atomic<bool> done{false};
    std::atomic<int> changes{0};
    std::thread watcher([&] {
        while (!done)
        {
            // Reopened on each pass so that every read gives a fresh view of the process's status.
            std::ifstream status("/proc/self/status");
            std::string line;
            while (std::getline(status, line))
                if (line.rfind("Umask:", 0) == 0 && line.find("0027") == std::string::npos)
                    ++changes;
        }
    });
    ScratchFolder folder;
    // 300 saves give the watcher many chances to see a mask that is changed only for a moment.
    for (int i = 0; i < 300; ++i)
    {
        const std::string path = folder.Path("new-" + std::to_string(i));
        FileReplacement file(wxString::FromUTF8(path));
        ASSERT_TRUE(file.Commit());
        // 0666 & ~027 = 0640.
        EXPECT_EQ(NodeOf(path).permissions, 0640u) << "0666 less the mask 027";
    }
    done = true;
    watcher.join();
    // Put back only after the watcher has stopped, so it cannot count the test's own change.
    umask(previous);
    EXPECT_EQ(changes, 0);
}

} // namespace

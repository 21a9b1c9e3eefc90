#include "CoreTest.h"

#include <csignal>
#include <sys/resource.h>

namespace {
// While it lives, a write past `bytes` into any file fails as on a full disk (EFBIG), even for
// root, whom read-only folders do not stop.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        active_ = getrlimit(RLIMIT_FSIZE, &saved_) == 0;
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        active_ = active_ && setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        if (active_)
            setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool Active() const { return active_; }

private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
    bool active_ = false;
};
} // namespace

class LocalAssetsTest : public CoreTest {
protected:
    QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot); }
};

TEST_F(LocalAssetsTest, Paths)
{
    EXPECT_EQ(LocalAssets::GetImageFilePath("12"), media.path() + "/Assets/Resources/Imagesen/12");
    EXPECT_EQ(LocalAssets::GetAudioFilePath("12-1", "GB_MALE"), media.path() + "/Assets/Resources/Audioen/GB_MALE/12-1");
}

TEST_F(LocalAssetsTest, FreshCacheHasNothing)
{
    EXPECT_FALSE(LocalAssets::IsImageFileExists("1"));
    EXPECT_FALSE(LocalAssets::IsAudioFileExists("1", "US_FEMALE"));
    EXPECT_FALSE(LocalAssets::LoadImage("1").has_value());
}

TEST_F(LocalAssetsTest, WriteCreatesFoldersAndReplaces)
{
    EXPECT_TRUE(LocalAssets::SaveImage("first", "5"));
    EXPECT_TRUE(LocalAssets::SaveImage("second", "5"));
    EXPECT_EQ(LocalAssets::LoadImage("5").value_or(""), "second");
    EXPECT_TRUE(LocalAssets::IsImageFileExists("5"));

    EXPECT_TRUE(LocalAssets::SaveAudio("ogg", "5-0", "MIXED_FEMALE"));
    EXPECT_TRUE(LocalAssets::IsAudioFileExists("5-0", "MIXED_FEMALE"));
    EXPECT_FALSE(LocalAssets::IsAudioFileExists("5-0", "MIXED_MALE"));
    EXPECT_FALSE(LocalAssets::IsAudioFileExists("5", "MIXED_FEMALE"));
    // Only the final names are left: no temporary files.
    EXPECT_EQ(FilesIn(media.path() + "/Assets/Resources/Imagesen"), QStringList{"5"});
    EXPECT_EQ(FilesIn(media.path() + "/Assets/Resources/Audioen/MIXED_FEMALE"), QStringList{"5-0"});
}

TEST_F(LocalAssetsTest, RefusedNamesAndFolders)
{
    for (const char* name : {"", "../x", "1/2", "1-2", "1-0-1", "abc", "1.jpg", "-1", " 1", "12345678901", "/etc/passwd"}) {
        EXPECT_FALSE(LocalAssets::SaveImage("x", name)) << name;
        EXPECT_FALSE(LocalAssets::IsImageFileExists(name)) << name;
        EXPECT_FALSE(LocalAssets::LoadImage(name).has_value()) << name;
        EXPECT_EQ(LocalAssets::GetImageFilePath(name), "") << name;
    }
    for (const char* voice : {"", "GB", "MALE", "GB_male", "XX_MALE", "../GB_MALE", "GB_MALE/..", "US_FEMALE "}) {
        EXPECT_FALSE(LocalAssets::SaveAudio("x", "1", voice)) << voice;
        EXPECT_FALSE(LocalAssets::IsAudioFileExists("1", voice)) << voice;
    }
    for (const char* ok : {"GB_MALE", "GB_FEMALE", "US_MALE", "US_FEMALE", "MIXED_MALE", "MIXED_FEMALE"})
        EXPECT_TRUE(LocalAssets::SaveAudio("x", "1-1", ok)) << ok;
    EXPECT_FALSE(QFileInfo::exists(media.path() + "/Assets/Resources/x"));
}

// A name outside the media naming is told apart from a write that failed: only the
// latter can be a full device.
TEST_F(LocalAssetsTest, ARefusedNameIsToldFromAFailedWrite)
{
    EXPECT_EQ(LocalAssets::SaveImage("x", "1").status, MediaSave::Saved);
    EXPECT_EQ(LocalAssets::SaveAudio("x", "1-0", "GB_MALE").status, MediaSave::Saved);
    EXPECT_EQ(LocalAssets::SaveImage("x", "../1").status, MediaSave::RefusedName);
    EXPECT_EQ(LocalAssets::SaveAudio("x", "1-2", "GB_MALE").status, MediaSave::RefusedName);
    EXPECT_EQ(LocalAssets::SaveAudio("x", "1", "DE_MALE").status, MediaSave::RefusedName);

    QFile blocker(media.path() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    LocalAssets::SetRoot(media.path() + "/blocker/data");
    EXPECT_EQ(LocalAssets::SaveImage("x", "1").status, MediaSave::WriteFailed);
    EXPECT_EQ(LocalAssets::SaveAudio("x", "1", "GB_MALE").status, MediaSave::WriteFailed);
    // A refused name stays refused wherever the cache is.
    EXPECT_EQ(LocalAssets::SaveImage("x", "a").status, MediaSave::RefusedName);
}

TEST_F(LocalAssetsTest, FolderThatRefusesWritesAnswersFalse)
{
    // The cache root sits below a plain file, so no folder can be made there.
    QFile blocker(media.path() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    LocalAssets::SetRoot(media.path() + "/blocker/data");
    EXPECT_FALSE(LocalAssets::SaveImage("bytes", "1"));
    EXPECT_FALSE(LocalAssets::SaveAudio("bytes", "1", "GB_MALE"));
    EXPECT_FALSE(LocalAssets::LoadImage("1").has_value());
}

TEST_F(LocalAssetsTest, FolderWhereTheFileGoesIsRefused)
{
    ASSERT_TRUE(QDir().mkpath(media.path() + "/Assets/Resources/Imagesen/7"));
    EXPECT_FALSE(LocalAssets::SaveImage("bytes", "7"));
    EXPECT_EQ(FilesIn(media.path() + "/Assets/Resources/Imagesen"), QStringList{"7"});
    EXPECT_FALSE(LocalAssets::IsImageFileExists("7"));
    EXPECT_FALSE(LocalAssets::LoadImage("7").has_value());
}

TEST_F(LocalAssetsTest, FailedReplaceLeavesNoPartialFile)
{
    // The disk fills while a picture is stored: the bytes sit in the file's buffer until the
    // commit, which fails. The old picture stays whole, a new one never appears, and no
    // temporary file is left behind.
    ASSERT_TRUE(LocalAssets::SaveImage("old picture", "7"));
    {
        FileSizeLimit full(4096);
        ASSERT_TRUE(full.Active());
        EXPECT_FALSE(LocalAssets::SaveImage(QByteArray(8000, 'x'), "7"));
        EXPECT_FALSE(LocalAssets::SaveImage(QByteArray(8000, 'x'), "8"));
    }
    EXPECT_EQ(LocalAssets::LoadImage("7").value_or(""), "old picture");
    EXPECT_FALSE(LocalAssets::IsImageFileExists("8"));
    EXPECT_EQ(FilesIn(media.path() + "/Assets/Resources/Imagesen"), QStringList{"7"});
}

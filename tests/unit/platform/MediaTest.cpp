// The checks a downloaded picture or sound passes before it is cached: real files from the
// app's resources, whole and cut short.
#include "platform/Media.h"

#include <QFile>
#include <gtest/gtest.h>

#include <vector>

namespace {

QByteArray ResourceFile(const char* path)
{
    // The source tree's Resources/, named by ctest.
    QFile f(qEnvironmentVariable("WORDS_TEST_RESOURCES") + u'/' + QLatin1String(path));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

struct MediaCase {
    const char* kind;
    QByteArray data;
    bool accepted;
};

QByteArray Cut(const QByteArray& data, int percent) { return data.left(data.size() * percent / 100); }

// The Ogg pages of a stream, in order.
std::vector<QByteArray> OggPages(const QByteArray& data)
{
    std::vector<QByteArray> pages;
    qsizetype at = 0;
    while (at + 27 <= data.size() && data.mid(at, 4) == "OggS") {
        const int segments = static_cast<unsigned char>(data[at + 26]);
        qsizetype size = 27 + segments;
        for (int k = 0; k < segments; ++k)
            size += static_cast<unsigned char>(data[at + 27 + k]);
        pages.push_back(data.mid(at, size));
        at += size;
    }
    return pages;
}

QByteArray Join(const std::vector<QByteArray>& pages)
{
    QByteArray out;
    for (const QByteArray& p : pages)
        out += p;
    return out;
}

} // namespace

TEST(MediaCheck, PicturesMustBeWhole)
{
    const QByteArray jpeg = ResourceFile("Textures/0.jpg");
    ASSERT_GT(jpeg.size(), 1000);
    ASSERT_TRUE(jpeg.endsWith("\xff\xd9"));
    const MediaCase cases[] = {
        {"whole file", jpeg, true},
        {"cut at 50%", Cut(jpeg, 50), false},
        {"cut at 10%", Cut(jpeg, 10), false},
        {"cut at 3%", Cut(jpeg, 3), false},
        {"last byte missing", jpeg.left(jpeg.size() - 1), false},
        // An end-of-image marker after missing data: the decoder reaches the end too early.
        {"cut at 50%, end marker added", Cut(jpeg, 50) + "\xff\xd9", false},
        {"cut at 10%, end marker added", Cut(jpeg, 10) + "\xff\xd9", false},
        {"bytes after the end marker", jpeg + "<html>", false},
        {"not a picture", QByteArray("<html>404</html>"), false},
        {"empty", QByteArray(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsJpeg(c.data), c.accepted) << c.kind;
}

TEST(MediaCheck, SoundsMustBeWhole)
{
    for (const char* path : {"Audio/GB_FEMALE/24-1.ogg", "Audio/US_MALE/12-0.ogg"}) {
        const QByteArray ogg = ResourceFile(path);
        const std::vector<QByteArray> pages = OggPages(ogg);
        ASSERT_GE(pages.size(), 4u) << path;
        ASSERT_EQ(Join(pages), ogg) << path;
        std::vector<QByteArray> withoutLast(pages.begin(), pages.end() - 1);
        std::vector<QByteArray> withoutMiddle = pages;
        withoutMiddle.erase(withoutMiddle.begin() + qsizetype(pages.size() - 2));
        const MediaCase cases[] = {
            {"whole file", ogg, true},
            {"cut at 50%", Cut(ogg, 50), false},
            {"cut at 10%", Cut(ogg, 10), false},
            {"last byte missing", ogg.left(ogg.size() - 1), false},
            // Whole pages, but the last one is not the end of the stream.
            {"last page missing", Join(withoutLast), false},
            // The end-of-stream page is there, the audio before it is not all there.
            {"a page before the last missing", Join(withoutMiddle), false},
            {"bytes after the last page", ogg + "trailing", false},
            {"not a sound", QByteArray("<html>404</html>"), false},
        };
        for (const auto& c : cases)
            EXPECT_EQ(IsOggVorbis(c.data), c.accepted) << path << ": " << c.kind;
    }
}

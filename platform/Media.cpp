#include "platform/Media.h"
#include "platform/AudioClip.h"
#include "platform/BackendModules.h"

#include <QBuffer>
#include <QImageReader>

#include <cstring>

namespace {

// Set when the JPEG decoder of this thread reports that the data ended too early; Qt
// still answers with a whole picture, the missing part filled in grey.
thread_local bool jpegEndedEarly = false;
QtMessageHandler previousHandler = nullptr;

void noteEarlyEnd(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("premature end"), Qt::CaseInsensitive))
        jpegEndedEarly = true;
    previousHandler(type, context, message);
}

bool endsWithEndOfImage(const QByteArray& data) { return data.endsWith("\xff\xd9"); }

// The Ogg pages fill the data exactly and the last one ends the stream.
bool endsWithEndOfStreamPage(const QByteArray& data)
{
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(data[at]); };
    constexpr qsizetype kHeader = 27;
    constexpr unsigned char kEndOfStream = 0x04;
    qsizetype at = 0;
    bool endOfStream = false;
    while (at < data.size()) {
        const qsizetype left = data.size() - at;
        if (left < kHeader || std::memcmp(data.constData() + at, "OggS", 4) != 0)
            return false;
        const int segments = byte(at + 26);
        qsizetype size = kHeader + segments;
        if (left < size)
            return false;
        for (int k = 0; k < segments; ++k)
            size += byte(at + kHeader + k);
        if (left < size)
            return false;
        endOfStream = (byte(at + 5) & kEndOfStream) != 0;
        at += size;
    }
    return endOfStream;
}

} // namespace

QImage DecodeJpeg(const QByteArray& data)
{
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    return image;
}

bool IsJpeg(const QByteArray& data)
{
    if (data.isEmpty() || !endsWithEndOfImage(data))
        return false;
    jpegEndedEarly = false;
    previousHandler = qInstallMessageHandler(noteEarlyEnd);
    const bool decoded = !DecodeJpeg(data).isNull();
    qInstallMessageHandler(previousHandler);
    return decoded && !jpegEndedEarly;
}

bool IsOggVorbis(const QByteArray& data)
{
    if (!endsWithEndOfStreamPage(data))
        return false;
    // Without the sound module the whole pages decide: the file is kept for when sound works.
    if (!BackendModules::Audio())
        return true;
    const auto clip = DecodeOggVorbis(data);
    return clip && clip->frames() == clip->streamFrames;
}

#include "platform/Media.h"
#include "platform/AudioClip.h"

#include <QBuffer>
#include <QImageReader>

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
    return !data.isEmpty() && !DecodeJpeg(data).isNull();
}

bool IsOggVorbis(const QByteArray& data)
{
    return DecodeOggVorbis(data).has_value();
}

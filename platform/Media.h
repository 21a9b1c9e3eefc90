#pragma once
#include <QByteArray>
#include <QImage>

// Checks applied to downloaded media before they are cached.
bool IsJpeg(const QByteArray& data);
bool IsOggVorbis(const QByteArray& data);
// The decoded picture; a null image when the data is not a JPEG.
QImage DecodeJpeg(const QByteArray& data);

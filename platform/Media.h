#pragma once
#include <QByteArray>
#include <QImage>

// Checks applied to downloaded media before they are cached. A picture ends with its
// end-of-image marker and decodes without the data running out early; a sound's Ogg
// pages fill the data, the last one ends the stream, and the decoded length is the
// stream's own total (without the sound module, which decodes, the pages alone decide).
bool IsJpeg(const QByteArray& data);
bool IsOggVorbis(const QByteArray& data);
// The decoded picture; a null image when the data is not a JPEG.
QImage DecodeJpeg(const QByteArray& data);

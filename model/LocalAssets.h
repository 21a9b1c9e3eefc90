#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// What a media write did: the file is written; the name or voice folder is outside the
// media naming (nothing was touched); or the folder or file could not be written (in
// practice a full device). Tests true only when written.
enum class MediaSave { Saved, RefusedName, WriteFailed };
struct MediaSaveResult {
    MediaSave status = MediaSave::WriteFailed;
    explicit operator bool() const { return status == MediaSave::Saved; }
};

// On-device cache of downloaded word pictures and pronunciations:
//   root/Assets/Resources/Images<lang>/<name>
//   root/Assets/Resources/Audio<lang>/<voice folder>/<name>
// Names are a decimal word id, optionally followed by "-0" or "-1"; voice folders are
// GB_/US_/MIXED_ + MALE/FEMALE. Anything else is refused. Failures are logged; writes
// answer how they ended, reads none, and writes go through a temporary file renamed
// over the target.
class LocalAssets {
public:
    // The app data folder (the platform passes its writable app data location).
    // Default: a folder under the system temporary folder.
    static void SetRoot(const QString& root);
    static QString Root();

    static QString GetImageFilePath(const QString& fileName);
    static QString GetAudioFilePath(const QString& fileName, const QString& voiceType);
    static bool IsImageFileExists(const QString& fileName);
    static bool IsAudioFileExists(const QString& fileName, const QString& voiceType);
    static MediaSaveResult SaveImage(const QByteArray& imageBytes, const QString& imageFileName);
    static MediaSaveResult SaveAudio(const QByteArray& audioBytes, const QString& audioFileName,
                                     const QString& voiceType);
    static std::optional<QByteArray> LoadImage(const QString& imageFileName);

    static bool IsValidFileName(const QString& fileName);
    static bool IsValidVoiceFolder(const QString& voiceType);

    static void ResetForTests();
};

#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// The content report request of the word card: one GET to the word server naming the kind
// ("translation", "image", "audio" or "other"), the learner, the word and the learning
// language; the "other" report carries its free text. Every value is URL-encoded.
namespace ContentReport {
QUrl Url(const QString& kind, int playerId, int wordId, const std::optional<QString>& other,
         const QString& language);
} // namespace ContentReport

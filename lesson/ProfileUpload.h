#pragma once

#include "platform/Http.h"

#include <QUrl>

// The copy of the learner's whole profile that every finished lesson sends to the word server:
// a form POST of the learning language and the profile JSON as stored on the device.
namespace ProfileUpload {
QUrl Url();
FormBody Body();
} // namespace ProfileUpload

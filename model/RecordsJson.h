#pragma once

#include "Records.h"

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// JSON forms of the stored records. Writing keeps the declared key order
// (ordered_json); reading is lenient: an absent key or a value of the wrong type
// leaves the field at the new record's default, unknown keys are ignored.
namespace RecordsJson {

nlohmann::ordered_json ToJson(const Profile& p);
nlohmann::ordered_json ToJson(const Exercises& e);

// Compact JSON text.
QString ProfileToText(const Profile& p);
QString ExercisesToText(const Exercises& e);

// None when the text is not JSON, not an object, or a top-level field has the
// wrong type (the stored record is then taken as damaged).
std::optional<Profile> ProfileFromText(const QString& text);
std::optional<Exercises> ExercisesFromText(const QString& text);

} // namespace RecordsJson

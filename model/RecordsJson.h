#pragma once

#include "Records.h"

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// JSON forms of the stored records. Writing keeps the declared key order
// (ordered_json). Reading gives a field of an absent key the new record's default and
// ignores unknown keys; a present value of the wrong kind anywhere makes the text damaged.
namespace RecordsJson {

nlohmann::ordered_json ToJson(const Profile& p);
nlohmann::ordered_json ToJson(const Exercises& e);

// Compact JSON text.
QString ProfileToText(const Profile& p);
QString ExercisesToText(const Exercises& e);

// None when the text is not valid JSON (UTF-8, escapes, numbers in range, nesting no
// deeper than a record goes), not an object, or holds a value of the wrong kind: the
// stored record is then damaged.
std::optional<Profile> ProfileFromText(const QString& text);
std::optional<Profile> ProfileFromUtf8(const QByteArray& utf8);
std::optional<Exercises> ExercisesFromText(const QString& text);

// The learner's id at the word server and identity (e-mail or generated id), read from
// the text of a damaged profile: none unless both still read, the id above 0.
struct Identity {
    int id = 0;
    QString email;
};
std::optional<Identity> IdentityFromDamagedText(const QString& text);

} // namespace RecordsJson

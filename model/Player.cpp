#include "Player.h"

#include "Breadcrumbs.h"
#include "RecordsJson.h"
#include "TimeFormat.h"
#include "Words.h"

// Player::profile and Player::hasProfile are defined in CoreState.cpp, after the
// statics their construction reads.

namespace {
MemoryPreferenceStore& defaultStore()
{
    static MemoryPreferenceStore store;
    return store;
}

PreferenceStore*& storeRef()
{
    static PreferenceStore* store = nullptr;
    return store;
}
} // namespace

void Player::SetStore(PreferenceStore* store) { storeRef() = store; }

PreferenceStore& Player::Store()
{
    PreferenceStore* s = storeRef();
    return s ? *s : defaultStore();
}

void Player::SaveProfileDataOnLocal()
{
    // The writer's own text is good by construction: it is also the copy a later
    // damaged load falls back to.
    const QString text = RecordsJson::ProfileToText(profile);
    PreferenceStore& store = Store();
    store.SetString(PrefKeys::Profile, text);
    store.SetString(PrefKeys::ProfileLastGood, text);
}

Profile Player::GetProfileDataFromLocal()
{
    PreferenceStore& store = Store();
    if (!store.HasKey(PrefKeys::Profile))
        return Profile();
    const QString text = store.GetString(PrefKeys::Profile, QString());
    if (auto loaded = RecordsJson::ProfileFromText(text)) {
        // Keep the text that loaded, so a later damaged save can be undone.
        if (store.GetString(PrefKeys::ProfileLastGood, QString()) != text)
            store.SetString(PrefKeys::ProfileLastGood, text);
        return std::move(*loaded);
    }

    // Damaged: set the text aside, never overwrite it silently.
    store.SetString(PrefKeys::ProfileDamaged, text);
    const QString lastGood = store.GetString(PrefKeys::ProfileLastGood, QString());
    if (!lastGood.isEmpty()) {
        if (auto restored = RecordsJson::ProfileFromText(lastGood)) {
            store.SetString(PrefKeys::Profile, lastGood);
            Breadcrumbs::Log(QStringLiteral("profile damaged (%1 chars): kept aside, last good profile restored")
                                 .arg(text.size()));
            return std::move(*restored);
        }
    }
    // No good copy: a new profile that keeps the learner's place at the word server where
    // the damaged text still shows it; otherwise the first run starts again (registration).
    Profile fresh;
    if (const auto identity = RecordsJson::IdentityFromDamagedText(text)) {
        fresh.id = identity->id;
        fresh.email = identity->email;
        Breadcrumbs::Log(QStringLiteral("profile damaged (%1 chars): kept aside, no good copy, new profile for id %2")
                             .arg(text.size())
                             .arg(fresh.id));
        return fresh;
    }
    store.SetString(PrefKeys::GameFirstLaunchDate, QString());
    Breadcrumbs::Log(QStringLiteral("profile damaged (%1 chars): kept aside, no good copy, new profile, first run")
                         .arg(text.size()));
    return fresh;
}

void Player::CleanPrefData()
{
    // The copies set aside from damaged records are the learner's data: they stay.
    PreferenceStore& store = Store();
    QList<std::pair<QString, QString>> keep;
    for (const QString& key : {PrefKeys::ProfileDamaged, PrefKeys::DailyExercisesDamaged})
        if (store.HasKey(key))
            keep.append({key, store.GetString(key, QString())});
    store.DeleteAll();
    for (const auto& [key, value] : keep)
        store.SetString(key, value);
}

void Player::SaveDailyExercises(const Exercises& exercises)
{
    Store().SetString(PrefKeys::DailyExercises, RecordsJson::ExercisesToText(exercises));
}

Exercises Player::GetDailyExercises()
{
    PreferenceStore& store = Store();
    const QString text = store.GetString(PrefKeys::DailyExercises, QString());
    if (text.isEmpty())
        return Exercises();
    if (auto loaded = RecordsJson::ExercisesFromText(text))
        return std::move(*loaded);
    store.SetString(PrefKeys::DailyExercisesDamaged, text);
    Breadcrumbs::Log(QStringLiteral("daily_exercises damaged (%1 chars): kept aside, no exercises").arg(text.size()));
    return Exercises();
}

QDateTime Player::GetApplicationTomorrow()
{
    // Absent, or a text that does not parse, counts as unset: ten years ago, so a new day.
    const auto t = TimeFormat::ParseDateTime(Store().GetString(PrefKeys::ApplicationTomorrow, QString()));
    if (!t)
        return Words::Now().addYears(-10);
    return *t;
}

void Player::UpdateApplicationTomorrow()
{
    Store().SetString(PrefKeys::ApplicationTomorrow, TimeFormat::FormatDayStart(Words::Now().date().addDays(1)));
}

void Player::SaveIntervalExerciseAccessTime(const QString& time)
{
    Store().SetString(PrefKeys::IntervalExerciseAccessTime, time);
}

QString Player::GetIntervalExerciseAccessTime()
{
    return Store().GetString(PrefKeys::IntervalExerciseAccessTime, QString());
}

void Player::SetHeartRefillStartTime(const QString& newTime) { Store().SetString(PrefKeys::NextFreeHeartTime, newTime); }

QString Player::GetHeartRefillStartTime() { return Store().GetString(PrefKeys::NextFreeHeartTime, QString()); }

void Player::SetFreeChestRequestTime()
{
    Store().SetString(PrefKeys::FreeChestRequestTime, TimeFormat::FormatDateTime(Words::Now()));
}

QString Player::GetFreeChestRequestTime() { return Store().GetString(PrefKeys::FreeChestRequestTime, QString()); }

void Player::UpdateRatePopupTime(const QDateTime& newTime)
{
    Store().SetString(PrefKeys::RateItRemindTime, TimeFormat::FormatDateTime(newTime));
}

QString Player::GetRatePopupTime() { return Store().GetString(PrefKeys::RateItRemindTime, QString()); }

void Player::SetGameFirstLaunchDate()
{
    Store().SetString(PrefKeys::GameFirstLaunchDate, TimeFormat::FormatDateTime(Words::Now()));
}

QString Player::GetGameFirstLaunchDate() { return Store().GetString(PrefKeys::GameFirstLaunchDate, QString()); }

void Player::SetLearnInstantly(int isStart) { Store().SetInt(PrefKeys::LearnInstantly, isStart); }

int Player::LearnInstantly() { return Store().GetInt(PrefKeys::LearnInstantly, 1); }

void Player::EnableOption(const QString& optionName) { Store().SetInt(optionName, 1); }

void Player::DisableOption(const QString& optionName) { Store().SetInt(optionName, 0); }

int Player::IsOptionEnabled(const QString& optionName)
{
    return Store().GetInt(optionName, optionName == QLatin1String("nightmode") ? 0 : 1);
}

void Player::ResetForTests()
{
    storeRef() = nullptr;
    defaultStore().DeleteAll();
    defaultStore().writeCount = 0;
    profile = Profile();
    hasProfile = false;
}

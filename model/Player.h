#pragma once

#include "PreferenceStore.h"
#include "Records.h"

#include <QDateTime>
#include <QString>

// Preference keys.
namespace PrefKeys {
inline const QString Profile = QStringLiteral("profile");
inline const QString ProfileLastGood = QStringLiteral("profile_last_good");
inline const QString ProfileDamaged = QStringLiteral("profile_damaged");
inline const QString DailyExercises = QStringLiteral("daily_exercises");
inline const QString DailyExercisesDamaged = QStringLiteral("daily_exercises_damaged");
inline const QString ApplicationTomorrow = QStringLiteral("application_tomorrow");
inline const QString IntervalExerciseAccessTime = QStringLiteral("interval_exercise_access_time");
inline const QString NextFreeHeartTime = QStringLiteral("next_free_heart_time");
inline const QString FreeChestRequestTime = QStringLiteral("free_chest_request_time");
inline const QString RateItRemindTime = QStringLiteral("rate_it_remind_time");
inline const QString GameFirstLaunchDate = QStringLiteral("game_first_launch_date");
inline const QString LearnInstantly = QStringLiteral("learn_instantly");
inline const QString ApplyPatchTime = QStringLiteral("apply_patch_time2");
} // namespace PrefKeys

// Facade over the preference store; owns the one in-memory learner profile.
class Player {
public:
    static Profile profile;
    // Set once a profile was loaded or built for this run (the splash start asks).
    static bool hasProfile;

    // The store every operation uses; the memory store until the platform sets one.
    // The store is not owned.
    static void SetStore(PreferenceStore* store);
    static PreferenceStore& Store();

    // Profile. A save also keeps its text as the last good copy.
    static void SaveProfileDataOnLocal();
    // The stored profile; a new one when none is stored. A damaged stored text is
    // kept under "profile_damaged" and the last good copy restored; without one, a new
    // profile with the id and identity the damaged text still shows, or, when it shows
    // none, a new profile and the first run again (the first-launch date cleared).
    static Profile GetProfileDataFromLocal();
    // Deletes every key except the copies kept aside from damaged records.
    static void CleanPrefData();

    // Daily exercises.
    static void SaveDailyExercises(const Exercises& exercises);
    static Exercises GetDailyExercises();

    // Day boundary.
    static QDateTime GetApplicationTomorrow();
    static void UpdateApplicationTomorrow();

    // Timers: stored texts, "" when unset.
    static void SaveIntervalExerciseAccessTime(const QString& time);
    static QString GetIntervalExerciseAccessTime();
    static void SetHeartRefillStartTime(const QString& newTime);
    static QString GetHeartRefillStartTime();
    static void SetFreeChestRequestTime();
    static QString GetFreeChestRequestTime();
    static void UpdateRatePopupTime(const QDateTime& newTime);
    static QString GetRatePopupTime();
    static void SetGameFirstLaunchDate();
    static QString GetGameFirstLaunchDate();

    // Flags and option switches.
    static void SetLearnInstantly(int isStart);
    static int LearnInstantly();
    static void EnableOption(const QString& optionName);
    static void DisableOption(const QString& optionName);
    static int IsOptionEnabled(const QString& optionName);

    static void ResetForTests();
};
